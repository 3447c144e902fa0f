#pragma once

// What the five older control nodes share: the initial, activity final and
// flow final nodes (a picture in a fixed 24 x 24 node, no properties) and the
// accept event and accept time event actions (a picture over a caption,
// "event to describe" when placed, linked on their left and right only,
// edited in the entity's own property dialog). Each keeps its own keyword
// and the base record. The event node has superseded them: a diagram read
// from its file holds event nodes of kinds 0-4 in their place, but the
// editor's commands still place these, and the editor keeps them as they
// are until the diagram is saved and read again.

#include "CFlowchartEntity.h"

class OlderControlNode : public CFlowchartEntity {
public:
    // Kinds of the event node whose pictures they draw.
    enum Kind { kInitial = 0, kFinal = 1, kFlowFinal = 2, kAcceptEvent = 3, kAcceptTimeEvent = 4 };

    int getKind() const { return m_kind; }

    void showProperties(EditorWindow* window, BOOL show, int mode) override;
    void showPopupMenu(int x, int y, EditorWindow* window) override;
    void draw(DiagramDC& dc, CRect rect, int language) override;
    CRect getSelectionMarkerRect(int hitCode, CRect rect) const override;
    int getAllowedLinks() const override;
    CPoint getLinkPosition(int side, int towardX = -1, int towardY = -1) const override;
    // Its record would be read back as an event node: an undo snapshot keeps
    // the object itself.
    bool isRebuiltFromRecord() const override;

    DiagramMenu popupMenu() const;

protected:
    explicit OlderControlNode(Kind kind);

    // A copy as the node's own class, its second-language caption kept
    // (the entity's copy leaves it behind).
    template <class Node> std::unique_ptr<CDiagramEntity> cloneNode(BOOL keepName) const {
        auto copy = cloneAs<Node>(keepName);
        copy->setTitleL2(getTitleL2());
        return copy;
    }

private:
    bool isAction() const { return m_kind >= kAcceptEvent; }

    Kind m_kind;
};
