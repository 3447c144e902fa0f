// An event node and an interruptible region on the editor's canvas,
// double-clicked with the pointer, open their dialogs through the workflow
// dialogs service the program installs; the dialogs are then driven with
// real clicks and keys.

#include "CBPMNGroupDlgMgt.h"
#include "CEventDlgMgt.h"
#include "CEventNode.h"
#include "CInterruptibleRegion.h"
#include "DiagramCanvas.h"
#include "DiagramHostFrame.h"
#include "DialogLook.h"
#include "GuiWorkflowDialogs.h"
#include "RealEvents.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

using namespace realevents;

namespace {

// Each test gets a shown, active host frame and GuiWorkflowDialogs installed as the workflow
// dialogs service. This means a double-click on the canvas opens real modal dialogs.
class EventNodeDoubleClickTest : public testing::Test {
protected:
    void SetUp() override {
        WorkflowDialogs::install(&m_dialogs);
        m_frame = new DiagramHostFrame("Workflow", CSize(800, 600), wxSize(500, 300));
        m_frame->Show();
        ASSERT_TRUE(waitUntil([this] { return m_frame->canvas().IsShownOnScreen(); }));
        // Raising the frame and waiting until it is active makes the pointer and keys reach this
        // frame.
        m_frame->Raise();
        ASSERT_TRUE(waitUntil([this] { return m_frame->IsActive(); }));
    }
    void TearDown() override {
        m_frame->Destroy();
        // Pending events are handled so that the destroyed frame is gone before the dialogs
        // service is removed.
        handlePending();
        WorkflowDialogs::install(nullptr);
    }
    // Puts the node on the paper and waits until the display shows it.
    template <class Node> Node* place(std::unique_ptr<Node> owned, const wxPoint& ink) {
        // The container takes ownership. The raw pointer stays usable for the test's checks
        // afterwards.
        Node* node = owned.get();
        m_frame->container().add(std::move(owned));
        // The modified flag is cleared so that a later isModified check sees only what the dialog
        // changed.
        m_frame->container().setModified(FALSE);
        m_frame->canvas().redraw();
        // The wait ends when the given point of the canvas picture is no longer full red, which
        // the white paper is. The node is returned even if the wait fails.
        EXPECT_TRUE(waitUntil([&] {
            const wxImage shown = windowPicture(m_frame->canvas());
            return shown.IsOk() && shown.GetRed(ink.x, ink.y) != 255;
        }));
        return node;
    }
    void doubleClickAt(const wxPoint& point) {
        // The pointer is moved and events are handled first, so the canvas sees the pointer arrive
        // before the two clicks.
        moveTo(m_frame->canvas().ClientToScreen(point));
        handlePending();
        doubleClick(m_frame->canvas().ClientToScreen(point));
    }
    // Null when no modal dialog is up or the top one is of another type.
    template <class Dialog> static Dialog* shown() { return dynamic_cast<Dialog*>(topModalDialogUp()); }

    GuiWorkflowDialogs m_dialogs;
    DiagramHostFrame* m_frame = nullptr;
};

TEST_F(EventNodeDoubleClickTest, AnEventBecomesATimerStartWithItsCaption) {
    auto owned = std::make_unique<CEventNode>();
    owned->setKind(12);
    owned->setRect(100, 80, 140, 120);
    // The picture's ring is black ink at its left edge.
    CEventNode* node = place(std::move(owned), wxPoint(102, 98));
    const auto dialog = [] { return shown<CEventDlgMgt>(); };
    // The steps run in order, each acting once its condition holds. The script is started before
    // the double-click so it is watching when the dialog appears.
    EventScript script;
    script
        .step(
            "the event dialog", [&] { return dialog() != nullptr; },
            [&] {
                // The click that selected the node counts as a move; what follows is the dialog's.
                m_frame->container().setModified(FALSE);
                // The dialog must open with control 1184 checked; clicking 1199 is the change
                // under test.
                EXPECT_TRUE(dialog()->isChecked(1184));
                click(centreOf(*dialog()->FindWindow(1199)));
            })
        .step(
            "the timer chosen", [&] { return dialog() && dialog()->isChecked(1199); },
            [&] { click(centreOf(*dialog()->FindWindow(CEventDlgMgt::IDC_TITLE))); })
        .step(
            "the caption focused",
            [&] {
                // Typing waits for focus on the caption field, since the keys go to whichever
                // window has focus.
                return dialog() && wxWindow::FindFocus() == dialog()->FindWindow(CEventDlgMgt::IDC_TITLE);
            },
            [&] { type("Go"); })
        .step(
            "the caption typed",
            [&] { return dialog() && dialog()->getText(CEventDlgMgt::IDC_TITLE) == "Go"; },
            [&] { click(centreOf(*dialog()->FindWindow(wxID_OK))); })
        .step(
            "the dialog closed", [] { return topModalDialog() == nullptr; }, [] {});
    script.start();
    // The point (120, 98) lies inside the node's rectangle from (100, 80) to (140, 120).
    doubleClickAt(wxPoint(120, 98));
    ASSERT_TRUE(script.waitForEnd()) << script.failure();
    // The kind set to 12 before the double-click must read 17 after OK. The modified flag must be
    // set again by the dialog alone, since the first step cleared it.
    EXPECT_EQ(node->getKind(), 17);
    EXPECT_EQ(node->getTitle(), CString("Go"));
    EXPECT_TRUE(m_frame->container().isModified());
}

// The region gets a new style chosen in its dialog, then Escape is pressed. The style and the
// modified flag must stay as they were.
TEST_F(EventNodeDoubleClickTest, EscapeLeavesTheRegionAsItWas) {
    auto owned = std::make_unique<CInterruptibleRegion>();
    owned->setRect(60, 60, 260, 200);
    owned->setStyle(CInterruptibleRegion::kBpmnGroup);
    // The left side of the outline, inside the band that catches the region.
    CInterruptibleRegion* region = place(std::move(owned), wxPoint(60, 130));
    const auto dialog = [] { return shown<CBPMNGroupDlgMgt>(); };
    EventScript script;
    script
        .step(
            "the style dialog", [&] { return dialog() != nullptr; },
            [&] {
                m_frame->container().setModified(FALSE);
                click(centreOf(*dialog()->FindWindow(CBPMNGroupDlgMgt::IDC_UML_REGION)));
            })
        .step(
            "the UML region chosen",
            [&] { return dialog() && dialog()->isChecked(CBPMNGroupDlgMgt::IDC_UML_REGION); },
            [] { press(WXK_ESCAPE); })
        .step(
            "the dialog closed", [] { return topModalDialog() == nullptr; }, [] {});
    script.start();
    // The point (64, 130) is 4 pixels inside the left outline at x = 60, within the band that
    // catches the region.
    doubleClickAt(wxPoint(64, 130));
    ASSERT_TRUE(script.waitForEnd()) << script.failure();
    // The choice of the UML region made before Escape must not reach the region.
    EXPECT_EQ(region->getStyle(), CInterruptibleRegion::kBpmnGroup);
    EXPECT_FALSE(m_frame->container().isModified());
}

} // namespace
