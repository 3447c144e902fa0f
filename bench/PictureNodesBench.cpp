// Repaints a diagram of 200 picture nodes and 200 activity boxes showing
// custom bitmaps, each node naming one of 200 picture files of the
// diagram's folder, and counts how many files are read: every file is
// decoded once, when it is first measured or drawn, and every later repaint
// takes it from the picture cache. Target: a repaint in at most 16 ms, each
// file read once. Headless:
//   build/bin/bench_picture_nodes [items...]

#include "BenchReport.h"
#include "CActivityBox.h"
#include "CWF_Image.h"
#include "DiagramDC.h"
#include "FileSystem.h"
#include "Item.h"
#include "ProcessManager.h"
#include "SyntheticProcess.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 2400;
constexpr int kHeight = 1600;
constexpr int kFiles = 200;

} // namespace

int main(int argc, char** argv) {
    SyntheticRun run(argc, argv, {1000});
    for (long items : run.sizes()) {
        auto project = run.openProcess(run.folder("pictures" + std::to_string(items)), items, false);
        Item* workflow = firstWorkflow(*project);
        if (!workflow) {
            std::printf("the synthetic process of %ld items has no workflow\n", items);
            continue;
        }
        const CString folder = project->getProjectDirectory() + workflow->getFolder(1, 1);
        std::filesystem::create_directories(platform::diskPath(folder.str()));
        for (int f = 0; f < kFiles; ++f) {
            DiagramPicture picture(40 + f % 9, 28 + f % 5, RGB(f, 255 - f, 128));
            picture.savePng(platform::diskPath((folder + ("p" + std::to_string(f) + ".png").c_str()).str()));
        }

        std::vector<std::unique_ptr<CDiagramEntity>> nodes;
        const long decodedBefore = DiagramPicture::filesDecoded();
        for (int i = 0; i < 2 * kFiles; ++i) {
            const CString name = ("p" + std::to_string(i % kFiles) + ".png").c_str();
            const int column = i % 20, row = i / 20;
            const int x = 20 + column * 115, y = 20 + row * 75;
            if (i < kFiles) {
                auto image = std::make_unique<CWF_Image>(workflow);
                image->setBitmapFile(name);
                image->setRect(x, y, x + 24, y + 24);
                image->fitToPicture();
                nodes.push_back(std::move(image));
            } else {
                auto box = std::make_unique<CActivityBox>(project.get(), workflow);
                box->setOwner(workflow);
                box->setNotationKind(CActivityBox::kCustomBitmap);
                box->setCustomBitmap(name);
                box->setTitle("Step " + CString(std::to_string(i).c_str()));
                box->setRect(x, y, x + 90, y + 60);
                nodes.push_back(std::move(box));
            }
        }
        DiagramPicture frame(kWidth, kHeight, RGB(255, 255, 255));
        auto paint = [&] {
            BenchTimer timer;
            {
                DiagramDC dc(frame);
                dc.FillSolidRect(CRect(0, 0, kWidth, kHeight), RGB(255, 255, 255));
                for (auto& node : nodes)
                    node->drawObject(dc, 1.0, 0);
            }
            return timer.seconds();
        };
        const double first = paint();
        const double best = bestOf(5, paint);
        std::printf("picture nodes repaint: %d picture nodes and %d custom-bitmap boxes over %d files: first "
                    "%.1f ms, then %.1f ms (target 16 ms); files read %ld (target %d)\n",
                    kFiles, kFiles, kFiles, first * 1000, best * 1000,
                    DiagramPicture::filesDecoded() - decodedBefore, kFiles);
    }
    return 0;
}
