/*
 * Implements the interactive diagram editor over a container of entities. It paints the paper,
 * grid, margins, entities and markers, turns mouse and key messages into selection, moves,
 * resizes, rubber-band selection, paper resizing and panning, and keeps the scroll bars and zoom
 * in step. Mouse gestures form a small state machine: OnLButtonDown picks m_interactMode (with
 * m_subMode for the handle), OnMouseMove applies it, and finishGesture, reached from OnLButtonUp
 * or OnCaptureLost, snaps the result and resets the mode. Two coordinate systems meet here: client
 * pixels shifted by the scroll positions, and paper units scaled by m_zoom, with screenToVirtual
 * and its relatives converting between them. Most edits call the container's snapshot before
 * changing it, and window calls go through m_window, which may be null.
 */
#include "CDiagramEditor.h"

#include "DiagramDC.h"
#include "DiagramPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace editorinput;

namespace {

// The wheel's running total: one for the whole program, as the platform
// keeps it, so that small deltas of a fine wheel add up to notches.
int g_wheelTotal = 0;

// One notch of the wheel in wheel-delta units; OnMouseWheel scrolls one position for each whole
// notch.
constexpr int kWheelNotch = 120;
// Panning: the cursor shows a direction beyond this distance from the origin,
// and the view moves by the distance divided by it at each tick.
constexpr int kPanZone = 16;
// The pan timer's period, passed to setTimer when panning starts and again after every tick.
constexpr int kPanInterval = 10;
// How far autoScroll moves a scroll bar on each mouse move while the cursor is past the client's
// edge.
constexpr int kAutoScrollStep = 10;
// The start of the minimum search in constrainMove, so that the selected entities' edges replace
// it.
constexpr double kNoMinimum = 4294967295.0;

// The platform's window colours: the paper, and the area outside it.
constexpr COLORREF kWindowColor = RGB(255, 255, 255);
// Fills the client area around the paper in eraseBackground, while kWindowColor fills the paper
// itself.
constexpr COLORREF kButtonShadowColor = RGB(160, 160, 160);

} // namespace

// One period of the grid at a zoom, drawn once into transparent pictures and
// composited over the paper: lines (vertical and horizontal strips) or the
// dots at the crossings.
struct CDiagramEditor::GridTile {
    // zoom, gridSize, color and dots are the key of the tile: drawGridTiled builds a new tile
    // whenever one of them differs from the current drawing's.
    double zoom = 0;
    CSize gridSize;
    COLORREF color = 0;
    bool dots = false;
    int cellsX = 0; // grid cells per period
    int cellsY = 0;
    DiagramPicture vertical;   // lines: one period wide; dots: the whole tile
    DiagramPicture horizontal; // lines: one period high
};

// clear sets up the interaction state; m_window is still null here, so it neither scrolls nor
// redraws.
CDiagramEditor::CDiagramEditor() : m_bkgndCol(kWindowColor), m_nonClientBkgndCol(kButtonShadowColor) {
    clear();
}

// Defined here, where GridTile is complete, so that the unique_ptr in m_gridTile can destroy it.
CDiagramEditor::~CDiagramEditor() = default;

// ----- Creation and container -----

BOOL CDiagramEditor::create(EditorWindow* window, CRect rect, CDiagramEntityContainer* container) {
    // Without a container the editor makes and owns one in m_internalObjs; a container passed in
    // stays the caller's.
    if (container) {
        setDiagramEntityContainer(container);
    } else {
        m_internalObjs = std::make_unique<CDiagramEntityContainer>();
        m_objs = m_internalObjs.get();
    }
    // The window is set before the paper size is applied, since getVirtualSize and
    // updateScrollBars read it.
    m_window = window;
    CSize paper = m_objs->getVirtualSize();
    // A container without a paper size takes the size of rect, so a 640 x 480 window rectangle
    // gives a 640 x 480 paper.
    if (paper.cx == 0 && paper.cy == 0)
        paper = CSize(rect.Width(), rect.Height());
    applyVirtualSize(paper);
    // Called again because applyVirtualSize returns early when the size is unchanged, which would
    // leave the bars unset.
    updateScrollBars();
    // TRUE only when a window was given; a null window still leaves the container set up.
    return m_window != nullptr;
}

// Resets every gesture and placing state and sets the zoom back to 1; only with a live window does
// it also move the scroll bars to the top left and repaint.
void CDiagramEditor::clear() {
    m_selectionRect = CRect();
    m_deltaPoint = CPoint();
    m_zoom = 1.0;
    m_interactMode = MODE_NONE;
    m_subMode = 0;
    m_drawBgResizeMarkers = FALSE;
    m_multiSelObj = nullptr;
    m_drawing = 0;
    stopPanning();
    m_drawObj.reset();
    if (m_window && m_window->exists()) {
        updateScrollBars();
        setHScroll(0);
        setVScroll(0);
        redraw();
    }
}

// Redraw is switched off while the container is emptied, so the window repaints only once, at the
// end.
void CDiagramEditor::newDiagram() {
    setRedraw(false);
    clear();
    if (m_objs)
        m_objs->clearAll();
    setRedraw(true);
    redraw();
}

// The owned container is destroyed as soon as another one is set, and kept when it is set again; a
// container set from outside is never deleted here.
void CDiagramEditor::setDiagramEntityContainer(CDiagramEntityContainer* container) {
    if (m_internalObjs.get() != container)
        m_internalObjs.reset();
    m_objs = container;
}

// Empty here; OnLButtonDown calls it in link mode once the clicked entity is selected.
void CDiagramEditor::linkSelectedObjects() {}

// Returns 0, meaning no link was picked, so OnRButtonDown goes on to look for an entity.
int CDiagramEditor::selectLinkAtPoint(UINT /*flags*/, CPoint /*point*/) {
    return 0;
}

// ----- Painting -----

void CDiagramEditor::paint(DiagramDC& dc) {
    // Without a window the client is 0 x 0 and only the paper gets drawn.
    const CSize client = m_window ? m_window->getClientSize() : CSize();
    const CSize paper = getVirtualSize();
    // The zoomed paper plus one pixel, so that the lines on the paper's right and bottom edges
    // fall inside: a 1000 x 800 paper at zoom 1.5 gives 0, 0, 1501, 1201.
    const CRect paperRect(0, 0, round(m_zoom * paper.cx) + 1, round(m_zoom * paper.cy) + 1);
    // The whole client is first painted in the colour used outside the paper, and the paper is
    // drawn over it.
    eraseBackground(dc, CRect(0, 0, client.cx, client.cy));
    // Shifting the origin by the scroll positions lets everything in draw use zoomed, unscrolled
    // paper coordinates; the origin is restored before the rubber band, whose rectangle is in
    // client coordinates.
    const CPoint origin = dc.SetWindowOrg(getHScroll(), getVScroll());
    draw(dc, paperRect);
    dc.SetWindowOrg(origin.x, origin.y);
    // The rubber band is part of the picture: nothing is drawn over it later.
    if (m_interactMode == MODE_RUBBERBANDING) {
        CRect band = m_selectionRect;
        band.NormalizeRect();
        if (band.Width() != 0 || band.Height() != 0)
            dc.DrawFocusRect(band);
    }
    dc.flush();
}

void CDiagramEditor::draw(DiagramDC& dc, CRect rect) {
    // The order decides what lies on top: background, grid, margins, entities, then the paper
    // handles and the pan marker over everything.
    drawBackground(dc, rect, m_zoom);
    if (m_grid)
        drawGrid(dc, rect, m_zoom);
    if (m_margin)
        drawMargins(dc, rect, m_zoom);
    drawObjects(dc, m_zoom, m_language);
    if (m_bgResize && m_drawBgResizeMarkers)
        drawPaperMarkers(dc);
    if (m_panning)
        drawPanMarker(dc);
}

void CDiagramEditor::print(DiagramDC& dc, CRect rect, double zoom) {
    // Only the background and the entities are printed, with no grid, margins or markers; the
    // selection is cleared first and stays cleared afterwards.
    unselectAll();
    drawBackground(dc, rect, zoom);
    drawObjects(dc, zoom, m_language);
}

void CDiagramEditor::eraseBackground(DiagramDC& dc, CRect rect) {
    dc.FillSolidRect(rect, m_nonClientBkgndCol);
}

void CDiagramEditor::drawBackground(DiagramDC& dc, CRect rect, double /*zoom*/) {
    dc.FillSolidRect(rect, m_bkgndCol);
}

void CDiagramEditor::drawGrid(DiagramDC& dc, CRect rect, double zoom) {
    // A solid grid goes through the tiled path as lines; any other pen style is drawn here, one
    // line at a time.
    if (m_gridStyle == PS_SOLID) {
        drawGridTiled(dc, rect, zoom, false);
        return;
    }
    const CSize paper = getVirtualSize();
    CPen pen(m_gridStyle, 1, m_gridCol);
    dc.SelectObject(pen);
    // One line per grid step across the whole paper, both ends included: a 1000-wide paper with a
    // grid of 10 gives 101 lines, at 0, 10z, ..., 1000z for zoom z.
    for (int i = 0; i <= paper.cx / m_gridSize.cx; ++i) {
        const int x = round(i * m_gridSize.cx * zoom);
        dc.MoveTo(x, 0);
        dc.LineTo(x, rect.Height());
    }
    for (int j = 0; j <= paper.cy / m_gridSize.cy; ++j) {
        const int y = round(j * m_gridSize.cy * zoom);
        dc.MoveTo(0, y);
        dc.LineTo(rect.Width(), y);
    }
    // The stock pen is selected back before the local pen goes out of scope.
    dc.SelectStockObject(BLACK_PEN);
}

namespace {

// The number of grid cells after which the grid's pixel pattern repeats at
// the zoom: the smallest n whose n cells span a whole number of pixels (the
// positions [i * step] then repeat every n cells); 0 when there is none
// within a tile of reasonable size.
int gridPeriod(double step) {
    // Grid 10 at zoom 1.25 gives a step of 12.5: one cell spans 12.5 pixels and two span 25, so
    // the period is 2. The 1e-7 tolerance lets a step such as 10 * 1.1, which is not exact in
    // floating point, count as 11 with period 1. The search stops at 200 cells or 2048 pixels.
    for (int cells = 1; cells <= 200 && cells * step <= 2048; ++cells) {
        const double span = cells * step;
        if (std::fabs(span - std::round(span)) < 1e-7)
            return cells;
    }
    return 0;
}

// Enough periods for a tile of about 256 pixels, so that few tiles cover a paper.
int tileRepeats(double period) {
    // A 25-pixel period gives 10 periods, a 250-pixel tile; a period over 256 pixels still gives
    // one.
    return std::max(1, static_cast<int>(256 / std::max(1.0, period)));
}

} // namespace

// Draws the solid grid from a cached tile when its pixel pattern repeats, and line by line or dot
// by dot when it does not; dots chooses dots at the crossings instead of lines.
void CDiagramEditor::drawGridTiled(DiagramDC& dc, CRect rect, double zoom, bool dots) {
    const CSize paper = getVirtualSize();
    // A grid size of zero or less would divide by zero below, so nothing is drawn.
    if (m_gridSize.cx <= 0 || m_gridSize.cy <= 0)
        return;
    // Lines or dots are laid at 0 and at each step up to the last one inside the paper, columns +
    // 1 in all.
    const int columns = paper.cx / m_gridSize.cx; // crossings 0 .. columns
    const int rows = paper.cy / m_gridSize.cy;
    const double stepX = m_gridSize.cx * zoom;
    const double stepY = m_gridSize.cy * zoom;
    const int periodX = gridPeriod(stepX);
    const int periodY = gridPeriod(stepY);

    // Where the pattern does not repeat, the grid is drawn one line or dot at a time.
    if (periodX == 0 || periodY == 0) {
        if (dots) {
            for (int i = 0; i <= columns; ++i)
                for (int j = 0; j <= rows; ++j)
                    dc.SetPixel(round(i * m_gridSize.cx * zoom), round(j * m_gridSize.cy * zoom), m_gridCol);
            return;
        }
        CPen pen(PS_SOLID, 1, m_gridCol);
        dc.SelectObject(pen);
        for (int i = 0; i <= columns; ++i) {
            dc.MoveTo(round(i * m_gridSize.cx * zoom), 0);
            dc.LineTo(round(i * m_gridSize.cx * zoom), rect.Height());
        }
        for (int j = 0; j <= rows; ++j) {
            dc.MoveTo(0, round(j * m_gridSize.cy * zoom));
            dc.LineTo(rect.Width(), round(j * m_gridSize.cy * zoom));
        }
        dc.SelectStockObject(BLACK_PEN);
        return;
    }

    // The tile holds whole periods, so its pattern continues exactly into the next tile: for a
    // step of 12.5, cellsX = 2 * 10 = 20 and tileWidth = round(250) = 250.
    const int cellsX = periodX * tileRepeats(periodX * stepX);
    const int cellsY = periodY * tileRepeats(periodY * stepY);
    const int tileWidth = round(cellsX * stepX);
    const int tileHeight = round(cellsY * stepY);
    GridTile* tile = m_gridTile.get();
    // The tile is kept between paints and rebuilt only when a key field changed; its size follows
    // from those fields, so a kept tile fits the current grid.
    if (!tile || tile->zoom != zoom || tile->gridSize != m_gridSize || tile->color != m_gridCol ||
        tile->dots != dots) {
        m_gridTile = std::make_unique<GridTile>();
        tile = m_gridTile.get();
        tile->zoom = zoom;
        tile->gridSize = m_gridSize;
        tile->color = m_gridCol;
        tile->dots = dots;
        tile->cellsX = cellsX;
        tile->cellsY = cellsY;
        // For dots, one picture holds every dot of the tile, one at each cell corner inside it;
        // the dots on the tile's far edges are the next tile's first ones.
        if (dots) {
            tile->vertical = DiagramPicture(tileWidth, tileHeight);
            DiagramDC tileDC(tile->vertical);
            for (int i = 0; i < cellsX; ++i)
                for (int j = 0; j < cellsY; ++j)
                    tileDC.SetPixel(round(i * m_gridSize.cx * zoom), round(j * m_gridSize.cy * zoom),
                                    m_gridCol);
        } else {
            // For lines, the vertical and horizontal lines go into two pictures, so each can be
            // laid over its own area: the vertical lines stop after the last column, the
            // horizontal ones after the last row.
            tile->vertical = DiagramPicture(tileWidth, tileHeight);
            tile->horizontal = DiagramPicture(tileWidth, tileHeight);
            CPen pen(PS_SOLID, 1, m_gridCol);
            DiagramDC verticalDC(tile->vertical);
            verticalDC.SelectObject(pen);
            for (int i = 0; i < cellsX; ++i) {
                verticalDC.MoveTo(round(i * m_gridSize.cx * zoom), 0);
                verticalDC.LineTo(round(i * m_gridSize.cx * zoom), tileHeight);
            }
            DiagramDC horizontalDC(tile->horizontal);
            horizontalDC.SelectObject(pen);
            for (int j = 0; j < cellsY; ++j) {
                horizontalDC.MoveTo(0, round(j * m_gridSize.cy * zoom));
                horizontalDC.LineTo(tileWidth, round(j * m_gridSize.cy * zoom));
            }
        }
    }

    // Only the tiles the clip shows are composited.
    CRect clip;
    dc.GetClipBox(&clip);
    // The last line or dot position, inclusive; the areas below reach one pixel past it, so that
    // it is drawn and nothing beyond it.
    const int lastX = round(columns * m_gridSize.cx * zoom); // the last line or dot
    const int lastY = round(rows * m_gridSize.cy * zoom);
    // Lays copies of the picture from the first tile that reaches the area to the last one, under
    // a clip of the area, so the partial tiles at its edges are cut off.
    auto layTiles = [&](const DiagramPicture& picture, CRect area) {
        area.IntersectRect(area, clip);
        if (area.IsRectEmpty())
            return;
        // The clip is saved and restored around each area, so the horizontal lines are not cut to
        // the vertical lines' area.
        const int saved = dc.SaveDC();
        dc.IntersectClipRect(area);
        // Starting from the tile that holds area.left, rather than from 0, skips the tiles left of
        // the clip: with 250-pixel tiles and area.left at 600, the first tile is number 2, at x
        // 500.
        const int firstColumn = std::max(0, area.left / tileWidth);
        const int firstRow = std::max(0, area.top / tileHeight);
        for (int ty = firstRow; ty * tileHeight < area.bottom; ++ty)
            for (int tx = firstColumn; tx * tileWidth < area.right; ++tx)
                dc.DrawPicture(tx * tileWidth, ty * tileHeight, picture);
        dc.RestoreDC(saved);
    };
    if (dots) {
        layTiles(tile->vertical, CRect(0, 0, lastX + 1, lastY + 1));
    } else {
        // The vertical lines run the whole height of rect and the horizontal ones its whole width,
        // as in the line-by-line path above.
        layTiles(tile->vertical, CRect(0, 0, lastX + 1, rect.Height()));
        layTiles(tile->horizontal, CRect(0, 0, rect.Width(), lastY + 1));
    }
}

void CDiagramEditor::drawMargins(DiagramDC& dc, CRect rect, double zoom) {
    CPen pen(PS_SOLID, 0, m_marginColor);
    dc.SelectObject(pen);
    // Each margin line is inset from rect by the zoomed margin, the right and bottom ones one
    // pixel further in: rect 0 to 1001 at zoom 1 with a right margin of 20 puts x2 at 980.
    const int x1 = rect.left + round(zoom * m_leftMargin);
    const int x2 = rect.right - round(zoom * m_rightMargin) - 1;
    const int y1 = rect.top + round(zoom * m_topMargin);
    const int y2 = rect.bottom - round(zoom * m_bottomMargin) - 1;
    // A zero margin draws no line, though the other lines still start from its inset.
    if (m_leftMargin) {
        dc.MoveTo(x1, y1);
        dc.LineTo(x1, y2);
    }
    if (m_rightMargin) {
        dc.MoveTo(x2, y1);
        dc.LineTo(x2, y2);
    }
    if (m_topMargin) {
        dc.MoveTo(x1, y1);
        dc.LineTo(x2, y1);
    }
    if (m_bottomMargin) {
        dc.MoveTo(x1, y2);
        dc.LineTo(x2, y2);
    }
    dc.SelectStockObject(BLACK_PEN);
}

void CDiagramEditor::drawObjects(DiagramDC& dc, double zoom, int language) {
    if (!m_objs)
        return;
    // Index 0 is drawn first and the last entity on top, which is why the hit tests elsewhere walk
    // the container backwards.
    for (int i = 0; i < m_objs->getSize(); ++i)
        m_objs->getAt(i)->drawObject(dc, zoom, language);
}

void CDiagramEditor::drawPaperMarkers(DiagramDC& dc) {
    dc.SelectStockObject(BLACK_BRUSH);
    // All eight handles; getPaperMarkerRect gives each one in zoomed, unscrolled coordinates,
    // which matches the shifted origin that draw runs under.
    for (int code : {DEHT_TOPLEFT, DEHT_TOPMIDDLE, DEHT_TOPRIGHT, DEHT_BOTTOMLEFT, DEHT_BOTTOMMIDDLE,
                     DEHT_BOTTOMRIGHT, DEHT_RIGHTMIDDLE, DEHT_LEFTMIDDLE})
        dc.Rectangle(getPaperMarkerRect(code));
}

void CDiagramEditor::drawPanMarker(DiagramDC& dc) {
    // m_panPoint is where the middle button went down, in client coordinates; the scroll is added
    // because the marker is drawn under the shifted origin.
    const CPoint centre(m_panPoint.x + getHScroll(), m_panPoint.y + getVScroll());
    CPen pen(PS_SOLID, 0, RGB(128, 128, 128));
    dc.SelectObject(pen);
    dc.SelectStockObject(WHITE_BRUSH);
    CRect circle(centre.x - kPanZone, centre.y - kPanZone, centre.x + kPanZone, centre.y + kPanZone);
    dc.Ellipse(circle);
    // The outer circle has a radius of kPanZone (16), the inner one 16 - 12 = 4.
    circle.DeflateRect(12, 12);
    dc.SelectStockObject(LTGRAY_BRUSH);
    dc.Ellipse(circle);
    dc.SelectStockObject(BLACK_PEN);
}

CRect CDiagramEditor::getPaperMarkerRect(int type) const {
    const CSize paper = getVirtualSize();
    // Zoomed, unscrolled coordinates, the same that scalePoint gives, so that getPaperHitCode can
    // compare the two.
    const int width = round(paper.cx * m_zoom);
    const int height = round(paper.cy * m_zoom);
    CPoint centre;
    switch (type) {
    case DEHT_TOPLEFT:
        centre = CPoint(0, 0);
        break;
    case DEHT_TOPMIDDLE:
        centre = CPoint(width / 2, 0);
        break;
    case DEHT_TOPRIGHT:
        centre = CPoint(width, 0);
        break;
    case DEHT_BOTTOMLEFT:
        centre = CPoint(0, height);
        break;
    case DEHT_BOTTOMMIDDLE:
        centre = CPoint(width / 2, height);
        break;
    case DEHT_BOTTOMRIGHT:
        centre = CPoint(width, height);
        break;
    case DEHT_LEFTMIDDLE:
        centre = CPoint(0, height / 2);
        break;
    case DEHT_RIGHTMIDDLE:
        centre = CPoint(width, height / 2);
        break;
    default:
        // Any other code gives an empty rectangle, which no point hits.
        return CRect();
    }
    // The marker is centred on its point: a 7 x 7 marker at centre 100 spans 97 to 104.
    const int halfX = m_markerSize.cx / 2;
    const int halfY = m_markerSize.cy / 2;
    return CRect(centre.x - halfX, centre.y - halfY, centre.x - halfX + m_markerSize.cx,
                 centre.y - halfY + m_markerSize.cy);
}

// ----- Zoom -----

void CDiagramEditor::setZoom(double zoom) {
    // A NaN would pass through std::clamp unchanged, since every comparison with it is false, so
    // it is refused here.
    if (std::isnan(zoom))
        return;
    // Every zoom change, the key and wheel steps included, lands between m_zoomMin and m_zoomMax.
    m_zoom = std::clamp(zoom, m_zoomMin, m_zoomMax);
    if (m_window && m_window->exists()) {
        updateScrollBars();
        redraw();
    }
}

// ----- Objects and selection -----

void CDiagramEditor::addObject(std::unique_ptr<CDiagramEntity> obj) {
    // Without a container the entity is dropped: the unique_ptr destroys it on return.
    if (m_objs)
        m_objs->add(std::move(obj));
}

void CDiagramEditor::setObjectRect(CDiagramEntity* obj, CRect rect) {
    // Integer rectangle, used at the end of a move or a key step so that entities land on whole
    // units.
    obj->setIntRect(rect);
}

BOOL CDiagramEditor::isAnyObjectSelected() const {
    return getSelectCount() > 0;
}

BOOL CDiagramEditor::isGroupInSelection() const {
    if (!m_objs)
        return FALSE;
    for (int i = 0; i < m_objs->getSize(); ++i) {
        const CDiagramEntity* obj = m_objs->getAt(i);
        // A group number above 0 marks a grouped entity.
        if (obj->isSelected() && obj->getGroup() > 0)
            return TRUE;
    }
    return FALSE;
}

BOOL CDiagramEditor::isSelectionOneGroup() const {
    // No container, or no selected entity, counts as one group. Groups 3 and 3 pass; 3 and 4, or
    // any ungrouped (0) entity, fail.
    if (!m_objs)
        return TRUE;
    int group = -1;
    for (int i = 0; i < m_objs->getSize(); ++i) {
        const CDiagramEntity* obj = m_objs->getAt(i);
        if (!obj->isSelected())
            continue;
        // The first selected entity fixes the group that the others must match.
        if (obj->getGroup() == 0 || (group != -1 && obj->getGroup() != group))
            return FALSE;
        group = obj->getGroup();
    }
    return TRUE;
}

void CDiagramEditor::startPlacingObject(std::unique_ptr<CDiagramEntity> obj) {
    // The entity is a model: a click on the paper places a clone of it. Passing null ends placing.
    m_drawObj = std::move(obj);
    if (m_drawObj) {
        m_drawing = 1;
        m_interactMode = MODE_DRAWING;
    } else {
        m_drawing = 0;
        m_interactMode = MODE_NONE;
    }
    // A cross while placing, an arrow once placing ends.
    if (m_window)
        m_window->setCursor(m_drawObj ? DiagramCursor::cross : DiagramCursor::arrow);
}

void CDiagramEditor::selectAll() {
    if (!m_objs)
        return;
    m_objs->selectAll();
    redraw();
}

void CDiagramEditor::unselectAll() {
    if (m_objs)
        m_objs->unselectAll();
}

void CDiagramEditor::deleteSelected() {
    if (!m_objs)
        return;
    // The snapshot comes before the change, as with the other edits here.
    m_objs->snapshot();
    m_objs->removeSelected();
    redraw();
}

namespace {

// The selected entities in drawing order.
std::vector<CDiagramEntity*> selectedOf(const CDiagramEntityContainer* objs) {
    // In container order, which is drawing order.
    std::vector<CDiagramEntity*> selected;
    if (objs)
        for (int i = 0; i < objs->getSize(); ++i)
            if (objs->getAt(i)->isSelected())
                selected.push_back(objs->getAt(i));
    return selected;
}

} // namespace

// The alignment operations: each selected entity gets the rectangle the rule
// makes of its own and the reference's (the topmost selected).
void CDiagramEditor::alignSelection(const AlignRule& rule) {
    // Needs at least two selected entities, a reference and one other; the reference is the last
    // selected in drawing order, the topmost.
    if (getSelectCount() < 2)
        return;
    m_objs->snapshot();
    const CDiagramEntity* ref = getSelectedObject();
    const AlignBox reference{ref->getLeft(), ref->getTop(), ref->getRight(), ref->getBottom()};
    // The reference is in the loop too; each rule maps it onto itself.
    for (CDiagramEntity* obj : selectedOf(m_objs)) {
        const AlignBox box =
            rule(AlignBox{obj->getLeft(), obj->getTop(), obj->getRight(), obj->getBottom()}, reference);
        obj->setRect(box.left, box.top, box.right, box.bottom);
    }
    m_objs->setModified(TRUE);
    redraw();
}

void CDiagramEditor::alignLeft() {
    alignSelection([](AlignBox box, AlignBox ref) {
        // Keeps the width: a reference left of 100 and a box from 40 to 90 give 100 to 150.
        return AlignBox{ref.left, box.top, ref.left + box.width(), box.bottom};
    });
}

void CDiagramEditor::alignRight() {
    alignSelection([](AlignBox box, AlignBox ref) {
        // A reference right of 300 and a 50-wide box give 250 to 300.
        return AlignBox{ref.right - box.width(), box.top, ref.right, box.bottom};
    });
}

void CDiagramEditor::alignTop() {
    alignSelection([](AlignBox box, AlignBox ref) {
        return AlignBox{box.left, ref.top, box.right, ref.top + box.height()};
    });
}

void CDiagramEditor::alignBottom() {
    alignSelection([](AlignBox box, AlignBox ref) {
        return AlignBox{box.left, ref.bottom - box.height(), box.right, ref.bottom};
    });
}

void CDiagramEditor::makeSameSize() {
    alignSelection([](AlignBox box, AlignBox ref) {
        // Width and height come from the reference; the top-left corner stays.
        return AlignBox{box.left, box.top, box.left + ref.width(), box.top + ref.height()};
    });
}

// ----- Edit commands -----

void CDiagramEditor::OnEditCut() {
    if (!m_objs)
        return;
    m_objs->snapshot();
    // The copy is taken before deleteSelected removes the entities.
    m_objs->copySelected();
    deleteSelected();
}

void CDiagramEditor::OnEditCopy() {
    if (!m_objs)
        return;
    m_objs->snapshot();
    m_objs->copySelected();
}

void CDiagramEditor::OnEditPaste() {
    if (!m_objs)
        return;
    // Drawing is held off during the paste, so the window repaints once.
    setRedraw(false);
    m_objs->snapshot();
    // Unselecting first leaves no earlier entity selected beside the pasted ones.
    unselectAll();
    m_objs->paste();
    setRedraw(true);
    redraw();
}

void CDiagramEditor::OnEditUndo() {
    if (!m_objs)
        return;
    m_objs->undo();
    redraw();
}

void CDiagramEditor::OnEditGroup() {
    if (!m_objs)
        return;
    setRedraw(false);
    m_objs->snapshot();
    m_objs->group();
    setRedraw(true);
    redraw();
}

void CDiagramEditor::OnEditUngroup() {
    if (!m_objs)
        return;
    setRedraw(false);
    m_objs->snapshot();
    m_objs->ungroup();
    setRedraw(true);
    redraw();
}

// Returns TRUE when the command was handled here, and FALSE for any id it does not know.
BOOL CDiagramEditor::OnCommand(UINT id) {
    switch (id) {
    case ID_EDIT_CUT:
        OnEditCut();
        return TRUE;
    case ID_EDIT_COPY:
        OnEditCopy();
        return TRUE;
    case ID_EDIT_PASTE:
        OnEditPaste();
        return TRUE;
    case ID_EDIT_GROUP:
        OnEditGroup();
        return TRUE;
    case ID_EDIT_UNGROUP:
        OnEditUngroup();
        return TRUE;
    default:
        break;
    }
    // Ids from CMD_START to CMD_END, both included, go to the entities.
    if (id >= CMD_START && id <= CMD_END) {
        OnObjectCommand(id);
        return TRUE;
    }
    return FALSE;
}

void CDiagramEditor::OnObjectCommand(UINT id) {
    if (!m_objs)
        return;
    m_objs->snapshot();
    m_objs->sendCommandToObjects(id, TRUE, nullptr, m_window);
    redraw();
}

// ----- Paper hit codes and cursors -----

int CDiagramEditor::getPaperHitCode(CPoint point) const {
    const CSize paper = getVirtualSize();
    // 1 for a point on the paper, edges included, and 0 outside it; a handle's code replaces
    // either when the point lies on that handle.
    int code = (point.x >= 0 && point.y >= 0 && point.x <= paper.cx && point.y <= paper.cy) ? 1 : 0;
    // The handles are in zoomed coordinates, so the paper point is scaled, not scrolled, to meet
    // them.
    const CPoint scaled = scalePoint(point);
    // Walks the codes from DEHT_TOPLEFT to DEHT_RIGHTMIDDLE as a range; where handles overlap, the
    // later code wins.
    for (int marker = DEHT_TOPLEFT; marker <= DEHT_RIGHTMIDDLE; ++marker)
        if (getPaperMarkerRect(marker).PtInRect(scaled))
            code = marker;
    return code;
}

DiagramCursor CDiagramEditor::getPaperCursor() const {
    // getCursorPos gives client coordinates, the same as m_panPoint and the mouse messages.
    const CPoint point = m_window ? m_window->getCursorPos() : CPoint();
    if (m_panning) {
        // While panning: right and below gives NW-SE, right and above NE-SW, right alone W-E, and
        // the same mirrored on the left; within kPanZone horizontally the cursor is N-S, even at
        // the centre.
        const bool below = point.y > m_panPoint.y + kPanZone;
        const bool above = point.y < m_panPoint.y - kPanZone;
        if (point.x > m_panPoint.x + kPanZone)
            return below ? DiagramCursor::sizeNWSE : above ? DiagramCursor::sizeNESW : DiagramCursor::sizeWE;
        if (point.x < m_panPoint.x - kPanZone)
            return below ? DiagramCursor::sizeNESW : above ? DiagramCursor::sizeNWSE : DiagramCursor::sizeWE;
        return DiagramCursor::sizeNS;
    }
    // Placing and link mode set the cursor before any hit test.
    if (m_interactMode == MODE_DRAWING)
        return DiagramCursor::cross;
    if (linkMode)
        return DiagramCursor::link;
    if (!m_objs)
        return DiagramCursor::none;
    DiagramCursor found = DiagramCursor::none;
    // Only the handles of selected entities count; when several are hit, the last in drawing order
    // wins.
    for (const CDiagramEntity* obj : selectedOf(m_objs)) {
        const int code = obj->getHitCodeInRect(point, virtualToScreenRect(obj->getRect()));
        if (code != DEHT_NONE && code != DEHT_BODY)
            found = obj->getCursor(code);
    }
    if (found != DiagramCursor::none)
        return found;
    // The paper's handles count only while they are shown; codes 0 and 1, the plain paper, give
    // none.
    const int code = getPaperHitCode(screenToVirtual(point));
    if (code != 0 && code != 1 && m_drawBgResizeMarkers)
        return getCursorForPaperHitCode(code);
    return DiagramCursor::none;
}

DiagramCursor CDiagramEditor::getCursorForPaperHitCode(int hit) const {
    // Only handles that move the right or bottom edge get a sizing cursor; the others show the
    // arrow, since the paper's top and left stay.
    switch (hit) {
    case DEHT_TOPRIGHT:
    case DEHT_BOTTOMLEFT:
        return DiagramCursor::sizeNESW;
    case DEHT_BOTTOMMIDDLE:
        return DiagramCursor::sizeNS;
    case DEHT_BOTTOMRIGHT:
        return DiagramCursor::sizeNWSE;
    case DEHT_RIGHTMIDDLE:
        return DiagramCursor::sizeWE;
    default:
        return DiagramCursor::arrow;
    }
}

DiagramCursor CDiagramEditor::OnSetCursor() {
    const DiagramCursor cursor = getPaperCursor();
    // The window never gets none: it shows the arrow instead, while the caller still learns that
    // nothing in particular was hit.
    if (m_window)
        m_window->setCursor(cursor == DiagramCursor::none ? DiagramCursor::arrow : cursor);
    return cursor;
}

// ----- Properties -----

void CDiagramEditor::editSelectionProperties(int mode) {
    // Properties open only when exactly one entity is selected.
    if (getSelectCount() == 1)
        getSelectedObject()->showProperties(m_window, TRUE, mode);
}

// Called after each left button down, so only the selected entities keep their properties shown.
void CDiagramEditor::hideUnselectedProperties() {
    if (!m_objs)
        return;
    for (int i = 0; i < m_objs->getSize(); ++i) {
        CDiagramEntity* obj = m_objs->getAt(i);
        if (!obj->isSelected())
            obj->showProperties(m_window, FALSE, 0);
    }
}

// ----- Saving -----

void CDiagramEditor::saveDiagram(std::vector<CString>& lines) {
    if (!m_objs)
        return;
    // The paper record goes first, then one line per entity in drawing order; the container is
    // marked unmodified afterwards.
    lines.push_back(m_objs->toPaperRecord());
    saveObjects(lines);
    m_objs->setModified(FALSE);
}

BOOL CDiagramEditor::loadPaperRecord(const CString& line) {
    return m_objs ? m_objs->parsePaperRecord(line) : FALSE;
}

void CDiagramEditor::saveObjects(std::vector<CString>& lines) {
    if (!m_objs)
        return;
    for (int i = 0; i < m_objs->getSize(); ++i)
        lines.push_back(m_objs->getAt(i)->toRecordLine());
}

void CDiagramEditor::setInteractMode(int mode, int submode) {
    m_interactMode = mode;
    m_subMode = submode;
}

// ----- Mouse -----

namespace {

// The edges of a rectangle that a handle (hit codes 2-9) moves: of an entity
// being resized, or of the paper (whose top and left stay).
struct HandleEdges {
    bool left, top, right, bottom;
};
// DEHT_TOPLEFT moves the left and top edges, DEHT_BOTTOMMIDDLE the bottom alone; a code that is
// not a handle moves no edge.
HandleEdges edgesMovedBy(int handle) {
    return {handle == DEHT_TOPLEFT || handle == DEHT_BOTTOMLEFT || handle == DEHT_LEFTMIDDLE,
            handle == DEHT_TOPLEFT || handle == DEHT_TOPMIDDLE || handle == DEHT_TOPRIGHT,
            handle == DEHT_TOPRIGHT || handle == DEHT_BOTTOMRIGHT || handle == DEHT_RIGHTMIDDLE,
            handle == DEHT_BOTTOMLEFT || handle == DEHT_BOTTOMMIDDLE || handle == DEHT_BOTTOMRIGHT};
}

} // namespace

bool CDiagramEditor::ctrlHeld(UINT flags) const {
    return (flags & MK_CONTROL) != 0;
}

void CDiagramEditor::OnLButtonDown(UINT flags, CPoint point) {
    // Every left click ends panning first.
    stopPanning();
    CPoint p = screenToVirtual(point);
    // Kept for OnCaptureLost, which finishes the gesture at the last known point.
    m_lastPoint = point;
    if (m_window) {
        m_window->setFocus();
        // Capturing the mouse keeps the moves and the button release coming to this window while
        // the cursor is outside it.
        m_window->captureMouse();
    }
    // A placing in progress survives the click; any other mode starts over.
    if (m_interactMode != MODE_DRAWING) {
        m_interactMode = MODE_NONE;
        m_subMode = 0;
    }
    m_drawBgResizeMarkers = FALSE;
    m_multiSelObj = nullptr;
    const bool ctrl = ctrlHeld(flags);

    // Dragging a multiple selection by any of its entities.
    if (m_objs && getSelectCount() > 1 && !ctrl) {
        // Does not stop at the first hit, so when selected entities overlap, the last one in
        // drawing order becomes the anchor. m_deltaPoint is the click's offset from that entity's
        // top-left corner, in client pixels.
        for (int i = 0; i < m_objs->getSize(); ++i) {
            CDiagramEntity* obj = m_objs->getAt(i);
            if (obj->isSelected() && obj->getHitCode(p) == DEHT_BODY) {
                m_interactMode = MODE_MOVING;
                m_multiSelObj = obj;
                const CRect rect = virtualToScreenRect(obj->getRect());
                m_deltaPoint = CPoint(point.x - rect.left, point.y - rect.top);
            }
        }
        if (m_interactMode == MODE_MOVING) {
            if (m_window)
                m_window->setCursor(m_multiSelObj->getCursor(DEHT_BODY));
            // One snapshot, taken before the drag begins.
            m_objs->snapshot();
        }
    }

    if (m_interactMode == MODE_DRAWING && m_objs) {
        // Placing a new entity.
        if (isOutsideRestraints(p)) {
            // A click outside the allowed area ends placing without adding anything; the return
            // skips the property hiding and the redraw below.
            m_interactMode = MODE_NONE;
            return;
        }
        m_objs->snapshot();
        unselectAll();
        // The clone starts as a zero-size rectangle at the click, snapped when snapping is on, and
        // takes its size from applyDefaultSize.
        std::unique_ptr<CDiagramEntity> newObj = m_drawObj->clone(TRUE);
        if (m_snap)
            p = CPoint(static_cast<int>(snapX(p.x)), static_cast<int>(snapY(p.y)));
        newObj->setIntRect(CRect(p.x, p.y, p.x, p.y));
        newObj->applyDefaultSize();
        newObj->select(TRUE);
        CDiagramEntity* placed = newObj.get();
        addObject(std::move(newObj));
        m_interactMode = MODE_NONE;
        m_subMode = 0;
        // An entity that shows its properties on placement ends the placing here.
        if (placed->showsPropertiesOnPlacement()) {
            placed->showGraphicalProperties(m_window, TRUE);
        } else {
            // The button still down pulls out the bottom-right corner.
            m_interactMode = MODE_RESIZING;
            m_subMode = DEHT_BOTTOMRIGHT;
        }
    } else if (m_interactMode == MODE_NONE && m_objs) {
        // Clicking: selects, and starts a move, a resize or a rubber band.
        if (!ctrl && !linkMode)
            unselectAll();
        // Walks from the last entity, the one drawn on top, and stops at the first hit.
        for (int i = m_objs->getSize() - 1; i >= 0; --i) {
            CDiagramEntity* obj = m_objs->getAt(i);
            const CRect rect = virtualToScreenRect(obj->getRect());
            const int code = obj->getHitCodeInRect(point, rect);
            if (code == DEHT_NONE)
                continue;
            // Link mode adds the hit entity to the selection and links; Ctrl toggles it; a plain
            // click makes it the only selected entity.
            if (linkMode) {
                obj->select(TRUE);
                linkSelectedObjects();
            } else if (ctrl) {
                obj->select(!obj->isSelected());
            } else {
                unselectAll();
                obj->select(TRUE);
            }
            // With Ctrl the click only changes the selection; without it, the body starts a move
            // and a handle starts a resize on that handle's code.
            if (!ctrl) {
                if (code == DEHT_BODY) {
                    if (m_window)
                        m_window->setCursor(obj->getCursor(DEHT_BODY));
                    m_interactMode = MODE_MOVING;
                    m_deltaPoint = CPoint(point.x - rect.left, point.y - rect.top);
                    // Several entities can be selected here only in link mode, where nothing was
                    // unselected; the move then carries all of them, with this one as the anchor.
                    if (getSelectCount() > 1)
                        m_multiSelObj = obj;
                } else {
                    m_interactMode = MODE_RESIZING;
                    m_subMode = code;
                }
            }
            break;
        }
        // The hook runs before the snapshot, so a mode it sets also gets one.
        afterLeftButtonDown(flags, point);
        if (m_interactMode != MODE_NONE)
            m_objs->snapshot();
        // An empty selection after the click means the paper was hit, or Ctrl toggled the last
        // selected entity off.
        if (getSelectCount() == 0) {
            const CSize paper = getVirtualSize();
            // A click within m_bgResizeZone of the paper's right or bottom edge shows the paper's
            // handles: with a 1000-wide paper and a zone of 8, that is x from 992 to 1000. Only a
            // click on a handle starts resizing the paper.
            if (m_bgResize && ((paper.cx - m_bgResizeZone <= p.x && p.x <= paper.cx) ||
                               (paper.cy - m_bgResizeZone <= p.y && p.y <= paper.cy))) {
                m_drawBgResizeMarkers = TRUE;
                const int code = getPaperHitCode(p);
                if (code != 0 && code != 1) {
                    m_interactMode = MODE_BGRESIZING;
                    m_subMode = code;
                    m_objs->snapshot();
                }
                redraw();
            }
            // Anything else on the paper starts a rubber band, with its corners in client
            // coordinates.
            if (m_interactMode == MODE_NONE) {
                m_interactMode = MODE_RUBBERBANDING;
                m_selectionRect = CRect(point.x, point.y, point.x, point.y);
            }
        }
    }
    hideUnselectedProperties();
    if (m_interactMode != MODE_NONE)
        redraw();
}

void CDiagramEditor::OnMouseMove(UINT flags, CPoint point) {
    // The last point is kept even when no gesture runs, for OnCaptureLost.
    m_lastPoint = point;
    if (m_interactMode == MODE_NONE)
        return;
    if (m_interactMode == MODE_BGRESIZING) {
        // The handle's point becomes the paper's right or bottom edge, snapped and at least 1; the
        // top and left never move.
        CPoint q = screenToVirtual(point);
        if (m_snap)
            q = CPoint(static_cast<int>(snapX(q.x)), static_cast<int>(snapY(q.y)));
        q.x = std::max(q.x, 1);
        q.y = std::max(q.y, 1);
        CSize paper = getVirtualSize();
        const HandleEdges edges = edgesMovedBy(m_subMode);
        if (edges.right)
            paper.cx = q.x;
        if (edges.bottom)
            paper.cy = q.y;
        const CSize extent = getContentExtent();
        // The paper cannot shrink past the entities: with RESTRAINT_VIRTUAL, to their farthest
        // right and bottom; with RESTRAINT_MARGIN, to that plus the right or bottom margin, and to
        // both margins together. Entities reaching x 640 with a right margin of 20 keep a paper
        // dragged to 500 at 660 wide.
        if (m_restraint == RESTRAINT_VIRTUAL) {
            paper.cx = std::max(paper.cx, extent.cx);
            paper.cy = std::max(paper.cy, extent.cy);
        } else if (m_restraint == RESTRAINT_MARGIN) {
            paper.cx = std::max({paper.cx, extent.cx + m_rightMargin, m_leftMargin + m_rightMargin});
            paper.cy = std::max({paper.cy, extent.cy + m_bottomMargin, m_topMargin + m_bottomMargin});
        }
        // setVirtualSize marks the diagram modified.
        setVirtualSize(paper);
        autoScroll(point);
    } else if (m_interactMode == MODE_RESIZING) {
        // Only the topmost selected entity follows the handle; finishGesture later snaps every
        // selected one.
        CDiagramEntity* obj = getSelectedObject();
        if (obj) {
            const CPoint v = screenToVirtual(point);
            double x = m_snap ? snapX(v.x) : v.x;
            double y = m_snap ? snapY(v.y) : v.y;
            double left = obj->getLeft(), top = obj->getTop(), right = obj->getRight(),
                   bottom = obj->getBottom();
            const CSize minimum = obj->getMinimumSize();
            const CSize maximum = obj->getMaximumSize();
            const HandleEdges edges = edgesMovedBy(m_subMode);
            // Each moving edge keeps the entity within its sizes against the fixed edge.
            auto limitLow = [](double& edge, double fixed, int least, int most) {
                if (least != -1 && least > fixed - edge)
                    edge = fixed - least;
                if (most != -1 && most < fixed - edge)
                    edge = fixed - most;
            };
            // The mirror of limitLow, for a right or bottom edge that moves.
            auto limitHigh = [](double& edge, double fixed, int least, int most) {
                if (least != -1 && least > edge - fixed)
                    edge = fixed + least;
                if (most != -1 && most < edge - fixed)
                    edge = fixed + most;
            };
            if (edges.left)
                limitLow(x, right, minimum.cx, maximum.cx);
            if (edges.right)
                limitHigh(x, left, minimum.cx, maximum.cx);
            if (edges.top)
                limitLow(y, bottom, minimum.cy, maximum.cy);
            if (edges.bottom)
                limitHigh(y, top, minimum.cy, maximum.cy);
            // The restraint area is applied after the size limits, so it wins when both cannot
            // hold.
            keepPointInRestraints(x, y);
            if (edges.left)
                left = x;
            if (edges.right)
                right = x;
            if (edges.top)
                top = y;
            if (edges.bottom)
                bottom = y;
            obj->setRect(left, top, right, bottom);
        }
        autoScroll(point);
        redraw();
    } else if (m_interactMode == MODE_MOVING) {
        if (m_objs) {
            const CPoint v = screenToVirtual(point);
            // The grab offset, in client pixels, turned into paper units: 30 pixels at zoom 1.5
            // make 20 units, so the point grabbed stays under the cursor.
            const double offsetX = round(m_deltaPoint.x / m_zoom);
            const double offsetY = round(m_deltaPoint.y / m_zoom);
            double x = v.x - offsetX;
            double y = v.y - offsetY;
            if (m_snap) {
                x = snapX(x);
                y = snapY(y);
            }
            // Holds the grab offset in paper units, unrounded; a move of several entities
            // overwrites it with the step just made.
            m_deltaX = m_deltaPoint.x / m_zoom;
            m_deltaY = m_deltaPoint.y / m_zoom;
            if (m_multiSelObj) {
                // The anchor's step from its current place decides the step of the whole
                // selection; constrainMove shortens it so that no selected entity leaves the
                // restraint area.
                double dx = x - m_multiSelObj->getLeft();
                double dy = y - m_multiSelObj->getTop();
                constrainMove(dx, dy);
                for (CDiagramEntity* obj : selectedOf(m_objs)) {
                    if (obj == m_multiSelObj)
                        obj->setRect(obj->getLeft() + dx, obj->getTop() + dy, obj->getRight() + dx,
                                     obj->getBottom() + dy);
                    else
                        obj->moveRect(dx, dy);
                }
                m_deltaX = dx;
                m_deltaY = dy;
            } else if (CDiagramEntity* obj = getSelectedObject()) {
                const double width = obj->getRight() - obj->getLeft();
                const double height = obj->getBottom() - obj->getTop();
                double left = x, top = y, right = x + width, bottom = y + height;
                // A single entity keeps its size and is pushed back inside the restraint area as a
                // whole.
                keepRectInRestraints(left, top, right, bottom);
                obj->setRect(left, top, right, bottom);
            }
            // The hook runs only in move mode, after the entities have moved.
            afterMouseMove(flags, point);
        }
        autoScroll(point);
        redraw();
    } else if (m_interactMode == MODE_RUBBERBANDING) {
        // autoScroll reports how far it scrolled, and the band's start, in client coordinates,
        // shifts back by that much so it stays on the same paper point: a scroll of 10 to the
        // right moves the start 10 pixels left.
        const CSize scrolled = autoScroll(point);
        m_selectionRect.left -= scrolled.cx;
        m_selectionRect.top -= scrolled.cy;
        m_selectionRect.right = point.x;
        m_selectionRect.bottom = point.y;
        redraw();
    }
}

void CDiagramEditor::OnLButtonUp(UINT flags, CPoint point) {
    // The capture is released before the gesture is finished.
    if (m_window)
        m_window->releaseMouse();
    finishGesture(flags, point);
}

void CDiagramEditor::OnCaptureLost() {
    // Placing is not a drag, since it waits for a click, so losing the capture leaves it as it is.
    if (m_interactMode != MODE_NONE && m_interactMode != MODE_DRAWING)
        finishGesture(0, m_lastPoint);
}

void CDiagramEditor::finishGesture(UINT flags, CPoint point) {
    if (m_interactMode == MODE_MOVING && m_objs) {
        for (CDiagramEntity* obj : selectedOf(m_objs)) {
            CRect rect = obj->getRect();
            // Snapping the top-left corner and moving the right and bottom edges by the same
            // amount keeps the size: with a grid of 10, a rectangle from 23 to 63 lands at 20 to
            // 60.
            if (m_snap) {
                const int left = static_cast<int>(snapX(rect.left));
                const int top = static_cast<int>(snapY(rect.top));
                rect = CRect(left, top, rect.right + (left - rect.left), rect.bottom + (top - rect.top));
            }
            setObjectRect(obj, rect);
        }
        m_objs->setModified(TRUE);
    } else if (m_interactMode == MODE_RESIZING && m_objs) {
        // Only the edges the handle moved are snapped, on every selected entity.
        if (m_snap) {
            const HandleEdges edges = edgesMovedBy(m_subMode);
            for (CDiagramEntity* obj : selectedOf(m_objs)) {
                CRect rect = obj->getRect();
                if (edges.left)
                    rect.left = static_cast<int>(snapX(rect.left));
                if (edges.right)
                    rect.right = static_cast<int>(snapX(rect.right));
                if (edges.top)
                    rect.top = static_cast<int>(snapY(rect.top));
                if (edges.bottom)
                    rect.bottom = static_cast<int>(snapY(rect.bottom));
                obj->setIntRect(rect);
            }
        }
        m_objs->setModified(TRUE);
    } else if (m_interactMode == MODE_RUBBERBANDING && m_objs) {
        unselectAll();
        // The band is turned into paper units; a plain click gives a band of no size, which is
        // widened by 1 on each side to a 2 x 2 band around the point.
        CRect band = screenToVirtualRect(m_selectionRect);
        if (band.Width() == 0 && band.Height() == 0)
            band.InflateRect(1, 1);
        for (int i = 0; i < m_objs->getSize(); ++i) {
            CDiagramEntity* obj = m_objs->getAt(i);
            if (obj->isInsideRect(band))
                obj->select(TRUE);
        }
    }
    afterLeftButtonUp(flags, point);
    redraw();
    // Resetting here ends placing too: once an entity placed by a click has been sized, the mode
    // is none again, so each startPlacingObject places one entity.
    m_interactMode = MODE_NONE;
    m_subMode = 0;
    m_drawing = 0;
}

void CDiagramEditor::OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {
    // A double click opens the properties with mode 1, while Ctrl+Enter uses mode 0.
    editSelectionProperties(1);
}

void CDiagramEditor::OnRButtonDown(UINT flags, CPoint point) {
    // A right click leaves link mode and forgets its source.
    linkMode = 0;
    linkSource = nullptr;
    stopPanning();
    if (m_objs) {
        // When selectLinkAtPoint picks a link, the entities are left as they are.
        if (!selectLinkAtPoint(flags, point)) {
            const CPoint p = screenToVirtual(point);
            for (int i = m_objs->getSize() - 1; i >= 0; --i) {
                CDiagramEntity* obj = m_objs->getAt(i);
                if (obj->getHitCode(p) == DEHT_BODY) {
                    // Right-clicking an entity that is already selected keeps the whole selection,
                    // so the popup acts on it; an unselected entity becomes the only selected one.
                    if (!obj->isSelected()) {
                        unselectAll();
                        obj->select(TRUE);
                    }
                    break;
                }
            }
        }
        redraw();
    }
    m_interactMode = MODE_NONE;
    m_drawing = 0;
}

void CDiagramEditor::OnRButtonUp(UINT /*flags*/, CPoint point) {
    // The popup is placed in screen coordinates, while the hit test uses client ones.
    const CPoint screen = m_window ? m_window->clientToScreen(point) : point;
    // Only a single selected entity under the cursor shows its own menu; anything else gets the
    // editor's.
    if (getSelectCount() == 1) {
        CDiagramEntity* obj = getSelectedObject();
        if (obj->getHitCode(screenToVirtual(point)) == DEHT_BODY) {
            obj->showPopupMenu(screen.x, screen.y, m_window);
            return;
        }
    }
    showPopup(screen);
}

void CDiagramEditor::showPopup(CPoint screenPoint) {
    // The default menu is made on first use, unless setPopupMenu gave one.
    if (!m_popupMenu)
        m_popupMenu = std::make_unique<CDiagramMenu>();
    if (m_window)
        m_window->trackPopupMenu(m_popupMenu->getPopupMenu(*this), screenPoint.x, screenPoint.y);
}

void CDiagramEditor::setPopupMenu(std::unique_ptr<CDiagramMenu> menu) {
    m_popupMenu = std::move(menu);
}

// ----- Keyboard -----

void CDiagramEditor::OnKeyDown(UINT key, UINT /*repeat*/, UINT /*flags*/) {
    stopPanning();
    // A key interface of 0 turns every key off, Escape and zoom included.
    if (m_keyInterface == 0)
        return;
    const bool shift = m_window && m_window->isKeyDown(VK_SHIFT);
    const bool ctrl = m_window && m_window->isKeyDown(VK_CONTROL);
    const bool arrow = key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
    // A key that takes entities away or replaces them (Delete, Ctrl+X,
    // Ctrl+Z) while the button drags the selection ends the drag: the
    // entity it holds may be gone.
    if (m_interactMode == MODE_MOVING && (key == VK_DELETE || (ctrl && (key == 'X' || key == 'Z')))) {
        m_interactMode = MODE_NONE;
        m_multiSelObj = nullptr;
    }
    if (m_objs) {
        // The first matching key wins; the Ctrl+Page keys come before the plain ones, since the
        // plain tests do not check that Ctrl is up.
        if ((m_keyInterface & KEY_ARROW) && arrow) {
            moveOrResizeSelectionByKey(key, shift);
        } else if ((m_keyInterface & KEY_DELETE) && key == VK_DELETE) {
            // Shift+Delete cuts; Delete alone deletes.
            if (shift)
                OnEditCut();
            else
                deleteSelected();
        } else if ((m_keyInterface & KEY_INSERT) && key == VK_INSERT) {
            // Shift+Insert pastes; Insert alone duplicates the single selected entity.
            if (shift)
                OnEditPaste();
            else
                duplicateSelected();
        } else if ((m_keyInterface & KEY_CTRL) && ctrl && key == VK_RETURN) {
            editSelectionProperties(0);
        } else if ((m_keyInterface & KEY_CTRL) && ctrl && key == 'A') {
            selectAll();
        } else if ((m_keyInterface & KEY_CTRL) && ctrl && key == 'X') {
            OnEditCut();
        } else if ((m_keyInterface & KEY_CTRL) && ctrl && key == 'V') {
            OnEditPaste();
        } else if ((m_keyInterface & KEY_CTRL) && ctrl && key == 'C') {
            OnEditCopy();
        } else if ((m_keyInterface & KEY_CTRL) && ctrl && key == 'Z') {
            OnEditUndo();
        } else if ((m_keyInterface & KEY_PGUPDOWN) && ctrl && key == VK_NEXT) {
            moveSelectedToBack();
        } else if ((m_keyInterface & KEY_PGUPDOWN) && ctrl && key == VK_PRIOR) {
            moveSelectedToFront();
        } else if ((m_keyInterface & KEY_PGUPDOWN) && key == VK_NEXT) {
            moveSelectedDown();
        } else if ((m_keyInterface & KEY_PGUPDOWN) && key == VK_PRIOR) {
            moveSelectedUp();
        }
        // With a container set, any key that gets this far repaints, whether it matched or not.
        redraw();
    }
    // Escape ends any gesture or placing.
    if ((m_keyInterface & KEY_ESCAPE) && key == VK_ESCAPE) {
        m_interactMode = MODE_NONE;
        m_drawing = 0;
    }
    // The numeric pad's plus and minus keys zoom by m_zoomStep, held within the limits by setZoom.
    if ((m_keyInterface & KEY_PLUSMINUS) && key == VK_ADD)
        setZoom(m_zoom + m_zoomStep);
    if ((m_keyInterface & KEY_PLUSMINUS) && key == VK_SUBTRACT)
        setZoom(m_zoom - m_zoomStep);
}

void CDiagramEditor::moveOrResizeSelectionByKey(UINT key, bool shift) {
    // One step is a grid cell with snapping and one unit without, divided by the zoom and at least
    // one unit: a grid of 10 at zoom 2 gives 5, no snapping at zoom 2 gives 0.5, raised to 1.
    double stepX = (m_snap ? m_gridSize.cx : 1) / m_zoom;
    double stepY = (m_snap ? m_gridSize.cy : 1) / m_zoom;
    stepX = std::max(stepX, 1.0);
    stepY = std::max(stepY, 1.0);
    double dx = key == VK_LEFT ? -stepX : key == VK_RIGHT ? stepX : 0;
    double dy = key == VK_UP ? -stepY : key == VK_DOWN ? stepY : 0;
    // Drops the fraction, then snaps to the nearest grid line.
    auto snapped = [this](double value, bool horizontal) {
        const double whole = CDiagramEntity::truncate(value);
        return horizontal ? snapX(whole) : snapY(whole);
    };
    // Without Shift the selection moves: constrainMove shortens the step for the whole selection,
    // then each entity is snapped, pushed inside the area and set on whole units.
    if (!shift) {
        constrainMove(dx, dy);
        m_objs->snapshot();
        for (CDiagramEntity* obj : selectedOf(m_objs)) {
            const double width = obj->getRight() - obj->getLeft();
            const double height = obj->getBottom() - obj->getTop();
            double left = obj->getLeft() + dx;
            double top = obj->getTop() + dy;
            if (m_snap) {
                left = snapped(left, true);
                top = snapped(top, false);
            }
            double right = left + width, bottom = top + height;
            keepRectInRestraints(left, top, right, bottom);
            setObjectRect(obj, CRect(round(left), round(top), round(right), round(bottom)));
            m_objs->setModified(TRUE);
        }
    } else {
        // With Shift the right and bottom edges move, resizing each selected entity while its
        // top-left corner stays.
        m_objs->snapshot();
        constrainMove(dx, dy);
        for (CDiagramEntity* obj : selectedOf(m_objs)) {
            double right = obj->getRight() + dx;
            double bottom = obj->getBottom() + dy;
            if (m_snap) {
                right = snapped(right, true);
                bottom = snapped(bottom, false);
            }
            obj->setRect(obj->getLeft(), obj->getTop(), right, bottom);
            m_objs->setModified(TRUE);
        }
    }
    // The step actually taken, after constrainMove.
    m_deltaX = dx;
    m_deltaY = dy;
}

// ----- Wheel, panning and scrolling -----

void CDiagramEditor::OnMouseWheel(UINT /*flags*/, int delta, CPoint /*point*/) {
    if (m_wheelMode == WHEEL_ZOOM) {
        // A wheel turned towards the user (negative delta) zooms in, and one turned away zooms
        // out.
        setZoom(delta < 0 ? m_zoom + m_zoomStep : m_zoom - m_zoomStep);
        return;
    }
    // The total keeps fractions of a notch across calls: fine deltas of 40 give 0, 0 and then 1
    // notch at 120; integer division drops the remainder towards zero in either direction.
    g_wheelTotal += delta;
    const int notches = g_wheelTotal / kWheelNotch;
    if (!m_window)
        return;
    const EditorScrollBar bar = m_window->getScrollBar(SB_VERT);
    if (bar.shown && bar.max != 0) {
        // One scroll position per notch, up for a positive delta.
        const int pos = getVScroll() - notches;
        // The notches used are taken off the total only when the bar is shown; without a vertical
        // bar the total is left as it is.
        g_wheelTotal -= notches * kWheelNotch;
        setVScroll(pos);
        redraw();
    }
}

void CDiagramEditor::OnMButtonDown(UINT /*flags*/, CPoint point) {
    // The middle button toggles panning; panning starts only while a scroll bar is shown, as there
    // is nothing to pan otherwise.
    if (m_panning) {
        stopPanning();
    } else if (m_window && (m_window->getScrollBar(SB_HORZ).shown || m_window->getScrollBar(SB_VERT).shown)) {
        m_panPoint = point;
        m_panning = true;
        m_window->setTimer(kPanTimerId, kPanInterval);
    }
    // Repaints to show or remove the pan marker.
    redraw();
}

void CDiagramEditor::OnTimer(UINT id) {
    if (id != kPanTimerId || !m_window)
        return;
    // The tick stops the timer and sets it again only while panning goes on.
    m_window->killTimer(kPanTimerId);
    if (!m_panning)
        return;
    const CPoint cursor = m_window->getCursorPos();
    // A cursor 50 pixels right of the pan point scrolls 50 / 16 = 3 positions per tick; within 15
    // pixels the integer division gives 0.
    setHScroll(getHScroll() + (cursor.x - m_panPoint.x) / kPanZone);
    setVScroll(getVScroll() + (cursor.y - m_panPoint.y) / kPanZone);
    redraw();
    m_window->setTimer(kPanTimerId, kPanInterval);
}

void CDiagramEditor::OnKillFocus() {
    stopPanning();
}

void CDiagramEditor::stopPanning() {
    // Does nothing when not panning, so the input handlers can call it at any time.
    if (!m_panning)
        return;
    m_panning = false;
    if (m_window)
        m_window->killTimer(kPanTimerId);
}

void CDiagramEditor::OnSize() {
    updateScrollBars();
}

void CDiagramEditor::OnHScroll(UINT code, int thumbPos) {
    onScroll(SB_HORZ, code, thumbPos);
}

void CDiagramEditor::OnVScroll(UINT code, int thumbPos) {
    onScroll(SB_VERT, code, thumbPos);
}

void CDiagramEditor::onScroll(int bar, UINT code, int thumbPos) {
    if (!m_window)
        return;
    const EditorScrollBar info = m_window->getScrollBar(bar);
    int pos = info.pos;
    switch (code) {
    // A line is one position and a page the bar's page size; both stay between 0 and the bar's
    // max.
    case SB_LINEUP:
        pos = std::max(0, pos - 1);
        break;
    case SB_LINEDOWN:
        pos = std::min(info.max, pos + 1);
        break;
    case SB_PAGEUP:
        pos = std::max(0, pos - info.page);
        break;
    case SB_PAGEDOWN:
        pos = std::min(info.max, pos + info.page);
        break;
    case SB_TOP:
        pos = 0;
        break;
    case SB_BOTTOM:
        pos = info.max;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // Thumb messages take the position given.
        pos = thumbPos;
        break;
    default:
        break;
    }
    // setScrollPosOf only bounds the position below, at 0.
    setScrollPosOf(bar, pos);
    redraw();
}

int CDiagramEditor::getScrollPosOf(int bar) const {
    if (!m_window)
        return 0;
    const EditorScrollBar info = m_window->getScrollBar(bar);
    // A hidden bar counts as position 0, so an old position on it shifts neither the painting nor
    // the coordinate conversions.
    return info.shown ? info.pos : 0;
}

void CDiagramEditor::setScrollPosOf(int bar, int pos) {
    if (m_window && m_window->exists())
        m_window->setScrollPos(bar, std::max(pos, 0));
}

int CDiagramEditor::getHScroll() const {
    return getScrollPosOf(SB_HORZ);
}

int CDiagramEditor::getVScroll() const {
    return getScrollPosOf(SB_VERT);
}

void CDiagramEditor::setHScroll(int pos) {
    setScrollPosOf(SB_HORZ, pos);
}

void CDiagramEditor::setVScroll(int pos) {
    setScrollPosOf(SB_VERT, pos);
}

int CDiagramEditor::scrollBy(int bar, int delta) {
    if (!m_window)
        return 0;
    const CSize client = m_window->getClientSize();
    const CSize paper = getVirtualSize();
    // No scrolling in a direction where the client is at least as large as the paper.
    if (bar == SB_HORZ ? client.cx >= paper.cx : client.cy >= paper.cy)
        return 0;
    const int before = getScrollPosOf(bar);
    setScrollPosOf(bar, before + delta);
    // Read back after setting, so the result is what the window holds rather than what was asked
    // for.
    const int after = getScrollPosOf(bar);
    if (after != before)
        redraw();
    // Returns the movement the window actually made, which can be less than delta at an end;
    // autoScroll passes it on to the rubber band.
    return after - before;
}

int CDiagramEditor::scrollHorizontally(int delta) {
    return scrollBy(SB_HORZ, delta);
}

int CDiagramEditor::scrollVertically(int delta) {
    return scrollBy(SB_VERT, delta);
}

CSize CDiagramEditor::autoScroll(CPoint point) {
    CSize scrolled;
    if (!m_window)
        return scrolled;
    const CSize client = m_window->getClientSize();
    // Scrolls only while the point is past the client's edge, by kAutoScrollStep for each mouse
    // move.
    if (point.x > client.cx)
        scrolled.cx = scrollHorizontally(kAutoScrollStep);
    else if (point.x < 0)
        scrolled.cx = scrollHorizontally(-kAutoScrollStep);
    if (point.y > client.cy)
        scrolled.cy = scrollVertically(kAutoScrollStep);
    else if (point.y < 0)
        scrolled.cy = scrollVertically(-kAutoScrollStep);
    return scrolled;
}

void CDiagramEditor::updateScrollBars() {
    if (!m_window || !m_window->exists())
        return;
    const CSize paper = getVirtualSize();
    const int zoomedWidth = round(m_zoom * paper.cx);
    const int zoomedHeight = round(m_zoom * paper.cy);
    const CSize client = m_window->getClientSize();
    // The range is the zoomed paper and the page the client: a 1000 paper at zoom 1.5 in an
    // 800-pixel client gives range 1500, page 800. A paper that fits hides its bar.
    if (client.cx < zoomedWidth)
        m_window->setScrollBar(SB_HORZ, true, zoomedWidth, client.cx);
    else
        m_window->setScrollBar(SB_HORZ, false, 0, 0);
    if (client.cy < zoomedHeight)
        m_window->setScrollBar(SB_VERT, true, zoomedHeight, client.cy);
    else
        m_window->setScrollBar(SB_VERT, false, 0, 0);
}

// ----- Hooks -----

void CDiagramEditor::constrainMove(double& dx, double& dy) {
    if (m_restraint == RESTRAINT_NONE)
        return;
    // The bounding box of the whole selection after the step; the bounds start at kNoMinimum and
    // 0.
    double minX = kNoMinimum, minY = kNoMinimum, maxX = 0, maxY = 0;
    for (const CDiagramEntity* obj : selectedOf(m_objs)) {
        minX = std::min({minX, obj->getLeft() + dx, obj->getRight() + dx});
        maxX = std::max({maxX, obj->getLeft() + dx, obj->getRight() + dx});
        minY = std::min({minY, obj->getTop() + dy, obj->getBottom() + dy});
        maxY = std::max({maxY, obj->getTop() + dy, obj->getBottom() + dy});
    }
    double left, top, right, bottom;
    getRestraintArea(left, top, right, bottom);
    // Each side pushes the step back by its overshoot: with an area ending at 1000 and the
    // selection's right edge at 990, a step of +25 overshoots by 15 and becomes +10. A selection
    // wider than the area gets both fixes, the high one last.
    if (minX < left)
        dx += left - minX;
    if (minY < top)
        dy += top - minY;
    if (maxX > right)
        dx -= maxX - right;
    if (maxY > bottom)
        dy -= maxY - bottom;
}

// Empty here; OnLButtonDown, OnMouseMove and finishGesture call these hooks at their points in a
// gesture.
void CDiagramEditor::afterLeftButtonDown(UINT /*flags*/, CPoint /*point*/) {}

void CDiagramEditor::afterMouseMove(UINT /*flags*/, CPoint /*point*/) {}

void CDiagramEditor::afterLeftButtonUp(UINT /*flags*/, CPoint /*point*/) {}

// ----- Paper and appearance -----

void CDiagramEditor::setVirtualSize(CSize size) {
    // For a change made by the user: applies the size and marks the diagram modified.
    applyVirtualSize(size);
    if (m_objs)
        m_objs->setModified(TRUE);
}

void CDiagramEditor::applyVirtualSize(CSize size) {
    // An unchanged size does nothing, not even a repaint; getVirtualSize here fills any zero
    // dimension from the client.
    if (!m_objs || size == getVirtualSize())
        return;
    m_objs->setVirtualSize(size);
    updateScrollBars();
    if (m_window && m_window->exists())
        redraw();
}

CSize CDiagramEditor::getVirtualSize() const {
    const CSize client = m_window && m_window->exists() ? m_window->getClientSize() : CSize();
    CSize paper = m_objs ? m_objs->getVirtualSize() : CSize();
    // A zero dimension of the paper follows the client, and stays 0 without a live window.
    if (paper.cx == 0)
        paper.cx = client.cx;
    if (paper.cy == 0)
        paper.cy = client.cy;
    return paper;
}

void CDiagramEditor::setBackgroundColor(COLORREF color) {
    m_bkgndCol = color;
    redraw();
}

void CDiagramEditor::showGrid(BOOL grid) {
    m_grid = grid;
    redraw();
}

void CDiagramEditor::setMargins(int left, int top, int right, int bottom) {
    // No repaint here, unlike the colour and grid setters.
    m_leftMargin = left;
    m_topMargin = top;
    m_rightMargin = right;
    m_bottomMargin = bottom;
}

void CDiagramEditor::getMargins(int& left, int& top, int& right, int& bottom) const {
    left = m_leftMargin;
    top = m_topMargin;
    right = m_rightMargin;
    bottom = m_bottomMargin;
}

void CDiagramEditor::setModified(BOOL modified) {
    if (m_objs)
        m_objs->setModified(modified);
}

BOOL CDiagramEditor::isModified() const {
    return m_objs ? m_objs->isModified() : FALSE;
}

int CDiagramEditor::getObjectCount() const {
    return m_objs ? m_objs->getSize() : 0;
}

// ----- Selection helpers -----

int CDiagramEditor::getSelectCount() const {
    return m_objs ? m_objs->getSelectCount() : 0;
}

CDiagramEntity* CDiagramEditor::getSelectedObject() const {
    if (!m_objs)
        return nullptr;
    // The last selected entity in drawing order, the one drawn on top.
    for (int i = m_objs->getSize() - 1; i >= 0; --i)
        if (m_objs->getAt(i)->isSelected())
            return m_objs->getAt(i);
    return nullptr;
}

CDiagramEntity* CDiagramEditor::getObjectAt(int index) const {
    return m_objs ? m_objs->getAt(index) : nullptr;
}

void CDiagramEditor::duplicateSelected() {
    // Only a single selected entity is duplicated, and the original is unselected afterwards.
    if (getSelectCount() != 1)
        return;
    CDiagramEntity* obj = getSelectedObject();
    m_objs->snapshot();
    m_objs->duplicate(obj);
    obj->select(FALSE);
    redraw();
}

// Takes a member function of the container, so the four z-order commands share the
// single-selection check.
void CDiagramEditor::moveSelectedInZOrder(void (CDiagramEntityContainer::*move)(CDiagramEntity*)) {
    if (getSelectCount() != 1)
        return;
    (m_objs->*move)(getSelectedObject());
    redraw();
}

void CDiagramEditor::moveSelectedUp() {
    moveSelectedInZOrder(&CDiagramEntityContainer::moveUp);
}

void CDiagramEditor::moveSelectedDown() {
    moveSelectedInZOrder(&CDiagramEntityContainer::moveDown);
}

void CDiagramEditor::moveSelectedToFront() {
    moveSelectedInZOrder(&CDiagramEntityContainer::moveToFront);
}

void CDiagramEditor::moveSelectedToBack() {
    moveSelectedInZOrder(&CDiagramEntityContainer::moveToBack);
}

void CDiagramEditor::getRestraintArea(double& left, double& top, double& right, double& bottom) const {
    const CSize paper = getVirtualSize();
    // With RESTRAINT_MARGIN the area is the paper less its margins; otherwise it is the whole
    // paper.
    if (m_restraint == RESTRAINT_MARGIN) {
        left = m_leftMargin;
        top = m_topMargin;
        right = paper.cx - m_rightMargin;
        bottom = paper.cy - m_bottomMargin;
    } else {
        left = 0;
        top = 0;
        right = paper.cx;
        bottom = paper.cy;
    }
}

void CDiagramEditor::keepRectInRestraints(double& left, double& top, double& right, double& bottom) const {
    if (m_restraint == RESTRAINT_NONE)
        return;
    double areaLeft, areaTop, areaRight, areaBottom;
    getRestraintArea(areaLeft, areaTop, areaRight, areaBottom);
    // Width and height are kept positive, so a rectangle stored with its right edge before its
    // left still keeps its size.
    const double width = std::fabs(right - left);
    const double height = std::fabs(bottom - top);
    // Low bounds first, then high ones; each coordinate takes its partner along.
    if (left < areaLeft) {
        left = areaLeft;
        right = areaLeft + width;
    }
    if (top < areaTop) {
        top = areaTop;
        bottom = areaTop + height;
    }
    if (right < areaLeft) {
        right = areaLeft;
        left = areaLeft + width;
    }
    if (bottom < areaTop) {
        bottom = areaTop;
        top = areaTop + height;
    }
    // With an area from 0 to 1000, a rectangle from 980 to 1030 ends at 950 to 1000.
    if (right > areaRight) {
        right = areaRight;
        left = areaRight - width;
    }
    if (bottom > areaBottom) {
        bottom = areaBottom;
        top = areaBottom - height;
    }
    if (left > areaRight) {
        left = areaRight;
        right = areaRight - width;
    }
    if (top > areaBottom) {
        top = areaBottom;
        bottom = areaBottom - height;
    }
}

void CDiagramEditor::keepPointInRestraints(double& x, double& y) const {
    if (m_restraint == RESTRAINT_NONE)
        return;
    double left, top, right, bottom;
    getRestraintArea(left, top, right, bottom);
    // max(left, right) keeps the bounds in order when the margins exceed the paper, as std::clamp
    // needs its low bound not above its high one.
    x = std::clamp(x, left, std::max(left, right));
    y = std::clamp(y, top, std::max(top, bottom));
}

BOOL CDiagramEditor::isOutsideRestraints(CPoint point) const {
    // Only the two restraint modes refuse a click; without either, every point counts as inside.
    if (m_restraint != RESTRAINT_VIRTUAL && m_restraint != RESTRAINT_MARGIN)
        return FALSE;
    double left, top, right, bottom;
    getRestraintArea(left, top, right, bottom);
    return point.x < left || point.y < top || point.x > right || point.y > bottom;
}

CSize CDiagramEditor::getContentExtent() const {
    // Measured from the origin: the farthest right and bottom of any entity, 0 x 0 when there is
    // none.
    CSize extent;
    if (!m_objs)
        return extent;
    for (int i = 0; i < m_objs->getSize(); ++i) {
        const CDiagramEntity* obj = m_objs->getAt(i);
        extent.cx = std::max(extent.cx, round(obj->getRight()));
        extent.cy = std::max(extent.cy, round(obj->getBottom()));
    }
    return extent;
}

// ----- Coordinates -----

int CDiagramEditor::round(double value) {
    // Adds one half before CDiagramEntity::truncate, so 12.5 gives 13.
    return CDiagramEntity::truncate(value + 0.5);
}

CPoint CDiagramEditor::screenToVirtual(CPoint point) const {
    // Client to paper: the scroll is added, then the sum is divided by the zoom. With a horizontal
    // scroll of 100 at zoom 2, client x 50 gives 75.
    return CPoint(round((point.x + getHScroll()) / m_zoom), round((point.y + getVScroll()) / m_zoom));
}

CRect CDiagramEditor::screenToVirtualRect(CRect rect) const {
    rect.NormalizeRect();
    const int x = getHScroll(), y = getVScroll();
    return CRect(round((rect.left + x) / m_zoom), round((rect.top + y) / m_zoom),
                 round((rect.right + x) / m_zoom), round((rect.bottom + y) / m_zoom));
}

// The inverse of screenToVirtualRect: scale first, then take off the scroll.
CRect CDiagramEditor::virtualToScreenRect(CRect rect) const {
    rect.NormalizeRect();
    const int x = getHScroll(), y = getVScroll();
    return CRect(round(rect.left * m_zoom) - x, round(rect.top * m_zoom) - y, round(rect.right * m_zoom) - x,
                 round(rect.bottom * m_zoom) - y);
}

// Zoom only, without scroll: the coordinate space of the paper's handles.
CPoint CDiagramEditor::scalePoint(CPoint point) const {
    return CPoint(round(point.x * m_zoom), round(point.y * m_zoom));
}

double CDiagramEditor::snapX(double coord) const {
    // The nearest grid line: with a grid of 10, 23 gives 20 and 27 gives 30.
    return m_gridSize.cx * static_cast<double>(round(coord / m_gridSize.cx));
}

double CDiagramEditor::snapY(double coord) const {
    return m_gridSize.cy * static_cast<double>(round(coord / m_gridSize.cy));
}

void CDiagramEditor::redraw() const {
    // Without a live window these do nothing, so the editor can work on its container alone.
    if (m_window && m_window->exists())
        m_window->redraw();
}

void CDiagramEditor::setRedraw(bool on) const {
    if (m_window && m_window->exists())
        m_window->setRedraw(on);
}
