/*
 * Draws the expansion region. The outline comes from drawOutline with a dotted pen, and each of
 * the left and right edges carries a pin of four boxes centred on the vertical middle. The caption
 * is inset by the zoomed marker size. getDrawnExtent and getLinkPosition use the same half pin
 * width that draw uses, so the extent covers the pins and links meet the pins' edges.
 */
#include "CExpansionRegion.h"

#include "DiagramDC.h"

#include <cmath>

namespace {

// The pins' boxes are 12 wide and 6 high, four of them stacked on the
// middle of a side.
constexpr int kPinHalfWidth = 6;
constexpr int kPinBoxHeight = 6;

} // namespace

CExpansionRegion::CExpansionRegion() {
    setType("expansion_region");
    setConstraints(CSize(120, 60), CSize(-1, -1));
    setTitle("For each <object> in parallel");
}

std::unique_ptr<CDiagramEntity> CExpansionRegion::createFromRecord(const CString& record) {
    return createEntityFromRecord<CExpansionRegion>(record);
}

std::unique_ptr<CDiagramEntity> CExpansionRegion::clone(BOOL keepName) const {
    // cloneAs is followed by copying the second-language title, which draw shows for a nonzero
    // language.
    auto copy = cloneAs<CExpansionRegion>(keepName);
    copy->setTitleL2(getTitleL2());
    return copy;
}

void CExpansionRegion::draw(DiagramDC& dc, CRect rect, int language) {
    const int saved = dc.SaveDC();
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    // The inset follows the zoom: a marker 6 wide at zoom 1.5 gives d = 9, so the caption is inset
    // 9 on each side and 4 at the top and bottom.
    const int d = static_cast<int>(std::lround(getMarkerSize().cx * getZoom()));
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
    dc.SetBkMode(TRANSPARENT);
    const CPen before = dc.SelectObject(CPen(PS_DOT, 1, RGB(0, 0, 0)));
    drawOutline(dc, rect);
    // The dotted pen is only for the outline; the pins are drawn with the solid black pen it
    // replaced.
    dc.SelectObject(before);

    const int m = (t + b) / 2;
    for (const int x : {l, r})
        for (int y = m - 2 * kPinBoxHeight; y < m + 2 * kPinBoxHeight; y += kPinBoxHeight)
            dc.Rectangle(x - kPinHalfWidth, y, x + kPinHalfWidth, y + kPinBoxHeight);

    dc.SelectObject(CFont{.height = 14, .weight = FW_NORMAL, .face = "Arial"});
    dc.DrawText(language ? getTitleL2() : getTitle(), CRect(l + d, t + d / 2, r - d, b - d / 2),
                DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);

    if (isSelected()) {
        dc.SelectObject(CBrush(RGB(255, 255, 128)));
        // When selected, each pin gets a 6 x 6 yellow square at l - 9 and l + 3, or r - 9 and r +
        // 3, centred on the middle height.
        for (const int x : {l - 9, l + 3, r - 9, r + 3})
            dc.Rectangle(x, m - 3, x + 6, m + 3);
    }
    dc.RestoreDC(saved);
}

CRect CExpansionRegion::getDrawnExtent() const {
    // Only the width is widened, since the pins stand out past the left and right edges and not
    // past the top or bottom.
    return CRect(truncate(getLeft() - kPinHalfWidth), truncate(getTop()),
                 truncate(getRight() + kPinHalfWidth), truncate(getBottom()));
}

int CExpansionRegion::getAllowedLinks() const {
    return LINK_LEFT | LINK_RIGHT | LINK_START | LINK_END;
}

// The pins: outside on sides 1 and 2, inside on 16 and 32.
CPoint CExpansionRegion::getLinkPosition(int side, int /*towardX*/, int /*towardY*/) const {
    const CRect r = getRect();
    const int m = (r.top + r.bottom) / 2;
    switch (side) {
    case LINK_START:
        // The start and end points are the pins' inner edges, and the left and right points are
        // their outer edges, each 6 from the region's edge.
        return CPoint(r.left + kPinHalfWidth, m);
    case LINK_END:
        return CPoint(r.right - kPinHalfWidth, m);
    case LINK_LEFT:
        return CPoint(r.left - kPinHalfWidth, m);
    case LINK_RIGHT:
        return CPoint(r.right + kPinHalfWidth, m);
    default:
        return CPoint(-1, -1);
    }
}
