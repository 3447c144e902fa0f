// Opening the diagram editor window on a large diagram as the program opens
// it: the window and its toolbar, the diagram file read (entities, links,
// bindings resolved against the project), then the window shown and the
// canvas painted once (target for 500 nodes and 600 links: at most 0.5 s).
// Needs a display:
//   scripts/with-xvfb build/bin/bench_workflow_editor [nodes...]
// The diagram is a macro-activity's of the synthetic process: a box bound to
// each of its hundred activities, the other nodes plain boxes, in a grid of
// 25 columns on a paper of 1000 x 1000, each linked to its right neighbour
// and every third one to the node below, up to 6 links for 5 nodes.

#include "BenchLattice.h"
#include "BenchReport.h"
#include "CActivityBox.h"
#include "CFlowchartEntityBox.h"
#include "CFlowchartEntityContainer.h"
#include "DiagramCanvas.h"
#include "DisplayBench.h"
#include "FileSystem.h"
#include "Item.h"
#include "ItemListePlus.h"
#include "ProcessItem.h"
#include "ProcessManager.h"
#include "SyntheticProcess.h"
#include "WorkflowDiagramFile.h"
#include "WorkflowEditorDlg.h"

#include <wx/app.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The first macro-activity of the process and its activities.
ProcessItem* firstMacroActivity(ProcessManager& manager, std::vector<Item*>& activities) {
    ProcessItem* macro = nullptr;
    ItemListePlus* items = manager.getItemList();
    for (int i = 1; i <= items->count(); ++i) {
        auto* item = static_cast<ProcessItem*>(items->at(i));
        if (!macro && item->getClassKind() == 5)
            macro = item;
        else if (macro && item->getParent() == macro && item->getClassKind() == 4)
            activities.push_back(item);
    }
    return macro;
}

void writeDiagram(ProcessManager& manager, ProcessItem* macro, const std::vector<Item*>& activities,
                  int nodes) {
    CFlowchartEntityContainer container;
    container.setVirtualSize(CSize(1000, 1000));
    std::vector<CFlowchartEntity*> placed;
    for (int i = 0; i < nodes; ++i) {
        const CPoint at = benchlattice::corner(i);
        std::unique_ptr<CFlowchartEntity> node;
        if (size_t(i) < activities.size())
            node = std::make_unique<CActivityBox>(&manager, activities[size_t(i)], at.x, at.y, macro);
        else
            node = std::make_unique<CFlowchartEntityBox>();
        node->setRect(at.x, at.y, at.x + 38, at.y + 30);
        placed.push_back(node.get());
        container.add(std::move(node));
    }
    const int links = benchlattice::link(container, placed);
    WorkflowDiagramFile file(&manager, macro, FALSE);
    platform::writeFileReplacing(file.getPath(), file.toFileBytes(container));
    std::printf("    diagram %s: %d nodes, %d links\n", file.getPath().str().c_str(), nodes, links);
}

// The window opened, loaded, shown and painted once; its seconds.
double openOnce(ProcessManager& manager, ProcessItem* macro, double& loadSeconds, int& objects, int& links) {
    BenchTimer timer;
    auto* dialog = new WorkflowEditorDlg(&manager, macro, FALSE, FALSE, FALSE);
    dialog->OnInitDialog();
    loadSeconds = timer.seconds();
    objects = dialog->getEditor()->getObjectCount();
    links = dialog->getContainer()->getLinkCount();
    bool painted = false;
    dialog->getCanvas()->Bind(wxEVT_PAINT, [&painted](wxPaintEvent& event) {
        painted = true;
        event.Skip();
    });
    dialog->Show();
    while (!painted) {
        wxTheApp->Yield(true);
        dialog->getCanvas()->Update();
    }
    const double seconds = timer.seconds();
    dialog->getEditor()->setModified(FALSE);
    dialog->Destroy();
    wxTheApp->Yield(true);
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    return runOnDisplay(argv[0], "bench_workflow_editor", [&] {
        SyntheticRun synthetic(argc, argv, {500, 2000});
        std::filesystem::create_directories(synthetic.folder("registry"));
        setenv("TOLVANE_REGISTRY_DIR", synthetic.folder("registry").c_str(), 1);
        std::unique_ptr<ProcessManager> manager =
            synthetic.openProcess(synthetic.folder("process"), 1000, false);
        std::vector<Item*> activities;
        ProcessItem* macro = firstMacroActivity(*manager, activities);
        if (!macro) {
            std::fprintf(stderr, "bench_workflow_editor: the process has no macro-activity\n");
            return;
        }
        for (const long nodes : synthetic.sizes()) {
            writeDiagram(*manager, macro, activities, int(nodes));
            double load = 0;
            double bestLoad = 1e9;
            int objects = 0, links = 0;
            const double seconds = bestOf(5, [&] {
                const double opened = openOnce(*manager, macro, load, objects, links);
                bestLoad = std::min(bestLoad, load);
                return opened;
            });
            std::printf("    opened with %d nodes and %d links\n", objects, links);
            benchReport("diagram editor opened: load", nodes, bestLoad, "nodes");
            benchReport("diagram editor opened: load and first paint", nodes, seconds, "nodes");
        }
    });
}
