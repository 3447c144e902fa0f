#pragma once

// "Data object / object node graphical properties": a work product node's
// names in the two languages, its representation (an artistic picture, the
// UML object node, a BPMN data kind, the resizable data store or the user's
// bitmap), its colour set and the caption's font and colour. OK writes every
// value into the node and hands changed names to a bound item; "Get" and
// "Edit attributes and links" act at once.

#include "ItemNodeFields.h"
#include "RadioGroup.h"
#include "TolvaneDialog.h"

#include <vector>

class CWPBox;
class EditorWindow;

class CWPNameAndGraphicalProperty : public TolvaneDialog {
public:
    enum ControlId {
        IDC_NAME = 1164,
        IDC_NAME_L2 = 1165,
        IDC_CUSTOM_FILE = 1059,
        IDC_GET = 1090,
        IDC_EDIT_ITEM = 1238,
        IDC_FONT = 1043,
        IDC_SIZE = 1044,
        IDC_COLOR = 1045,
        IDC_BOLD = 1062,
        IDC_DATA_STORE = 1162,
        IDC_WIDE_DATA_STORE = 1223,
        IDC_OBJECT_NODE = 1089,
        IDC_CUSTOM_BMP = 1221,
    };
    // A representation radio: the kind it sets and, for the artistic
    // pictures, the picture index (-1: the colour radios give it, or the
    // node keeps its own).
    struct Representation {
        int id;
        int kind;
        int picture;
    };
    // The representation radios in the order made, one radio group.
    static const std::vector<Representation> kRepresentationRadios;
    // The colour radios and their colour sets, column by column.
    using ColorSet = RadioGroup::Radio;
    static const std::vector<ColorSet> kColorRadios;
    static std::vector<int> representationIds();
    static std::vector<int> colorIds();

    CWPNameAndGraphicalProperty(CWPBox* node, EditorWindow* editorWindow, wxWindow* parent);

    // The caption's colour, bold, face and size, the names, then the
    // representation and colour radios of the node's kind and picture.
    bool OnInitDialog() override;
    // The first name checked by checkItemName and the texts as the project
    // holds them; then every value into the node, a bound item given the
    // names that changed.
    void OnOK() override;
    void OnGetBitmap();
    void OnEditAttributesAndLinks();

private:
    ItemNodeFields m_fields;
    CWPBox* m_node;
    EditorWindow* m_editorWindow;
    CString m_customBitmap;
    int m_bold = 0;
    DWORD m_color = 0;
};
