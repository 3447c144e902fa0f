/*
 * Draws a swimlane, BPMN lane or pool, hit-tests it, writes and reads its record, and copies it.
 * Each of these starts from layoutHeader, which measures the header band once for a given title,
 * font, size, margin and orientation and caches the result in two mutable members, so const
 * callers can use it too. draw records the language it used, so that a later hit test measures the
 * same title. The setters call touch after each change, and the record parser goes through them as
 * well.
 */
#include "Swimlane.h"

#include "ActivitySymbols.h"
#include "CTokenizer.h"
#include "DiagramDC.h"
#include "DiagramRecord.h"
#include "Item.h"
#include "ItemClasses.h"
#include "WorkflowDialogs.h"

#include <cmath>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
// The header band's size before the title makes it larger.
constexpr int kMinimumHeaderHeight = 20;
// How far from its border a lane is still hit.
constexpr int kBorderBand = 2;

// A rectangle as drawObject zooms it.
CRect zoomed(const CDiagramEntity& entity, double zoom) {
    // Rounds half up before truncating: 7 at zoom 1.5 gives 10.5 + 0.5 = 11.
    auto scale = [zoom](double value) { return CDiagramEntity::truncate(value * zoom + 0.5); };
    return CRect(scale(entity.getLeft()), scale(entity.getTop()), scale(entity.getRight()),
                 scale(entity.getBottom()));
}

} // namespace

Swimlane::Swimlane(Project* project) : ItemBoundNode(project, kRoleClass, 14, 0) {
    // At least 60 x 60, with no maximum.
    setConstraints(CSize(60, 60), CSize(-1, -1));
    setType("swimlane");
    setTitle("name");
}

std::unique_ptr<CDiagramEntity> Swimlane::createFromRecord(const CString& record) {
    return createEntityFromRecord<Swimlane>(record);
}

// An undo snapshot keeps the binding; a duplicate is a new, unbound lane.
std::unique_ptr<CDiagramEntity> Swimlane::clone(BOOL keepName) const {
    auto copy = std::make_unique<Swimlane>(getProject());
    // A duplicate only receives a new unique name when keepName is false; copyBindingFrom is
    // passed the same flag, so an undo snapshot stays bound. The header cache is not copied and is
    // measured again on first use.
    copy->copyFrom(*this);
    if (!keepName)
        copy->setName(makeUniqueEntityName());
    copy->setTitleL2(getTitleL2());
    copy->setOrientation(m_orientation);
    copy->copyCaptionFrom(*this);
    copy->setLaneKind(m_laneKind);
    copy->setMultiInstance(m_multiInstance);
    copy->setBodyColor(m_bodyRed, m_bodyGreen, m_bodyBlue);
    copy->setHeaderColor(m_headerRed, m_headerGreen, m_headerBlue);
    copy->copyBindingFrom(*this, keepName);
    // Copied so that the copy's hit test measures the title in the language last drawn.
    copy->m_lastLanguage = m_lastLanguage;
    return copy;
}

void Swimlane::applyDefaultSize() {
    setRight(getLeft() + 100);
    setBottom(getTop() + 100);
}

void Swimlane::editGraphicalProperties(EditorWindow* window) {
    WorkflowDialogs* dialogs = WorkflowDialogs::current();
    if (dialogs && dialogs->editSwimlaneProperties(*this, window) == IDOK)
        dialogs->redraw(window);
}

void Swimlane::linkToItem(EditorWindow* /*window*/) {}

void Swimlane::setOrientation(int orientation) {
    m_orientation = orientation;
    touch();
}

void Swimlane::setLaneKind(int kind) {
    m_laneKind = kind;
    touch();
}

void Swimlane::setMultiInstance(int multiInstance) {
    m_multiInstance = multiInstance;
    touch();
}

void Swimlane::setBodyColor(int red, int green, int blue) {
    m_bodyRed = red;
    m_bodyGreen = green;
    m_bodyBlue = blue;
    touch();
}

void Swimlane::setHeaderColor(int red, int green, int blue) {
    m_headerRed = red;
    m_headerGreen = green;
    m_headerBlue = blue;
    touch();
}

const Swimlane::Header& Swimlane::layoutHeader(double zoom, int language) const {
    const CRect rect = zoomed(*this, zoom);
    HeaderKey key;
    key.text = language == 1 ? getTitleL2() : getTitle();
    key.font = captionFont();
    // Any orientation other than horizontal is treated as vertical, so unknown values read from a
    // record lay out like a vertical lane.
    key.orientation = m_orientation == kHorizontal ? kHorizontal : kVertical;
    key.width = rect.Width();
    key.height = rect.Height();
    // The selection marker's width at the zoom, rounded: a 6-pixel marker at zoom 1.5 gives a
    // 9-pixel margin.
    key.margin = static_cast<int>(std::lround(getMarkerSize().cx * zoom));
    // Any change to the text, font, size, margin or orientation gives a different key and a fresh
    // layout; otherwise the cached header comes back as is.
    if (key == m_headerKey)
        return m_header;

    Header header;
    const int m = key.margin;
    header.margin = m;
    DiagramPicture none;
    DiagramDC measuring(none);
    measuring.SelectObject(key.font);
    if (key.orientation == kHorizontal) {
        // Words set upwards in columns no longer than the lane is high.
        // A column's length grows by the blank and the word, each measured
        // once, so that a long title takes time in proportion to its words.
        const int limit = key.height - 2 * m;
        // Each column takes one line's height plus 2 pixels, so column i starts at margin + i *
        // step.
        const int step = measuring.GetTextExtent("f").cy + 2;
        const int blank = measuring.GetTextExtent(" ").cx;
        CString column;
        int length = 0;
        auto close = [&] {
            if (column.IsEmpty())
                return;
            header.columns.push_back({column, m + step * static_cast<int>(header.columns.size()),
                                      measuring.GetTextExtent(column).cx});
            column.Empty();
        };
        const CTokenizer words(key.text, ' ');
        for (int i = 0; i < words.getSize(); ++i) {
            const CString word = words.getElement(i);
            if (word.IsEmpty())
                continue;
            const int wordLength = measuring.GetTextExtent(word).cx;
            // A column is closed only when it already holds a word, so a word longer than the
            // limit still gets a column of its own rather than being dropped.
            if (!column.IsEmpty() && length + blank + wordLength > limit) {
                close();
            }
            if (column.IsEmpty()) {
                column = word;
                length = wordLength;
            } else {
                column += " ";
                column += word;
                length += blank + wordLength;
            }
        }
        close();
        // The band ends one step after the last column: a margin of 9, a step of 18 and two
        // columns give 9 + 36 = 45.
        header.width = m + step * static_cast<int>(header.columns.size());
    } else {
        CRect text(m, m / 2, key.width - m, key.height - m / 2);
        // DT_CALCRECT only measures: it sets the rectangle's height to the wrapped text within the
        // margins and draws nothing.
        measuring.DrawText(key.text, text, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
        // Text under 20 high gives exactly 20; anything taller gets 5 extra, so 19 gives 20 but 30
        // gives 35.
        header.height = text.Height() < kMinimumHeaderHeight ? kMinimumHeaderHeight : text.Height() + 5;
    }
    m_headerKey = key;
    m_header = std::move(header);
    return m_header;
}

int Swimlane::getHitCode(CPoint point) const {
    return getHitCodeInRect(point, getRect());
}

int Swimlane::getHitCodeInRect(CPoint point, CRect rect) const {
    // The header of the last drawing, in pixels at its zoom, brought to the
    // scale of the rectangle asked about: the editor's screen rectangle, or
    // the lane's own in diagram units.
    const Header& header = layoutHeader(getZoom(), m_lastLanguage);
    // A zoom of 0 or less counts as 1, so the division below cannot fail.
    const double zoom = getZoom() > 0 ? getZoom() : 1.0;
    const CRect own = getRect();
    CRect band = rect;
    if (m_orientation == kHorizontal) {
        // The header's pixels at the zoom are turned back to diagram units and then scaled to the
        // rectangle asked about: at zoom 1.5 a 45-pixel band over a rectangle equal to the lane's
        // own gives 30 units.
        const double scale = own.Width() > 0 ? static_cast<double>(rect.Width()) / own.Width() : 1.0;
        band.right = rect.left + CDiagramEntity::truncate(header.width * scale / zoom);
    } else {
        const double scale = own.Height() > 0 ? static_cast<double>(rect.Height()) / own.Height() : 1.0;
        band.bottom = rect.top + CDiagramEntity::truncate(header.height * scale / zoom);
    }
    int code = band.PtInRect(point) ? DEHT_BODY : DEHT_NONE;
    bool marker = false;
    // The markers are checked after the band and override it; where markers overlap, the one with
    // the highest code wins.
    for (int each = DEHT_TOPLEFT; each <= DEHT_RIGHTMIDDLE; ++each)
        if (getSelectionMarkerRect(each, rect).PtInRect(point)) {
            code = each;
            marker = true;
        }
    // Outside the header and the markers, only a ring reaching 2 units either side of the border
    // hits, so clicks inside the body fall through to the nodes lying on the lane.
    if (!marker && code == DEHT_NONE) {
        CRect outer = rect, inner = rect;
        outer.InflateRect(kBorderBand, kBorderBand);
        inner.DeflateRect(kBorderBand, kBorderBand);
        if (outer.PtInRect(point) && !inner.PtInRect(point))
            code = DEHT_BODY;
    }
    return code;
}

CPoint Swimlane::getLinkPosition(int side, int /*towardX*/, int /*towardY*/) const {
    const CRect r = getRect();
    // On a horizontal lane the top and bottom give -1 as x and fix only the y of that edge; any
    // side other than top, bottom or left gives the middle of the right edge. The vertical case
    // mirrors this.
    if (m_orientation == kHorizontal) {
        switch (side) {
        case LINK_TOP:
            return CPoint(-1, r.top);
        case LINK_BOTTOM:
            return CPoint(-1, r.bottom);
        case LINK_LEFT:
            return CPoint(r.left, (r.top + r.bottom) / 2);
        default:
            return CPoint(r.right, (r.top + r.bottom) / 2);
        }
    }
    switch (side) {
    case LINK_LEFT:
        return CPoint(r.left, -1);
    case LINK_RIGHT:
        return CPoint(r.right, -1);
    case LINK_TOP:
        return CPoint((r.left + r.right) / 2, r.top);
    default:
        return CPoint((r.left + r.right) / 2, r.bottom);
    }
}

bool Swimlane::getClickableArea(ClickableArea& area) const {
    const Item* item = getBoundItem();
    // An item with uid "0" counts as unbound, as does no item at all.
    if (!item || item->getUid() == "0")
        return false;
    // The site's picture is drawn at zoom 1 and its areas written from the
    // first language's drawing, whatever the editor shows.
    area = areaOverRect(item->getUid());
    const Header& header = layoutHeader(1.0, 0);
    if (m_orientation == kHorizontal)
        area.right = area.left + header.width;
    else
        area.bottom = area.top + header.height + 2;
    return true;
}

CString Swimlane::toRecordString() const {
    // The field order here must match the indices parseRecordFields reads: 0-3 the rectangle, 4
    // the title, 5 the name, 6 the group, 7 the second title, 8 the orientation, 9-14 the caption,
    // 15 the lane kind, 16 multi-instance, 17-22 the colours and 23 the key.
    return writeCaption(recordWriter()
                            .text(getTitle())
                            .text(getName())
                            .integer(getGroup())
                            .text(getTitleL2())
                            .integer(m_orientation))
        .integer(m_laneKind)
        .integer(m_multiInstance)
        .integer(m_bodyRed)
        .integer(m_bodyGreen)
        .integer(m_bodyBlue)
        .integer(m_headerRed)
        .integer(m_headerGreen)
        .integer(m_headerBlue)
        .plain(keyToWrite())
        .str();
}

BOOL Swimlane::parseRecordFields(CString& fields) {
    DiagramRecord::dropFinalSemicolon(fields);
    const CTokenizer parts(fields, ',');
    const int count = parts.getSize();
    // Fewer than 7 fields, meaning no group, rejects the record before anything is changed.
    if (count < 7)
        return FALSE;
    auto number = [&](int i) { return DiagramRecord::readInt(parts.getElement(i)); };
    const int group = DiagramRecord::readGroup(parts.getElement(6));
    // next follows the last field group present, so it gives the index where the fields left for
    // the caller begin.
    int next = 7;
    setTitleL2(count >= 8 ? DiagramRecord::unescape(parts.getElement(7)) : CString());
    if (count >= 8)
        next = 8;
    setOrientation(count >= 9 ? number(8) : kVertical);
    if (count >= 9)
        next = 9;
    if (count >= 10) {
        readCaption(parts, 9);
        setLaneKind(number(15));
        setMultiInstance(number(16));
        next = 17;
    }
    // A record without its colour fields keeps the key the lane already holds.
    CString key = getItemKey();
    if (count >= 18) {
        setBodyColor(number(17), number(18), number(19));
        setHeaderColor(number(20), number(21), number(22));
        key = parts.getElement(23);
        next = 24;
    }
    setRectFromRecord(parts);
    setTitle(DiagramRecord::unescape(parts.getElement(4)));
    setName(DiagramRecord::unescape(parts.getElement(5)));
    resolveKey(key);
    setGroup(group);
    // fields is left holding whatever follows the fields read here.
    fields = parts.joinFrom(next);
    touch();
    return TRUE;
}

void Swimlane::drawHeaderText(DiagramDC& dc, CRect rect, const Header& header, const CString& text) const {
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    const int m = header.margin;
    if (m_orientation == kHorizontal) {
        // The escapement of 900 tenths of a degree turns the text to run upwards.
        dc.SelectObject(captionFont(900));
        // Each column runs upwards from the bottom of its centred length.
        for (const Header::Column& column : header.columns)
            dc.TextOut(L + column.x, (T + B + column.length) / 2, column.text);
    } else {
        dc.SelectObject(captionFont());
        dc.DrawText(text, CRect(L + m, T + m / 2, R - m, B - m / 2), DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    }
}

void Swimlane::draw(DiagramDC& dc, CRect rect, int language) {
    const int saved = dc.SaveDC();
    // Stored so that a later hit test lays out the header in the same language.
    m_lastLanguage = language;
    const Header& header = layoutHeader(getZoom(), language);
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    const bool horizontal = m_orientation == kHorizontal;
    const bool bpmn = m_laneKind != kUmlSwimlane;
    // White bodies are not filled, so whatever lies beneath shows through.
    if (getBodyColor() != kWhite)
        dc.FillSolidRect(rect, getBodyColor());
    dc.SelectStockObject(WHITE_BRUSH);
    dc.SelectStockObject(BLACK_PEN);
    dc.SetBkMode(TRANSPARENT);

    // A UML swimlane stays open at its far end; lanes and pools are closed.
    if (horizontal) {
        dc.MoveTo(R, T);
        dc.LineTo(L, T);
        dc.LineTo(L, B);
        dc.LineTo(R, B);
        if (bpmn)
            dc.LineTo(R, T);
    } else {
        dc.MoveTo(L, B);
        dc.LineTo(L, T);
        dc.LineTo(R, T);
        dc.LineTo(R, B);
        if (bpmn)
            dc.LineTo(L, B);
    }

    const CString text = language == 1 ? getTitleL2() : getTitle();
    dc.SetTextColor(getTextColor());
    drawHeaderText(dc, rect, header, text);
    // A BPMN lane draws neither a separator nor a header fill; UML swimlanes and pools draw both.
    if (m_laneKind != kBpmnLane) {
        if (horizontal) {
            dc.MoveTo(L + header.width, T);
            dc.LineTo(L + header.width, B);
        } else {
            dc.MoveTo(L, T + header.height + 2);
            dc.LineTo(R, T + header.height + 2);
        }
        if (getBodyColor() != kWhite || getHeaderColor() != kWhite) {
            const CRect band = horizontal ? CRect(L + 1, T + 1, L + header.width, B)
                                          : CRect(L + 1, T + 1, R, T + header.height + 2);
            // The fill starts 1 pixel in to spare the border. It covers the text already drawn, so
            // the text is drawn again on top of it.
            dc.FillSolidRect(band, getHeaderColor());
            drawHeaderText(dc, rect, header, text);
        }
    }
    if (m_multiInstance)
        dc.DrawPicture((L + R - 13) / 2, B - 15, ActivitySymbols::marker(ActivitySymbols::kParallel));
    dc.RestoreDC(saved);
}
