/*
 * Draws the UML control nodes and the BPMN events as small pictures when they are first needed and
 * keeps one picture per shown kind. Each picture is painted on a canvas filled with a background,
 * and pixels of the key colour are then made transparent. kGrid maps each BPMN kind to a trigger
 * row and a position column. pictureKind folds interrupting variants onto a kind that draws the
 * same way, and eventSymbol builds each slot once: kinds in the grid through makeBpmnEvent, all
 * others through makeUmlNode.
 */
#include "NotationSymbols.h"

#include "ActivitySymbols.h"
#include "CBrush.h"
#include "CPen.h"
#include "DiagramDC.h"

#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// The colour the pictures are drawn on, made transparent afterwards: the
// symbols are white and black, so white stays opaque inside their circles.
constexpr COLORREF kKey = RGB(255, 0, 0);
// The side of every BPMN event picture; the circles and signs below keep their coordinates inside
// it.
constexpr int kBpmnSide = 36;

using Trigger = NotationSymbols::Trigger;
using Position = NotationSymbols::Position;

// The kinds' grid: for each trigger, the kind at each position (-1: none).
constexpr int kGrid[13][8] = {
    {5, -1, -1, -1, -1, -1, 6, 7},    // none
    {8, 9, 10, 11, 12, 13, 14, 15},   // message
    {16, 17, 18, 19, 20, 21, -1, -1}, // timer
    {-1, 25, 26, -1, 27, 28, 29, 30}, // escalation
    {37, 38, 39, 40, 41, 42, -1, -1}, // conditional
    {-1, -1, -1, 43, -1, -1, 44, -1}, // link
    {-1, 22, -1, -1, 23, -1, -1, 24}, // error
    {-1, -1, -1, -1, 31, -1, -1, 32}, // cancel
    {-1, 33, -1, -1, 34, -1, 35, 36}, // compensation
    {45, 46, 47, 48, 49, 50, 51, 52}, // signal
    {54, 55, 56, 57, 58, 59, 60, 61}, // multiple
    {62, 63, 64, 65, 66, 67, -1, -1}, // parallel multiple
    {-1, -1, -1, -1, -1, -1, -1, 53}, // terminate
};

DiagramPicture drawnOnKey(int width, int height, COLORREF background,
                          const std::function<void(DiagramDC&)>& draw) {
    // The canvas starts filled with background. makeUmlNode passes white for kinds 3 and up, so
    // nothing in those pictures matches the key and none of it turns transparent.
    DiagramPicture canvas(width, height, background);
    {
        // The inner scope ends the DC before the finished canvas is keyed.
        DiagramDC dc(canvas);
        dc.SelectStockObject(BLACK_PEN);
        dc.SelectStockObject(WHITE_BRUSH);
        draw(dc);
    }
    return canvas.withColorKey(kKey);
}

void line(DiagramDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    // LineTo leaves out the end pixel, so it is set here in the pen's colour; line(dc, 18, 18, 18,
    // 12) also paints (18, 12).
    dc.SetPixel(x2, y2, dc.GetCurrentPen().getColor());
}

void polygon(DiagramDC& dc, std::initializer_list<CPoint> points) {
    dc.Polygon(points.begin(), static_cast<int>(points.size()));
}

// A regular polygon of n corners around (cx, cy), the first pointing up.
void regular(DiagramDC& dc, double cx, double cy, double radius, int n) {
    // Holds at most 8 corners, so n must not exceed 8; the only call here passes 5.
    std::array<CPoint, 8> points{};
    for (int i = 0; i < n; ++i) {
        // Starting at -90 degrees puts the first corner straight above the centre, since y grows
        // downward; for n = 5 the corners step by 72 degrees.
        const double angle = -M_PI / 2 + 2 * M_PI * i / n;
        points[i] = CPoint(static_cast<int>(std::lround(cx + radius * std::cos(angle))),
                           static_cast<int>(std::lround(cy + radius * std::sin(angle))));
    }
    dc.Polygon(points.data(), n);
}

// The trigger's sign inside a 36 x 36 event: white with a black line for a
// catching event, black for a throwing one.
void triggerSign(DiagramDC& dc, Trigger trigger, bool thrown) {
    dc.SelectStockObject(BLACK_PEN);
    // The fill is black for a thrown sign and white for a catching one, with a black pen in both
    // cases.
    dc.SelectObject(CBrush(thrown ? kBlack : kWhite));
    switch (trigger) {
    case NotationSymbols::kNone:
        break;
    case NotationSymbols::kMessage:
        dc.Rectangle(10, 12, 27, 25);
        // On a thrown message the flap lines are white and start one pixel further in, at (11, 13)
        // and (25, 13) instead of (10, 12) and (26, 12), inside the filled envelope.
        dc.SelectObject(CPen(PS_SOLID, 1, thrown ? kWhite : kBlack));
        line(dc, thrown ? 11 : 10, thrown ? 13 : 12, 18, 18);
        line(dc, thrown ? 25 : 26, thrown ? 13 : 12, 18, 18);
        break;
    case NotationSymbols::kTimer:
        dc.Ellipse(9, 9, 28, 28);
        for (int hour = 0; hour < 12; ++hour) {
            // Twelve ticks 30 degrees apart, each running from radius 7 to radius 8 around (18,
            // 18); hour 0 gives the tick from (25, 18) to (26, 18).
            const double angle = M_PI * hour / 6;
            line(dc, 18 + static_cast<int>(std::lround(7 * std::cos(angle))),
                 18 + static_cast<int>(std::lround(7 * std::sin(angle))),
                 18 + static_cast<int>(std::lround(8 * std::cos(angle))),
                 18 + static_cast<int>(std::lround(8 * std::sin(angle))));
        }
        // The hands run from the centre, one straight up to (18, 12) and one down-right to (22,
        // 20).
        line(dc, 18, 18, 18, 12);
        line(dc, 18, 18, 22, 20);
        break;
    case NotationSymbols::kEscalation:
        polygon(dc, {{18, 9}, {25, 27}, {18, 20}, {11, 27}});
        break;
    case NotationSymbols::kConditional:
        dc.Rectangle(12, 10, 25, 27);
        // Three rule lines, at y 14, 18 and 22.
        for (int y = 14; y <= 22; y += 4)
            line(dc, 14, y, 22, y);
        break;
    case NotationSymbols::kLink:
        polygon(dc, {{9, 15}, {19, 15}, {19, 10}, {27, 18}, {19, 26}, {19, 21}, {9, 21}});
        break;
    case NotationSymbols::kError:
        polygon(dc, {{10, 27}, {14, 11}, {20, 20}, {26, 9}, {22, 26}, {16, 17}});
        break;
    case NotationSymbols::kCancel:
        polygon(dc, {{11, 13},
                     {13, 11},
                     {18, 16},
                     {23, 11},
                     {25, 13},
                     {20, 18},
                     {25, 23},
                     {23, 25},
                     {18, 20},
                     {13, 25},
                     {11, 23},
                     {16, 18}});
        break;
    case NotationSymbols::kCompensation:
        polygon(dc, {{9, 18}, {17, 12}, {17, 24}});
        polygon(dc, {{17, 18}, {25, 12}, {25, 24}});
        break;
    case NotationSymbols::kSignal:
        polygon(dc, {{18, 9}, {27, 25}, {9, 25}});
        break;
    case NotationSymbols::kMultiple:
        regular(dc, 18, 19, 9, 5);
        break;
    case NotationSymbols::kParallelMultiple:
        polygon(dc, {{15, 9},
                     {21, 9},
                     {21, 15},
                     {27, 15},
                     {27, 21},
                     {21, 21},
                     {21, 27},
                     {15, 27},
                     {15, 21},
                     {9, 21},
                     {9, 15},
                     {15, 15}});
        break;
    case NotationSymbols::kTerminate:
        // Terminate is a black disc whether the event is thrown or not.
        dc.SelectObject(CBrush(kBlack));
        dc.Ellipse(9, 9, 28, 28);
        break;
    }
    // Resets the pen and brush to black and white after a sign that changed them.
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
}

// The circle of a BPMN event, filled white.
void eventCircle(DiagramDC& dc, Position position) {
    // Only the two non-interrupting positions get a dashed outline.
    const bool dashed = position == NotationSymbols::kStartNonInterrupting ||
                        position == NotationSymbols::kBoundaryNonInterrupting;
    const CPen pen(dashed ? PS_DASH : PS_SOLID, 1, kBlack);
    dc.SelectObject(CBrush(kWhite));
    switch (position) {
    case NotationSymbols::kEnd:
        // End events get one circle drawn with a 3-pixel pen, its box starting at 2 rather than 1.
        dc.SelectObject(CPen(PS_SOLID, 3, kBlack));
        dc.Ellipse(2, 2, 35, 35);
        break;
    // Catching, throwing and both boundary positions get a double ring: an outer circle and an
    // inner one 3 pixels in.
    case NotationSymbols::kCatching:
    case NotationSymbols::kBoundaryInterrupting:
    case NotationSymbols::kBoundaryNonInterrupting:
    case NotationSymbols::kThrowing:
        dc.SelectObject(pen);
        dc.Ellipse(1, 1, 35, 35);
        dc.Ellipse(4, 4, 32, 32);
        break;
    default:
        // Every other position gets a single thin ring.
        dc.SelectObject(pen);
        dc.Ellipse(1, 1, 35, 35);
        break;
    }
    dc.SelectStockObject(BLACK_PEN);
}

DiagramPicture makeBpmnEvent(Trigger trigger, Position position) {
    return drawnOnKey(kBpmnSide, kBpmnSide, kKey, [trigger, position](DiagramDC& dc) {
        eventCircle(dc, position);
        // Thrown and end events take the black sign; every other position takes the white one.
        triggerSign(dc, trigger, position == NotationSymbols::kThrowing || position == NotationSymbols::kEnd);
    });
}

DiagramPicture makeUmlNode(int kind) {
    const CSize box = NotationSymbols::eventBox(kind);
    // Kinds 0-2 lie on the key, so only their shapes stay opaque; kinds 3 and 4 keep their whole
    // white box.
    const COLORREF background = kind >= 3 ? kWhite : kKey;
    return drawnOnKey(box.cx, box.cy, background, [kind](DiagramDC& dc) {
        switch (kind) {
        case 0: // initial node: a black disc
            dc.SelectObject(CBrush(kBlack));
            dc.Ellipse(1, 0, 19, 18);
            break;
        case 1: // activity final node: a ring around a disc
            dc.Ellipse(0, 0, 19, 19);
            dc.SelectObject(CBrush(kBlack));
            dc.Ellipse(4, 4, 15, 15);
            break;
        case 2: // flow final node: a circle crossed out
            dc.Ellipse(0, 0, 19, 19);
            line(dc, 5, 5, 13, 13);
            line(dc, 13, 5, 5, 13);
            break;
        case 3: // accept event action: a box notched on its left
            polygon(dc, {{1, 4}, {22, 4}, {22, 19}, {1, 19}, {7, 11}});
            break;
        default: // accept time event action: an hourglass
            polygon(dc, {{5, 1}, {18, 1}, {5, 22}, {18, 22}});
            break;
        }
    });
}

} // namespace

// Scans the 13 x 8 grid row by row and stops at the first cell that holds kind. For example, kind
// 10 is row 1, column 2, a message. Kinds that appear nowhere in the grid, such as 0-4, return
// false.
bool NotationSymbols::bpmnCell(int kind, Trigger& trigger, Position& position) {
    for (int row = 0; row < 13; ++row)
        for (int column = 0; column < 8; ++column)
            if (kGrid[row][column] == kind) {
                // Row and column are cast straight to the enums, so the enum values must follow
                // the grid's row and column order.
                trigger = static_cast<Trigger>(row);
                position = static_cast<Position>(column);
                return true;
            }
    return false;
}

CSize NotationSymbols::eventBox(int kind) {
    switch (kind) {
    case 0:
        return CSize(19, 18);
    case 1:
    case 2:
        return CSize(19, 19);
    case 3:
    case 4:
        return CSize(24, 24);
    default:
        // BPMN kinds share the 36 x 36 box; any kind outside 0 to kEventKinds - 1 gets an empty
        // size.
        return kind >= 5 && kind < kEventKinds ? CSize(kBpmnSide, kBpmnSide) : CSize(0, 0);
    }
}

int NotationSymbols::pictureKind(int kind) {
    Trigger trigger;
    Position position;
    // Kinds outside the grid, the UML nodes, are their own picture kind.
    if (!bpmnCell(kind, trigger, position))
        return kind;
    // The interrupting sub-process start draws as the plain start, the
    // interrupting boundary event as the catching one, where the trigger has it.
    if (position == kStartInterrupting && kGrid[trigger][kStart] >= 0)
        return kGrid[trigger][kStart];
    // A row with -1 at the target column keeps the kind itself.
    if (position == kBoundaryInterrupting && kGrid[trigger][kCatching] >= 0)
        return kGrid[trigger][kCatching];
    return kind;
}

const DiagramPicture& NotationSymbols::eventSymbol(int kind) {
    // One lazily filled slot per kind. Only kinds returned by pictureKind are ever filled, so
    // folded kinds share a single picture.
    static std::array<std::optional<DiagramPicture>, kEventKinds> slots;
    static const DiagramPicture none;
    // A kind out of range gets a shared empty picture and never touches the slots.
    if (kind < 0 || kind >= kEventKinds)
        return none;
    const int shown = pictureKind(kind);
    if (!slots[shown]) {
        Trigger trigger;
        Position position;
        // A start-interrupting kind that pictureKind could not fold, because its row has no plain
        // start, is still drawn in the plain start position.
        if (bpmnCell(shown, trigger, position))
            slots[shown].emplace(makeBpmnEvent(trigger, position == kStartInterrupting ? kStart : position));
        else
            slots[shown].emplace(makeUmlNode(shown));
    }
    return *slots[shown];
}

const DiagramPicture& NotationSymbols::multiInstanceMarker() {
    // The multi-instance marker is the same picture as ActivitySymbols' parallel marker.
    return ActivitySymbols::marker(ActivitySymbols::kParallel);
}
