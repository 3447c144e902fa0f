/*
 * Finds a control by id inside a parent window and reads or sets its text or checked state,
 * choosing what to do by testing the control's runtime type. It also provides helpers for list
 * boxes whose entries move between them, builders for common layout pieces, a strict whole-number
 * parser, and ControlExchange::update, which copies each registered member to or from its control
 * in the order registered.
 */
#include "ControlValues.h"

#include "WxText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

// A missing control reads as empty. A text entry gives its value, a drop-down list its selected
// string, and any other control its label. A control that is both a text entry and a drop-down
// list takes the text-entry branch.
CString controls::getText(const wxWindow* parent, int id) {
    wxWindow* control = parent->FindWindow(id);
    if (!control)
        return CString();
    if (auto* entry = dynamic_cast<wxTextEntry*>(control))
        return fromWx(entry->GetValue());
    if (auto* list = dynamic_cast<wxChoice*>(control))
        return fromWx(list->GetStringSelection());
    return fromWx(control->GetLabel());
}

void controls::setText(wxWindow* parent, int id, const CString& text) {
    wxWindow* control = parent->FindWindow(id);
    if (!control)
        return;
    if (auto* entry = dynamic_cast<wxTextEntry*>(control))
        entry->ChangeValue(toWx(text));
    else if (auto* list = dynamic_cast<wxChoice*>(control))
        list->SetSelection(list->FindString(toWx(text), true));
    else
        control->SetLabel(toWx(text));
}

// A missing control, or one that is neither a check box nor a radio button, reads as unchecked.
bool controls::isChecked(const wxWindow* parent, int id) {
    wxWindow* control = parent->FindWindow(id);
    if (auto* box = dynamic_cast<wxCheckBox*>(control))
        return box->GetValue();
    if (auto* radio = dynamic_cast<wxRadioButton*>(control))
        return radio->GetValue();
    return false;
}

// Any other control, or a missing one, is left untouched.
void controls::setChecked(wxWindow* parent, int id, bool checked) {
    wxWindow* control = parent->FindWindow(id);
    if (auto* box = dynamic_cast<wxCheckBox*>(control))
        box->SetValue(checked);
    else if (auto* radio = dynamic_cast<wxRadioButton*>(control))
        radio->SetValue(checked);
}

void controls::enable(wxWindow* parent, int id, bool enabled) {
    if (wxWindow* control = parent->FindWindow(id))
        control->Enable(enabled);
}

// Both ids must name list boxes that exist. The duplicate check is case-sensitive, and the new
// entry gets the same client-data pointer as the source entry.
void controls::copySelectedEntry(wxWindow* parent, int sourceId, int targetId) {
    auto* source = static_cast<wxListBox*>(parent->FindWindow(sourceId));
    auto* target = static_cast<wxListBox*>(parent->FindWindow(targetId));
    const int selected = source->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    const wxString text = source->GetString(static_cast<unsigned>(selected));
    if (target->FindString(text, true) != wxNOT_FOUND)
        return;
    const int added = target->Append(text);
    if (source->HasClientUntypedData())
        target->SetClientData(static_cast<unsigned>(added),
                              source->GetClientData(static_cast<unsigned>(selected)));
}

void controls::deleteSelectedEntry(wxWindow* parent, int listId) {
    auto* list = static_cast<wxListBox*>(parent->FindWindow(listId));
    const int selected = list->GetSelection();
    if (selected != wxNOT_FOUND)
        list->Delete(static_cast<unsigned>(selected));
}

// Ids that are not found, or that are not item controls, are skipped. Each list's best size is
// recomputed from its current entries, and a list's minimum width only ever grows. For example,
// best widths of 120 and 200 give both lists a minimum of 200. The dialog's minimum size then
// becomes its fitted size.
void controls::fitListsToEntries(wxWindow* dialog, std::initializer_list<int> listIds) {
    std::vector<wxControlWithItems*> lists;
    int longest = 0;
    for (int id : listIds)
        if (auto* list = dynamic_cast<wxControlWithItems*>(dialog->FindWindow(id))) {
            list->InvalidateBestSize();
            longest = std::max(longest, list->GetBestSize().x);
            lists.push_back(list);
        }
    for (wxControlWithItems* list : lists) {
        const wxSize least = list->GetMinSize();
        list->SetMinSize(wxSize(std::max(least.x, longest), least.y));
    }
    if (wxSizer* sizer = dialog->GetSizer()) {
        sizer->SetSizeHints(dialog);
        dialog->SetMinSize(dialog->GetSize());
    }
}

wxStaticBoxSizer* controls::newGroup(wxWindow* parent, int id, const CString& caption, wxSizer* content) {
    auto* group = new wxStaticBoxSizer(new wxStaticBox(parent, id, toWx(caption)), wxVERTICAL);
    group->Add(content, 1, wxEXPAND | wxALL, 6);
    return group;
}

wxFlexGridSizer* controls::newForm() {
    // Two columns, with 6 pixels between rows and 8 between columns; only the control column
    // grows.
    auto* form = new wxFlexGridSizer(2, 6, 8);
    form->AddGrowableCol(1);
    return form;
}

void controls::addFormRow(wxWindow* parent, wxFlexGridSizer* form, int labelId, const CString& label,
                          wxWindow* control) {
    form->Add(new wxStaticText(parent, labelId, toWx(label)), 0, wxALIGN_CENTER_VERTICAL);
    form->Add(control, 1, wxEXPAND);
}

void controls::addFormRow(wxWindow* parent, wxFlexGridSizer* form, int labelId, const CString& label,
                          wxSizer* row) {
    form->Add(new wxStaticText(parent, labelId, toWx(label)), 0, wxALIGN_CENTER_VERTICAL);
    form->Add(row, 1, wxEXPAND);
}

wxTextCtrl* controls::newEdit(wxWindow* parent, int id, long style, int columns) {
    auto* edit = new wxTextCtrl(parent, id, "", wxDefaultPosition, wxDefaultSize, style);
    // The width is `columns` letters "x" plus 12 pixels, and the height is left to the default.
    // For example, 24 letters of 7 pixels each give 180.
    edit->SetMinSize(wxSize(edit->GetTextExtent(wxString('x', columns)).GetWidth() + 12, -1));
    return edit;
}

bool controls::parseWhole(const CString& text, int& value) {
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return false;
    const char* begin = trimmed;
    char* end = nullptr;
    errno = 0;
    const long parsed = std::strtol(begin, &end, 10);
    // Rejects trailing characters (such as "3.5" or "12a"), numbers too big for a long, and values
    // outside int. For example, "  42 " gives 42. On failure, value is left untouched.
    if (*end != '\0' || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

void ControlExchange::update(wxWindow* parent, bool save) const {
    // Each entry has exactly one member pointer set; a check box flag is the fallback when text,
    // value and selection are all null.
    for (const Exchange& exchange : m_exchanges) {
        if (exchange.text) {
            if (save)
                *exchange.text = controls::getText(parent, exchange.id);
            else
                controls::setText(parent, exchange.id, *exchange.text);
        } else if (exchange.value) {
            auto* control = dynamic_cast<ExchangedValueControl*>(parent->FindWindow(exchange.id));
            // A value control that is missing, or of the wrong type, fails the check and is
            // skipped.
            wxCHECK2_MSG(control, continue, "not a drop-down picker button");
            if (save)
                *exchange.value = control->getExchangedValue();
            else
                control->setExchangedValue(*exchange.value);
        } else if (exchange.selection) {
            auto* list = dynamic_cast<wxChoice*>(parent->FindWindow(exchange.id));
            if (!list)
                continue;
            if (save)
                *exchange.selection = std::max(list->GetSelection(), 0);
            else
                list->SetSelection(*exchange.selection);
        } else if (save) {
            *exchange.flag = controls::isChecked(parent, exchange.id) ? 1 : 0;
        } else {
            controls::setChecked(parent, exchange.id, *exchange.flag != 0);
        }
    }
}
