/*
 * Implements the event node, which draws the symbol of its kind with a caption below it. Loading
 * goes through loadFromRecord, which turns an older control-node keyword into a kind and then
 * hands the fields to parseRecordFields. setKind chooses the picture and its minimum size, and may
 * make a titled node taller. Because setKind can change the rectangle, both clone and
 * parseRecordFields call it first and then set the stored rectangle. draw and getLinkPosition both
 * place the symbol from getPictureBox: it is centred across the node and sits at the node's top.
 */
#include "CEventNode.h"

#include "CTokenizer.h"
#include "DiagramDC.h"
#include "DiagramRecord.h"
#include "NodeMenus.h"
#include "NotationSymbols.h"
#include "WorkflowDialogs.h"

namespace {

// The older control nodes' keywords, in the order of their kinds 0-4.
constexpr const char* kOlderKeywords[] = {"InitialNode", "FinalNode", "FlowFinalNode", "AcceptEventAction",
                                          "AcceptTimeEventAction"};

// A titled node lower than this grows to make room for its caption.
constexpr double kCaptionRoom = 35;
constexpr double kCaptionGrowth = 30;

} // namespace

// The constructor does not call setKind, so a new node uses the default picture kind 0 and the 32
// x 40 minimum until a kind is set.
CEventNode::CEventNode() {
    setType(kKeyword);
    setConstraints(CSize(32, 40), CSize(-1, -1));
    setTitle("");
    setMarkerSize(CSize(6, 6));
}

std::unique_ptr<CDiagramEntity> CEventNode::createFromRecord(const CString& record) {
    return createEntityFromRecord<CEventNode>(record);
}

// The keyword's index in kOlderKeywords is its kind, so "FlowFinalNode" gives 2.
int CEventNode::olderKeywordKind(const CString& type) {
    for (int kind = 0; kind < static_cast<int>(std::size(kOlderKeywords)); ++kind)
        if (type == kOlderKeywords[kind])
            return kind;
    return -1;
}

// The copy keeps the source's rectangle and second-language title: a kind
// set after the title would otherwise grow a low titled node at each copy.
std::unique_ptr<CDiagramEntity> CEventNode::clone(BOOL keepName) const {
    auto copy = cloneAs<CEventNode>(keepName);
    // The picture kind is copied before setKind runs, because setKind leaves it unchanged for a
    // kind outside the table; without this step, a copy of such a node would draw kind 0's symbol.
    copy->m_pictureKind = m_pictureKind;
    copy->setKind(m_kind);
    copy->setRect(getLeft(), getTop(), getRight(), getBottom());
    copy->setTitleL2(getTitleL2());
    copy->setTextColor(m_red, m_green, m_blue);
    copy->setFontSize(m_fontSize);
    // The name is assigned directly, skipping setFontName's comma check; only that setter and
    // parseRecordFields, which reads a comma-split field, ever store a name here.
    copy->m_fontName = m_fontName;
    copy->setBold(m_bold);
    return copy;
}

BOOL CEventNode::isOfType(const CString& type) const {
    return type == kKeyword || olderKeywordKind(type) >= 0;
}

BOOL CEventNode::loadFromRecord(const CString& record) {
    CString fields = record;
    const CString type = splitRecordType(fields);
    if (!isOfType(type))
        return FALSE;
    // The kind is set from an older keyword before the fields are read, and a record of nine or
    // more fields then replaces it with its own kind field.
    if (const int kind = olderKeywordKind(type); kind >= 0)
        setKind(kind);
    return parseRecordFields(fields);
}

void CEventNode::showProperties(EditorWindow* window, BOOL show, int /*mode*/) {
    if (!show)
        return;
    // Nothing is edited or redrawn when there are no current dialogs.
    if (WorkflowDialogs* dialogs = WorkflowDialogs::current()) {
        dialogs->editEventProperties(*this, window);
        dialogs->redraw(window);
    }
}

DiagramMenu CEventNode::popupMenu() const {
    DiagramMenu head;
    head.append(CMD_PROPERTIES, "Edit object graphical properties");
    return NodeMenus::withObjectCommands(head, objectMenu(), true);
}

void CEventNode::showPopupMenu(int x, int y, EditorWindow* window) {
    trackPopupMenu(popupMenu(), x, y, window);
}

void CEventNode::setKind(int kind) {
    m_kind = kind;
    if (kind >= 0 && kind < NotationSymbols::kEventKinds)
        m_pictureKind = kind;
    setMinimumSize(getPictureBox());
    setMaximumSize(CSize(-1, -1));
    // For example, a titled node 20 high gets its bottom moved down by 30, making it 50 high; an
    // untitled node, or one already 35 high, is left as it is.
    if (getBottom() - getTop() < kCaptionRoom && !getTitle().IsEmpty())
        setBottom(getBottom() + kCaptionGrowth);
    touch();
}

CSize CEventNode::getPictureBox() const {
    return NotationSymbols::eventBox(m_pictureKind);
}

void CEventNode::setTextColor(int red, int green, int blue) {
    m_red = red;
    m_green = green;
    m_blue = blue;
    touch();
}

void CEventNode::setFontSize(int size) {
    m_fontSize = size;
    touch();
}

bool CEventNode::setFontName(const CString& name) {
    if (name.Find(',') >= 0)
        return false;
    m_fontName = name;
    touch();
    return true;
}

void CEventNode::setBold(int bold) {
    m_bold = bold;
    touch();
}

// The symbol keeps its pixel size at every zoom, centred on the top of the
// node; the first-language caption goes below it.
void CEventNode::draw(DiagramDC& dc, CRect rect, int /*language*/) {
    const int saved = dc.SaveDC();
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const CSize box = getPictureBox();
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
    // The symbol is centred across the node: a rect 40 wide with a box 32 wide draws it at l + 4.
    // The caption rectangle starts one pixel below the symbol.
    dc.DrawPicture(l + (r - l - box.cx) / 2, t, NotationSymbols::eventSymbol(m_pictureKind));
    dc.SelectObject(CFont{.height = m_fontSize, .weight = m_bold ? FW_BOLD : FW_NORMAL, .face = m_fontName});
    // A selected node shows its caption white on an opaque grey. The language argument is ignored,
    // so the first-language title is always drawn.
    if (isSelected()) {
        dc.SetBkMode(OPAQUE);
        dc.SetTextColor(RGB(255, 255, 255));
        dc.SetBkColor(RGB(128, 128, 128));
    } else {
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(getTextColor());
    }
    dc.DrawText(getTitle(), CRect(l, t + box.cy + 1, r, b), DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    dc.RestoreDC(saved);
}

CPoint CEventNode::getLinkPosition(int side, int /*towardX*/, int /*towardY*/) const {
    const CRect r = getRect();
    const CSize box = getPictureBox();
    switch (side) {
    case LINK_LEFT:
        // The left and right points sit on the symbol's edges at half the symbol's height, not at
        // the node's middle: for a rect from 0 to 40 with a box 32 wide, x is 4 and 36.
        return CPoint((r.left + r.right - box.cx) / 2, r.top + box.cy / 2);
    case LINK_RIGHT:
        return CPoint((r.left + r.right + box.cx) / 2, r.top + box.cy / 2);
    case LINK_TOP:
        return CPoint((r.left + r.right) / 2, r.top);
    case LINK_BOTTOM:
        return CPoint((r.left + r.right) / 2, r.bottom);
    default:
        return CPoint(-1, -1);
    }
}

// The writer's fields land at the indices parseRecordFields reads: 8 for kind, 9 to 11 for colour,
// 12 for size, 13 for font name and 14 for bold. The font name is written plain, which is why
// setFontName refuses a comma.
CString CEventNode::toRecordString() const {
    return recordWriter()
        .text(getTitle())
        .text(getName())
        .integer(getGroup())
        .text(getTitleL2())
        .integer(m_kind)
        .integer(m_red)
        .integer(m_green)
        .integer(m_blue)
        .integer(m_fontSize)
        .plain(m_fontName)
        .integer(m_bold)
        .str();
}

BOOL CEventNode::parseRecordFields(CString& fields) {
    DiagramRecord::dropFinalSemicolon(fields);
    const CTokenizer parts(fields, ',');
    BaseFields base;
    if (!base.read(parts))
        return FALSE;
    base.apply(*this);
    int next = base.consumed;
    // With fewer than nine fields, the kind, colour and font stay as they were, and the unread
    // remainder starts after the base fields; otherwise it starts at index 15.
    if (parts.getSize() >= 9) {
        auto number = [&](int i) { return DiagramRecord::readInt(parts.getElement(i)); };
        setKind(number(8));
        // The stored size wins over the growth the kind may have made.
        setRectFromRecord(parts);
        setTextColor(number(9), number(10), number(11));
        setFontSize(number(12));
        m_fontName = parts.getElement(13);
        setBold(number(14));
        next = 15;
    }
    fields = parts.joinFrom(next);
    touch();
    return TRUE;
}
