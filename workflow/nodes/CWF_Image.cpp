/*
 * The picture node asks NodePictures for its file in the owner item's folder on every call to
 * picture(), and treats a file wider or taller than kMaxPictureSide as absent. layout() and
 * fitToPicture() turn that result into fixed size constraints. draw() paints the picture unscaled
 * or a grey placeholder, and getClickableArea() exposes the link texts. Records escape the texts
 * on writing; parseRecordFields undoes the escapes, folds the texts onto one line and pins the
 * node at the record's size.
 */
#include "CWF_Image.h"

#include "CTokenizer.h"
#include "DiagramDC.h"
#include "DiagramRecord.h"
#include "NodeGeometry.h"
#include "NodePictures.h"
#include "ProcessManager.h"
#include "WorkflowDialogs.h"

namespace {

// The link texts are one line each: a line break would end the record.
CString oneLine(CString text) {
    // The two-character pair is replaced first, so a Windows line end becomes one space rather
    // than two.
    text.Replace("\r\n", " ");
    text.Replace('\r', ' ');
    text.Replace('\n', ' ');
    return text;
}

CString replaced(CString text, std::initializer_list<std::pair<const char*, const char*>> pairs) {
    // Pairs apply in the given order, each to the output of those before it, so the order decides
    // how the escapes nest.
    for (const auto& [from, to] : pairs)
        text.Replace(from, to);
    return text;
}

} // namespace

CWF_Image::CWF_Image(Item* owner) {
    setOwner(owner);
    setConstraints(CSize(-1, -1), CSize(-1, -1));
    setType("Image");
    setTitle("");
    setMarkerSize(CSize(6, 6));
}

std::unique_ptr<CDiagramEntity> CWF_Image::createFromRecord(const CString& record) {
    return createEntityFromRecord<CWF_Image>(record);
}

std::unique_ptr<CDiagramEntity> CWF_Image::clone(BOOL keepName) const {
    auto copy = cloneAs<CWF_Image>(keepName);
    // cloneAs copies what the base class holds; the seven link fields are copied here by hand.
    copy->m_bitmapFile = m_bitmapFile;
    copy->m_linkedItemKey = m_linkedItemKey;
    copy->m_url = m_url;
    copy->m_onMouseOut = m_onMouseOut;
    copy->m_onMouseOver = m_onMouseOver;
    copy->m_onClick = m_onClick;
    copy->m_target = m_target;
    return copy;
}

void CWF_Image::applyDefaultSize() {
    setRight(getLeft() + kPlaceholderSide);
    setBottom(getTop() + kPlaceholderSide);
}

void CWF_Image::showProperties(EditorWindow* window, BOOL show, int /*mode*/) {
    if (!show)
        return;
    WorkflowDialogs* dialogs = WorkflowDialogs::current();
    // A cancelled dialog, or no dialogs at all, leaves the node as it was; only OK refits and
    // redraws it.
    if (!dialogs || dialogs->editImageProperties(*this, window) != IDOK)
        return;
    fitToPicture();
    dialogs->redraw(window);
}

CString CWF_Image::getFolder() const {
    return NodePictures::itemFolder(getOwner(), ProcessManager::getInstance());
}

std::shared_ptr<const DiagramPicture> CWF_Image::picture() const {
    std::shared_ptr<const DiagramPicture> picture = NodePictures::loadFromFolder(getFolder(), m_bitmapFile);
    // Either side over the limit, e.g. 4001 x 10, yields null, so the node draws and sizes as the
    // placeholder.
    if (picture && (picture->width() > kMaxPictureSide || picture->height() > kMaxPictureSide))
        return nullptr;
    return picture;
}

void CWF_Image::layout() {
    // Only the no-picture case changes anything; a picture that shows leaves the constraints a
    // record or fitToPicture set.
    if (!picture())
        setConstraints(CSize(kPlaceholderSide, kPlaceholderSide), CSize(kPlaceholderSide, kPlaceholderSide));
}

void CWF_Image::fitToPicture() {
    if (const auto shown = picture()) {
        const CSize size(shown->width(), shown->height());
        setConstraints(size, size);
        // Minimum and maximum both equal the picture, so the node cannot be resized. A 120 x 80
        // picture at (10, 20) gives the rectangle (10, 20, 130, 100).
        setRect(getLeft(), getTop(), getLeft() + size.cx, getTop() + size.cy);
    } else {
        layout();
    }
}

// The picture at its own pixel size from the top-left corner, else the
// placeholder over the rectangle. Drawing changes nothing of the node.
void CWF_Image::draw(DiagramDC& dc, CRect rect, int /*language*/) {
    if (const auto shown = picture()) {
        dc.DrawPicture(rect.left, rect.top, *shown);
        return;
    }
    // RestoreDC puts back the brush and pen selected below.
    const int saved = dc.SaveDC();
    dc.SelectObject(CBrush(RGB(50, 50, 50)));
    dc.SelectObject(CPen(PS_SOLID, 1, RGB(0, 0, 0)));
    dc.SetBkMode(TRANSPARENT);
    dc.Rectangle(rect);
    dc.RestoreDC(saved);
}

CPoint CWF_Image::getLinkPosition(int side, int /*towardX*/, int /*towardY*/) const {
    return NodeGeometry::insetSidePoint(getRect(), side, 3);
}

CRect CWF_Image::getDrawnExtent() const {
    const CRect rect = getRect();
    const auto shown = picture();
    if (!shown)
        return rect;
    // A 24 x 24 rectangle at (0, 0) with a 50 x 30 picture gives (0, 0, 50, 30).
    return rect | CRect(rect.left, rect.top, truncate(getLeft() + shown->width()),
                        truncate(getTop() + shown->height()));
}

bool CWF_Image::getClickableArea(ClickableArea& area) const {
    const CString* texts[] = {&m_linkedItemKey, &m_url, &m_onMouseOver, &m_onMouseOut, &m_onClick, &m_target};
    bool leads = false;
    for (const CString* text : texts)
        leads = leads || !text->IsEmpty();
    if (!leads)
        return false;
    // The area is keyed by the linked item key, and its five texts are, in order, URL,
    // onMouseOver, onMouseOut, onClick and target.
    area = areaOverRect(m_linkedItemKey);
    area.freeArea = true;
    for (int i = 0; i < 5; ++i)
        area.texts[i] = *texts[i + 1];
    return true;
}

CString CWF_Image::escapeUrl(const CString& text) {
    // Backslashes go first so the ones added by the later escapes are not escaped again: a:b
    // becomes a\colonb.
    return replaced(text, {{"\\", "\\anti"}, {":", "\\colon"}, {";", "\\semicolon"}, {",", "\\comma"}});
}

CString CWF_Image::escapeScript(const CString& text) {
    return replaced(text, {{":", "\\colon"}, {";", "\\semicolon"}, {",", "\\comma"}, {"\\", "\\anti"}});
}

CString CWF_Image::unescapeLinkText(const CString& text) {
    return replaced(text, {{"\\anti", "\\"}, {"\\colon", ":"}, {"\\semicolon", ";"}, {"\\comma", ","}});
}

CString CWF_Image::toRecordString() const {
    return recordWriter()
        .text("")
        .text(getName())
        .integer(getGroup())
        .text("")
        .plain(replaced(m_bitmapFile, {{":", "\\colon"}}))
        .plain(m_linkedItemKey)
        .plain(escapeUrl(m_url))
        .plain(escapeScript(m_onMouseOver))
        .plain(escapeScript(m_onMouseOut))
        .plain(escapeScript(m_onClick))
        .plain(escapeScript(m_target))
        .str();
}

BOOL CWF_Image::parseRecordFields(CString& fields) {
    DiagramRecord::dropFinalSemicolon(fields);
    const CTokenizer parts(fields, ',');
    const int n = parts.getSize();
    // Fewer than ten fields cannot hold the picture file (field 8) and the key (field 9), so the
    // record is refused.
    if (n < 10)
        return FALSE;
    BaseFields base;
    base.read(parts);
    auto text = [&](int i, int least) {
        // A text is read only when the record reaches the given count. The URL and both mouse
        // scripts therefore need 13 fields together, onClick 14 and target 15; with 11 or 12
        // fields all five stay empty.
        return n >= least ? oneLine(unescapeLinkText(parts.getElement(i))) : CString();
    };
    m_url = text(10, 13);
    m_onMouseOver = text(11, 13);
    m_onMouseOut = text(12, 13);
    m_onClick = text(13, 14);
    m_target = text(14, 15);
    // Lifting the constraints first lets the base fields set the record's rectangle, which is then
    // pinned as both minimum and maximum.
    setConstraints(CSize(-1, -1), CSize(-1, -1));
    base.apply(*this);
    // A node read from a record keeps the record's size.
    const CSize size(truncate(getRight() - getLeft()), truncate(getBottom() - getTop()));
    setConstraints(size, size);
    m_bitmapFile = replaced(parts.getElement(8), {{"\\colon", ":"}});
    m_linkedItemKey = parts.getElement(9);
    // The fields after those read are handed back: from field 15 when there are 15 or more, and
    // from field 10 when there are 10 to 12.
    fields = parts.joinFrom(n >= 15 ? 15 : n >= 14 ? 14 : n >= 13 ? 13 : 10);
    touch();
    return TRUE;
}

bool CWF_Image::setBitmapFile(const CString& name) {
    if (name.FindOneOf(",;\r\n") >= 0)
        return false;
    m_bitmapFile = name;
    touch();
    return true;
}

void CWF_Image::setLinkedItemKey(const CString& key) {
    // The key is stored as given, not folded onto one line like the texts below.
    m_linkedItemKey = key;
    touch();
}

void CWF_Image::setUrl(const CString& url) {
    m_url = oneLine(url);
    touch();
}

void CWF_Image::setOnMouseOut(const CString& script) {
    m_onMouseOut = oneLine(script);
    touch();
}

void CWF_Image::setOnMouseOver(const CString& script) {
    m_onMouseOver = oneLine(script);
    touch();
}

void CWF_Image::setOnClick(const CString& script) {
    m_onClick = oneLine(script);
    touch();
}

void CWF_Image::setTarget(const CString& target) {
    m_target = oneLine(target);
    touch();
}
