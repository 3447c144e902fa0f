/*
 * Implements the role node, an item-bound node that draws a person picture chosen by its role kind
 * with a caption below it. The record holds the title, name, key and group, then the second title,
 * the role kind and the caption fields. parseRecordFields reads the key and group first and sets
 * them after the rectangle, title and name. clone copies the binding according to keepName.
 */
#include "CRoleBox.h"

#include "CTokenizer.h"
#include "DiagramDC.h"
#include "DiagramRecord.h"
#include "Item.h"
#include "ItemClasses.h"
#include "NodePictures.h"
#include "WorkflowDialogs.h"

namespace {

// The person a role kind shows: kinds outside 1-3 show the first, whatever
// the node drew before.
int shownPerson(int kind) {
    // For example, kind 2 shows person 2, and kind 0 or 7 shows person 1.
    return kind >= 1 && kind <= 3 ? kind : 1;
}

} // namespace

CRoleBox::CRoleBox(Project* project) : ItemBoundNode(project, kRoleClass, 12, 1) {
    setType("role");
    setTitle("title");
    setMarkerSize(CSize(6, 6));
    setConstraints(CSize(42, 60), CSize(-1, -1));
}

std::unique_ptr<CDiagramEntity> CRoleBox::createFromRecord(const CString& record) {
    return createEntityFromRecord<CRoleBox>(record);
}

// An undo snapshot keeps the binding; a duplicate is a new, unbound node.
std::unique_ptr<CDiagramEntity> CRoleBox::clone(BOOL keepName) const {
    auto copy = std::make_unique<CRoleBox>(getProject());
    // copyFrom runs first; the unique name, binding, role kind, second title and caption are then
    // set over it.
    copy->copyFrom(*this);
    if (!keepName)
        copy->setName(makeUniqueEntityName());
    copy->copyBindingFrom(*this, keepName);
    copy->setRoleKind(m_roleKind);
    copy->setTitleL2(getTitleL2());
    copy->copyCaptionFrom(*this);
    return copy;
}

DiagramMenu CRoleBox::popupMenu() const {
    return itemPopupMenu("Edit role attributes");
}

void CRoleBox::showPopupMenu(int x, int y, EditorWindow* window) {
    trackPopupMenu(popupMenu(), x, y, window);
}

void CRoleBox::editGraphicalProperties(EditorWindow* window) {
    WorkflowDialogs* dialogs = WorkflowDialogs::current();
    if (dialogs && dialogs->editRoleProperties(*this, window) == IDOK)
        dialogs->redraw(window);
}

void CRoleBox::setRoleKind(int kind) {
    m_roleKind = kind;
    touch();
}

int CRoleBox::getPictureResource() const {
    constexpr int kResources[] = {176, 25848, 25849};
    // The index is the shown person minus one, so kinds outside 1-3 use the first resource.
    return kResources[shownPerson(m_roleKind) - 1];
}

CString CRoleBox::toRecordString() const {
    return writeCaption(recordWriter()
                            .text(getTitle())
                            .text(getName())
                            .plain(keyToWrite())
                            .integer(getGroup())
                            .text(getTitleL2())
                            .integer(m_roleKind))
        .str();
}

BOOL CRoleBox::parseRecordFields(CString& fields) {
    DiagramRecord::dropFinalSemicolon(fields);
    const CTokenizer parts(fields, ',');
    const int count = parts.getSize();
    // Indices: 0-3 rectangle, 4 title, 5 name, 6 key, 7 group, 8 second title, 9 role kind, and 10
    // onward caption.
    if (count < 7)
        return FALSE;
    auto number = [&](int i) { return DiagramRecord::readInt(parts.getElement(i)); };
    const CString key = parts.getElement(6);
    const int group = DiagramRecord::readGroup(parts.getElement(7));
    setTitleL2(count >= 9 ? DiagramRecord::unescape(parts.getElement(8)) : CString());
    // A record without the field gets role kind 1; one without index 8 gets an empty second title.
    setRoleKind(count >= 10 ? number(9) : 1);
    if (count >= 11) {
        readCaption(parts, 10);
    }
    setRectFromRecord(parts);
    setTitle(DiagramRecord::unescape(parts.getElement(4)));
    setName(DiagramRecord::unescape(parts.getElement(5)));
    resolveKey(key);
    setGroup(group);
    // Whatever the count, the remaining fields are taken from index 16.
    fields = parts.joinFrom(16);
    touch();
    return TRUE;
}

void CRoleBox::draw(DiagramDC& dc, CRect rect, int language) {
    const int saved = dc.SaveDC();
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
    const DiagramPicture& person = NodePictures::rolePerson(shownPerson(m_roleKind));
    // The person is centred across the node and drawn only when its picture is not null; the
    // caption starts 38 below the top, in the language asked for.
    const int x = rect.left + (rect.Width() - kPersonWidth) / 2;
    if (!person.isNull())
        dc.DrawPicture(CRect(x, rect.top, x + kPersonWidth, rect.top + kPersonHeight), person,
                       CRect(0, 0, kPersonWidth, kPersonHeight));
    drawCaption(dc, CRect(rect.left, rect.top + 38, rect.right, rect.bottom), getCaption(language), true);
    dc.RestoreDC(saved);
}
