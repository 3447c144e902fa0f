#pragma once

// What the horizontal and the vertical fork/join bars share: a plain black
// bar whose two long faces (link sides 16 and 32) take the links that fork
// or join the flow, with no properties of its own. Each bar says where its
// faces and its side markers are.

#include "CFlowchartEntity.h"

class ForkJoinBar : public CFlowchartEntity {
public:
    // The thickness of every bar, and its least length.
    static constexpr int kThickness = 4;
    static constexpr int kMinimumLength = 24;

    // Nothing: a bar has no properties.
    void showProperties(EditorWindow* window, BOOL show, int mode) override;
    void draw(DiagramDC& dc, CRect rect, int language) override;
    int getAllowedLinks() const override;
};
