#pragma once

// Link points shared by nodes of the notation.

#include "CFlowchartEntity.h"

namespace NodeGeometry {

// The middle of a side of the rectangle, moved inside by inset pixels (the
// picture nodes' and the small control nodes' link points); (-1, -1) for a
// side that is none of the four.
inline CPoint insetSidePoint(const CRect& r, int side, int inset) {
    switch (side) {
    case LINK_LEFT:
        return CPoint(r.left + inset, (r.top + r.bottom) / 2);
    case LINK_RIGHT:
        return CPoint(r.right - inset, (r.top + r.bottom) / 2);
    case LINK_TOP:
        return CPoint((r.left + r.right) / 2, r.top + inset);
    case LINK_BOTTOM:
        return CPoint((r.left + r.right) / 2, r.bottom - inset);
    default:
        return CPoint(-1, -1);
    }
}

} // namespace NodeGeometry
