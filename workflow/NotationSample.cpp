#include "NotationSample.h"

#include "CDiagramEntity.h"
#include "DiagramDC.h"

DiagramPicture renderNotationSample(CDiagramEntity& node, int width, int height, COLORREF background) {
    DiagramPicture picture(width, height, background);
    {
        DiagramDC dc(picture);
        node.draw(dc, CRect(1, 1, width - 1, height - 1), 0);
    }
    return picture;
}
