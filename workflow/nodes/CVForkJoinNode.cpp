/*
 * A thin upright bar node: its width is pinned to kThickness, its height may grow from
 * kMinimumLength, and its selection markers and link points are shaped to fit that bar.
 */
#include "CVForkJoinNode.h"

CVForkJoinNode::CVForkJoinNode() {
    setType("verticalForkJoinNode");
    setConstraints(CSize(kThickness, kMinimumLength), CSize(kThickness, -1));
}

std::unique_ptr<CDiagramEntity> CVForkJoinNode::createFromRecord(const CString& record) {
    return createEntityFromRecord<CVForkJoinNode>(record);
}

std::unique_ptr<CDiagramEntity> CVForkJoinNode::clone(BOOL keepName) const {
    return cloneAs<CVForkJoinNode>(keepName);
}

CRect CVForkJoinNode::getSelectionMarkerRect(int hitCode, CRect rect) const {
    const int cx = getMarkerSize().cx, cy = getMarkerSize().cy;
    const int my = (rect.top + rect.bottom) / 2;
    switch (hitCode) {
    case DEHT_TOPMIDDLE:
        // The top and bottom markers span the whole bar plus a quarter marker width on each side,
        // centred on the edge, so they stay wider than a thin bar.
        return CRect(rect.left - cx / 4, rect.top - cy / 2, rect.right + cx / 4, rect.top + cy / 2);
    case DEHT_BOTTOMMIDDLE:
        return CRect(rect.left - cx / 4, rect.bottom - cy / 2, rect.right + cx / 4, rect.bottom + cy / 2);
    case DEHT_LEFTMIDDLE:
        // The side markers sit wholly outside the bar, half a marker wide, and reach one pixel
        // past the marker height at each end.
        return CRect(rect.left - cx / 2, my - cy / 2 - 1, rect.left, my + cy / 2 + 1);
    case DEHT_RIGHTMIDDLE:
        return CRect(rect.right, my - cy / 2 - 1, rect.right + cx / 2, my + cy / 2 + 1);
    default:
        return ForkJoinBar::getSelectionMarkerRect(hitCode, rect);
    }
}

// The right face (16) and the left face (32), free along y.
CPoint CVForkJoinNode::getLinkPosition(int side, int /*towardX*/, int /*towardY*/) const {
    const CRect r = getRect();
    switch (side) {
    case LINK_START:
        // The point is two pixels either side of the middle, with y returned as -1. For left 100
        // and right 106, the start is at x 105 and the end at x 101.
        return CPoint(r.left + (r.right - r.left) / 2 + 2, -1);
    case LINK_END:
        return CPoint(r.left + (r.right - r.left) / 2 - 2, -1);
    default:
        return CPoint(-2, -2);
    }
}
