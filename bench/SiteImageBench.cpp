// Saving a diagram's site pictures as the editor's save does: for each of
// the two languages the crop's measure, its rendering at zoom 1, the PNG
// encoding (Adam7) and the file, and the area file once (target for 500
// nodes and 600 labelled links in two languages: at most 400 ms). Headless:
//   build/bin/bench_site_image [nodes...]
// The nodes stand in a grid of 25 columns on a 1000-pixel wide paper, each
// linked to its right neighbour and every third one to the node below, up to 6 links for 5 nodes.

#include "BenchLattice.h"
#include "BenchReport.h"
#include "CFlowchartEditor.h"
#include "CFlowchartEntityBox.h"
#include "CFlowchartEntityContainer.h"
#include "SiteImageExport.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A box that leads to an item, as a bound node does.
class AreaBox : public CFlowchartEntityBox {
public:
    explicit AreaBox(CString uid) : m_uid(std::move(uid)) {}
    bool getClickableArea(ClickableArea& area) const override {
        area = areaOverRect(m_uid);
        return true;
    }

private:
    CString m_uid;
};

void benchSave(int nodes, const std::string& folder) {
    CFlowchartEntityContainer container;
    std::vector<CFlowchartEntity*> placed;
    for (int i = 0; i < nodes; ++i) {
        auto box = std::make_unique<AreaBox>(CString("N" + std::to_string(i)));
        const CPoint at = benchlattice::corner(i);
        box->setRect(at.x, at.y, at.x + 24, at.y + 20);
        placed.push_back(box.get());
        container.add(std::move(box));
    }
    const int links = benchlattice::link(container, placed);

    CFlowchartEditor editor;
    editor.setDiagramEntityContainer(&container);
    editor.setBackgroundColor(RGB(255, 255, 255));
    SiteImageExport exporter(editor);
    const double seconds = bestOf(5, [&] {
        BenchTimer timer;
        exporter.exportTo(folder.c_str(), 0);
        exporter.exportTo(folder.c_str(), 1);
        return timer.seconds();
    });
    benchReport("save of the site pictures in two languages, " + std::to_string(links) + " links", nodes,
                seconds, "nodes");
    std::printf("    picture %s: %ju bytes\n", (folder + "wf.png").c_str(),
                std::uintmax_t(std::filesystem::file_size(folder + "wf.png")));
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<int> sizes = benchSizes(argc, argv, {500});
    char folder[] = "/tmp/bench-site-image-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    for (int size : sizes)
        benchSave(size, std::string(folder) + "/");
    std::filesystem::remove_all(folder);
    return 0;
}
