/*
 * Draws the dialog sample pictures by building throwaway entities and a link and handing them to
 * the same DiagramDC and painters the diagram uses. In both functions the DiagramDC lives in an
 * inner block, so it is gone before the picture is returned.
 */
#include "NotationSample.h"

#include "CDiagramEntity.h"
#include "CFlowchartEntity.h"
#include "CFlowchartEntityContainer.h"
#include "CFlowchartLink.h"
#include "DiagramDC.h"
#include "FlowchartLinkPainter.h"

DiagramPicture renderNotationSample(CDiagramEntity& node, int width, int height, COLORREF background) {
    DiagramPicture picture(width, height, background);
    {
        DiagramDC dc(picture);
        // The one-pixel margin means a 40x20 picture draws the node into the rectangle
        // (1,1)-(39,19).
        node.draw(dc, CRect(1, 1, width - 1, height - 1), 0);
    }
    return picture;
}

namespace {

// The link sides: 1 left, 2 right, 4 top, 8 bottom.
struct SampleRoute {
    int fromSide;
    int toSide;
    int points; // 0, 1 or 2 bend points
};

// Modes 3 and 5 take mode 2's sides but not its staggered bends, which renderLinkSample keeps for
// mode 2 alone; mode 0 and any unlisted mode go straight from the right side to the left with no
// bend.
SampleRoute routeOf(int routingMode) {
    switch (routingMode) {
    case 1:
        return {2, 4, 1};
    case 2:
        return {2, 1, 2};
    case 3:
    case 5:
        return {2, 1, 2};
    case 4:
    case 6:
        return {8, 4, 2};
    default:
        return {2, 1, 0};
    }
}

} // namespace

DiagramPicture renderLinkSample(int kind, int routingMode, int width, int height, COLORREF background) {
    CFlowchartEntity from;
    CFlowchartEntity to;
    // Two small ends in the corners, not drawn: only the link is.
    const int end = 6;
    for (CFlowchartEntity* entity : {&from, &to})
        entity->setMinimumSize(CSize(1, 1));
    from.setRect(0, 0, end, end);
    // The far end sits in the bottom-right corner: (94,34)-(100,40) for a 100x40 picture.
    to.setRect(width - end, height - end, width, height);
    CFlowchartLink link;
    link.setFromName(from.getName());
    link.setToName(to.getName());
    link.setLinkKind(kind);
    const SampleRoute route = routeOf(routingMode);
    link.setFromSide(route.fromSide);
    link.setToSide(route.toSide);
    const CPoint a = from.getLinkPosition(route.fromSide);
    const CPoint b = to.getLinkPosition(route.toSide);
    if (route.points == 1) {
        // One bend, under the target's point and level with the source's, so the link runs right
        // and then down.
        link.addIntermediaryPoint(CPoint(b.x, a.y));
    } else if (route.points == 2) {
        if (routingMode == 2) {
            // Mode 2 puts its bends at the thirds of the horizontal span, the first level with the
            // target and the second back level with the source.
            link.addIntermediaryPoint(CPoint(a.x + (b.x - a.x) / 3, b.y));
            link.addIntermediaryPoint(CPoint(a.x + 2 * (b.x - a.x) / 3, a.y));
        } else if (route.fromSide == 2) {
            // Leaving to the right, the two bends split the horizontal run at its midpoint;
            // leaving from the bottom, they split the vertical run.
            link.addIntermediaryPoint(CPoint((a.x + b.x) / 2, a.y));
            link.addIntermediaryPoint(CPoint((a.x + b.x) / 2, b.y));
        } else {
            link.addIntermediaryPoint(CPoint(a.x, (a.y + b.y) / 2));
            link.addIntermediaryPoint(CPoint(b.x, (a.y + b.y) / 2));
        }
    }
    link.setRoutingMode(routingMode);
    CFlowchartEntityContainer container;
    DiagramPicture picture(width, height, background);
    {
        DiagramDC dc(picture);
        // The painter gets an empty container, and the two ends are passed to drawLink directly.
        FlowchartLinkPainter(container, 1.0, 8, 0).drawLink(dc, link, from, to);
    }
    return picture;
}
