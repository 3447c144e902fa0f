#include "RadioGroup.h"

#include "PropertyDialogControls.h"

std::vector<int> RadioGroup::ids() const {
    std::vector<int> ids;
    for (const Radio& radio : m_radios)
        ids.push_back(radio.id);
    return ids;
}

void RadioGroup::addNoneRadio(wxWindow* parent) {
    propertycontrols::newNoneRadio(parent);
}

void RadioGroup::check(wxWindow* parent, int value) const {
    int id = 0;
    for (const Radio& radio : m_radios)
        if (radio.value == value)
            id = radio.id;
    propertycontrols::checkRadio(parent, ids(), id);
}

bool RadioGroup::getChecked(const wxWindow* parent, int& value) const {
    const int id = propertycontrols::checkedRadio(parent, ids());
    for (const Radio& radio : m_radios)
        if (radio.id == id) {
            value = radio.value;
            return true;
        }
    return false;
}
