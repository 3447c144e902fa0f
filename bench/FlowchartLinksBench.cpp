// One drag step of the first node of a chain of linked nodes: a mouse move
// handed to the flowchart editor, without paint: the move limit, the move,
// the picked bend points and the walk that carries the whole chain along
// (target for 500 nodes: at most 2 ms). The repaint with links and the
// clicks' picks are timed by bench_diagram_editor. Headless:
//   build/bin/bench_flowchart_links [nodes...]

#include "BenchEditorWindow.h"
#include "BenchReport.h"
#include "CFlowchartEditor.h"
#include "CFlowchartEntityContainer.h"
#include "CFlowchartLabel.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

template <class Entity> CFlowchartEntity* put(CFlowchartEntityContainer& container, CRect rect) {
    auto entity = std::make_unique<Entity>();
    entity->setRect(rect.left, rect.top, rect.right, rect.bottom);
    CFlowchartEntity* raw = entity.get();
    container.add(std::move(entity));
    return raw;
}

CFlowchartLink* link(CFlowchartEntityContainer& container, const CFlowchartEntity* from,
                     const CFlowchartEntity* to, int fromSide, int toSide) {
    auto made = std::make_unique<CFlowchartLink>();
    made->setFromName(from->getName());
    made->setToName(to->getName());
    made->setFromSide(fromSide);
    made->setToSide(toSide);
    CFlowchartLink* raw = made.get();
    container.addLink(std::move(made));
    return raw;
}

void benchDrag(int nodes) {
    CFlowchartEntityContainer container;
    container.setVirtualSize(CSize(nodes * 40 + 40, 1000));
    std::vector<CFlowchartEntity*> chain;
    for (int i = 0; i < nodes; ++i) {
        chain.push_back(put<CFlowchartLabel>(container, CRect(i * 40, 396, i * 40 + 30, 420)));
        if (i > 0)
            link(container, chain[i - 1], chain[i], LINK_RIGHT, LINK_LEFT);
    }
    BenchEditorWindow window(CSize(1000, 1000));
    CFlowchartEditor editor;
    editor.create(&window, CRect(0, 0, 1000, 1000), &container);

    // The first node pressed and dragged up and down a grid step at each
    // mouse move, as the editor handles the move: the move within the
    // paper, the picked bend points, the walk that carries the whole chain
    // along, the bend points of links moved together.
    const CPoint press(15, 408);
    editor.OnLButtonDown(editorinput::MK_LBUTTON, press);
    const int steps = 200;
    const double total = bestOf(3, [&] {
        BenchTimer timer;
        for (int s = 0; s < steps; ++s)
            editor.OnMouseMove(editorinput::MK_LBUTTON, CPoint(press.x, press.y + (s % 2 ? 0 : 6)));
        return timer.seconds() / steps;
    });
    // One more step down: the whole chain goes along.
    editor.OnMouseMove(editorinput::MK_LBUTTON, CPoint(press.x, press.y + 6));
    if (chain.back()->getRect().top != 402)
        std::fprintf(stderr, "the chain did not follow its first node (last node at %d)\n",
                     chain.back()->getRect().top);
    editor.OnLButtonUp(0, press);
    benchReport("drag step of the first node of a chain", nodes, total, "nodes");
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<int> sizes = benchSizes(argc, argv, {500});
    for (int size : sizes) {
        benchDrag(size);
    }
    return 0;
}
