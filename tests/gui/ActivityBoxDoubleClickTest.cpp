// An activity box on the editor's canvas, double-clicked with the pointer,
// reaches its dialogs through the workflow dialogs service the program
// installs: by the editor's double-click mode, its graphical properties, or
// the item chooser for an unbound box and its item's sheet for a bound one.

#include "CActivityBox.h"
#include "CNameAndGraphicalProperty.h"
#include "CSelectOrCreateProcessItemDlgMgt.h"
#include "DiagramCanvas.h"
#include "DiagramHostFrame.h"
#include "EditingService.h"
#include "GuiWorkflowDialogs.h"
#include "ItemDialogsProject.h"
#include "ItemPropertySheet.h"
#include "RealEvents.h"
#include "SheetEditing.h"

#include <chrono>
#include <functional>
#include <gtk/gtk.h>
#include <wx/treectrl.h>

using namespace realevents;

namespace {

// The program's service, counting the graphical properties dialogs.
class CountingGraphicalProperties : public GuiWorkflowDialogs {
public:
    int editActivityGraphicalProperties(CActivityBox& box, EditorWindow* window) override {
        ++graphicalProperties;
        return GuiWorkflowDialogs::editActivityGraphicalProperties(box, window);
    }
    int graphicalProperties = 0;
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
        handlePending();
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
    // Double-clicks the middle of the box on the display, once the last
    // double click is over: a press within twice the double-click time of
    // its first press would make a triple click.
    void doubleClickBox() {
        int doubleClickTime = 0;
        g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &doubleClickTime, nullptr);
        const auto wait = std::chrono::milliseconds(2 * doubleClickTime + 100);
        waitUntil([&] { return std::chrono::steady_clock::now() - m_lastDoubleClick > wait; });
        m_lastDoubleClick = std::chrono::steady_clock::now();
        const CRect rect = m_box->getRect();
        const wxPoint middle((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        moveTo(m_frame->canvas().ClientToScreen(middle));
        handlePending();
        doubleClick(m_frame->canvas().ClientToScreen(middle));
    }
    static CSelectOrCreateProcessItemDlgMgt* chooser() {
        return dynamic_cast<CSelectOrCreateProcessItemDlgMgt*>(topModalDialogUp());
    }
    static ItemPropertySheet* sheet() { return dynamic_cast<ItemPropertySheet*>(topModalDialogUp()); }
    static wxTreeItemId nodeNamed(wxTreeCtrl* tree, const wxString& name) {
        std::function<wxTreeItemId(const wxTreeItemId&)> search = [&](const wxTreeItemId& parent) {
            wxTreeItemIdValue cookie;
            for (wxTreeItemId node = tree->GetFirstChild(parent, cookie); node.IsOk();
                 node = tree->GetNextChild(parent, cookie)) {
                if (tree->GetItemText(node) == name)
                    return node;
                if (const wxTreeItemId found = search(node); found.IsOk())
                    return found;
            }
            return wxTreeItemId();
        };
        return search(tree->GetRootItem());
    }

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
    graphical.start();
    doubleClickBox();
    ASSERT_TRUE(graphical.waitForEnd())
        << graphical.failure() << ", graphical properties asked " << m_dialogs.graphicalProperties
        << " times, shown: " << (topModalDialog() != nullptr);
    EXPECT_EQ(m_dialogs.graphicalProperties, 1);
    EXPECT_EQ(m_box->getBoundItem(), nullptr);
    EXPECT_EQ(m_box->getNotationKind(), CActivityBox::kTask);
    EXPECT_EQ(m_box->getTaskType(), 1);

    // Mode 0: the unbound box opens the chooser; Design chosen binds it.
    m_frame->editor().setDoubleClickMode(0);
    EventScript choose;
    choose
        .step(
            "the chooser", [] { return chooser() != nullptr; },
            [] {
                wxTreeCtrl* tree = chooser()->getTree();
                const wxTreeItemId design = nodeNamed(tree, "Design");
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

} // namespace
