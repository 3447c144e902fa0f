// Paints a large synthetic diagram with the diagram painter, offscreen, and
// times the calls the editor and the picture export make most: a whole
// frame of nodes, gateways and links with their labels, the dotted grid,
// pictures and captions. Headless:
//   build/bin/bench_diagram_paint [nodes...]

#include "BenchReport.h"
#include "DiagramDC.h"
#include "GatewayMarker.h"

#include <string>
#include <vector>

namespace {

// The canvas is large enough for 500 nodes: node 499 sits in column 19, row 24, and its box ends
// at (2895, 1870).
constexpr int kWidth = 3000;
constexpr int kHeight = 2000;

// Node i goes to column i % 20 and row i / 20 in a 120 x 50 box, with columns 145 px apart and
// rows 75 px apart. For example, i = 21 gives (165, 95, 285, 145).
CRect nodeRect(int i) {
    const int column = i % 20, row = i / 20;
    return CRect(20 + column * 145, 20 + row * 75, 20 + column * 145 + 120, 20 + row * 75 + 50);
}

// One frame: nodes as rounded boxes with a centred caption, every fifth a
// gateway with its marker, and links between neighbours with a head and a
// label.
void paintFrame(DiagramDC& dc, int nodes) {
    dc.FillSolidRect(CRect(0, 0, kWidth, kHeight), RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    const CFont caption{.height = -12, .face = "Arial"};
    for (int i = 0; i < nodes; ++i) {
        const CRect r = nodeRect(i);
        // Every fifth node (i % 5 == 4) is drawn as a 36 x 36 diamond hanging from the middle of
        // its box's top. Its marker picture (index 1 to 7) is drawn at the diamond's top-left, and
        // the node gets no caption.
        if (i % 5 == 4) {
            const int cx = (r.left + r.right) / 2;
            const CPoint diamond[] = {
                {cx - 18, r.top + 18}, {cx, r.top}, {cx + 18, r.top + 18}, {cx, r.top + 36}};
            dc.SelectObject(CBrush(RGB(240, 235, 225)));
            dc.Polygon(diamond, 4);
            dc.DrawPicture(cx - 18, r.top, GatewayMarker::picture(1 + i % 7));
            continue;
        }
        dc.SelectObject(CBrush(RGB(205, 235, 220)));
        dc.RoundRect(r, CPoint(6, 6));
        dc.SelectObject(caption);
        dc.DrawText("Activity " + std::to_string(i), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    // The dash pattern is 10 on and 5 off. The pen is made once per frame and used for every third
    // link.
    const CPen dashed = CPen::ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, 1, RGB(0, 0, 0), {10, 5});
    for (int i = 0; i + 1 < nodes; ++i) {
        const CRect a = nodeRect(i), b = nodeRect(i + 1);
        const CPoint from(a.right, (a.top + a.bottom) / 2), to(b.left, (b.top + b.bottom) / 2);
        // The pen returned here is selected back after the polyline, so the next link starts from
        // the same pen.
        const CPen before = dc.SelectObject(i % 3 == 0 ? dashed : CPen());
        // Each link runs across to the middle x, then up or down, then across to the target. From
        // the end of a row to the start of the next one it runs back left, for example from x 2895
        // to x 20.
        const CPoint line[] = {from, CPoint((from.x + to.x) / 2, from.y), CPoint((from.x + to.x) / 2, to.y),
                               to};
        dc.Polyline(line, 4);
        dc.SelectObject(before);
        dc.SelectObject(CBrush::stock(BLACK_BRUSH));
        // The arrowhead is a triangle 8 px long and 8 px wide, pointing right at the target and
        // filled with the black stock brush.
        const CPoint head[] = {to, CPoint(to.x - 8, to.y - 4), CPoint(to.x - 8, to.y + 4)};
        dc.Polygon(head, 3);
        if (i % 4 == 0)
            dc.DrawText("yes", CRect(from.x + 4, from.y - 16, from.x + 40, from.y), DT_CENTER | DT_WORDBREAK);
    }
}

void run(int nodes) {
    DiagramPicture canvas(kWidth, kHeight, RGB(255, 255, 255));
    {
        DiagramDC warm(canvas);
        paintFrame(warm, nodes); // fonts resolved, markers drawn once
    }
    const double frame = bestOf(3, [&] {
        BenchTimer timer;
        DiagramDC dc(canvas);
        paintFrame(dc, nodes);
        // The flush is inside the timed span, so the time includes the drawing it completes.
        dc.flush();
        return timer.seconds();
    });
    benchReport("frame of nodes and links", nodes, frame, "nodes");

    const double grid = bestOf(3, [&] {
        BenchTimer timer;
        DiagramDC dc(canvas);
        // Dots every 6 px from 0 to 996 give 167 per axis, which makes the 167 x 167 dots
        // reported.
        for (int x = 0; x < 1000; x += 6)
            for (int y = 0; y < 1000; y += 6)
                dc.SetPixel(x, y, RGB(192, 192, 192));
        dc.flush();
        return timer.seconds();
    });
    benchReport("dotted grid of a 1000 x 1000 paper", 167 * 167, grid, "dots");

    const double pictures = bestOf(3, [&] {
        BenchTimer timer;
        DiagramDC dc(canvas);
        // Taking x modulo kWidth - 37 keeps each 37-wide picture inside the canvas. y steps by 7
        // every 80 pictures and reaches 868 at most.
        for (int i = 0; i < 10000; ++i)
            dc.DrawPicture((i * 37) % (kWidth - 37), (i / 80) * 7 % (kHeight - 37),
                           GatewayMarker::picture(4));
        dc.flush();
        return timer.seconds();
    });
    benchReport("37 x 37 pictures with alpha", 10000, pictures, "pictures");

    const double captions = bestOf(3, [&] {
        BenchTimer timer;
        DiagramDC dc(canvas);
        dc.SelectObject(CFont{.height = -12, .face = "Arial"});
        for (int i = 0; i < 1000; ++i) {
            // The box is remade each time, so every measurement starts again from 120 x 50 before
            // DT_CALCRECT sizes it for the drawing that follows.
            CRect box(10, 10, 130, 60);
            dc.DrawText("Review the design of the component", box, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
            dc.DrawText("Review the design of the component", box, DT_WORDBREAK | DT_CENTER);
        }
        return timer.seconds();
    });
    benchReport("captions measured and drawn", 1000, captions, "captions");
}

} // namespace

int main(int argc, char** argv) {
    // Without arguments, the benchmark runs at 100 and 500 nodes.
    const std::vector<int> sizes = benchSizes(argc, argv, {100, 500});
    for (int nodes : sizes)
        run(nodes);
    return 0;
}
