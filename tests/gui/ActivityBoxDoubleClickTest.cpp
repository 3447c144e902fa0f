// An activity box on the editor's canvas, double-clicked with the pointer,
// reaches its dialogs through the workflow dialogs service the program
// installs: by the editor's double-click mode, its graphical properties, or
// the item chooser for an unbound box and its item's sheet for a bound one.
// The work product, role and swimlane nodes open their own graphical
// properties likewise. OK there marks the diagram modified and repaints it.

#include "CActivityBox.h"
#include "CNameAndGraphicalProperty.h"
#include "CRoleBox.h"
#include "CRoleNameAndGraphicalProperty.h"
#include "CSelectOrCreateProcessItemDlgMgt.h"
#include "CWPBox.h"
#include "CWPNameAndGraphicalProperty.h"
#include "DiagramCanvas.h"
#include "DiagramHostFrame.h"
#include "DialogLook.h"
#include "EditingService.h"
#include "GuiWorkflowDialogs.h"
#include "ItemDialogsProject.h"
#include "ItemPropertySheet.h"
#include "RealEvents.h"
#include "SheetEditing.h"
#include "Swimlane.h"
#include "SwimlaneDlg.h"

#include <chrono>
#include <gtk/gtk.h>
#include <wx/treectrl.h>

using namespace realevents;

namespace {

// The program's service, counting the graphical properties dialogs and
// the repaints asked for.
class CountingGraphicalProperties : public GuiWorkflowDialogs {
public:
    int editActivityGraphicalProperties(CActivityBox& box, EditorWindow* window) override {
        ++graphicalProperties;
        return GuiWorkflowDialogs::editActivityGraphicalProperties(box, window);
    }
    int editWorkProductProperties(CWPBox& box, EditorWindow* window) override {
        ++graphicalProperties;
        return GuiWorkflowDialogs::editWorkProductProperties(box, window);
    }
    int editRoleProperties(CRoleBox& box, EditorWindow* window) override {
        ++graphicalProperties;
        return GuiWorkflowDialogs::editRoleProperties(box, window);
    }
    int editSwimlaneProperties(Swimlane& lane, EditorWindow* window) override {
        ++graphicalProperties;
        return GuiWorkflowDialogs::editSwimlaneProperties(lane, window);
    }
    void redraw(EditorWindow* window) override {
        ++redraws;
        GuiWorkflowDialogs::redraw(window);
    }
    int graphicalProperties = 0;
    int redraws = 0;
};

class ActivityBoxDoubleClickTest : public ItemDialogsProject {
protected:
    void SetUp() override {
        ItemDialogsProject::SetUp();
        WorkflowDialogs::install(&m_dialogs);
        EditingService::install(&m_editing);
        m_frame = new DiagramHostFrame("Workflow", CSize(800, 600), wxSize(500, 300));
        m_frame->Show();
        ASSERT_TRUE(waitUntil([this] { return m_frame->canvas().IsShownOnScreen(); }));
        m_frame->Raise();
        // The window manager places and activates the frame before the pointer comes.
        ASSERT_TRUE(waitUntil([this] { return m_frame->IsActive(); }));
        Item* process = itemNamed("Process");
        auto box = std::make_unique<CActivityBox>(m_project.get(), process);
        box->setTitle("Activity name");
        box->setRect(100, 80, 190, 116);
        m_box = box.get();
        m_frame->container().add(std::move(box));
        m_frame->canvas().redraw();
        // Placed by the window manager and painted: the pointer finds the box
        // where it is shown. A click of an earlier test is no part of the first
        // double click.
        ASSERT_TRUE(waitUntil([this] {
            const wxImage shown = windowPicture(m_frame->canvas());
            return shown.IsOk() && shown.GetRed(145, 98) != shown.GetRed(20, 20);
        }));
        m_lastDoubleClick = std::chrono::steady_clock::now();
    }
    void TearDown() override {
        m_frame->Destroy();
        handlePending();
        EditingService::install(nullptr);
        WorkflowDialogs::install(nullptr);
        ItemDialogsProject::TearDown();
    }
    Item* itemNamed(const char* name) const {
        for (int i = 1; i <= m_project->getItemList()->count(); ++i)
            if (m_project->getItemList()->at(i)->getName() == name)
                return m_project->getItemList()->at(i);
        return nullptr;
    }
    // Double-clicks the point of the canvas on the display, once the last
    // double click is over: a press within twice the double-click time of
    // its first press would make a triple click.
    void doubleClickAt(const wxPoint& point) {
        int doubleClickTime = 0;
        g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &doubleClickTime, nullptr);
        const auto wait = std::chrono::milliseconds(2 * doubleClickTime + 100);
        waitUntil([&] { return std::chrono::steady_clock::now() - m_lastDoubleClick > wait; });
        m_lastDoubleClick = std::chrono::steady_clock::now();
        moveTo(m_frame->canvas().ClientToScreen(point));
        handlePending();
        doubleClick(m_frame->canvas().ClientToScreen(point));
    }
    // The middle of the box.
    void doubleClickBox() {
        const CRect rect = m_box->getRect();
        doubleClickAt(wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
    }
    static CSelectOrCreateProcessItemDlgMgt* chooser() {
        return dynamic_cast<CSelectOrCreateProcessItemDlgMgt*>(topModalDialogUp());
    }
    static ItemPropertySheet* sheet() { return dynamic_cast<ItemPropertySheet*>(topModalDialogUp()); }

    CountingGraphicalProperties m_dialogs;
    SheetEditing m_editing;
    DiagramHostFrame* m_frame = nullptr;
    CActivityBox* m_box = nullptr;
    std::chrono::steady_clock::time_point m_lastDoubleClick;
};

TEST_F(ActivityBoxDoubleClickTest, TheDoubleClickModeChoosesTheDialog) {
    // Mode 1, the editor's at start: the graphical properties, even unbound;
    // "Task" clicked there, then OK, makes the box a task.
    const auto properties = [] { return dynamic_cast<CNameAndGraphicalProperty*>(topModalDialogUp()); };
    EventScript graphical;
    graphical
        .step(
            "the graphical properties", [&] { return properties() != nullptr; },
            [&] {
                // What the double click itself marked is no part of the dialog's doing.
                m_frame->container().setModified(FALSE);
                EXPECT_EQ(properties()->getText(CNameAndGraphicalProperty::IDC_NAME),
                          CString("Activity name"));
                EXPECT_FALSE(properties()->FindWindow(1169)->IsEnabled());
                click(centreOf(*properties()->FindWindow(CNameAndGraphicalProperty::IDC_TASK)));
            })
        .step(
            "Task chosen",
            [&] { return properties() && properties()->isChecked(CNameAndGraphicalProperty::IDC_TASK); },
            [&] {
                EXPECT_TRUE(properties()->FindWindow(1169)->IsEnabled());
                EXPECT_FALSE(properties()->FindWindow(CNameAndGraphicalProperty::IDC_AD_HOC)->IsEnabled());
                click(centreOf(*properties()->FindWindow(1169)));
            })
        .step(
            "Send task chosen", [&] { return properties() && properties()->isChecked(1169); },
            [&] { click(centreOf(*properties()->FindWindow(wxID_OK))); })
        .step(
            "the dialog closed", [] { return topModalDialog() == nullptr; }, [] {});
    const int redraws = m_dialogs.redraws;
    graphical.start();
    doubleClickBox();
    ASSERT_TRUE(graphical.waitForEnd())
        << graphical.failure() << ", graphical properties asked " << m_dialogs.graphicalProperties
        << " times, shown: " << (topModalDialog() != nullptr);
    EXPECT_EQ(m_dialogs.graphicalProperties, 1);
    EXPECT_TRUE(m_frame->container().isModified());
    EXPECT_GT(m_dialogs.redraws, redraws);
    EXPECT_EQ(m_box->getBoundItem(), nullptr);
    EXPECT_EQ(m_box->getNotationKind(), CActivityBox::kTask);
    EXPECT_EQ(m_box->getTaskType(), 1);

    // Mode 0: the unbound box opens the chooser; Design chosen binds it.
    m_frame->editor().setDoubleClickMode(0);
    EventScript choose;
    choose
        .step(
            "the chooser", [] { return chooser() != nullptr; },
            [this] {
                wxTreeCtrl* tree = chooser()->getTree();
                const wxTreeItemId design = nodeOf(tree, itemNamed("Design")->getUid());
                ASSERT_TRUE(design.IsOk());
                tree->EnsureVisible(design);
                handlePending();
                wxRect rect;
                ASSERT_TRUE(tree->GetBoundingRect(design, rect, true));
                click(tree->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2)));
            })
        .step(
            "Design selected",
            [] {
                return chooser() &&
                       chooser()->getTree()->GetItemText(chooser()->getTree()->GetSelection()) == "Design";
            },
            [] { click(centreOf(*chooser()->FindWindow(wxID_OK))); })
        .step(
            "the chooser closed", [] { return topModalDialog() == nullptr; }, [] {});
    choose.start();
    doubleClickBox();
    ASSERT_TRUE(choose.waitForEnd()) << choose.failure() << ", graphical properties asked "
                                     << m_dialogs.graphicalProperties << " times";
    ASSERT_NE(m_box->getBoundItem(), nullptr);
    EXPECT_EQ(m_box->getBoundItem()->getName(), "Design");
    EXPECT_EQ(m_box->getTitle(), "Design");

    // Mode 0 on the bound box: its item's sheet.
    EventScript edit;
    std::string title;
    edit.step(
            "the sheet", [] { return sheet() != nullptr; },
            [&] {
                title = sheet()->GetTitle().ToStdString();
                click(centreOf(*sheet()->FindWindow(wxID_CANCEL)));
            })
        .step(
            "the sheet closed", [] { return topModalDialog() == nullptr; }, [] {});
    edit.start();
    doubleClickBox();
    ASSERT_TRUE(edit.waitForEnd()) << edit.failure();
    EXPECT_EQ(title, "Edit activity: Design");
    EXPECT_EQ(m_dialogs.graphicalProperties, 1);
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// A node placed on the canvas, where a double click reaches it, the
// choices clicked in its dialog before OK, and its look afterwards.
struct NodeCase {
    const char* what;
    std::function<std::unique_ptr<ItemBoundNode>(Project*)> node;
    wxPoint doubleClickAt;
    std::vector<int> clicks;
    std::function<void(const ItemBoundNode&)> expect;
};

TEST_F(ActivityBoxDoubleClickTest, TheOtherBoundNodesOpenTheirGraphicalProperties) {
    const NodeCase cases[] = {
        {"work product",
         [](Project* p) {
             auto box = std::make_unique<CWPBox>(p);
             box->setRect(250, 40, 310, 120);
             return box;
         },
         {280, 70},
         {CWPNameAndGraphicalProperty::IDC_DATA_STORE},
         [](const ItemBoundNode& node) {
             EXPECT_EQ(dynamic_cast<const CWPBox&>(node).getRepresentation(), CWPBox::kDataStore);
         }},
        {"role",
         [](Project* p) {
             auto box = std::make_unique<CRoleBox>(p);
             box->setRect(350, 40, 410, 110);
             return box;
         },
         {380, 60},
         {1057},
         [](const ItemBoundNode& node) { EXPECT_EQ(dynamic_cast<const CRoleBox&>(node).getRoleKind(), 3); }},
        {"swimlane, by its header",
         [](Project* p) {
             auto lane = std::make_unique<Swimlane>(p);
             lane->setRect(20, 150, 480, 290);
             return lane;
         },
         {250, 158},
         {SwimlaneDlg::IDC_POOL, SwimlaneDlg::IDC_MULTI_INSTANCE},
         [](const ItemBoundNode& node) {
             const auto& lane = dynamic_cast<const Swimlane&>(node);
             EXPECT_EQ(lane.getLaneKind(), Swimlane::kBpmnPool);
             EXPECT_EQ(lane.getMultiInstance(), 1);
         }},
    };
    for (const NodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<ItemBoundNode> made = c.node(m_project.get());
        ItemBoundNode* node = made.get();
        m_frame->container().add(std::move(made));
        m_frame->canvas().redraw();
        handlePending();
        const int asked = m_dialogs.graphicalProperties;
        const int redraws = m_dialogs.redraws;
        // The dialog's controls, clicked on the display in turn, then OK.
        EventScript script;
        const auto dialog = [] { return dynamic_cast<TolvaneDialog*>(topModalDialogUp()); };
        // What the double click itself marked is no part of the dialog's doing.
        script.step(
            "the dialog", [&] { return dialog() != nullptr; },
            [this] { m_frame->container().setModified(FALSE); });
        for (int id : c.clicks)
            script.step(
                "control " + std::to_string(id) + " enabled",
                [&, id] { return dialog() && dialog()->FindWindow(id)->IsEnabled(); },
                [&, id] { click(centreOf(*dialog()->FindWindow(id))); });
        script
            .step(
                "the controls clicked",
                [&] {
                    if (!dialog())
                        return false;
                    for (int id : c.clicks)
                        if (!dialog()->isChecked(id))
                            return false;
                    return true;
                },
                [&] { click(centreOf(*dialog()->FindWindow(wxID_OK))); })
            .step(
                "the dialog closed", [] { return topModalDialog() == nullptr; }, [] {});
        script.start();
        doubleClickAt(c.doubleClickAt);
        ASSERT_TRUE(script.waitForEnd()) << script.failure() << ", graphical properties asked "
                                         << m_dialogs.graphicalProperties - asked << " times";
        EXPECT_EQ(m_dialogs.graphicalProperties, asked + 1);
        c.expect(*node);
        EXPECT_TRUE(m_frame->container().isModified());
        EXPECT_GT(m_dialogs.redraws, redraws);
    }
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

} // namespace
