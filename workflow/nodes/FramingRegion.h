#pragma once

// What the expansion region and the interruptible region share: a frame
// around other nodes. It is caught only on its border (a band 20 high at
// the top, 10 wide on the other sides) and on its markers, so that a click
// inside reaches the nodes it frames; a rubber band inside it selects those
// nodes, not the region. Its outline is a rectangle with corners rounded
// to a radius of 12.

#include "CFlowchartEntity.h"

class FramingRegion : public CFlowchartEntity {
public:
    static constexpr int kTopBand = 20;
    static constexpr int kBand = 10;
    static constexpr int kCornerRadius = 12;

    // The markers as well as the body: a region is resized by its markers.
    int getHitCode(CPoint point) const override;
    int getHitCodeInRect(CPoint point, CRect rect) const override;
    BOOL isInsideRect(CRect rect) const override;

protected:
    // The rounded outline with the selected pen, in the zoomed rectangle.
    static void drawOutline(DiagramDC& dc, CRect rect);
};
