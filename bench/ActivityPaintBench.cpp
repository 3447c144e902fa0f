// Repaints a flowchart of activity boxes and links as the editor repaints
// it: the paper, the editor's grid from its cached tile, 500 activity boxes
// of the rounded notations with their gradients, icons, markers and
// captions, and 600 links between them drawn by the link painter.
// Target: a repaint in at most 16 ms. Headless, painted offscreen as the
// canvas paints on screen:
//   build/bin/bench_activity_paint [boxes...]

#include "BenchEditorWindow.h"
#include "BenchReport.h"
#include "CActivityBox.h"
#include "CFlowchartEditor.h"
#include "CFlowchartEntityContainer.h"
#include "CGradient.h"
#include "DiagramDC.h"
#include "DiagramPicture.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 3000;
constexpr int kHeight = 2000;
constexpr int kLinks = 600;

// Boxes in rows of 20, of every rounded notation, scheme, task type,
// trigger and marker set.
void addBoxes(CFlowchartEntityContainer& container, int boxes) {
    const int kinds[] = {1, 3, 4, 5, 6, 8};
    for (int i = 0; i < boxes; ++i) {
        auto box = std::make_unique<CActivityBox>(nullptr);
        box->setNotationKind(kinds[i % 6]);
        box->setStyle(i % 13 == 9 ? 10 : i % 13);
        box->setTaskType(i % 8);
        box->setEventTrigger(1 + i % 16);
        box->setMarkers(i % 3 == 0, 0, i % 5 == 0, 0, i % 7 == 0, i % 2);
        box->setTitle("Activity " + CString(std::to_string(i).c_str()));
        const int column = i % 20, row = i / 20;
        box->setRect(20 + column * 145, 20 + row * 75, 20 + column * 145 + 120, 20 + row * 75 + 50);
        container.add(std::move(box));
    }
}

// Links join neighbours, as in a drawn flow: along the rows, then down.
void addLinks(CFlowchartEntityContainer& container, int boxes) {
    auto box = [&](int i) { return static_cast<CFlowchartEntity*>(container.getAt(i)); };
    for (int l = 0; l < kLinks; ++l) {
        const int from = l < 475 ? l + l / 19 : (l - 475) * 3;
        const int to = l < 475 ? from + 1 : from + 20;
        if (from < boxes && to < boxes)
            container.createLink(box(from), box(to), "");
    }
}

// The pixels of the grid's colour in the corner left free of boxes: none
// when the grid was not painted.
int gridPixels(const DiagramPicture& picture, COLORREF grid) {
    int count = 0;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < kWidth; ++x)
            count += picture.pixel(x, y) == grid;
    return count;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {500};
    for (int boxes : sizes) {
        CFlowchartEntityContainer container;
        container.setVirtualSize(CSize(kWidth, kHeight));
        addBoxes(container, boxes);
        addLinks(container, boxes);
        BenchEditorWindow window(CSize(kWidth, kHeight));
        CFlowchartEditor editor;
        editor.create(&window, CRect(0, 0, kWidth, kHeight), &container);
        editor.showGrid(TRUE);

        DiagramPicture frame(kWidth, kHeight, RGB(255, 255, 255));
        auto paint = [&] {
            BenchTimer timer;
            DiagramDC dc(frame);
            editor.paint(dc);
            dc.flush();
            return timer.seconds();
        };
        const double first = paint();
        const double best = bestOf(5, paint);
        const int grid = gridPixels(frame, editor.getGridColor());
        std::printf(
            "activity repaint: %d boxes, %d links, grid (%d grid pixels in the top band): first %.1f ms "
            "(tiles made), then %.1f ms (target 16 ms), %d gradient tiles\n",
            boxes, container.getLinkCount(), grid, first * 1000, best * 1000, CGradient::cachedTileCount());
        if (grid == 0) {
            std::printf("the grid was not painted\n");
            return 1;
        }
    }
    return 0;
}
