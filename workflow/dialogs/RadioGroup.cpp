/*
 * Finds a radio for a value, or a value for a radio, by a linear search of the list in making
 * order, and leaves checking and reading the radios to the propertycontrols helpers.
 */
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

int RadioGroup::idOf(int value) const {
    for (const Radio& radio : m_radios)
        if (radio.value == value)
            return radio.id;
    // A result of 0 makes checkRadio fall back to the hidden radio.
    return 0;
}

void RadioGroup::check(wxWindow* parent, int value) const {
    propertycontrols::checkRadio(parent, ids(), idOf(value));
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
