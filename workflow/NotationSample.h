#pragma once

// The small pictures beside the choices of the property dialogs: a node
// drawn by its own painter, so that a choice shows exactly what the diagram
// will show.

#include "DiagramPicture.h"
#include "WinTypes.h"

class CDiagramEntity;

// The node drawn into a picture of the size on the background, filling it
// but for a margin of one pixel; the node's own rectangle is left as it is.
DiagramPicture renderNotationSample(CDiagramEntity& node, int width, int height,
                                    COLORREF background = RGB(255, 255, 255));

// A link of the kind and routing mode (0-6) drawn by the link painter from
// the top left to the bottom right of a picture of the size, with its bend
// points where the routing puts them: the pictures of the link dialog.
DiagramPicture renderLinkSample(int kind, int routingMode, int width, int height,
                                COLORREF background = RGB(255, 255, 255));
