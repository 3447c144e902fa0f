#pragma once

// What the property dialogs of the nodes bound to items (activity, work
// product, role, swimlane) share: the names in the two languages and the
// caption's face and size lists, the names handed to the bound item on OK,
// "Edit attributes and links", the "Get" of a custom bitmap and the column
// of buttons.

#include "CString.h"
#include "CaptionFields.h"
#include "WinTypes.h"

#include <functional>

class EditorWindow;
class Item;
class ItemBoundNode;
class wxSizer;
class wxWindow;

class ItemNodeFields {
public:
    // What is typed: the names, the face and the size.
    struct Typed {
        CString name;
        CString nameL2;
        CString fontName;
        int fontSize = 0;
    };

    // The labels name the name fields in the messages.
    ItemNodeFields(int nameId, const CString& nameLabel, int nameL2Id, const CString& nameL2Label, int fontId,
                   int sizeId);

    // The node's titles in the name edits, its face and size in the lists.
    void show(wxWindow* dialog, const ItemBoundNode& node) const;
    // The item's names in the name edits.
    void showItemNames(wxWindow* dialog, const Item& item) const;
    // The names as the project stores them; false after telling the user of
    // a character Windows-1252 lacks.
    bool readNames(wxWindow* dialog, CString& name, CString& nameL2) const;
    // The names, the face and the size; false after telling the user of a
    // text or a face that a record cannot hold.
    bool read(wxWindow* dialog, Typed& typed) const;
    // As read, and the first name must pass checkItemName (which tells why not).
    bool readWithItemName(wxWindow* dialog, Typed& typed) const;
    // The caption's colour (red in the low byte), face, size and bold into the node.
    static void storeCaption(ItemBoundNode& node, const Typed& typed, DWORD color, int bold);

    // Whether the names differ from the node's titles (byte for byte) while
    // the node is bound: storeNames then renames its item.
    static bool renamesItem(const ItemBoundNode& node, const CString& name, const CString& nameL2);
    // The names become the node's titles; a bound item whose names they
    // change gets both through Project::changeItem, its folder renamed with
    // it. The rename tells its own failures; the titles stay either way.
    static void storeNames(ItemBoundNode& node, const CString& name, const CString& nameL2);

    // "Edit attributes and links": an unbound node first takes the typed
    // names as its titles and is bound through bind (the item, or null
    // when the user gave up: the handler ends there) and the edits show the
    // item's names; then the bound item's property sheet opens.
    void editAttributesAndLinks(wxWindow* dialog, ItemBoundNode& node, EditorWindow* window,
                                const std::function<Item*()>& bind) const;

    // "Get": the chooser of a "*.bmp" file; the file chosen is copied into
    // the folder of the diagram's owner item and its bare name shown in the
    // edit. The name, empty when nothing was copied.
    static CString getBitmap(wxWindow* dialog, const ItemBoundNode& node, int fileEditId);

    // The column of buttons of these dialogs: "OK", "Edit attributes and
    // links" (1238, which runs onEdit) and "Cancel".
    static wxSizer* newButtons(wxWindow* dialog, const std::function<void()>& onEdit);

private:
    CaptionFields m_caption;
    int m_nameId;
    int m_nameL2Id;
};
