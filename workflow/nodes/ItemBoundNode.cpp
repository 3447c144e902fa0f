/*
 * Binding of a node to a project item by uid, with the caption, menu and property commands built
 * on that binding. The pair m_boundItem and m_itemKey is kept consistent through bindTo,
 * resolveKey, refreshBinding and copyBindingFrom, and a uid of "0" marks an item that has
 * vanished. Every change to binding or caption state ends in touch(). User actions go through
 * WorkflowDialogs::current(), and each command does nothing, or keeps the current state, when that
 * service is absent.
 */
#include "ItemBoundNode.h"

#include "NodePictures.h"

#include "CTokenizer.h"
#include "DiagramDC.h"
#include "DiagramPicture.h"
#include "Item.h"
#include "ProcessItem.h"
#include "ProcessManager.h"
#include "WorkflowDialogs.h"

ItemBoundNode::ItemBoundNode(Project* project, int classFilter, int fontSize, int bold)
    : m_project(project ? project : ProcessManager::getInstance()), m_classFilter(classFilter),
      m_fontSize(fontSize), m_bold(bold) {
    setMultipleLinks(1);
}

void ItemBoundNode::redraw(EditorWindow* window) {
    // With no current dialogs service nothing is redrawn.
    if (WorkflowDialogs* dialogs = WorkflowDialogs::current())
        dialogs->redraw(window);
}

void ItemBoundNode::bindTo(Item* item) {
    m_boundItem = item;
    // Item and key are set together, so refreshBinding and keyToWrite work from the same uid.
    m_itemKey = item->getUid();
    setTitle(item->getName());
    touch();
}

Item* ItemBoundNode::selectItem(EditorWindow* window) {
    WorkflowDialogs* dialogs = WorkflowDialogs::current();
    // Without the dialogs service no choice is possible, and the current binding is returned
    // unchanged.
    if (!dialogs)
        return m_boundItem;
    // A cancelled dialog returns null and leaves both the binding and the editor as they were.
    if (Item* chosen = dialogs->selectProcessItem(m_project, m_classFilter)) {
        bindTo(chosen);
        redraw(window);
    }
    return m_boundItem;
}

void ItemBoundNode::editBoundItem(EditorWindow* window) {
    if (!m_boundItem)
        return;
    // Only process items have an edit sheet; any other bound item is still retitled from its name
    // and redrawn.
    if (auto* processItem = dynamic_cast<ProcessItem*>(m_boundItem))
        processItem->edit();
    setTitle(m_boundItem->getName());
    redraw(window);
}

void ItemBoundNode::refreshBinding() {
    if (!m_boundItem)
        return;
    const CString uid = m_boundItem->getUid();
    // "0" marks a vanished item. When the subclass keeps it (dropsVanishedItem returns false),
    // neither the item nor the key changes.
    if (uid == "0") {
        if (!dropsVanishedItem())
            return;
        m_boundItem = nullptr;
        m_itemKey.Empty();
        touch();
    } else if (uid != m_itemKey) {
        m_itemKey = uid;
        touch();
    }
}

void ItemBoundNode::showProperties(EditorWindow* window, BOOL show, int mode) {
    if (!show)
        return;
    WorkflowDialogs* dialogs = WorkflowDialogs::current();
    // Without the service the double-click mode counts as 1, so mode alone decides.
    const int doubleClickMode = dialogs ? dialogs->doubleClickMode(window) : 1;
    // For example, mode 1 with double-click mode 1 opens the graphical properties, while mode 0
    // edits the bound item or, on an unbound node, calls bindThroughDialog.
    if (mode && doubleClickMode)
        editGraphicalProperties(window);
    else if (m_boundItem)
        editBoundItem(window);
    else
        bindThroughDialog(window);
}

void ItemBoundNode::showGraphicalProperties(EditorWindow* window, BOOL /*show*/) {
    editGraphicalProperties(window);
}

void ItemBoundNode::linkToItem(EditorWindow* window) {
    selectItem(window);
}

CString ItemBoundNode::keyToWrite() const {
    // Same test as in refreshBinding, so a record written before refreshBinding has run still
    // leaves out the vanished key; a node that keeps its binding writes its stored key.
    if (m_boundItem && m_boundItem->getUid() == "0" && dropsVanishedItem())
        return CString();
    return m_itemKey;
}

bool ItemBoundNode::getClickableArea(ClickableArea& area) const {
    // No area when the node is unbound or its item's uid is "0", which matches the vanished state
    // used elsewhere.
    if (!m_boundItem || m_boundItem->getUid() == "0")
        return false;
    area = areaOverRect(m_boundItem->getUid());
    return true;
}

CString ItemBoundNode::getCaption(int language) const {
    // A bound item's name wins over the stored titles. Language 1 takes the second-language title;
    // any other value takes the first.
    if (m_boundItem)
        return m_boundItem->getNameByLanguage(language);
    return language == 1 ? getTitleL2() : getTitle();
}

void ItemBoundNode::setTextColor(int red, int green, int blue) {
    m_textRed = red;
    m_textGreen = green;
    m_textBlue = blue;
    touch();
}

void ItemBoundNode::setFontSize(int size) {
    m_fontSize = size;
    touch();
}

void ItemBoundNode::setFontName(const CString& name) {
    m_fontName = name;
    touch();
}

void ItemBoundNode::setBold(int bold) {
    m_bold = bold;
    touch();
}

CFont ItemBoundNode::captionFont(int escapement) const {
    return CFont{.height = m_fontSize,
                 .escapement = escapement,
                 .weight = m_bold ? FW_BOLD : FW_NORMAL,
                 .face = m_fontName};
}

void ItemBoundNode::resolveKey(const CString& key) {
    m_itemKey = key;
    m_boundItem = nullptr;
    // An empty key or a null project skips the lookup. The key is stored either way, so a uid with
    // no matching item survives a read and write cycle through keyToWrite.
    if (Item* item = m_project && !key.IsEmpty() ? m_project->findItemByUid(key) : nullptr) {
        m_boundItem = item;
        setTitle(item->getName());
        // Both titles come from the item and replace the ones the record held.
        setTitleL2(item->getNameByLanguage(1));
    }
    touch();
}

void ItemBoundNode::copyBindingFrom(const ItemBoundNode& other, BOOL keepName) {
    if (keepName) {
        m_boundItem = other.m_boundItem;
        m_itemKey = other.m_itemKey;
        setTitle(other.getTitle());
    } else {
        m_boundItem = nullptr;
        m_itemKey.Empty();
        setTitle("copy of " + other.getTitle());
    }
    touch();
}

void ItemBoundNode::copyCaptionFrom(const ItemBoundNode& other) {
    // Goes through the setters, so the copy is touched just as a user edit would be.
    setTextColor(other.m_textRed, other.m_textGreen, other.m_textBlue);
    setFontSize(other.m_fontSize);
    setFontName(other.m_fontName);
    setBold(other.m_bold);
}

DiagramRecord::Writer& ItemBoundNode::writeCaption(DiagramRecord::Writer& writer) const {
    // readCaption reads these six fields back at consecutive offsets, so the order here and the
    // order there must stay the same.
    return writer.integer(m_textRed)
        .integer(m_textGreen)
        .integer(m_textBlue)
        .integer(m_fontSize)
        .plain(m_fontName)
        .integer(m_bold);
}

void ItemBoundNode::readCaption(const CTokenizer& parts, int first) {
    // Numeric fields go through DiagramRecord::readInt; the font name is taken as the raw element.
    auto number = [&](int i) { return DiagramRecord::readInt(parts.getElement(i)); };
    setTextColor(number(first), number(first + 1), number(first + 2));
    setFontSize(number(first + 3));
    setFontName(parts.getElement(first + 4));
    setBold(number(first + 5));
}

DiagramMenu ItemBoundNode::itemPopupMenu(const char* attributesText, const char* linkText) const {
    DiagramMenu menu;
    // Bound nodes offer their item's attributes (CMD_PROPERTIES); unbound ones offer binding
    // (CMD_LINK_TO_ITEM).
    if (m_boundItem)
        menu.append(CMD_PROPERTIES, attributesText);
    else
        menu.append(CMD_LINK_TO_ITEM, linkText);
    menu.append(CMD_GRAPHICAL_PROPERTIES, "Edit name and graphical properties");
    // Then the object commands of every entity, after their "Properties".
    const DiagramMenu common = objectMenu();
    // The loop starts at 1 to skip the entity's own Properties entry, which the entry added above
    // replaces. Separators are always copied, because the head is never empty here.
    for (size_t i = 1; i < common.items().size(); ++i) {
        const DiagramMenuItem& item = common.items()[i];
        if (item.isSeparator())
            menu.appendSeparator();
        else
            menu.append(item.id, item.text);
    }
    menu.appendSeparator();
    menu.append(CMD_LINK, "Link");
    return menu;
}

void ItemBoundNode::drawCaption(DiagramDC& dc, const CRect& rect, const CString& caption,
                                bool selectionLook) const {
    // SaveDC and RestoreDC bracket the font, colour and background-mode changes, so the caller's
    // DC state comes back unchanged.
    const int saved = dc.SaveDC();
    dc.SelectObject(captionFont());
    if (selectionLook && isSelected()) {
        dc.SetBkMode(OPAQUE);
        dc.SetBkColor(RGB(128, 128, 128));
        dc.SetTextColor(RGB(255, 255, 255));
    } else {
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(getTextColor());
    }
    // DT_NOPREFIX keeps an ampersand in an item name from being drawn as a mnemonic underline.
    dc.DrawText(caption, rect, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    dc.RestoreDC(saved);
}

CString ItemBoundNode::getOwnerFolderPath() const {
    return NodePictures::itemFolder(getOwner(), m_project);
}

bool ItemBoundNode::isUsableBitmapName(const CString& name) {
    return NodePictures::isFolderFileName(name);
}

std::shared_ptr<const DiagramPicture> ItemBoundNode::loadOwnerPicture(const CString& name) const {
    return NodePictures::loadFromFolder(getOwnerFolderPath(), name);
}

int ItemBoundNode::getHalfWidthOnGrid() const {
    const CRect rect = getRect();
    // For example, width 50 halves to 25 and rounds down to 24, while width 10 halves to 5 and
    // rounds down to 0.
    return halfOnGrid(rect.right - rect.left);
}

int ItemBoundNode::getHalfHeightOnGrid() const {
    const CRect rect = getRect();
    return halfOnGrid(rect.bottom - rect.top);
}
