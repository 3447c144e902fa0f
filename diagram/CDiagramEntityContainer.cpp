/*
 * Holds the diagram's entities as owning pointers in a vector, together with the paper size, a
 * modified flag and a stack of undo snapshots. Methods that add, remove or reorder entities set
 * m_modified, and clearAll() resets it. snapshot() records each entity's record line, bounds,
 * owner and selection, and undo() rebuilds the whole list from the newest record. Rows whose line
 * is unchanged share it with the previous snapshot. Clipboard work goes to an outside handler, or
 * to the container's own handler when none was given.
 */
#include "CDiagramEntityContainer.h"

#include "CTokenizer.h"
#include "DiagramEntityFactory.h"
#include "DiagramRecord.h"

#include <algorithm>

CDiagramEntityContainer::CDiagramEntityContainer(CDiagramClipboardHandler* clipboardHandler)
    : m_clipboardHandler(clipboardHandler) {
    // Starts the container empty, with no undo history and m_modified FALSE.
    clearAll();
}

CDiagramEntityContainer::~CDiagramEntityContainer() {
    clearAll();
}

CString CDiagramEntityContainer::toPaperRecord() const {
    return DiagramRecord::Writer("paper").integer(m_paper.cx).integer(m_paper.cy).end().str();
}

BOOL CDiagramEntityContainer::parsePaperRecord(const CString& line) {
    CString fields = line;
    // On any record type other than paper, nothing changes and FALSE is returned.
    if (DiagramRecord::splitRecordType(fields) != "paper")
        return FALSE;
    DiagramRecord::dropFinalSemicolon(fields);
    const CTokenizer parts(fields, ',');
    // Exactly two fields are needed (width, height); otherwise m_paper keeps its old value.
    if (parts.getSize() != 2)
        return FALSE;
    // Each value is clamped to [kPaperMinimum, kPaperMaximum], so a width above kPaperMaximum is
    // stored as kPaperMaximum.
    auto size = [&](int index) {
        return std::clamp(DiagramRecord::readInt(parts.getElement(index)), kPaperMinimum, kPaperMaximum);
    };
    m_paper = CSize(size(0), size(1));
    return TRUE;
}

void CDiagramEntityContainer::collectExportLines(std::vector<CString>& lines, int format) const {
    // One line per entity, in container order.
    for (const auto& entity : m_entities)
        lines.push_back(entity->getExportLine(format));
}

void CDiagramEntityContainer::setClipboardHandler(CDiagramClipboardHandler* handler) {
    m_clipboardHandler = handler;
}

CDiagramClipboardHandler* CDiagramEntityContainer::getClipboardHandler() const {
    return m_clipboardHandler;
}

CDiagramClipboardHandler& CDiagramEntityContainer::clipboard() {
    // Falls back to the container's own handler on first use. From then on getClipboardHandler()
    // returns that handler instead of null.
    if (!m_clipboardHandler)
        m_clipboardHandler = &m_ownClipboardHandler;
    return *m_clipboardHandler;
}

CDiagramEntity* CDiagramEntityContainer::getAt(int index) const {
    // add() rejects null, so this returns null only for an index out of range. removeAt() and
    // swap() rely on that as their bounds check.
    if (index < 0 || index >= getSize())
        return nullptr;
    return m_entities[index].get();
}

void CDiagramEntityContainer::add(std::unique_ptr<CDiagramEntity> entity) {
    if (!entity)
        return;
    // Parent and layout are set before the entity joins the list, so it is laid out against this
    // container.
    entity->setParent(this);
    entity->layout();
    m_entities.push_back(std::move(entity));
    m_modified = TRUE;
}

void CDiagramEntityContainer::removeAt(int index) {
    // An index out of range is ignored and leaves m_modified alone.
    if (!getAt(index))
        return;
    m_entities.erase(m_entities.begin() + index);
    m_modified = TRUE;
}

void CDiagramEntityContainer::removeAll() {
    // Clearing an empty container does not mark it modified.
    if (m_entities.empty())
        return;
    m_entities.clear();
    m_modified = TRUE;
}

void CDiagramEntityContainer::removeSelected() {
    // Walks backwards so that each erase shifts only entries already visited. For example, with
    // [A*, B*, C], index 1 (B) goes first, then index 0 (A).
    for (int i = getSize() - 1; i >= 0; --i)
        if (m_entities[i]->isSelected())
            removeAt(i);
}

void CDiagramEntityContainer::remove(CDiagramEntity* entity) {
    const int index = find(entity);
    if (index >= 0)
        removeAt(index);
}

void CDiagramEntityContainer::selectAll() {
    for (int i = 0; i < getSize(); ++i)
        m_entities[i]->select(TRUE);
}

void CDiagramEntityContainer::unselectAll() {
    for (const auto& entity : m_entities)
        entity->select(FALSE);
}

void CDiagramEntityContainer::undo() {
    if (m_undo.empty())
        return;
    // The newest item is taken off the stack; undo pushes nothing back, so each call goes one step
    // further back.
    const std::unique_ptr<CUndoItem> item = std::move(m_undo.back());
    m_undo.pop_back();
    // removeAll() marks the container modified, and so does each add() below.
    removeAll();
    for (size_t i = 0; i < item->entities.size(); ++i) {
        const EntitySnapshot& row = item->entities[i];
        std::unique_ptr<CDiagramEntity> entity;
        if (row.copy) {
            // A clone need not copy every field (the base's leaves titleL2):
            // the line gives back what it holds.
            entity = row.copy->clone(TRUE);
            entity->loadFromRecord(*row.line);
        } else {
            // Rows without a stored copy are rebuilt by the factory from the record line and the
            // owner.
            entity = createDiagramEntityFromRecord(*row.line, row.owner);
        }
        // A row the factory cannot build is dropped from the restored diagram.
        if (!entity)
            continue;
        entity->setLeft(row.left);
        entity->setTop(row.top);
        entity->setRight(row.right);
        entity->setBottom(row.bottom);
        // Giving back the snapshot's line object lets the next snapshot find it unchanged by
        // comparing pointers.
        entity->shareRecordLine(row.line);
        entity->restoreSelection(row.selected, row.selectionTime);
        // add() sets the parent and calls layout() after the bounds are restored.
        add(std::move(entity));
    }
    m_paper = CSize(item->paperWidth, item->paperHeight);
}

void CDiagramEntityContainer::snapshot() {
    // With a positive m_undoDepth, the oldest item is dropped once the stack is full; a depth of 0
    // or less leaves the stack unbounded.
    if (m_undoDepth > 0 && getUndoCount() >= m_undoDepth)
        m_undo.erase(m_undo.begin());
    // before is a row of the previous snapshot, or null. When present, the entity is first offered
    // that row's line so the comparison below can find them the same.
    auto row = [this](size_t i, const EntitySnapshot* before) {
        const CDiagramEntity& entity = *m_entities[i];
        if (before)
            entity.shareRecordLine(before->line);
        EntitySnapshot snapshot{entity.recordLine(), nullptr,
                                entity.getLeft(),    entity.getTop(),
                                entity.getRight(),   entity.getBottom(),
                                entity.getOwner(),   entity.getSelectionTime(),
                                entity.isSelected()};
        // The line of a class the factory builds, unchanged since the last
        // snapshot, needs no second look; any other line does. A class the
        // factory does not build is copied whole each time, since its line
        // may not hold all it keeps.
        const bool known = before && before->line == snapshot.line && !before->copy;
        if (!known && !entity.isRebuiltFromRecord())
            snapshot.copy = entity.clone(TRUE);
        return snapshot;
    };
    makeDroppingOldest(m_undo, [&] {
        auto item = std::make_unique<CUndoItem>();
        item->paperWidth = m_paper.cx;
        item->paperHeight = m_paper.cy;
        // With an empty stack there is no previous row, so every entity the factory does not
        // rebuild is cloned.
        item->entities = SharedRows<EntitySnapshot>::build(
            m_entities.size(), row, m_undo.empty() ? nullptr : &m_undo.back()->entities);
        m_undo.push_back(std::move(item));
    });
}

void CDiagramEntityContainer::clearUndo() {
    while (!m_undo.empty())
        m_undo.pop_back();
}

void CDiagramEntityContainer::group() {
    // One past the highest group in use, since 0 means ungrouped (see ungroup). Groups 0, 2 and 3
    // give 4. With nothing selected, no entity changes.
    const int next = getNextGroup();
    for (const auto& entity : m_entities)
        if (entity->isSelected())
            entity->setGroup(next);
}

void CDiagramEntityContainer::ungroup() {
    for (const auto& entity : m_entities)
        if (entity->isSelected())
            entity->setGroup(0);
}

int CDiagramEntityContainer::duplicate(CDiagramEntity* entity) {
    // An entity not held here gives -1.
    if (find(entity) < 0)
        return -1;
    std::unique_ptr<CDiagramEntity> copy = entity->clone(TRUE);
    // The copy is offset 10 units right and down, so a copy of (0,0,50,20) becomes (10,10,60,30).
    copy->setRect(copy->getLeft() + 10, copy->getTop() + 10, copy->getRight() + 10, copy->getBottom() + 10);
    copy->setName(makeUniqueEntityName());
    add(std::move(copy));
    // add() appends, so the copy's index is the last one.
    return getSize() - 1;
}

void CDiagramEntityContainer::cut(CDiagramEntity* entity) {
    // A null entity does nothing: copy() skips it and find() returns -1.
    copy(entity);
    remove(entity);
}

void CDiagramEntityContainer::copy(CDiagramEntity* entity) {
    if (entity)
        clipboard().copy(*entity);
}

void CDiagramEntityContainer::moveUp(CDiagramEntity* entity) {
    const int index = find(entity);
    // Moves one step toward the end of the vector; at the last index swap() finds no index+1 and
    // nothing changes.
    if (index >= 0)
        swap(index, index + 1);
}

void CDiagramEntityContainer::moveDown(CDiagramEntity* entity) {
    const int index = find(entity);
    // Moves one step toward the start; at index 0 nothing changes.
    if (index >= 0)
        swap(index, index - 1);
}

void CDiagramEntityContainer::moveToFront(CDiagramEntity* entity) {
    const int index = find(entity);
    if (index < 0)
        return;
    // Moves the entity to the end and shifts those after it down one place: [A,B,C,D] with index 1
    // becomes [A,C,D,B].
    std::rotate(m_entities.begin() + index, m_entities.begin() + index + 1, m_entities.end());
    m_modified = TRUE;
}

void CDiagramEntityContainer::moveToBack(CDiagramEntity* entity) {
    const int index = find(entity);
    if (index < 0)
        return;
    // Moves the entity to index 0 and shifts those before it up one place: [A,B,C,D] with index 2
    // becomes [C,A,B,D].
    std::rotate(m_entities.begin(), m_entities.begin() + index, m_entities.begin() + index + 1);
    m_modified = TRUE;
}

void CDiagramEntityContainer::paste() {
    // Like every clipboard call here, this goes through clipboard(), so the container's own
    // handler serves when no outside one was set.
    clipboard().paste(*this);
}

void CDiagramEntityContainer::copySelected() {
    clipboard().copyAllSelected(*this);
}

int CDiagramEntityContainer::getPasteCount() {
    return clipboard().getSize();
}

void CDiagramEntityContainer::clearPaste() {
    clipboard().clearPaste();
}

void CDiagramEntityContainer::sendCommandToObjects(UINT command, BOOL selectedOnly, CDiagramEntity* sender,
                                                   EditorWindow* window) {
    // getSize() is read on each pass, so the bound follows entities removed by a command.
    for (int i = 0; i < getSize(); ++i) {
        CDiagramEntity* entity = m_entities[i].get();
        if (selectedOnly && !entity->isSelected())
            continue;
        // A handled command may have removed the entity (cut): nothing of it
        // is touched afterwards.
        const int handled = entity->handleCommand(command, sender, window);
        // Selecting a group changes nothing the diagram file holds.
        if (command != CMD_SELECT_GROUP)
            m_modified = TRUE;
        // The first entity that reports the command handled ends the walk; later entities never
        // see it.
        if (handled)
            break;
    }
}

void CDiagramEntityContainer::clearAll() {
    // removeAll() may set m_modified, so it is reset after the clear.
    removeAll();
    clearUndo();
    m_modified = FALSE;
}

int CDiagramEntityContainer::find(const CDiagramEntity* entity) const {
    // Compares pointers; a null pointer or an entity held elsewhere gives -1.
    for (int i = 0; i < getSize(); ++i)
        if (m_entities[i].get() == entity)
            return i;
    return -1;
}

void CDiagramEntityContainer::swap(int index1, int index2) {
    // Both indexes must be in range; otherwise nothing moves and m_modified is unchanged.
    if (!getAt(index1) || !getAt(index2))
        return;
    std::swap(m_entities[index1], m_entities[index2]);
    m_modified = TRUE;
}

int CDiagramEntityContainer::getSelectCount() const {
    return static_cast<int>(std::count_if(m_entities.begin(), m_entities.end(),
                                          [](const auto& entity) { return entity->isSelected(); }));
}

int CDiagramEntityContainer::getNextGroup() const {
    int highest = 0;
    for (const auto& entity : m_entities)
        highest = std::max(highest, entity->getGroup());
    return highest + 1;
}
