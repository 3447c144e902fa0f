#pragma once

// The UML expansion region (keyword "expansion_region"): a dotted rounded
// frame captioned "For each <object> in parallel", with a pin of four
// stacked input/output boxes on its left and right sides. Links attach to
// the pins from outside (sides 1 and 2) and from inside (16 and 32). Its
// captions in both languages are edited in the entity's own property
// dialog.

#include "FramingRegion.h"

class CExpansionRegion : public FramingRegion {
public:
    CExpansionRegion();

    static std::unique_ptr<CDiagramEntity> createFromRecord(const CString& record);

    std::unique_ptr<CDiagramEntity> clone(BOOL keepName) const override;
    void draw(DiagramDC& dc, CRect rect, int language) override;
    // The rectangle widened by the half pins that stand outside it.
    CRect getDrawnExtent() const override;
    int getAllowedLinks() const override;
    CPoint getLinkPosition(int side, int towardX = -1, int towardY = -1) const override;
};
