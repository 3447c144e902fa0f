// Repaints a diagram of the work product, role and swimlane nodes as the
// editor repaints it: 12 lanes and pools with their headers, 200 work
// products showing pictures of the user's (20 files in the diagram's
// folder, ten nodes each), 200 of the other representations and 100 roles.
// Each picture file is read once whatever the number of nodes and repaints
// (reads counted); the headers are laid out once. Target: a repaint in at
// most 16 ms; a lane's header of 4,000 words laid out in at most 50 ms. Headless:
//   build/bin/bench_notation_nodes [items of the synthetic process...]

#include "BenchReport.h"
#include "CFlowchartEntityContainer.h"
#include "CRoleBox.h"
#include "CWPBox.h"
#include "DiagramDC.h"
#include "Item.h"
#include "ProcessManager.h"
#include "Swimlane.h"
#include "SyntheticProcess.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 3000;
constexpr int kHeight = 2000;

} // namespace

int main(int argc, char** argv) {
    SyntheticRun run(argc, argv, {1000});
    for (long items : run.sizes()) {
        auto project = run.openProcess(run.folder("nodes" + std::to_string(items)), items, false);
        Item* workflow = firstWorkflow(*project);
        if (!workflow) {
            std::printf("the synthetic process of %ld items has no workflow\n", items);
            continue;
        }
        const std::string folder = (project->getProjectDirectory() + workflow->getFolder(1, 1)).str();
        for (int f = 0; f < 20; ++f) {
            DiagramPicture picture(24 + f, 18 + f, RGB(20 * f, 128, 255 - 10 * f));
            picture.savePng(folder + "picture" + std::to_string(f) + ".png");
        }

        const long readsBefore = DiagramPicture::fileReads();
        CFlowchartEntityContainer container;
        for (int i = 0; i < 12; ++i) {
            auto lane = std::make_unique<Swimlane>(project.get());
            lane->setOrientation(i % 2);
            lane->setLaneKind(i % 3);
            lane->setTitle("Lane of the customer service number " + CString(std::to_string(i).c_str()));
            lane->setHeaderColor(230, 240, 255);
            lane->setRect(10 + (i % 4) * 740, 10 + (i / 4) * 660, 740 + (i % 4) * 740, 650 + (i / 4) * 660);
            container.add(std::move(lane));
        }
        for (int i = 0; i < 400; ++i) {
            auto box = std::make_unique<CWPBox>(project.get());
            box->setOwner(workflow);
            if (i < 200) {
                box->setRepresentation(CWPBox::kCustomBitmap);
                box->setCustomBitmap("picture" + CString(std::to_string(i % 20).c_str()) + ".png");
            } else {
                box->setPicture(i % 9);
                box->setRepresentation(i % 11);
            }
            box->setTitle("Work product " + CString(std::to_string(i).c_str()));
            const int column = i % 25, row = i / 25;
            box->setRect(60 + column * 115, 40 + row * 118, 140 + column * 115, 130 + row * 118);
            container.add(std::move(box));
        }
        for (int i = 0; i < 100; ++i) {
            auto role = std::make_unique<CRoleBox>(project.get());
            role->setRoleKind(1 + i % 3);
            role->setTitle("Role " + CString(std::to_string(i).c_str()));
            role->setRect(90 + (i % 25) * 115, 1930 - (i / 25) * 15, 150 + (i % 25) * 115, 1995);
            container.add(std::move(role));
        }

        DiagramPicture frame(kWidth, kHeight, RGB(255, 255, 255));
        auto paint = [&] {
            BenchTimer timer;
            DiagramDC dc(frame);
            dc.FillSolidRect(CRect(0, 0, kWidth, kHeight), RGB(255, 255, 255));
            for (int i = 0; i < container.getSize(); ++i)
                container.getAt(i)->drawObject(dc, 1.0, 0);
            dc.flush();
            return timer.seconds();
        };
        const double first = paint();
        const double seconds = bestOf(10, paint);
        benchReport(
            "repaint of 12 lanes, 400 work products (200 pictures of 20 files) and 100 roles, first " +
                std::to_string(static_cast<int>(first * 1000)) + " ms",
            container.getSize(), seconds, "nodes");
        std::printf("    picture files read: %ld for 20 files, 200 nodes and 11 repaints (target 20)\n",
                    DiagramPicture::fileReads() - readsBefore);
    }

    // A title of thousands of words down the header of a lane a million
    // pixels high, as a diagram file may hold one: its columns are laid out
    // in time linear in the title. Target: 4,000 words in at most 50 ms.
    for (int words : {1000, 4000}) {
        Swimlane lane;
        CString title;
        for (int i = 0; i < words; ++i)
            title += "word" + CString(std::to_string(i % 10).c_str()) + " ";
        lane.setTitle(title);
        lane.setOrientation(Swimlane::kHorizontal);
        lane.setRect(0, 0, 400, 1000000);
        BenchTimer timer;
        const Swimlane::Header& header = lane.layoutHeader(1.0, 0);
        benchReport("header of a horizontal lane titled with " + std::to_string(words) + " words in " +
                        std::to_string(header.columns.size()) + " column(s)",
                    words, timer.seconds(), "words");
    }
    return 0;
}
