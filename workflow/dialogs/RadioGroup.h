#pragma once

// A group of radio buttons that stands for one number, each radio for its
// value; a number that is none of theirs shows no radio on (the group's
// hidden radio, see propertycontrols::newNoneRadio) and reading the group
// then says so. The radios are listed in the order they are made.

#include <utility>
#include <vector>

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
    // The radios' ids, in their order.
    std::vector<int> ids() const;
    // The id of the radio of the value, 0 when none stands for it.
    int idOf(int value) const;

private:
    std::vector<Radio> m_radios;
};
