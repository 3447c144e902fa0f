#pragma once

// A group of radio buttons that stands for one number, each radio for its
// value. The desktop always keeps one radio of a group on, so the group
// ends with a hidden radio that is on when the number is none of theirs:
// then the group shows no choice and reading it says so.

#include <utility>
#include <vector>

class wxRadioButton;
class wxWindow;

class RadioGroup {
public:
    struct Radio {
        int id;
        int value;
    };

    explicit RadioGroup(std::vector<Radio> radios) : m_radios(std::move(radios)) {}

    // Made right after the group's last radio, with the same parent.
    void addNoneRadio(wxWindow* parent);
    // The radio of the value on; none shown for another value.
    void check(wxWindow* parent, int value) const;
    // The value of the radio that is on; false when none is.
    bool getChecked(const wxWindow* parent, int& value) const;
    const std::vector<Radio>& radios() const { return m_radios; }

private:
    std::vector<Radio> m_radios;
    wxRadioButton* m_none = nullptr;
};
