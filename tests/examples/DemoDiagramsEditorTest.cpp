// The demo's four diagrams opened in the diagram editor window, as a user
// opens them: each loads without a message, shows every node of its file
// bound to the demo's items, adds nothing, and saved again from the window
// gives the files the demo ships, to the byte and to the pixel.

#include "WorkflowEditorDlg.h"

#include "CFlowchartEntityContainer.h"
#include "DiagramCanvas.h"
#include "DialogLook.h"
#include "FileSystem.h"
#include "ItemBoundNode.h"
#include "PngFile.h"
#include "ProcessManager.h"
#include "RealEvents.h"
#include "RecordingUserInterface.h"
#include "TempDir.h"
#include "WorkflowEditorCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// uid picks the item by id; a null uid falls back to the home item. The three flags go to the
// dialog's constructor. boundNodes is the count of item-bound nodes the diagram must show.
struct DemoDiagram {
    const char* what;
    const char* uid; // null: the home item's banner
    BOOL wpMap, roles, banner;
    const char* folder;
    const char* diagramFile;
    const char* picture;
    const char* areaFile;
    int boundNodes;
};
const DemoDiagram kDemoDiagrams[] = {
    {"workflow", "N17653000040", FALSE, FALSE, FALSE, "site/Development_workflow/", "workflow.ar", "wf",
     "map.data", 10},
    {"role map", "N17653000001", FALSE, TRUE, FALSE, "site/Roles/", "workflow.ar", "roles", "map.data", 4},
    {"work product map", "N17653000074", TRUE, FALSE, FALSE,
     "site/Software_engineering/Work_product_overview/", "workflow.ar", "wpMap", "map.data", 6},
    {"banner", nullptr, FALSE, FALSE, TRUE, "site/Home/", "banner.ar", "banner", "banner.data", 0},
};

// Counts newline characters, so the count matches the line count only when every line, the last
// included, ends with a newline.
int countLines(const std::string& text) {
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

TEST(DemoDiagramsEditorTest, EachDiagramOpensInTheEditorAndSavesAsShipped) {
    TempDir dir;
    RecordingUserInterface ui;
    // The demo is copied, so saving through the dialog writes only into the temporary folder.
    ASSERT_TRUE(platform::copyTree(TOLVANE_DEMO_DIR, (dir / "Demo").c_str()));
    ProcessManager manager((dir / "Demo/Demo.tvx").c_str(), nullptr, 0, 0);
    for (const DemoDiagram& d : kDemoDiagrams) {
        SCOPED_TRACE(d.what);
        Item* item = d.uid ? manager.findItemByUid(d.uid) : manager.getHomeItem();
        ASSERT_NE(item, nullptr);
        const std::string folder = dir / ("Demo/" + std::string(d.folder));
        const std::string shipped = dir.read("Demo/" + std::string(d.folder) + d.diagramFile);
        auto dialog = std::make_unique<WorkflowEditorDlg>(&manager, item, d.wpMap, d.roles, d.banner);
        ASSERT_TRUE(dialog->OnInitDialog());
        // The stream after the check is evaluated only on failure, so front() is read only when a
        // message exists.
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
        EXPECT_FALSE(dialog->getEditor()->isModified());
        // One line for the paper, one for each node and link.
        CFlowchartEntityContainer& diagram = *dialog->getEditor()->getFlowchartContainer();
        // One line for the paper plus one for each node and each link must equal the shipped
        // file's line count.
        EXPECT_EQ(1 + diagram.getSize() + diagram.getLinkCount(), countLines(shipped));
        int bound = 0;
        for (int i = 0; i < diagram.getSize(); ++i)
            if (auto* node = dynamic_cast<ItemBoundNode*>(diagram.getAt(i))) {
                EXPECT_NE(node->getBoundItem(), nullptr) << node->getItemKey();
                ++bound;
            }
        EXPECT_EQ(bound, d.boundNodes);

        dialog->Show();
        // The window picture is taken only once the canvas renders, since showing the dialog does
        // not draw it at once.
        realevents::waitUntil([&] { return windowPicture(*dialog->getCanvas()).IsOk(); });
        savePicture(windowPicture(*dialog), std::string("demo-editor-") + d.picture, dir.path());

        // The shipped area file and both pictures are read before the save overwrites them.
        const std::string areas = dir.read("Demo/" + std::string(d.folder) + d.areaFile);
        const DecodedPng picture = decodePng(dir.read("Demo/" + std::string(d.folder) + d.picture + ".png"));
        const DecodedPng pictureL2 =
            decodePng(dir.read("Demo/" + std::string(d.folder) + d.picture + "L2.png"));
        // The area file is removed so that the save must write it again; a file the save skipped
        // could not match by chance.
        std::filesystem::remove(folder + d.areaFile);
        dialog->dispatchToolbarCommand(WorkflowEditorCommands::ID_SAVE);
        dialog->Hide();
        EXPECT_EQ(dir.read("Demo/" + std::string(d.folder) + d.diagramFile), shipped);
        EXPECT_EQ(dir.read("Demo/" + std::string(d.folder) + d.areaFile), areas);
        const DecodedPng saved = decodePng(dir.read("Demo/" + std::string(d.folder) + d.picture + ".png"));
        const DecodedPng savedL2 =
            decodePng(dir.read("Demo/" + std::string(d.folder) + d.picture + "L2.png"));
        EXPECT_TRUE(saved.width == picture.width && saved.height == picture.height &&
                    saved.pixels == picture.pixels);
        // The second-language picture is compared by width and pixels.
        EXPECT_TRUE(savedL2.width == pictureL2.width && savedL2.pixels == pictureL2.pixels);
        EXPECT_GT(picture.width, 0);
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
        // The dialog is destroyed and pending events are handled before the next diagram opens in
        // the same manager.
        dialog.reset();
        realevents::handlePending();
    }
}

} // namespace
