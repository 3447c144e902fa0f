/*
 * Gives the dialogs of item-bound nodes one way to show and read the names and caption, and to
 * write them back into an ItemBoundNode. Reading is delegated to CaptionFields. storeCaption and
 * storeNames are static and run on OK. storeNames compares the typed names with the node's titles
 * to decide whether to rename the bound item, so it must run before anything else sets those
 * titles.
 */
#include "ItemNodeFields.h"

#include "BitmapGet.h"
#include "Item.h"
#include "ItemBoundNode.h"
#include "Project.h"
#include "PropertyDialogControls.h"
#include "TolvaneDialog.h"
#include "TreeChecks.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>

ItemNodeFields::ItemNodeFields(int nameId, const CString& nameLabel, int nameL2Id, const CString& nameL2Label,
                               int fontId, int sizeId)
    : m_caption(nameId, nameLabel, nameL2Id, nameL2Label, fontId, sizeId), m_nameId(nameId),
      m_nameL2Id(nameL2Id) {}

void ItemNodeFields::show(wxWindow* dialog, const ItemBoundNode& node) const {
    propertycontrols::showStoredText(dialog, m_nameId, node.getTitle());
    propertycontrols::showStoredText(dialog, m_nameL2Id, node.getTitleL2());
    m_caption.fillLists(dialog, node.getFontName(), node.getFontSize());
}

void ItemNodeFields::showItemNames(wxWindow* dialog, const Item& item) const {
    propertycontrols::showStoredText(dialog, m_nameId, item.getNameByLanguage(0));
    propertycontrols::showStoredText(dialog, m_nameL2Id, item.getNameByLanguage(1));
}

bool ItemNodeFields::readNames(wxWindow* dialog, CString& name, CString& nameL2) const {
    return m_caption.readTexts(dialog, name, nameL2);
}

bool ItemNodeFields::read(wxWindow* dialog, Typed& typed) const {
    return m_caption.read(dialog, typed.name, typed.nameL2, typed.fontName, typed.fontSize);
}

bool ItemNodeFields::readWithItemName(wxWindow* dialog, Typed& typed) const {
    // checkItemName sees the first name only after both texts and the face were read.
    return read(dialog, typed) && checkItemName(typed.name);
}

void ItemNodeFields::storeCaption(ItemBoundNode& node, const Typed& typed, DWORD color, int bold) {
    // The DWORD holds red in bits 0-7, green in 8-15 and blue in 16-23. For example, 0x00336699
    // gives red 0x99, green 0x66 and blue 0x33; the top byte is dropped.
    node.setTextColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    node.setFontName(typed.fontName);
    node.setFontSize(typed.fontSize);
    node.setBold(bold);
}

bool ItemNodeFields::renamesItem(const ItemBoundNode& node, const CString& name, const CString& nameL2) {
    return node.getBoundItem() &&
           (name.Compare(node.getTitle()) != 0 || nameL2.Compare(node.getTitleL2()) != 0);
}

void ItemNodeFields::storeNames(ItemBoundNode& node, const CString& name, const CString& nameL2) {
    // Decided before the titles are overwritten, since renamesItem compares against them.
    const bool rename = renamesItem(node, name, nameL2);
    node.setTitle(name);
    node.setTitleL2(nameL2);
    Item* item = node.getBoundItem();
    // rename is true only when an item is bound, so item is non-null past this return.
    if (!rename)
        return;
    // A bound item without a project keeps its names, while the node still takes the new titles.
    if (Project* project = item->getProject())
        project->changeItem(item, name, item->isBlankTarget(), item->getIcon(), item->getOpenIcon(), 1,
                            CString(), item->isVisible(), nameL2, item->getPageHeaderImage());
}

void ItemNodeFields::editAttributesAndLinks(wxWindow* dialog, ItemBoundNode& node, EditorWindow* window,
                                            const std::function<Item*()>& bind) const {
    if (!node.getBoundItem()) {
        CString name;
        CString nameL2;
        // A rejected name leaves the node unbound and its titles unchanged.
        if (!readNames(dialog, name, nameL2))
            return;
        node.setTitle(name);
        node.setTitleL2(nameL2);
        Item* item = bind();
        // If binding fails, the titles set above stay on the node and no sheet opens.
        if (!item)
            return;
        showItemNames(dialog, *item);
    }
    node.editBoundItem(window);
}

CString ItemNodeFields::getBitmap(wxWindow* dialog, const ItemBoundNode& node, int fileEditId) {
    wxFileDialog open(dialog, wxFileSelectorPromptStr, "", "", "bmp file (*.bmp)|*.bmp",
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (TolvaneDialog::runModal(open) != wxID_OK)
        return CString();
    const CString name = getBitmapIntoFolder(TolvaneDialog::chosenPath(open), node.getOwnerFolderPath());
    // The edit keeps its old text when nothing was copied.
    if (!name.IsEmpty())
        propertycontrols::showStoredText(dialog, fileEditId, name);
    return name;
}

wxSizer* ItemNodeFields::newButtons(wxWindow* dialog, const std::function<void()>& onEdit) {
    // The same value as the dialogs' IDC_EDIT_ITEM.
    constexpr int kEditId = 1238;
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(new wxButton(dialog, wxID_OK, "OK"), 0, wxEXPAND);
    buttons->Add(new wxButton(dialog, kEditId, "Edit attributes\nand links"), 0, wxEXPAND | wxTOP, 6);
    buttons->Add(new wxButton(dialog, wxID_CANCEL, "Cancel"), 0, wxEXPAND | wxTOP, 6);
    // onEdit is copied into the handler, so the caller's function object need not outlive this
    // call.
    dialog->Bind(
        wxEVT_BUTTON, [onEdit](wxCommandEvent&) { onEdit(); }, kEditId);
    return buttons;
}
