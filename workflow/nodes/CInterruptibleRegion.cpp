/*
 * Implements the interruptible region frame, whose one property, a style number, is stored as the
 * ninth record field. The style chooses the pen in draw. It is set through setStyle from the
 * record, from clone or from the style dialog. The region accepts no link sides and returns (-1,
 * -1) for every link position.
 */
#include "CInterruptibleRegion.h"

#include "CTokenizer.h"
#include "DiagramDC.h"
#include "DiagramRecord.h"
#include "WorkflowDialogs.h"

CInterruptibleRegion::CInterruptibleRegion() {
    setType("interruptible_region");
    setConstraints(CSize(90, 36), CSize(-1, -1));
}

std::unique_ptr<CDiagramEntity> CInterruptibleRegion::createFromRecord(const CString& record) {
    return createEntityFromRecord<CInterruptibleRegion>(record);
}

std::unique_ptr<CDiagramEntity> CInterruptibleRegion::clone(BOOL keepName) const {
    auto copy = cloneAs<CInterruptibleRegion>(keepName);
    // The style is copied through setStyle, so the copy is touched.
    copy->setStyle(m_style);
    return copy;
}

void CInterruptibleRegion::showProperties(EditorWindow* window, BOOL show, int /*mode*/) {
    if (show)
        editGraphicalProperties(window);
}

void CInterruptibleRegion::editGraphicalProperties(EditorWindow* window) {
    WorkflowDialogs* dialogs = WorkflowDialogs::current();
    // The redraw happens only when the dialog closes with IDOK.
    if (dialogs && dialogs->editRegionStyle(*this, window) == IDOK)
        dialogs->redraw(window);
}

void CInterruptibleRegion::draw(DiagramDC& dc, CRect rect, int /*language*/) {
    // Restoring the saved DC puts back the pen and brush chosen for the outline.
    const int saved = dc.SaveDC();
    dc.SelectObject(CPen(m_style == kUmlRegion ? PS_DOT : PS_DASHDOT, 1, RGB(0, 0, 0)));
    dc.SelectStockObject(WHITE_BRUSH);
    dc.SetBkMode(TRANSPARENT);
    drawOutline(dc, rect);
    dc.RestoreDC(saved);
}

CString CInterruptibleRegion::toRecordString() const {
    // The titles are still written so that the style falls at index 8, after the four rectangle
    // fields, title, name, group and second title.
    return recordWriter()
        .text(getTitle())
        .text(getName())
        .integer(getGroup())
        .text(getTitleL2())
        .integer(m_style)
        .str();
}

BOOL CInterruptibleRegion::parseRecordFields(CString& fields) {
    DiagramRecord::dropFinalSemicolon(fields);
    const CTokenizer parts(fields, ',');
    BaseFields base;
    if (!base.read(parts))
        return FALSE;
    // The rectangle, name and group are applied here and the titles are skipped.
    setRectFromRecord(parts);
    setName(DiagramRecord::unescape(base.name));
    setGroup(base.group);
    int next = base.consumed;
    // A record of eight fields leaves the style the node already has, which is kUmlRegion for a
    // new node.
    if (parts.getSize() >= 9) {
        setStyle(DiagramRecord::readInt(parts.getElement(8)));
        next = 9;
    }
    fields = parts.joinFrom(next);
    touch();
    return TRUE;
}

void CInterruptibleRegion::setStyle(int style) {
    // Any integer is accepted.
    m_style = style;
    touch();
}

int CInterruptibleRegion::getAllowedLinks() const {
    return 0;
}

CPoint CInterruptibleRegion::getLinkPosition(int /*side*/, int /*towardX*/, int /*towardY*/) const {
    return CPoint(-1, -1);
}
