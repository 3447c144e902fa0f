/*
 * Drives the main dialog, CMenuCreatorDlg, through GoogleTest fixtures that work on a copy of the
 * demo project in a temporary folder, with the program folder pointed at the copy's bin folder so
 * that the administrator settings file there is the test's own. MainWindowTest starts each case
 * with no remembered last project and no tip of the day, and its RecordingUserInterface member
 * holds the messages, progress positions and wait-cursor counts that the tests read after each
 * command. GenerationFeedbackTest adds a shown dialog whose progress bar is moved by a
 * WatchedUserInterface, whose per-step callback lets a test inspect or act on the window in the
 * middle of a long command. The free tests check picture file candidates, browser command parsing,
 * message boxes posted from another thread and command-line project paths.
 */
#include "AppProfile.h"
#include "CBitmapButtonAutoFocus.h"
#include "CCustomStatic.h"
#include "ExtendedPictureHolder.h"
#include "FileSystem.h"
#include "ImageIndex.h"
#include "ItemIcons.h"
#include "ItemListePlus.h"
#include "MenuCreatorDlg.h"
#include "PrivateProfile.h"
#include "ProcessManager.h"
#include "RecordingUserInterface.h"
#include "StringTable.h"
#include "TempDir.h"
#include "TolvaneApp.h"
#include "WxText.h"
#include "WxUserInterface.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

namespace {

// The buttons that need an open project, and those that never do.
const int kProjectButtons[] = {1010, 1011, 1012, 1219, 1004, 1006, 1016, 1017, 1400, 1401, 1070,
                               1067, 1069, 1068, 1018, 1019, 1209, 1391, 1073, 1392, 1152};
// Both arrays are checked with and without a project, by expectNoProject and by
// StartsWithTheProjectOfTheCommandLine.
const int kAlwaysEnabled[] = {1, 16, 1215, 1216, 1217, 1151, 1161, 1208, 1205, 1206, 1207};

// The demo project in a temporary folder; the program folder is a folder of
// the test's own, so that "administrator.ini" is what the test puts there.
class MainWindowTest : public testing::Test {
protected:
    // The copy comes first so that the bin folder set as the program folder lies inside it, and
    // CreateDirectoryA makes that folder when the demo has none.
    void SetUp() override {
        ASSERT_TRUE(platform::copyTree(TOLVANE_DEMO_DIR, (m_dir / "Demo").c_str()));
        setApplicationFolderForTests((m_dir / "Demo/bin").c_str());
        CreateDirectoryA((m_dir / "Demo/bin").c_str(), nullptr);
        // A null value clears the remembered last project, so tests that start with an empty path
        // expect GetProfileString to give "".
        AppProfile::WriteProfileString("File", "Last", nullptr);
        // The tip of the day, switched off, never comes between the commands.
        AppProfile::WriteProfileInt("Parameters", "TipsActivated", 0);
    }
    // Resets the program folder so that later tests do not keep pointing into this test's
    // temporary folder.
    void TearDown() override { setApplicationFolderForTests(""); }
    // The demo's .tvx settings file inside the copy, which each dialog takes as its command-line
    // project.
    std::string project() const { return m_dir / "Demo/Demo.tvx"; }
    // Looks the control up by its numeric id among the dialog's children.
    static bool enabled(CMenuCreatorDlg& dialog, int id) { return dialog.FindWindow(id)->IsEnabled(); }
    // The window as it is without a project: only its own commands work.
    static void expectNoProject(CMenuCreatorDlg& dialog) {
        EXPECT_EQ(dialog.getProject(), nullptr);
        // The title has no project suffix here; once a project is open it ends with " - Demo
        // process".
        EXPECT_EQ(fromWx(dialog.GetTitle()), "Maravex Tolvane - v2.4.5");
        for (int id : kProjectButtons)
            EXPECT_FALSE(enabled(dialog, id)) << id;
        for (int id : kAlwaysEnabled)
            EXPECT_TRUE(enabled(dialog, id)) << id;
    }
    // Counts every node of the tree, root included, giving 0 for an empty tree.
    static int countNodes(wxTreeCtrl* tree) {
        return tree->IsEmpty() ? 0 : static_cast<int>(tree->GetCount());
    }

    // Temporary folder holding the demo copy; it builds paths with operator/ and also reads,
    // writes and lists the files below it.
    TempDir m_dir;
    // Records messages, progress positions and wait-cursor counts instead of showing them; the
    // tests read these fields after each command.
    RecordingUserInterface m_ui;
};

// Starting with a path opens it without any message, records it as the last project, titles the
// window after it and enables every project command.
TEST_F(MainWindowTest, StartsWithTheProjectOfTheCommandLine) {
    CMenuCreatorDlg dialog(project().c_str(), nullptr);
    // OnInitDialog is called directly, so the window is built and filled without being shown or
    // running an event loop.
    dialog.OnInitDialog();
    EXPECT_TRUE(m_ui.messages.empty());
    EXPECT_EQ(AppProfile::GetProfileString("File", "Last"), project());
    EXPECT_EQ(fromWx(dialog.GetTitle()), "Maravex Tolvane - v2.4.5  - Demo process");
    ASSERT_NE(dialog.getProject(), nullptr);
    for (int id : kProjectButtons)
        EXPECT_TRUE(enabled(dialog, id)) << id;
    for (int id : kAlwaysEnabled)
        EXPECT_TRUE(enabled(dialog, id)) << id;
    // "Edit Diagram" waits for an item with a diagram.
    EXPECT_FALSE(enabled(dialog, 1008));
    // The tool tips are compared with the entries loadString returns, not with literal text.
    EXPECT_EQ(fromWx(dialog.FindWindow(1008)->GetToolTipText()), loadString(33114).str());
    EXPECT_EQ(fromWx(dialog.FindWindow(1391)->GetToolTipText()), loadString(33178).str());
    // The tree holds one node per project item, so a node count equal to getItemCount means no
    // item was dropped or added twice.
    EXPECT_EQ(countNodes(dialog.getTree()), dialog.getProject()->getItemCount());
    // Each node carries its item, and each item knows its node.
    Item* test = dialog.getProject()->findItemByName("Test");
    // getTreeHandle gives the handle stored on the item; wrapping it in wxTreeItemId lets IsOk
    // tell whether a node was attached.
    const wxTreeItemId node(test->getTreeHandle());
    ASSERT_TRUE(node.IsOk());
    EXPECT_EQ(static_cast<ItemNodeData*>(dialog.getTree()->GetItemData(node))->getItem(), test);
    EXPECT_EQ(fromWx(dialog.getTree()->GetItemText(node)), "Test");

    // The deferred link refresh runs on the timer, once the window is up.
    EXPECT_TRUE(dialog.getTimer(CMenuCreatorDlg::kLinkRefreshTimer).IsRunning());
    // Opening the project leaves the link refresh pending instead of running it inside
    // OnInitDialog.
    EXPECT_TRUE(dialog.getProject()->isLinkRefreshPending());
    // The timer event is delivered directly, as no event loop runs here; it clears the pending
    // flag and stops the timer, so the refresh runs once.
    dialog.OnTimer(CMenuCreatorDlg::kLinkRefreshTimer);
    EXPECT_FALSE(dialog.getProject()->isLinkRefreshPending());
    EXPECT_FALSE(dialog.getTimer(CMenuCreatorDlg::kLinkRefreshTimer).IsRunning());
}

TEST_F(MainWindowTest, StartsWithTheProjectAroundTheProgramFolder) {
    // The administrator settings file is the project's settings file; the
    // project folder is the program folder's parent.
    const CString administrator = CMenuCreatorDlg::getAdministratorSettingsPath();
    // With bFailIfExists set to TRUE the copy fails if an administrator settings file is already
    // in the program folder, so the test knows it starts from its own file.
    ASSERT_TRUE(CopyFileA(project().c_str(), administrator, TRUE));
    {
        // An empty path makes the dialog fall back on the administrator settings file; the first
        // dialog is destroyed at the closing brace, before that file is changed.
        CMenuCreatorDlg dialog("", nullptr);
        dialog.OnInitDialog();
        ASSERT_NE(dialog.getProject(), nullptr);
        // Demo/bin is the program folder, so its parent Demo/, ending in a slash, becomes the
        // project directory.
        EXPECT_EQ(dialog.getProject()->getProjectDirectory(), m_dir.path() + "Demo/");
        EXPECT_TRUE(enabled(dialog, 1400));
        EXPECT_GT(countNodes(dialog.getTree()), 20);
        // A project found this way is not stored as the last project.
        EXPECT_EQ(AppProfile::GetProfileString("File", "Last"), "");
    }
    // The key must say exactly "yes".
    WritePrivateProfileStringA("APPLICATION_KIND", "Tolvane", "Yes", administrator);
    // With "Yes" in place of "yes" the same file is no longer taken as a project, so the window
    // opens empty and 1400, "Generate the web site", stays disabled.
    CMenuCreatorDlg dialog("", nullptr);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.getProject(), nullptr);
    EXPECT_FALSE(enabled(dialog, 1400));
}

// Without a path and without an administrator settings file nothing is opened and no link refresh
// is scheduled.
TEST_F(MainWindowTest, StartsWithoutAProject) {
    CMenuCreatorDlg dialog("", nullptr);
    dialog.OnInitDialog();
    expectNoProject(dialog);
    EXPECT_EQ(countNodes(dialog.getTree()), 0);
    EXPECT_EQ(AppProfile::GetProfileString("File", "Last"), "");
    EXPECT_FALSE(dialog.getTimer(CMenuCreatorDlg::kLinkRefreshTimer).IsRunning());
    // Ending without a project writes no site file.
    dialog.OnOK();
    // m_ui records every message, so an empty list shows that OnOK raised nothing about the
    // missing project.
    EXPECT_TRUE(m_ui.messages.empty());
}

// Each bad path gives exactly one message naming the path in quotes and the reason, leaves the
// window as it is without a project, and creates no file.
TEST_F(MainWindowTest, APathThatNamesNoProjectIsSaidOnceAndTheWindowGoesOnWithout) {
    // The demo's folder without its settings file, a settings file without
    // its tree file, an empty folder, a name that does not exist, a pipe.
    const std::string noSettings = m_dir / "NoSettings";
    ASSERT_TRUE(platform::copyTree(TOLVANE_DEMO_DIR, noSettings.c_str()));
    DeleteFileA((noSettings + "/Demo.tvx").c_str());
    const std::string noTree = m_dir / "NoTree";
    ASSERT_TRUE(platform::copyTree(TOLVANE_DEMO_DIR, noTree.c_str()));
    DeleteFileA((noTree + "/tolvane/MenuTreeV2.dat").c_str());
    std::filesystem::create_directories(m_dir / "Empty");
    // mkfifo makes a named pipe, a path that exists yet is neither a regular file nor a folder;
    // 0600 gives only the owner read and write.
    ASSERT_EQ(mkfifo((m_dir / "pipe.tvx").c_str(), 0600), 0);
    // noSettings is a folder because its .tvx was deleted, while noTree + "/Demo.tvx" is a
    // settings file whose MenuTreeV2.dat is gone; each case pairs a path with text its message
    // must contain.
    const struct {
        std::string path;
        std::string says;
    } cases[] = {
        {m_dir / "Missing/Demo.tvx", "this file does not exist"},
        {m_dir / "Empty", "this is a folder"},
        {noSettings, "this is a folder"},
        {noTree + "/Demo.tvx", "its menu tree file \"" + noTree + "/tolvane/MenuTreeV2.dat\" is missing"},
        {m_dir / "pipe.tvx", "its settings file cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Cleared for each case, so a count of one refers to this path only.
        m_ui.messages.clear();
        // The tips file beside the program is rewritten at every start.
        m_dir.write("Demo/bin/Tips.tip", "");
        // The snapshot follows that write, so the dialog's own rewrite of the tips file at start
        // does not count as a change.
        const auto before = m_dir.entries();
        CMenuCreatorDlg dialog(c.path.c_str(), nullptr);
        dialog.OnInitDialog();
        // ASSERT rather than EXPECT, because the message at index 0 is read next.
        ASSERT_EQ(m_ui.messages.size(), 1u);
        const std::string text = m_ui.messages[0].text.str();
        EXPECT_NE(text.find("\"" + c.path + "\""), std::string::npos) << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        expectNoProject(dialog);
        EXPECT_FALSE(dialog.getTimer(CMenuCreatorDlg::kLinkRefreshTimer).IsRunning());
        dialog.OnOK();
        // OnOK adds no message, so ending stays silent even after a failed open.
        EXPECT_EQ(m_ui.messages.size(), 1u);
        // Nothing was made beside the path, and it is not the last project.
        EXPECT_EQ(m_dir.entries(), before);
        EXPECT_EQ(AppProfile::GetProfileString("File", "Last"), "");
    }
}

// Closing the window writes index.htm and the applet tree view; a later OnOK on the same dialog
// must not write them again.
TEST_F(MainWindowTest, ClosingRewritesTheSiteFramesOnce) {
    CMenuCreatorDlg dialog(project().c_str(), nullptr);
    dialog.OnInitDialog();
    const std::string index = m_dir / "Demo/index.htm";
    // index.htm is removed first, so finding it after OnClose proves the close wrote it.
    DeleteFileA(index.c_str());
    dialog.OnClose();
    EXPECT_TRUE(platform::fileExists(index.c_str()));
    EXPECT_TRUE(m_dir.exists("Demo/applet/treeView.htm"));
    // Exit after the close box does not write them a second time.
    DeleteFileA(index.c_str());
    dialog.OnOK();
    EXPECT_FALSE(platform::fileExists(index.c_str()));
}

// Generation and tree update each run under the wait cursor without any message.
TEST_F(MainWindowTest, SiteGenerationAndTreeUpdate) {
    CMenuCreatorDlg dialog(project().c_str(), nullptr);
    dialog.OnInitDialog();
    dialog.OnSiteGeneration();
    EXPECT_TRUE(m_ui.messages.empty());
    EXPECT_TRUE(m_dir.exists("Demo/site/Development_workflow/headerL2.htm"));
    EXPECT_TRUE(m_dir.exists("Demo/indexL2.htm"));
    // The last progress position is 0, so the bar is reset when the run ends.
    EXPECT_EQ(m_ui.progressPositions.back(), 0);
    // A depth of 0 means every begin of the wait cursor was matched by an end.
    EXPECT_EQ(m_ui.waitCursorDepth, 0);
    DeleteFileA((m_dir / "Demo/applet/treeView.htm").c_str());
    dialog.OnUpdateTree();
    EXPECT_TRUE(m_dir.exists("Demo/applet/treeView.htm"));
    // Two uses of the wait cursor in all: one for the generation, one for the tree update.
    EXPECT_EQ(m_ui.waitCursorCount, 2);
}

// The program's own user interface, with a look at each progress step and
// a count of the commands run under the wait cursor.
class WatchedUserInterface : public WxUserInterface {
public:
    // Installs itself as the current user interface for its lifetime; the destructor installs
    // nullptr rather than restoring an earlier one.
    WatchedUserInterface() { ui::install(this); }
    ~WatchedUserInterface() override { ui::install(nullptr); }
    // Each command shown under the wait cursor counts once, which the tests use to tell how many
    // generations ran.
    void beginWaitCursor() override {
        ++commands;
        WxUserInterface::beginWaitCursor();
    }
    // The base moves the bar first, so onStep sees the gauge at its new value.
    void setProgressPos(int position) override {
        WxUserInterface::setProgressPos(position);
        if (onStep)
            onStep();
    }
    int commands = 0;
    // Called after each progress step; when empty, steps only move the bar.
    std::function<void()> onStep;
};

// Handles whatever the display has sent, as the window's own loop would.
void handlePendingEvents() {
    // A temporary loop is made active so that YieldFor can dispatch events although no application
    // main loop runs.
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    // Twenty passes let events queued while others are handled, such as paints after a resize, be
    // handled too; this is a fixed bound, not a wait for an empty queue.
    for (int i = 0; i < 20; ++i)
        loop.YieldFor(wxEVT_CATEGORY_ALL);
}

// A shown window with the demo open, its bar driven by the program's own
// user interface.
class GenerationFeedbackTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        m_dialog = std::make_unique<CMenuCreatorDlg>(project().c_str(), nullptr);
        m_dialog->OnInitDialog();
        // The link refresh timer is fired before the window is shown, so its progress run is over
        // before any test begins.
        m_dialog->OnTimer(CMenuCreatorDlg::kLinkRefreshTimer);
        m_dialog->Show();
        // Events are handled so the window is laid out and painted before the bar is attached.
        handlePendingEvents();
        // The dialog's real gauge is handed to m_watched, so each setProgressPos moves the bar on
        // screen; commands is then reset to count only the test's own commands.
        m_watched.setProgressBar(gauge());
        m_watched.commands = 0;
    }
    void TearDown() override {
        // The bar is detached before the dialog is destroyed, so m_watched keeps no pointer to a
        // deleted gauge.
        m_watched.setProgressBar(nullptr);
        m_dialog.reset();
        MainWindowTest::TearDown();
    }
    wxGauge* gauge() const {
        return static_cast<wxGauge*>(m_dialog->FindWindow(CMenuCreatorDlg::IDC_PROGRESS));
    }
    // A small window on the main one that counts its paints.
    wxWindow* addPaintCounter(int& paints) {
        // The dialog is the parent, so wxWidgets destroys the canvas along with it.
        auto* canvas = new wxWindow(m_dialog.get(), wxID_ANY, wxPoint(0, 0), wxSize(20, 20));
        // A wxPaintDC must be made in a paint handler even when nothing is drawn; paints is
        // captured by reference, so the counter must outlive the canvas's events.
        canvas->Bind(wxEVT_PAINT, [&paints, canvas](wxPaintEvent&) {
            wxPaintDC dc(canvas);
            ++paints;
        });
        // Paints caused by creating the canvas are handled here, so later counts start after them.
        handlePendingEvents();
        return canvas;
    }
    // Clicks "Site generation" as a user does, through the display.
    void clickSiteGeneration() {
        wxWindow* button = m_dialog->FindWindow(CMenuCreatorDlg::IDC_SITE_GENERATION);
        wxUIActionSimulator user;
        // The pointer is moved to the button's centre in screen coordinates, because
        // wxUIActionSimulator drives the real pointer, not a window.
        user.MouseMove(button->GetScreenRect().GetPosition() + button->GetSize() / 2);
        user.MouseClick();
    }

    WatchedUserInterface m_watched;
    std::unique_ptr<CMenuCreatorDlg> m_dialog;
};

// Inside each progress step it checks that a repaint requested at the first step is painted before
// the run ends, and that the button and tree are disabled while the bar stays enabled.
TEST_F(GenerationFeedbackTest, TheWindowIsRepaintedAndTakesNoInputWhileTheBarMoves) {
    // A part of the window that needs painting once the generation has begun.
    int paints = 0;
    wxWindow* canvas = addPaintCounter(paints);
    int paintsBefore = -1, paintsDuring = 0, steps = 0, stepsWithInput = 0, stepsFull = 0,
        stepsWithDisabledBar = 0;
    m_watched.onStep = [&] {
        // Only at the first step are the paint count noted and the canvas invalidated; a later
        // step sees a higher count only if the run lets paints through.
        if (steps++ == 0) {
            paintsBefore = paints;
            canvas->Refresh();
        }
        paintsDuring = paints;
        // Counts the steps where the bar stands at its full range.
        if (gauge()->GetValue() == gauge()->GetRange())
            ++stepsFull;
        if (m_dialog->FindWindow(CMenuCreatorDlg::IDC_SITE_GENERATION)->IsEnabled() ||
            m_dialog->getTree()->IsEnabled())
            ++stepsWithInput;
        if (!gauge()->IsEnabled())
            ++stepsWithDisabledBar;
    };
    m_dialog->OnSiteGeneration();
    // More than ten steps ensures the checks saw the run in progress and not only its ends.
    EXPECT_GT(steps, 10);
    EXPECT_GT(paintsDuring, paintsBefore) << "no repaint while the generation ran";
    EXPECT_EQ(stepsWithInput, 0);
    EXPECT_EQ(stepsWithDisabledBar, 0) << "a disabled bar is drawn without its filled part";
    // The bar filled up as the run went, then ends empty, as after any run.
    EXPECT_GT(stepsFull, 0);
    EXPECT_EQ(gauge()->GetValue(), 0);
    EXPECT_TRUE(m_dialog->FindWindow(CMenuCreatorDlg::IDC_SITE_GENERATION)->IsEnabled());
    EXPECT_FALSE(m_dialog->FindWindow(CMenuCreatorDlg::IDC_EDIT_DIAGRAM)->IsEnabled()) << "as before the run";
    // One wait cursor in all, so the generation ran once.
    EXPECT_EQ(m_watched.commands, 1);
}

// A link refresh run from the timer also repaints while moving the bar, but never disables the
// generation button.
TEST_F(GenerationFeedbackTest, TheDeferredRefreshDrawsItsBarAndKeepsTheWindowAsItIs) {
    int paints = 0;
    wxWindow* canvas = addPaintCounter(paints);
    int paintsBefore = -1, paintsDuring = 0, steps = 0, stepsGreyed = 0;
    m_watched.onStep = [&] {
        if (steps++ == 0) {
            paintsBefore = paints;
            canvas->Refresh();
        }
        paintsDuring = paints;
        if (!m_dialog->FindWindow(CMenuCreatorDlg::IDC_SITE_GENERATION)->IsEnabled())
            ++stepsGreyed;
    };
    // The refresh fired in SetUp left nothing pending, so this call gives the next timer event
    // work to do.
    m_dialog->getProject()->setLinksNeedRefresh();
    m_dialog->OnTimer(CMenuCreatorDlg::kLinkRefreshTimer);
    EXPECT_GT(steps, 10);
    EXPECT_GT(paintsDuring, paintsBefore) << "no repaint while the refresh ran";
    EXPECT_EQ(stepsGreyed, 0) << "the window is not greyed at start-up";
}

TEST_F(GenerationFeedbackTest, AClickDuringAGenerationStartsNoSecondOne) {
    bool clicked = false;
    // The click goes through the display during the first step; commands staying at 1 after
    // pending events are handled shows it started nothing.
    m_watched.onStep = [&] {
        if (!clicked) {
            clicked = true;
            clickSiteGeneration();
        }
    };
    m_dialog->OnSiteGeneration();
    // Cleared before events are handled, so no later step runs the callback.
    m_watched.onStep = nullptr;
    handlePendingEvents();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(m_watched.commands, 1);
    // Once it has ended, the same click generates again.
    clickSiteGeneration();
    // The simulated click reaches the button only once events are handled.
    handlePendingEvents();
    EXPECT_EQ(m_watched.commands, 2);
}

// Every control below a window, the windows that only group others included.
void collectControls(wxWindow* window, std::vector<wxWindow*>& controls) {
    for (wxWindow* child : window->GetChildren()) {
        // Top-level children such as dialogs are skipped, as they are not placed inside this
        // window.
        if (child->IsTopLevel())
            continue;
        controls.push_back(child);
        // Recursing also lists the children of group windows, so nested controls are checked too.
        collectControls(child, controls);
    }
}

// Shrunk as far as it goes, the window sits at its minimum size, and every control there lies
// inside the client area and is no smaller than its own minimum.
TEST_F(MainWindowTest, AtItsLeastSizeEveryControlIsWholeAndInsideTheWindow) {
    CMenuCreatorDlg dialog(project().c_str(), nullptr);
    dialog.OnInitDialog();
    dialog.Show();
    // A 1 x 1 request is clamped by the minimum size, so GetSize should equal GetMinSize after
    // layout.
    dialog.SetSize(1, 1);
    handlePendingEvents();
    dialog.Layout();
    EXPECT_EQ(dialog.GetSize(), dialog.GetMinSize());
    // It still fits a screen of 1024 x 768 pixels, with room for a panel.
    EXPECT_LE(dialog.GetMinSize().GetWidth(), 1024);
    EXPECT_LE(dialog.GetMinSize().GetHeight(), 700);
    // GetClientAreaOrigin covers any offset of the client area within the window.
    const wxRect client(dialog.GetClientAreaOrigin(), dialog.GetClientSize());
    std::vector<wxWindow*> controls;
    collectControls(&dialog, controls);
    ASSERT_GT(controls.size(), 50u);
    for (wxWindow* control : controls) {
        SCOPED_TRACE(std::to_string(control->GetId()) + " " + control->GetLabel().utf8_string());
        // A control's position is relative to its own parent, so it goes to screen coordinates and
        // back into the dialog's client coordinates before the comparison.
        const wxPoint origin =
            dialog.ScreenToClient(control->GetParent()->ClientToScreen(control->GetPosition()));
        const wxRect rect(origin, control->GetSize());
        EXPECT_TRUE(client.Contains(rect))
            << "at " << rect.x << "," << rect.y << " size " << rect.width << "x" << rect.height << " in "
            << client.width << "x" << client.height;
        // GetEffectiveMinSize merges any explicit minimum with the best size, so a cut caption or
        // control fails here.
        const wxSize least = control->GetEffectiveMinSize();
        EXPECT_GE(rect.width, least.x);
        EXPECT_GE(rect.height, least.y);
    }
    // The tree keeps room for its items.
    EXPECT_GE(dialog.getTree()->GetSize().GetHeight(), 150);
    EXPECT_GE(dialog.getTree()->GetSize().GetWidth(), 200);
}

// The push buttons are picture buttons of one size that draw their caption
// beside their icon ("First" and "Next" have none and centre it), and the
// groups are captioned by labels with their band.
TEST_F(MainWindowTest, ButtonsArePictureButtonsAndGroupsHaveCaptionBands) {
    CMenuCreatorDlg dialog(project().c_str(), nullptr);
    dialog.OnInitDialog();
    // Every id listed must be a CBitmapButtonAutoFocus; 1016 and 1017 have icon offset 0 and all
    // others 1.
    const int pushButtons[] = {1,    16,   1400, 1401, 1070, 1067, 1069, 1010, 1011, 1012,
                               1004, 1219, 1006, 1008, 1068, 1018, 1019, 1215, 1216, 1217,
                               1152, 1151, 1016, 1017, 1209, 1391, 1073, 1392};
    wxSize face;
    for (int id : pushButtons) {
        auto* button = dynamic_cast<CBitmapButtonAutoFocus*>(dialog.FindWindow(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->getIconOffset(), id == 1016 || id == 1017 ? 0 : 1) << id;
        // The first button's best size becomes the common face; an empty wxSize marks it as not
        // yet set.
        if (face == wxSize())
            face = button->GetBestSize();
        EXPECT_EQ(button->GetBestSize(), face) << id;
        // The face must hold the button's caption plus the icon band, so no caption is cut.
        EXPECT_GE(face.x, button->GetTextExtent(button->GetLabel()).x + CBitmapButtonAutoFocus::kIconBand)
            << id;
    }
    std::vector<wxWindow*> controls;
    collectControls(&dialog, controls);
    int buttons = 0;
    // dynamic_cast counts any wxButton among all controls, subclasses included.
    for (wxWindow* control : controls)
        buttons += dynamic_cast<wxButton*>(control) ? 1 : 0;
    EXPECT_EQ(buttons, 0);
    // Each group id must be a CCustomStatic with exactly this caption; 1066 has an empty one.
    const std::pair<int, const char*> groups[] = {
        {1390, "Item management"}, {1120, "Option and Tools"}, {1064, "Tree"}, {1065, "Item search"},
        {1393, "Generation"},      {1122, "Project"},          {1066, ""},     {1071, "Selected item"},
        {1072, "Word search"}};
    for (const auto& [id, caption] : groups) {
        auto* label = dynamic_cast<CCustomStatic*>(dialog.FindWindow(id));
        ASSERT_NE(label, nullptr) << id;
        EXPECT_EQ(label->GetLabel().utf8_string(), caption);
    }
    // The commands sit inside their group.
    EXPECT_EQ(dialog.FindWindow(1070)->GetParent(), dialog.FindWindow(1120));
    EXPECT_EQ(dialog.FindWindow(1162)->GetParent(), dialog.FindWindow(1071));
}

// Tool tips are set from the string table; getToolTipText gives an empty string for ids that get
// none.
TEST_F(MainWindowTest, ToolTipsComeFromTheStringTable) {
    CMenuCreatorDlg dialog(project().c_str(), nullptr);
    dialog.OnInitDialog();
    EXPECT_EQ(fromWx(dialog.FindWindow(1)->GetToolTipText()), "Exit Tolvane");
    EXPECT_EQ(fromWx(dialog.FindWindow(1400)->GetToolTipText()), "Generate the web site");
    EXPECT_EQ(fromWx(dialog.FindWindow(1161)->GetToolTipText()), "Name or uid of the item to search for");
    // The tip of 16 is only required to be non-empty.
    EXPECT_NE(fromWx(dialog.FindWindow(16)->GetToolTipText()), "");
    EXPECT_EQ(CMenuCreatorDlg::getToolTipText(1165), "");
    EXPECT_EQ(CMenuCreatorDlg::getToolTipText(1152), "");
}

TEST_F(MainWindowTest, EveryClassHasBothIcons) {
    CMenuCreatorDlg dialog(project().c_str(), nullptr);
    dialog.OnInitDialog();
    // For each class number from 1 to 24, the closed and the open icon names both need a record in
    // the dialog's icon list with a usable image index.
    for (int kind = 1; kind <= 24; ++kind) {
        for (const CString& icon : {getClosedIconForClass(kind), getOpenIconForClass(kind)}) {
            const ImageIndex* record = dialog.getIcons().find(icon);
            ASSERT_NE(record, nullptr) << kind << " " << icon.str();
            // An index below 0 marks a record whose file did not load as a picture, as broken.gif
            // shows in MissingIconsAreReplacedByTheDefault.
            EXPECT_GE(record->getImageIndex(), 0) << icon.str();
        }
    }
    EXPECT_EQ(getClosedIconForClass(15), "artfc_w.gif");
    EXPECT_EQ(getOpenIconForClass(15), "artfo_w.gif");
    for (int kind : {1, 3, 17, 18, 20, 21, 22, 24}) {
        EXPECT_EQ(getClosedIconForClass(kind), "bookc.gif");
        EXPECT_EQ(getOpenIconForClass(kind), "booko.gif");
    }
}

TEST_F(MainWindowTest, MissingIconsAreReplacedByTheDefault) {
    // Five items with a missing icon: three messages, five nodes.
    std::string tree = m_dir.read("Demo/tolvane/MenuTreeV2.dat");
    // Each appended line, after a CR LF, is one more item with '*' between its fields; items N90
    // to N94 name a missing icon gone0.gif to gone4.gif and the shared missing gone.gif.
    for (int n = 0; n < 5; ++n)
        tree += "\r\n0*N9" + std::to_string(n) + "*Lost" + std::to_string(n) +
                "*../site/Lost/overview.htm* *gone" + std::to_string(n) + ".gif*gone.gif*f*true*false* * *";
    m_dir.write("Demo/tolvane/MenuTreeV2.dat", tree);
    // And a file that is no picture still gets its record.
    m_dir.write("Demo/applet/IconImages/broken.gif", "not a picture");
    CMenuCreatorDlg dialog(project().c_str(), nullptr);
    dialog.OnInitDialog();
    // Only three messages for five items, and the first two both name item N90.
    ASSERT_EQ(m_ui.messages.size(), 3u);
    EXPECT_EQ(m_ui.messages[0].text,
              "Icon 'gone0.gif'  not found (item uid: N90)! Replaced with default icon ( 'bookc.gif' )");
    EXPECT_EQ(m_ui.messages[1].text,
              "Icon 'gone.gif'  not found (item uid: N90)! Replaced with default icon ( 'bookc.gif' )");
    EXPECT_EQ(countNodes(dialog.getTree()), dialog.getProject()->getItemCount());
    // N94, the last item added, still gets a node, and its image is that of the default bookc.gif.
    const wxTreeItemId lost(dialog.getProject()->findItemByUid("N94")->getTreeHandle());
    EXPECT_EQ(dialog.getTree()->GetItemImage(lost), dialog.getIcons().find("bookc.gif")->getImageIndex());
    ASSERT_NE(dialog.getIcons().find("broken.gif"), nullptr);
    // The unreadable file keeps a record with index -1, so it is known but not drawable.
    EXPECT_EQ(dialog.getIcons().find("broken.gif")->getImageIndex(), -1);
}

// Without bookc.gif there is nothing to put in place of a missing icon, so the tree gets no nodes
// and one message says why.
TEST_F(MainWindowTest, WithoutTheDefaultIconTheTreeStaysEmpty) {
    DeleteFileA((m_dir / "Demo/applet/IconImages/bookc.gif").c_str());
    CMenuCreatorDlg dialog(project().c_str(), nullptr);
    dialog.OnInitDialog();
    ASSERT_EQ(m_ui.messages.size(), 1u);
    EXPECT_EQ(m_ui.messages[0].text, "Default icon 'bookc.gif' not found! Treeview will be hidden.");
    EXPECT_EQ(countNodes(dialog.getTree()), 0);
}

// A path with a known picture extension is kept as it is; without one, the path is upper-cased and
// tried with each of seven extensions in this order.
TEST(PictureTest, CandidateFiles) {
    EXPECT_EQ(ExtendedPictureHolder::candidates("a/b.gif"), std::vector<CString>{"a/b.gif"});
    EXPECT_EQ(ExtendedPictureHolder::candidates("a/b.Jpg"), std::vector<CString>{"a/b.Jpg"});
    EXPECT_EQ(
        ExtendedPictureHolder::candidates("a/b"),
        (std::vector<CString>{"A/B.BMP", "A/B.RLE", "A/B.DIB", "A/B.GIF", "A/B.JPG", "A/B.WMF", "A/B.EMF"}));
    // A .png path also gets seven candidates, as a path without extension does.
    EXPECT_EQ(ExtendedPictureHolder::candidates("a/b.png").size(), 7u);
    ExtendedPictureHolder picture;
    // A missing file fails to load and leaves no handle.
    EXPECT_FALSE(picture.loadFromFile("/nowhere/b.gif"));
    EXPECT_EQ(picture.getHandle(), nullptr);
}

// A quoted program comes out without its quotes, an unquoted one stops before its arguments, a
// lone opening quote leaves the text unchanged, and empty stays empty.
TEST(BrowserTest, PathFromTheRegisteredCommand) {
    struct {
        const char* command;
        const char* path;
    } cases[] = {
        {"\"C:\\Program Files\\Web\\browser.exe\" -osint -url \"%1\"", "C:\\Program Files\\Web\\browser.exe"},
        {"C:\\PROGRA~1\\WEB\\BROWSER.EXE -nohome", "C:\\PROGRA~1\\WEB\\BROWSER.EXE"},
        {"\"/usr/bin/xdg-open\" %1", "/usr/bin/xdg-open"},
        // An "exe" inside a folder name does not end the program's path.
        {"\"/opt/executables/bin/xdg-open\" %1", "/opt/executables/bin/xdg-open"},
        {"\"only one quote", "\"only one quote"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(browserPathFromCommand(c.command), c.path) << c.command;
    EXPECT_EQ(browserAddress("/home/u/My Project\\index.htm", "/usr/bin/xdg-open"),
              "file:///home/u/My%20Project/index.htm");
    EXPECT_EQ(browserAddress("file:///p/User reference/Documentation.htm", "C:\\Web\\IEXPLORE.EXE"),
              "file:///p/User reference/Documentation.htm");
    CString given = "/opt/browser";
    // A path already given is returned as it is.
    EXPECT_EQ(getBrowserPath(given), "/opt/browser");
}

TEST(BrowserTest, WithoutABrowserTheUserIsTold) {
    RecordingUserInterface recorder;
    const std::string path = std::getenv("PATH");
    // PATH points at a folder that does not exist so no opener is found, and is restored on the
    // next line, before any assertion could return early.
    setenv("PATH", "/nonexistent", 1);
    const bool opened = openInBrowser("/home/u/Demo/index.htm");
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(opened);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].text,
              "\"/home/u/Demo/index.htm\" could not be opened: no web browser was found "
              "(the desktop's opener xdg-open, of the package xdg-utils, is missing).");
}

// The program's own user interface, its boxes recorded instead of shown.
class BoxRecordingUserInterface : public WxUserInterface {
public:
    // Installed for its lifetime like WatchedUserInterface; messageBox records the text and
    // returns the style's default answer instead of waiting on a box.
    BoxRecordingUserInterface() { ui::install(this); }
    ~BoxRecordingUserInterface() override { ui::install(nullptr); }
    int messageBox(const CString& text, const CString&, UINT style) override {
        texts.push_back(text);
        return UserInterface::defaultAnswer(style);
    }
    std::vector<CString> texts;
};

// A box posted from a worker thread is not shown there; its text appears only once the main thread
// handles pending events.
TEST(WxUserInterfaceTest, AMessageOfAnotherThreadIsShownByTheWindowsThread) {
    BoxRecordingUserInterface boxes;
    // join ends the thread before any check, so the empty list shows the box was deferred and not
    // merely late.
    std::thread([] {
        ui::postMessageBox("\"/p/index.htm\" could not be opened: it does not exist.");
    }).join();
    EXPECT_TRUE(boxes.texts.empty()) << "not from the thread that asked";
    handlePendingEvents();
    EXPECT_EQ(boxes.texts, std::vector<CString>{"\"/p/index.htm\" could not be opened: it does not exist."});
}

// The first argument after the program name that does not start with '-' is the project; with no
// such argument the result is empty.
TEST(CommandLineTest, FirstArgumentThatIsNoSwitchMadeAbsolute) {
    EXPECT_EQ(CTolvaneApp::getCommandLineProject({"tolvane", "-v", "/p/Qualit\xE9/site.tvx", "other"}),
              "/p/Qualit\xE9/site.tvx");
    EXPECT_EQ(CTolvaneApp::getCommandLineProject({"tolvane"}), "");
    // A relative path names the file in the folder the program was started from.
    TempDir dir;
    // The starting folder is kept so it can be restored at the end, and later tests start in the
    // same folder.
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::create_directories(dir / "Qualit\xC3\xA9");
    std::filesystem::current_path(dir / "Qualit\xC3\xA9");
    const CString folder = CString(dir.path().c_str()) + "Qualit\xE9/";
    EXPECT_EQ(CTolvaneApp::getCommandLineProject({"tolvane", "Demo/Demo.tvx"}), folder + "Demo/Demo.tvx");
    // "./" is dropped when the path is joined to the current folder.
    EXPECT_EQ(CTolvaneApp::getCommandLineProject({"tolvane", "./Demo.tvx"}), folder + "Demo.tvx");
    // ".." is kept as written, not resolved, so only the current folder is put in front.
    EXPECT_EQ(CTolvaneApp::getCommandLineProject({"tolvane", "../x.tvx"}), folder + "../x.tvx");
    std::filesystem::current_path(started);
}

} // namespace
