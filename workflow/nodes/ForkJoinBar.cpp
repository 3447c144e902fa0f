/*
 * Paints the bar as a solid black rectangle over its whole rect, lets links both start and end on
 * it, and shows no properties.
 */
#include "ForkJoinBar.h"

#include "DiagramDC.h"

void ForkJoinBar::showProperties(EditorWindow* /*window*/, BOOL /*show*/, int /*mode*/) {}

void ForkJoinBar::draw(DiagramDC& dc, CRect rect, int /*language*/) {
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(BLACK_BRUSH);
    dc.Rectangle(rect);
}

int ForkJoinBar::getAllowedLinks() const {
    return LINK_START | LINK_END;
}
