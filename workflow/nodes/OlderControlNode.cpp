/*
 * Gives the five older control nodes their keyword, size rules, menu, drawing and link points, all
 * chosen by whether the kind is one of the two actions (3 and 4) or one of the three plain nodes.
 * The constructor fixes the size rules once; draw, getSelectionMarkerRect and getLinkPosition then
 * assume the picture sits in a 24-pixel box, inset 3 pixels in a plain node or centred at the top
 * of an action.
 */
#include "OlderControlNode.h"

#include "CEventNode.h"
#include "DiagramDC.h"
#include "NodeGeometry.h"
#include "NodeMenus.h"
#include "NotationSymbols.h"

namespace {

constexpr int kBox = 24;

} // namespace

OlderControlNode::OlderControlNode(Kind kind) : m_kind(kind) {
    // Indexed directly by the kind, so the order must stay that of Kind, 0 to 4.
    static constexpr const char* kKeywords[] = {"InitialNode", "FinalNode", "FlowFinalNode",
                                                "AcceptEventAction", "AcceptTimeEventAction"};
    setType(kKeywords[kind]);
    setMarkerSize(CSize(6, 6));
    if (isAction()) {
        // An action is at least 24 wide and 60 high with no maximum; a plain node is held at
        // exactly 24 x 24.
        setConstraints(CSize(kBox, 60), CSize(-1, -1));
        setTitle("event to describe");
    } else {
        setConstraints(CSize(kBox, kBox), CSize(kBox, kBox));
        setTitle("");
    }
}

void OlderControlNode::showProperties(EditorWindow* window, BOOL show, int mode) {
    // The plain nodes have no properties, so for them this does nothing.
    if (isAction())
        CFlowchartEntity::showProperties(window, show, mode);
}

DiagramMenu OlderControlNode::popupMenu() const {
    DiagramMenu head;
    if (isAction())
        head.append(CMD_PROPERTIES, "Edit attributes");
    return NodeMenus::withObjectCommands(head, objectMenu(), true);
}

void OlderControlNode::showPopupMenu(int x, int y, EditorWindow* window) {
    trackPopupMenu(popupMenu(), x, y, window);
}

void OlderControlNode::draw(DiagramDC& dc, CRect rect, int /*language*/) {
    const int saved = dc.SaveDC();
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
    const DiagramPicture& picture = NotationSymbols::eventSymbol(m_kind);
    if (!isAction()) {
        // Pictures of 19 x 18 or 19 x 19 placed 3 pixels in from the corner of the 24 x 24 node,
        // the same inset getLinkPosition uses.
        dc.DrawPicture(rect.left + 3, rect.top + 3, picture);
        dc.RestoreDC(saved);
        return;
    }
    // The 24-pixel picture is centred horizontally: in a node 100 wide it starts 38 pixels in. The
    // caption goes below it, 2 pixels under the picture.
    dc.DrawPicture(rect.left + (rect.right - rect.left - kBox) / 2, rect.top, picture);
    dc.SelectObject(CFont{.height = 12, .weight = FW_NORMAL, .face = "Arial"});
    if (isSelected()) {
        dc.SetBkMode(OPAQUE);
        dc.SetTextColor(RGB(255, 255, 255));
        dc.SetBkColor(RGB(128, 128, 128));
    }
    dc.DrawText(getTitle(), CRect(rect.left, rect.top + kBox + 2, rect.right, rect.bottom),
                DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    dc.RestoreDC(saved);
}

// The actions' top and bottom markers sit over the middle of the picture.
CRect OlderControlNode::getSelectionMarkerRect(int hitCode, CRect rect) const {
    CRect marker = CFlowchartEntity::getSelectionMarkerRect(hitCode, rect);
    if (isAction() && (hitCode == DEHT_TOPMIDDLE || hitCode == DEHT_BOTTOMMIDDLE)) {
        // The width is cut to a multiple of 12 and then halved: a width of 100 gives 8 * 6 = 48
        // pixels from the left.
        const int x = rect.left + (getRect().Width() / 12) * 6;
        const int width = marker.Width();
        marker.left = x - width / 2;
        marker.right = marker.left + width;
    }
    return marker;
}

int OlderControlNode::getAllowedLinks() const {
    return isAction() ? LINK_LEFT | LINK_RIGHT : LINK_ALL;
}

CPoint OlderControlNode::getLinkPosition(int side, int /*towardX*/, int /*towardY*/) const {
    const CRect r = getRect();
    if (isAction()) {
        switch (side) {
        case LINK_LEFT:
            // Both points lie on the left and right edges of the centred picture, 12 down (its
            // middle). For a node from 0 to 100 the left point is 100 - 124 / 2 = 38 and the right
            // is 100 - 76 / 2 = 62, or 57 for the accept time event action.
            return CPoint(r.right - (r.right - r.left + kBox) / 2, r.top + 12);
        case LINK_RIGHT:
            return CPoint(r.right - (r.right - r.left - kBox) / 2 - (m_kind == kAcceptTimeEvent ? 5 : 0),
                          r.top + 12);
        default:
            return CPoint(-1, -1);
        }
    }
    return NodeGeometry::insetSidePoint(r, side, 3);
}

bool OlderControlNode::isRebuiltFromRecord() const {
    return false;
}
