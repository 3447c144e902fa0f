#pragma once

// "Graphical properties" of a role node: its names in the two languages,
// the person it shows, and the caption's font and colour. OK writes every
// value into the node and hands changed names to a bound role item; "Edit
// attributes and links" binds the node and opens its item's sheet at once.

#include "ItemNodeFields.h"
#include "RadioGroup.h"
#include "TolvaneDialog.h"

class CRoleBox;
class EditorWindow;

class CRoleNameAndGraphicalProperty : public TolvaneDialog {
public:
    enum ControlId {
        IDC_NAME = 1164,
        IDC_NAME_L2 = 1165,
        IDC_FONT = 1034,
        IDC_SIZE = 1035,
        IDC_COLOR = 1037,
        IDC_BOLD = 1062,
        IDC_EDIT_ITEM = 1238,
    };
    // The person radios by role kind.
    static const std::vector<RadioGroup::Radio> kRoleRadios;

    CRoleNameAndGraphicalProperty(CRoleBox* node, EditorWindow* editorWindow, wxWindow* parent);

    // The names, the person of the node's kind (none for another kind), the
    // caption's face, size, colour and bold.
    bool OnInitDialog() override;
    // The first name checked by checkItemName and the texts as the project
    // holds them; then every value into the node, a bound item given the
    // names that changed.
    void OnOK() override;
    void OnEditAttributesAndLinks();

private:
    ItemNodeFields m_fields;
    RadioGroup m_roles;
    CRoleBox* m_node;
    EditorWindow* m_editorWindow;
    int m_bold = 0;
    DWORD m_color = 0;
};
