#pragma once

// The horizontal UML fork/join bar (keyword "horizontalForkJoinNode"), 4 pixels thick and
// at least 24 long. Links attach anywhere along its two long faces; its side
// markers stand outside the thin bar so that they can be caught.

#include "ForkJoinBar.h"

class CHForkJoinNode : public ForkJoinBar {
public:
    CHForkJoinNode();

    static std::unique_ptr<CDiagramEntity> createFromRecord(const CString& record);

    std::unique_ptr<CDiagramEntity> clone(BOOL keepName) const override;
    CRect getSelectionMarkerRect(int hitCode, CRect rect) const override;
    CPoint getLinkPosition(int side, int towardX = -1, int towardY = -1) const override;
};
