/*
 * Hit-testing, rubber-band selection and outline drawing for framing regions. Hit codes come only
 * from the border ring and the selection markers, so a click in the interior falls through to the
 * framed nodes. isInsideRect decides whether a rubber band takes the region itself.
 */
#include "FramingRegion.h"

#include "DiagramDC.h"

int FramingRegion::getHitCode(CPoint point) const {
    return CDiagramEntity::getHitCode(point);
}

int FramingRegion::getHitCodeInRect(CPoint point, CRect rect) const {
    const CRect inner(rect.left + kBand, rect.top + kTopBand, rect.right - kBand, rect.bottom - kBand);
    // Body only in the ring between rect and inner. For a 100 x 100 rect at the origin, inner is
    // (10, 20, 90, 90): (50, 15) is body and (50, 50) is none.
    int code = rect.PtInRect(point) && !inner.PtInRect(point) ? DEHT_BODY : DEHT_NONE;
    // Markers are tested after the body, so a marker hit replaces the body code; where markers
    // overlap, the last one that matches wins.
    for (int marker = DEHT_TOPLEFT; marker <= DEHT_RIGHTMIDDLE; ++marker)
        if (getSelectionMarkerRect(marker, rect).PtInRect(point))
            code = marker;
    return code;
}

// Selected by a band that holds it whole, or that touches only its border.
BOOL FramingRegion::isInsideRect(CRect rect) const {
    CRect own = getRect();
    own.NormalizeRect();
    rect.NormalizeRect();
    CRect common;
    // A band that holds the whole region selects it; the emptiness check keeps a zero-size region
    // from passing this test.
    if (!own.IsRectEmpty() && common.IntersectRect(own, rect) && common == own)
        return TRUE;
    CRect inner = own;
    inner.DeflateRect(kBand, kBand);
    // A band that reaches into the interior (the region shrunk by 10 on every side) is meant for
    // the framed nodes, so the region stays unselected.
    if (common.IntersectRect(inner, rect))
        return FALSE;
    // What is left is a band that touches only the border ring, or misses the region altogether.
    return common.IntersectRect(own, rect);
}

void FramingRegion::drawOutline(DiagramDC& dc, CRect rect) {
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    const int k = kCornerRadius, d = 2 * kCornerRadius;
    dc.MoveTo(l + k, t);
    dc.LineTo(r - k, t);
    dc.MoveTo(r, t + k);
    dc.LineTo(r, b - k);
    dc.MoveTo(r - k, b);
    dc.LineTo(l + k, b);
    dc.MoveTo(l, b - k);
    dc.LineTo(l, t + k);
    // The four quarter arcs sit in 2k x 2k boxes at the corners and join the straight edges, which
    // each stop k short of a corner.
    dc.Arc(l, t, l + d, t + d, l + k, t, l, t + k);
    dc.Arc(r - d, t, r, t + d, r, t + k, r - k, t);
    dc.Arc(l, b - d, l + d, b, l, b - k, l + k, b);
    dc.Arc(r - d, b - d, r, b, r - k, b, r, b - k);
}
