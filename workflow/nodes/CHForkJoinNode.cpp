/*
 * Implements the horizontal fork/join bar. Its height is fixed to kThickness and its length is
 * unbounded. Its middle selection markers sit just outside the bar, and any other marker is left
 * to ForkJoinBar. The link points give only a y for each long face.
 */
#include "CHForkJoinNode.h"

CHForkJoinNode::CHForkJoinNode() {
    setType("horizontalForkJoinNode");
    setConstraints(CSize(kMinimumLength, kThickness), CSize(-1, kThickness));
}

std::unique_ptr<CDiagramEntity> CHForkJoinNode::createFromRecord(const CString& record) {
    return createEntityFromRecord<CHForkJoinNode>(record);
}

std::unique_ptr<CDiagramEntity> CHForkJoinNode::clone(BOOL keepName) const {
    return cloneAs<CHForkJoinNode>(keepName);
}

CRect CHForkJoinNode::getSelectionMarkerRect(int hitCode, CRect rect) const {
    const int cx = getMarkerSize().cx, cy = getMarkerSize().cy;
    const int mx = (rect.left + rect.right) / 2, my = (rect.top + rect.bottom) / 2;
    switch (hitCode) {
    case DEHT_TOPMIDDLE:
        // With 6 x 6 markers, the top and bottom markers are 8 wide (mx - 4 to mx + 4) and 3 high,
        // touching the bar's face from outside; the side markers are 3 wide.
        return CRect(mx - cx / 2 - 1, rect.top - cy / 2, mx + cx / 2 + 1, rect.top);
    case DEHT_BOTTOMMIDDLE:
        return CRect(mx - cx / 2 - 1, rect.bottom, mx + cx / 2 + 1, rect.bottom + cy / 2);
    case DEHT_LEFTMIDDLE:
        return CRect(rect.left - cx / 2, my - cy / 2, rect.left, my + cy / 2);
    case DEHT_RIGHTMIDDLE:
        return CRect(rect.right, my - cy / 2, rect.right + cx / 2, my + cy / 2);
    default:
        return ForkJoinBar::getSelectionMarkerRect(hitCode, rect);
    }
}

// The upper face (16) and the lower face (32), free along x.
CPoint CHForkJoinNode::getLinkPosition(int side, int /*towardX*/, int /*towardY*/) const {
    const CRect r = getRect();
    switch (side) {
    case LINK_START:
        // For a bar 4 thick with its top at 100, the start point is y = 100 and the end point is y
        // = 104. The x of -1 is returned for both faces, and any other side gives (-2, -2).
        return CPoint(-1, r.top + (r.bottom - r.top) / 2 - 2);
    case LINK_END:
        return CPoint(-1, r.top + (r.bottom - r.top) / 2 + 2);
    default:
        return CPoint(-2, -2);
    }
}
