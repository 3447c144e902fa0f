#include "RadioGroup.h"

#include "ControlValues.h"

#include <wx/radiobut.h>

void RadioGroup::addNoneRadio(wxWindow* parent) {
    m_none = new wxRadioButton(parent, wxID_ANY, "");
    m_none->Hide();
}

void RadioGroup::check(wxWindow* parent, int value) const {
    for (const Radio& radio : m_radios)
        if (radio.value == value) {
            controls::setChecked(parent, radio.id, true);
            return;
        }
    if (m_none)
        m_none->SetValue(true);
}

bool RadioGroup::getChecked(const wxWindow* parent, int& value) const {
    for (const Radio& radio : m_radios)
        if (controls::isChecked(parent, radio.id)) {
            value = radio.value;
            return true;
        }
    return false;
}
