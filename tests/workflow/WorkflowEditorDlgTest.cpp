// The diagram editor window on the small process, driven as a person
// drives it under a window manager: toolbar buttons clicked, a box placed
// by a click on the canvas, the window closed by its close box and the
// question answered with its buttons; the files on disk checked after.

#include "WorkflowEditorDlg.h"

#include "CDiagramSizeMgt.h"
#include "CFlowchartEntityBox.h"
#include "CWebImageDC.h"
#include "DiagramCanvas.h"
#include "DiagramDC.h"
#include "DiagramPicture.h"
#include "DialogLook.h"
#include "EditorWindowProbe.h"
#include "PngFile.h"
#include "RealEvents.h"
#include "RecordingUserInterface.h"
#include "StringTable.h"
#include "TempDir.h"
#include "WorkflowEditorCommands.h"
#include "WorkflowProject.h"
#include "WxUserInterface.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/toolbar.h>

#include <gtk/gtk.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace realevents;

namespace {

using C = WorkflowEditorCommands;

// The workflow item's folder inside the project copy, with its trailing separator so that file
// names join straight onto it in delivery(), deliveryHas() and the saved-files loop.
constexpr const char* kDeliveryFolder = "site/Process/Delivery/";

// Each test gets its own WorkflowProject and TempDir; the editor under test writes into that
// project's copy, so every test starts from the fixture's files.
class WorkflowEditorDlgTest : public ::testing::Test {
protected:
    void SetUp() override { ui::install(&m_ui); }
    void TearDown() override {
        // The interface is uninstalled before the events still queued are handled, so none of them
        // reaches m_ui after the test body has finished with it.
        ui::install(nullptr);
        handlePending();
    }

    // The three flags pick the editor's mode; left at FALSE they open the plain workflow editor,
    // as the first row of kModes shows for N2.
    std::unique_ptr<WorkflowEditorDlg> open(const char* uid, BOOL wpMap = FALSE, BOOL roles = FALSE,
                                            BOOL banner = FALSE) {
        return std::make_unique<WorkflowEditorDlg>(project.manager.get(), project.item(uid), wpMap, roles,
                                                   banner);
    }
    // Reads a file of the workflow item's folder by its bare name, such as "workflow.ar".
    std::string delivery(const char* name) const { return project.read(std::string(kDeliveryFolder) + name); }
    bool deliveryHas(const char* name) const { return project.exists(std::string(kDeliveryFolder) + name); }

    WorkflowProject project;
    TempDir temp;

private:
    // The user interface installed for the length of each test by SetUp.
    WxUserInterface m_ui;
};

// The properties a newly placed node opens over the editor, once up.
wxDialog* newNodeProperties() {
    // The top modal dialog only when it is not the editor itself, so null both while nothing is up
    // and while the editor still has the keys.
    wxDialog* top = topModalDialogUp();
    return top && !dynamic_cast<WorkflowEditorDlg*>(top) ? top : nullptr;
}

// Whether the editor window stands up, has the keys and shows its paper.
bool editorUp(WorkflowEditorDlg& dialog) {
    // Both must hold: being the top modal dialog alone does not mean its canvas has been painted
    // yet.
    return topModalDialogUp() == &dialog && painted(dialog);
}

// What the display shows of the window, its frame included, once it shows
// it painted where the window manager put it: paper where its canvas is.
wxImage shownWindow(WorkflowEditorDlg& dialog) {
    // Polled until the screen capture shows the window painted; shown keeps the last capture
    // taken, even one that failed the white test.
    wxImage shown;
    const bool up = waitUntil([&] {
        if (!painted(dialog))
            return false;
        GdkRectangle frame{};
        gdk_window_get_frame_extents(gtk_widget_get_window(dialog.GetHandle()), &frame);
        wxPoint paper;
        gdk_window_get_origin(gtk_widget_get_window(dialog.getCanvas()->GetHandle()), &paper.x, &paper.y);
        // The canvas origin moved 2 pixels inside its border and made relative to the frame's
        // corner, so it indexes the cropped picture: a frame at (100,50) with the canvas at
        // (110,90) gives (12,42).
        paper += wxPoint(2, 2) - wxPoint(frame.x, frame.y);
        const wxImage screen = screenPicture();
        // The frame clipped to the screen, so a window partly off screen is cropped to what is
        // visible rather than read past the capture's edges.
        const wxRect area = wxRect(frame.x, frame.y, frame.width, frame.height)
                                .Intersect(wxRect(0, 0, screen.GetWidth(), screen.GetHeight()));
        // Not yet placed, or the paper point outside the visible crop: keep waiting rather than
        // read a pixel that is not there.
        if (area.IsEmpty() || !area.Contains(area.GetPosition() + paper))
            return false;
        shown = screen.GetSubImage(area);
        // The paper counts as painted only when that pixel is pure white.
        return shown.GetRed(paper.x, paper.y) == 255 && shown.GetGreen(paper.x, paper.y) == 255 &&
               shown.GetBlue(paper.x, paper.y) == 255;
    });
    EXPECT_TRUE(up) << "the window was not shown painted";
    // A 1×1 image stands in when no capture ever succeeded, so callers get a valid image even
    // after the failed expectation.
    return shown.IsOk() ? shown : wxImage(1, 1);
}

// Counts the CR LF lines that begin with start: each "\r\n" followed by start, plus one when the
// text itself begins with it. "Activity:a\r\nActivity:b\r\n" gives 1 + 1 = 2. A line ended by a
// bare LF is not counted.
int countLines(const std::string& text, const std::string& start) {
    int count = 0;
    for (size_t at = 0; (at = text.find("\r\n" + start, at)) != std::string::npos; ++at)
        ++count;
    return count + (text.rfind(start, 0) == 0 ? 1 : 0);
}

// Each step names a state, a check that tells when it is reached, and what is done then; the
// script runs alongside the modal loop that DoModal enters.
TEST_F(WorkflowEditorDlgTest, AButtonPlacesABoxWhereTheCanvasIsClickedAndSaveWritesTheSitesFiles) {
    std::unique_ptr<WorkflowEditorDlg> dialog = open("N2");
    CDiagramEntity* placed = nullptr;
    int before = 0;
    bool asked = false;
    EventScript script;
    script
        .step(
            "the editor up", [&] { return editorUp(*dialog); },
            [&] {
                // Opened on the workflow: a box for each child activity, unchanged.
                before = dialog->getEditor()->getObjectCount();
                // The workflow N2 opens with four boxes and is not yet marked modified, so any
                // later change of either comes from the actions below.
                EXPECT_EQ(before, 4);
                EXPECT_FALSE(dialog->getEditor()->isModified());
                // The rectangle button puts the editor into drawing mode; the box is placed only
                // by the later click on the canvas.
                click(toolCentre(*dialog->getToolBar(), C::ID_ADD_RECTANGLE));
            })
        .step(
            "placing a rectangle", [&] { return dialog->getEditor()->getInteractMode() == MODE_DRAWING; },
            // Escape stops placing and leaves the window open.
            [&] { press(WXK_ESCAPE); })
        .step(
            "placing stopped", [&] { return dialog->getEditor()->getInteractMode() == MODE_NONE; },
            [&] {
                EXPECT_TRUE(dialog->IsShown());
                click(toolCentre(*dialog->getToolBar(), C::ID_ADD_RECTANGLE));
            })
        .step(
            "placing again", [&] { return dialog->getEditor()->getInteractMode() == MODE_DRAWING; },
            [&] { click(onCanvas(*dialog, 400, 300)); })
        .step(
            "the box placed", [&] { return dialog->getEditor()->getObjectCount() == before + 1; },
            [&] {
                // The new box is appended, so it sits at the index equal to the old count.
                placed = dialog->getEditor()->getObjectAt(before);
                EXPECT_EQ(placed->getType().str(), "flowchart_box");
                // Within 10 of the clicked point, not exactly on it.
                EXPECT_NEAR(placed->getLeft(), 400, 10);
                EXPECT_NEAR(placed->getTop(), 300, 10);
                EXPECT_TRUE(dialog->getEditor()->isModified());
                // Saving through the button, so the close that follows should find nothing left to
                // save.
                click(toolCentre(*dialog->getToolBar(), C::ID_SAVE));
            })
        .step(
            "saved", [&] { return !dialog->getEditor()->isModified() && deliveryHas("wfL2.png"); },
            [&] { askToClose(windowIdOf(*dialog)); })
        .step(
            "closed without a question",
            [&] {
                // Latched: the check is polled again and again, so a message box shown between two
                // polls would otherwise be missed.
                asked = asked || messageBoxShown();
                return !dialog->IsShown();
            },
            [] {});
    script.start();
    // The close box ends the modal loop with IDOK.
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_TRUE(script.waitForEnd()) << "stopped at: " << script.failure();
    EXPECT_FALSE(asked) << "a saved diagram asked to be saved";

    // The diagram file: the paper, the four boxes and the rectangle, CR LF.
    const std::string file = delivery("workflow.ar");
    // rfind at position 0 is a starts-with test: the file opens with the unchanged 1000 by 1000
    // paper line.
    EXPECT_EQ(file.rfind("paper:1000,1000;\r\n", 0), 0u) << file;
    EXPECT_EQ(countLines(file, "Activity:"), 4) << file;
    EXPECT_EQ(countLines(file, "flowchart_box:"), 1) << file;
    // The first LF directly follows a CR, so the first line ends in CR LF; countLines only sees
    // lines that are preceded by CR LF.
    EXPECT_EQ(file.find('\n'), file.find("\r\n") + 1);
    // The pictures of both languages and one area file with the bound boxes.
    for (const char* picture : {"wf.png", "wfL2.png"}) {
        // Each picture must decode to more than one pixel in each direction.
        const DecodedPng decoded = decodePng(delivery(picture));
        EXPECT_GT(decoded.width, 1) << picture;
        EXPECT_GT(decoded.height, 1) << picture;
    }
    const std::string areas = delivery("map.data");
    std::set<std::string> uids;
    // Collects the uid of each CR LF line, the text before its first ";"; a last line without CR
    // LF fails the assert, and duplicate uids collapse in the set.
    for (size_t at = 0; at < areas.size();) {
        const size_t end = areas.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << areas;
        const std::string line = areas.substr(at, end - at);
        uids.insert(line.substr(0, line.find(';')));
        at = end + 2;
    }
    // Only these four uids appear; the placed rectangle adds no area line.
    EXPECT_EQ(uids, (std::set<std::string>{"N3", "N4", "N5", "N10"})) << areas;
}

TEST_F(WorkflowEditorDlgTest, ClosingAChangedDiagramAsksAndNoLeavesTheFileAsItWas) {
    // A file that differs from anything the editor would write, so any write during the close
    // shows up in the final comparison.
    const std::string kept = "paper:800,600;\r\n";
    project.write(std::string(kDeliveryFolder) + "workflow.ar", kept);
    std::unique_ptr<WorkflowEditorDlg> dialog = open("N2");
    std::string question;
    EventScript script;
    script
        .step(
            "the editor up", [&] { return editorUp(*dialog); },
            [&] { click(toolCentre(*dialog->getToolBar(), C::ID_ADD_ELLIPSE)); })
        .step(
            "placing an ellipse", [&] { return dialog->getEditor()->getInteractMode() == MODE_DRAWING; },
            [&] { click(onCanvas(*dialog, 300, 200)); })
        .step(
            "changed", [&] { return dialog->getEditor()->isModified(); },
            [&] { askToClose(windowIdOf(*dialog)); })
        .step(
            "the question", [&] { return messageBoxIsActive() && messageBoxButton(wxID_CANCEL).x >= 0; },
            [&] { click(messageBoxButton(wxID_CANCEL)); })
        .step(
            "Cancel kept the window open", [&] { return !messageBoxShown() && dialog->IsShown(); },
            [&] {
                // Cancel must leave the edit in place, so a second close asks again.
                EXPECT_TRUE(dialog->getEditor()->isModified());
                askToClose(windowIdOf(*dialog));
            })
        .step(
            "the question again", [&] { return messageBoxIsActive() && messageBoxButton(wxID_NO).x >= 0; },
            [&] { click(messageBoxButton(wxID_NO)); })
        .step(
            "No closed the window", [&] { return !dialog->IsShown(); }, [] {});
    script.start();
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_TRUE(script.waitForEnd()) << "stopped at: " << script.failure();
    // No left the diagram file byte for byte as written before opening, and no picture or area
    // file was made.
    EXPECT_EQ(delivery("workflow.ar"), kept);
    EXPECT_FALSE(deliveryHas("wf.png"));
    EXPECT_FALSE(deliveryHas("map.data"));
}

TEST_F(WorkflowEditorDlgTest, YesSavesAndASaveThatFailsKeepsTheWindowOpenWithTheEdits) {
    std::unique_ptr<WorkflowEditorDlg> dialog = open("N2");
    // The path of the diagram file, blocked below by a folder of the same name.
    const std::string blocked = project.path(std::string(kDeliveryFolder) + "workflow.ar");
    int count = 0;
    EventScript script;
    script
        .step(
            "the editor up", [&] { return editorUp(*dialog); },
            [&] { click(toolCentre(*dialog->getToolBar(), C::ID_ADD_ACTIVITY)); })
        .step(
            "placing an activity", [&] { return dialog->getEditor()->getInteractMode() == MODE_DRAWING; },
            [&] { click(onCanvas(*dialog, 500, 120)); })
        .step(
            "the new activity's properties", [&] { return newNodeProperties() != nullptr; },
            [&] { click(centreOf(*newNodeProperties()->FindWindow(wxID_OK))); })
        .step(
            "changed", [&] { return topModalDialog() == dialog.get() && dialog->getEditor()->isModified(); },
            [&] {
                // The count with the new activity, so a failed save can be shown to keep it.
                count = dialog->getEditor()->getObjectCount();
                // A folder where the file goes: the file cannot be written.
                std::filesystem::create_directory(blocked);
                askToClose(windowIdOf(*dialog));
            })
        .step(
            "the question", [&] { return messageBoxIsActive() && messageBoxButton(wxID_YES).x >= 0; },
            [&] { click(messageBoxButton(wxID_YES)); })
        .step(
            "the failure told", [&] { return messageBoxShown() && messageBoxButton(wxID_YES).x < 0; },
            [&] { answerMessageBox(); })
        .step(
            "the window still open with the edits", [&] { return !messageBoxShown() && dialog->IsShown(); },
            [&] {
                EXPECT_TRUE(dialog->getEditor()->isModified());
                EXPECT_EQ(dialog->getEditor()->getObjectCount(), count);
                // With the folder gone the second Yes can write the file.
                std::filesystem::remove(blocked);
                askToClose(windowIdOf(*dialog));
            })
        .step(
            "the question again", [&] { return messageBoxIsActive() && messageBoxButton(wxID_YES).x >= 0; },
            [&] { click(messageBoxButton(wxID_YES)); })
        .step(
            "Yes saved and closed", [&] { return !dialog->IsShown(); }, [] {});
    script.start();
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_TRUE(script.waitForEnd()) << "stopped at: " << script.failure();
    const std::string file = delivery("workflow.ar");
    // Five activities: the four the workflow opened with and the one placed here.
    EXPECT_EQ(countLines(file, "Activity:"), 5) << file;
    // The placed activity's line carries the name "Activity name".
    EXPECT_NE(file.find(",Activity name,"), std::string::npos) << file;
    EXPECT_TRUE(deliveryHas("wf.png"));
    EXPECT_TRUE(deliveryHas("map.data"));
}

// The bitmap on the clipboard; none when it holds none.
wxBitmap clipboardBitmap() {
    // Holds the clipboard's bitmap when there is one; it is read only after the clipboard opens.
    wxBitmapDataObject data;
    if (!wxTheClipboard->Open())
        return wxBitmap();
    const bool got = wxTheClipboard->IsSupported(wxDF_BITMAP) && wxTheClipboard->GetData(data);
    // Closed whether or not the data was read, so the clipboard is never left open.
    wxTheClipboard->Close();
    return got ? data.GetBitmap() : wxBitmap();
}

// What the display shows of the canvas equals the editor's offscreen rendering.
int pixelsDifferingFromOffscreen(WorkflowEditorDlg& dialog) {
    auto differing = [&] {
        // Pending paints are flushed first, so the capture shows the editor's present state.
        dialog.getCanvas()->Update();
        handlePending();
        const CSize client = dialog.getCanvas()->getClientSize();
        // Filled black, so a pixel the editor leaves unpainted differs from the white paper on
        // screen.
        DiagramPicture offscreen(client.cx, client.cy, RGB(0, 0, 0));
        {
            // The drawing context lives in its own block and is gone before any pixel is read.
            DiagramDC dc(offscreen);
            dialog.getEditor()->paint(dc);
        }
        const wxImage shown = windowPicture(*dialog.getCanvas());
        int count = 0;
        // Only the area both pictures cover is compared.
        for (int y = 0; y < std::min(client.cy, shown.GetHeight()); ++y)
            for (int x = 0; x < std::min(client.cx, shown.GetWidth()); ++x) {
                const COLORREF pixel = offscreen.pixel(x, y);
                // A COLORREF holds red in its low byte, then green, then blue: RGB(0x12,0x34,0x56)
                // is 0x563412.
                count += shown.GetRed(x, y) != (pixel & 0xFF) ||
                         shown.GetGreen(x, y) != ((pixel >> 8) & 0xFF) ||
                         shown.GetBlue(x, y) != ((pixel >> 16) & 0xFF);
            }
        return count;
    };
    int count = -1;
    waitUntil([&] { return (count = differing()) == 0; }, std::chrono::seconds(3));
    return count;
}

TEST_F(WorkflowEditorDlgTest, TheSwitchesFlipLanguageGridAndDoubleClickModeAndTheSizeDialogSetsThePaper) {
    std::unique_ptr<WorkflowEditorDlg> dialog = open("N2");
    wxImage firstLanguage;
    int differing = -1;
    bool repaintedInSecond = false;
    EventScript script;
    script
        .step(
            "the editor up", [&] { return editorUp(*dialog); },
            [&] {
                firstLanguage = windowPicture(*dialog->getCanvas());
                click(toolCentre(*dialog->getToolBar(), C::ID_LANGUAGE));
            })
        .step(
            "the second language", [&] { return dialog->getEditor()->getLanguage() == 1; },
            [&] {
                differing = pixelsDifferingFromOffscreen(*dialog);
                const wxImage second = windowPicture(*dialog->getCanvas());
                // The raw RGB bytes, 3 to a pixel, are compared over the smaller picture's pixel
                // count; any difference means the canvas changed after the language switch.
                repaintedInSecond =
                    second.IsOk() && firstLanguage.IsOk() &&
                    memcmp(second.GetData(), firstLanguage.GetData(),
                           size_t(std::min(second.GetWidth() * second.GetHeight(),
                                           firstLanguage.GetWidth() * firstLanguage.GetHeight())) *
                               3) != 0;
                // The language button is a check button and stays pressed in the second language.
                EXPECT_TRUE(dialog->getToolBar()->GetToolState(C::ID_LANGUAGE));
                click(toolCentre(*dialog->getToolBar(), C::ID_GRID));
            })
        .step(
            "the grid shown", [&] { return dialog->getEditor()->isGridVisible(); },
            [&] { click(toolCentre(*dialog->getToolBar(), C::ID_DOUBLE_CLICK_MODE)); })
        .step(
            "item attributes on a double click",
            [&] { return dialog->getEditor()->getDoubleClickMode() == 0; },
            [&] { click(toolCentre(*dialog->getToolBar(), C::ID_DIAGRAM_SIZE)); })
        .step(
            "the size dialog", [&] { return dynamic_cast<CDiagramSizeMgt*>(topModalDialogUp()) != nullptr; },
            [&] {
                auto* size = dynamic_cast<CDiagramSizeMgt*>(topModalDialogUp());
                // The dialog shows the paper width the diagram file was opened with.
                EXPECT_EQ(size->getText(CDiagramSizeMgt::IDC_EDIT_WIDTH).str(), "1000");
                size->setText(CDiagramSizeMgt::IDC_EDIT_WIDTH, "1500");
                size->setText(CDiagramSizeMgt::IDC_EDIT_HEIGHT, "700");
                click(centreOf(*size->FindWindow(wxID_OK)));
            })
        .step(
            "the paper resized", [&] { return dialog->getEditor()->getVirtualSize() == CSize(1500, 700); },
            [&] { click(toolCentre(*dialog->getToolBar(), C::ID_COPY_PICTURE)); })
        .step(
            "the picture on the clipboard", [&] { return clipboardBitmap().IsOk(); },
            [&] {
                // The site's picture of the diagram with its margin.
                CWebImageDC expected;
                // The picture the editor would put on the clipboard, rendered here; only the sizes
                // are compared with the copied bitmap.
                ASSERT_TRUE(C::renderClipboardPicture(*dialog->getEditor(), expected));
                const wxBitmap copied = clipboardBitmap();
                EXPECT_EQ(copied.GetWidth(), expected.getSize().cx);
                EXPECT_EQ(copied.GetHeight(), expected.getSize().cy);
                EXPECT_TRUE(dialog->getEditor()->isModified());
                // The paper size change marked the diagram modified; the flag is cleared so that
                // the close does not ask.
                dialog->getEditor()->setModified(FALSE);
                askToClose(windowIdOf(*dialog));
            })
        .step(
            "closed", [&] { return !dialog->IsShown(); }, [] {});
    script.start();
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_TRUE(script.waitForEnd()) << "stopped at: " << script.failure();
    // Both are checked after the loop, as they were measured inside a step.
    EXPECT_EQ(differing, 0) << "the canvas does not show the second language's rendering";
    EXPECT_TRUE(repaintedInSecond) << "the canvas was not repainted in the second language";
}

// A diagram wider than any picture can be is not copied, and the user is
// told so, where the button did nothing that could be seen.
TEST_F(WorkflowEditorDlgTest, ACopyToTheClipboardThatCannotBeDrawnIsTold) {
    std::unique_ptr<WorkflowEditorDlg> dialog = open("N2");
    // No modal loop here: the dialog is initialised directly and the command dispatched as the
    // button would.
    ASSERT_TRUE(dialog->OnInitDialog());
    auto far = std::make_unique<CFlowchartEntityBox>();
    // A box far to the right, 40000 across, so the diagram is wider than a picture can be made.
    far->setRect(40000, 100, 40090, 136);
    dialog->getContainer()->add(std::move(far));
    RecordingUserInterface recorded;
    dialog->dispatchToolbarCommand(C::ID_COPY_PICTURE);
    // Exactly one message is expected, and it tells that the copy failed.
    const std::vector<std::string> told = recorded.takeMessageTexts();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("could not be copied to the clipboard"), std::string::npos) << told[0];
}

// One editor mode: the item it is opened on, its three flags and the toolbar id it must choose.
struct ModeCase {
    const char* name;
    const char* uid;
    BOOL wpMap, roles, banner;
    int toolbar;
};
// The banner mode uses the workflow toolbar, although it is opened on N1.
const ModeCase kModes[] = {
    {"workflow", "N2", FALSE, FALSE, FALSE, C::kWorkflowToolbar},
    {"work-product-map", "N1", TRUE, FALSE, FALSE, C::kWorkProductMapToolbar},
    {"role-map", "N12", FALSE, TRUE, FALSE, C::kRoleMapToolbar},
    {"banner", "N1", FALSE, FALSE, TRUE, C::kWorkflowToolbar},
};

// Each mode's toolbar, its buttons' tooltips and states; the window at a
// normal size and at its least size, where every button is still shown.
TEST_F(WorkflowEditorDlgTest, EachModeShowsItsToolbarWholeAtEverySize) {
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<WorkflowEditorDlg> dialog = open(c.uid, c.wpMap, c.roles, c.banner);
        ASSERT_TRUE(dialog->OnInitDialog());
        EXPECT_EQ(dialog->GetTitle(), "Diagram editor");
        wxToolBar& toolbar = *dialog->getToolBar();
        EXPECT_EQ(dialog->getToolbarId(), c.toolbar);
        const std::span<const UINT> layout = C::toolbarLayout(c.toolbar);
        // The toolbar has exactly the layout's entries, separators included, in the same order.
        ASSERT_EQ(toolbar.GetToolsCount(), layout.size());
        for (size_t i = 0; i < layout.size(); ++i) {
            const wxToolBarToolBase* tool = toolbar.GetToolByPos(int(i));
            if (layout[i] == C::kSeparator) {
                EXPECT_TRUE(tool->IsSeparator()) << i;
                continue;
            }
            EXPECT_EQ(tool->GetId(), int(layout[i]));
            EXPECT_EQ(tool->GetShortHelp(), wxString(C::tooltipText(layout[i]).str())) << layout[i];
            // A tool can be toggled exactly when the layout lists it as a check button.
            EXPECT_EQ(tool->CanBeToggled(), C::isCheckButton(layout[i])) << layout[i];
            EXPECT_TRUE(tool->IsEnabled()) << layout[i];
        }
        dialog->Show();
        ASSERT_TRUE(
            waitUntil([&] { return dialog->IsShownOnScreen() && dialog->getCanvas()->IsShownOnScreen(); }));
        handlePending();
        savePicture(shownWindow(*dialog), std::string("diagram-editor-") + c.name, temp.path());
        // Shrunk to its least size, where the toolbar must still fit whole.
        dialog->SetSize(dialog->GetMinSize());
        // The first window of a run learns its frame's size only once
        // framed: its least size is set again then, and the window grows.
        ASSERT_TRUE(waitUntil([&] {
            return dialog->GetSize() == dialog->GetMinSize() &&
                   dialog->GetClientSize().x >= toolbar.GetBestSize().x &&
                   dialog->getCanvas()->GetSize().y >= dialog->getCanvas()->GetMinSize().y;
        }));
        dialog->Refresh();
        handlePending();

        // The last button lies whole inside the toolbar, the toolbar inside the window.
        const wxToolBarToolBase* last = toolbar.GetToolByPos(int(layout.size()) - 1);
        wxPoint lastOnScreen;
        // toolCentre gives (-1,-1) while the tool is not shown on screen, so this waits up to 3
        // seconds for it to appear.
        waitUntil([&] { return (lastOnScreen = toolCentre(toolbar, last->GetId())) != wxPoint(-1, -1); },
                  std::chrono::seconds(3));
        ASSERT_NE(lastOnScreen, wxPoint(-1, -1)) << "the last button is not shown";
        const wxPoint lastCentre = toolbar.ScreenToClient(lastOnScreen);
        EXPECT_GT(lastCentre.x, 0);
        // The last button's centre lies more than 8 pixels inside the toolbar's right edge.
        EXPECT_LT(lastCentre.x + 8, toolbar.GetClientSize().x);
        EXPECT_LE(toolbar.GetSize().x, dialog->GetClientSize().x);
        // At its least size the canvas still keeps more than 100 pixels of height.
        EXPECT_GT(dialog->getCanvas()->GetSize().y, 100);
        savePicture(shownWindow(*dialog), std::string("diagram-editor-") + c.name + "-least", temp.path());
        // Hidden so that the next mode's window is the one shown and captured.
        dialog->Hide();
    }
}

// One mode's flags with the files its save must write and those it must not.
struct SavedFilesCase {
    const char* name;
    BOOL wpMap, roles, banner;
    std::vector<std::string> written;
    std::vector<std::string> absent;
};
// Every mode writes its own pictures; the banner writes banner.ar and banner.data in place of
// workflow.ar and map.data, which the other three share.
const SavedFilesCase kSavedFiles[] = {
    {"workflow", FALSE, FALSE, FALSE, {"workflow.ar", "wf.png", "wfL2.png", "map.data"}, {"banner.ar"}},
    {"work-product map",
     TRUE,
     FALSE,
     FALSE,
     {"workflow.ar", "wpMap.png", "wpMapL2.png", "map.data"},
     {"wf.png"}},
    {"role map", FALSE, TRUE, FALSE, {"workflow.ar", "roles.png", "rolesL2.png", "map.data"}, {"wf.png"}},
    {"banner",
     FALSE,
     FALSE,
     TRUE,
     {"banner.ar", "banner.png", "bannerL2.png", "banner.data"},
     {"workflow.ar", "map.data", "wf.png"}},
};

// The save button of each mode writes that mode's diagram file, its two
// languages' pictures and its area file into the item's folder.
TEST_F(WorkflowEditorDlgTest, EachModeSavesItsOwnFiles) {
    for (const SavedFilesCase& c : kSavedFiles) {
        SCOPED_TRACE(c.name);
        // A fresh project for each case, so files written by an earlier case cannot satisfy a
        // later one's checks.
        WorkflowProject fresh;
        auto dialog = std::make_unique<WorkflowEditorDlg>(fresh.manager.get(), fresh.item("N2"), c.wpMap,
                                                          c.roles, c.banner);
        ASSERT_TRUE(dialog->OnInitDialog());
        // Saved straight through the command, with no window shown.
        dialog->dispatchToolbarCommand(C::ID_SAVE);
        EXPECT_FALSE(dialog->getEditor()->isModified());
        for (const std::string& name : c.written)
            EXPECT_TRUE(fresh.exists(kDeliveryFolder + name)) << name;
        for (const std::string& name : c.absent)
            EXPECT_FALSE(fresh.exists(kDeliveryFolder + name)) << name;
    }
}

} // namespace
