// The create-or-select dialog of the activity boxes, driven with real
// pointer events: select an item, ask for a new one, a shortcut stands for
// its target, and a role is refused with its message. Then "Select Process
// Item" binding the work product, role and swimlane nodes the same way.

#include "CActivityBox.h"
#include "CRoleBox.h"
#include "CSelectOrCreateProcessItemDlgMgt.h"
#include "CSelectProcessItemDlgMgt.h"
#include "CWPBox.h"
#include "DialogLook.h"
#include "GuiWorkflowDialogs.h"
#include "ItemDialogsProject.h"
#include "RealEvents.h"
#include "Swimlane.h"

#include <functional>
#include <wx/radiobut.h>
#include <wx/treectrl.h>

using namespace realevents;

namespace {

// Helpers for the tests below: find a node of a dialog's tree by item uid, click its label with
// real pointer events, and read item uids from the project before any dialog opens.
class SelectOrCreateItemTest : public ItemDialogsProject {
protected:
    // Depth-first search over the whole tree for the node whose item has the uid. It answers an
    // invalid id when none matches. The search is a std::function so that the lambda can call
    // itself for each child.
    static wxTreeItemId nodeOf(wxTreeCtrl* tree, const CString& uid) {
        std::function<wxTreeItemId(const wxTreeItemId&)> search = [&](const wxTreeItemId& parent) {
            wxTreeItemIdValue cookie;
            // Each child is searched, and its subtree too, before its next sibling, so the first
            // match in pre-order wins.
            for (wxTreeItemId node = tree->GetFirstChild(parent, cookie); node.IsOk();
                 node = tree->GetNextChild(parent, cookie)) {
                // Every node below the root must carry an ItemNodeData with an item, since the
                // data is cast and dereferenced without a check.
                if (static_cast<ItemNodeData*>(tree->GetItemData(node))->getItem()->getUid() == uid)
                    return node;
                if (const wxTreeItemId found = search(node); found.IsOk())
                    return found;
            }
            return wxTreeItemId();
        };
        // The search starts among the root's children, so the root itself is never compared.
        return search(tree->GetRootItem());
    }
    // Clicks the node's text on the display.
    static void clickNode(wxTreeCtrl* tree, const wxTreeItemId& node) {
        // Expands and scrolls so the node has a rectangle on screen. handlePending lets the
        // control lay itself out before the rectangle is asked for.
        tree->EnsureVisible(node);
        handlePending();
        wxRect rect;
        // With textOnly set, the rectangle is the label's, so the click lands on the text and not
        // on the expander. A node with no rectangle fails the test and returns from the helper.
        ASSERT_TRUE(tree->GetBoundingRect(node, rect, true));
        // The label's centre is in client coordinates and is turned into screen coordinates, which
        // is what click takes.
        click(tree->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2)));
    }
    // Null until the window manager has the dialog up and focused, or while the top modal window
    // is of another class. The steps' ready conditions wait on this.
    static CSelectOrCreateProcessItemDlgMgt* shownDialog() {
        return dynamic_cast<CSelectOrCreateProcessItemDlgMgt*>(topModalDialogUp());
    }
    // The uid of the project's items: the fixture's first activity and its shortcut to a role.
    static std::string uidOf(ProcessManager& project, const char* name) {
        // The item list is indexed from 1 to count inclusive. The first item whose name matches
        // exactly wins, and the answer is an empty string when none does.
        for (int i = 1; i <= project.getItemList()->count(); ++i)
            if (project.getItemList()->at(i)->getName() == name)
                return project.getItemList()->at(i)->getUid().str();
        return "";
    }
};

// The script plays the user inside selectOrCreateItem's modal loop, and the answer is checked once
// the loop has returned and the script has ended.
TEST_F(SelectOrCreateItemTest, SelectsAnItemWithThePointer) {
    GuiWorkflowDialogs dialogs;
    // Read before the dialog opens, so the steps compare the tree's selection with the project's
    // item.
    const std::string design = uidOf(*m_project, "Design");
    EventScript script;
    script
        .step(
            "the dialog", [] { return shownDialog() != nullptr; },
            [&] {
                auto* dialog = shownDialog();
                EXPECT_EQ(dialog->GetTitle(), "Create or select Process Item");
                EXPECT_TRUE(dialog->isChecked(CSelectOrCreateProcessItemDlgMgt::IDC_SELECT));
                // The tree holds one node per item of the project.
                EXPECT_EQ(static_cast<int>(dialog->getTree()->GetCount()), m_project->getItemCount());
                clickNode(dialog->getTree(), nodeOf(dialog->getTree(), design.c_str()));
            })
        .step(
            "Design selected",
            [&] {
                auto* tree = shownDialog()->getTree();
                // Ready only once the click has changed the selection, so OK is not pressed too
                // early.
                return tree->GetSelection() == nodeOf(tree, design.c_str());
            },
            [&] { click(centreOf(*shownDialog()->FindWindow(wxID_OK))); });
    script.start();
    // Blocks in the dialog's modal loop, and the script's timer steps run inside that loop.
    const ItemChoice choice = dialogs.selectOrCreateItem(m_project.get(), 4);
    // When a step waited in vain, the script ended the modal windows so that this call returned,
    // and failure() names the step.
    ASSERT_TRUE(script.waitForEnd()) << script.failure();
    EXPECT_EQ(choice.result, IDOK);
    EXPECT_EQ(choice.create, 0);
    ASSERT_TRUE(choice.selected);
    EXPECT_EQ(choice.selected->getName(), "Design");
    // No message was shown along the way.
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// The dialog is built and initialised without being shown. Its tree is expanded so that every node
// appears in the picture that checkDialogLook compares.
TEST_F(SelectOrCreateItemTest, Looks) {
    CSelectOrCreateProcessItemDlgMgt dialog(m_project.get(), 4, nullptr);
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.getTree()->ExpandAll();
    checkDialogLook(dialog, "select-or-create-item", m_dir.path());
}

// A node is selected first, to show that choosing Create discards the selection: the answer has
// create set and no item.
TEST_F(SelectOrCreateItemTest, CreateEndsWithTheFlagWhateverIsSelected) {
    GuiWorkflowDialogs dialogs;
    EventScript script;
    script
        .step(
            "the dialog", [] { return shownDialog() != nullptr; },
            [&] {
                auto* dialog = shownDialog();
                clickNode(dialog->getTree(), nodeOf(dialog->getTree(), uidOf(*m_project, "Analyst").c_str()));
                click(centreOf(*dialog->FindWindow(CSelectOrCreateProcessItemDlgMgt::IDC_CREATE)));
            })
        .step(
            "the tree disabled", [] { return !shownDialog()->getTree()->IsEnabled(); },
            [&] { click(centreOf(*shownDialog()->FindWindow(wxID_OK))); });
    script.start();
    const ItemChoice choice = dialogs.selectOrCreateItem(m_project.get(), 4);
    ASSERT_TRUE(script.waitForEnd()) << script.failure();
    EXPECT_EQ(choice.result, IDOK);
    EXPECT_EQ(choice.create, 1);
    EXPECT_EQ(choice.selected, nullptr);
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(SelectOrCreateItemTest, AShortcutStandsForItsTargetAndARoleIsRefused) {
    GuiWorkflowDialogs dialogs;
    // Installs the GUI dialogs so that the activity box's own call opens the real dialog. They are
    // uninstalled before the checks that follow.
    WorkflowDialogs::install(&dialogs);
    // The shortcut "-> Analyst" leads to a role: refused with the message, the
    // dialog stays; the workflow Process is then accepted.
    const std::string shortcut = uidOf(*m_project, "-> Analyst");
    const std::string process = uidOf(*m_project, "Process");
    EventScript script;
    script
        .step(
            "the dialog", [] { return shownDialog() != nullptr; },
            [&] { clickNode(shownDialog()->getTree(), nodeOf(shownDialog()->getTree(), shortcut.c_str())); })
        .step(
            "the shortcut selected",
            [&] {
                auto* tree = shownDialog()->getTree();
                return tree->GetSelection() == nodeOf(tree, shortcut.c_str());
            },
            [&] { click(centreOf(*shownDialog()->FindWindow(wxID_OK))); })
        .step(
            "the refusal told", [&] { return !m_ui.messages.empty(); },
            [&] {
                EXPECT_EQ(messages(), std::vector<std::string>{
                                          "Please select an activity, macro-activity, phase or workflow"});
                ASSERT_TRUE(shownDialog()) << "the dialog stays open";
                clickNode(shownDialog()->getTree(), nodeOf(shownDialog()->getTree(), process.c_str()));
            })
        .step(
            "Process selected",
            [&] {
                auto* tree = shownDialog()->getTree();
                return tree->GetSelection() == nodeOf(tree, process.c_str());
            },
            [&] { click(centreOf(*shownDialog()->FindWindow(wxID_OK))); });
    script.start();
    // Through the activity box, as the editor's command reaches it.
    CActivityBox box(m_project.get(), item(process.c_str()));
    Item* bound = box.selectOrCreateItem(nullptr);
    ASSERT_TRUE(script.waitForEnd()) << script.failure();
    WorkflowDialogs::install(nullptr);
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->getName(), "Process");
    // Binding also gives the box the item's name as its title.
    EXPECT_EQ(box.getTitle(), "Process");
}

// A work product node binds through "Select Process Item": a role is not
// taken (the dialog stays, without a message), a work product is.
TEST_F(SelectOrCreateItemTest, AWorkProductNodeBindsOnlyAWorkProduct) {
    GuiWorkflowDialogs dialogs;
    WorkflowDialogs::install(&dialogs);
    const std::string analyst = uidOf(*m_project, "Analyst");
    const std::string plan = uidOf(*m_project, "Plan");
    // Null until "Select Process Item" is up and focused.
    auto picker = [] { return dynamic_cast<CSelectProcessItemDlgMgt*>(topModalDialogUp()); };
    // Makes one ready condition per uid. The uid is captured by value, so each condition keeps its
    // own copy.
    auto selected = [&](const std::string& uid) {
        return [&, uid] {
            return picker()->getTree()->GetSelection() == nodeOf(picker()->getTree(), uid.c_str());
        };
    };
    EventScript script;
    script
        .step(
            "the picker", [&] { return picker() != nullptr; },
            [&] {
                EXPECT_EQ(picker()->GetTitle(), "Select Process Item");
                clickNode(picker()->getTree(), nodeOf(picker()->getTree(), analyst.c_str()));
            })
        .step("Analyst selected", selected(analyst), [&] { click(centreOf(*picker()->FindWindow(wxID_OK))); })
        .step(
            "still open on a role", [&] { return picker() != nullptr && picker()->getTree()->IsShown(); },
            [&] { clickNode(picker()->getTree(), nodeOf(picker()->getTree(), plan.c_str())); })
        .step("Plan selected", selected(plan), [&] { click(centreOf(*picker()->FindWindow(wxID_OK))); });
    script.start();
    CWPBox box(m_project.get());
    // Returns only when the picker closes, after the last step's OK.
    Item* bound = box.selectItem(nullptr);
    ASSERT_TRUE(script.waitForEnd()) << script.failure();
    WorkflowDialogs::install(nullptr);
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->getName(), "Plan");
    EXPECT_EQ(box.getTitle(), "Plan");
    EXPECT_EQ(box.getItemKey(), plan.c_str());
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// A lane binds the role a shortcut leads to; Cancel leaves a role node as it was.
TEST_F(SelectOrCreateItemTest, ALaneBindsTheRoleOfAShortcutAndCancelChangesNothing) {
    GuiWorkflowDialogs dialogs;
    WorkflowDialogs::install(&dialogs);
    const std::string shortcut = uidOf(*m_project, "-> Analyst");
    auto picker = [] { return dynamic_cast<CSelectProcessItemDlgMgt*>(topModalDialogUp()); };
    EventScript script;
    script
        .step(
            "the picker", [&] { return picker() != nullptr; },
            [&] { clickNode(picker()->getTree(), nodeOf(picker()->getTree(), shortcut.c_str())); })
        .step(
            "the shortcut selected",
            [&] {
                return picker()->getTree()->GetSelection() == nodeOf(picker()->getTree(), shortcut.c_str());
            },
            [&] { click(centreOf(*picker()->FindWindow(wxID_OK))); });
    script.start();
    Swimlane lane(m_project.get());
    // Unbound, in item mode: the properties bind it.
    lane.showProperties(nullptr, TRUE, 0);
    ASSERT_TRUE(script.waitForEnd()) << script.failure();
    ASSERT_TRUE(lane.getBoundItem());
    // The lane is bound to Analyst, the role the shortcut leads to, and not to the shortcut.
    EXPECT_EQ(lane.getBoundItem()->getName(), "Analyst");
    EXPECT_EQ(lane.getTitle(), "Analyst");

    // A second script for a second modal dialog. The first script has already ended.
    EventScript cancel;
    cancel.step(
        "the picker", [&] { return picker() != nullptr; },
        [&] { click(centreOf(*picker()->FindWindow(wxID_CANCEL))); });
    cancel.start();
    CRoleBox role(m_project.get());
    // Returns once Cancel has been clicked inside its modal loop, before waitForEnd is called.
    EXPECT_EQ(role.selectItem(nullptr), nullptr);
    ASSERT_TRUE(cancel.waitForEnd()) << cancel.failure();
    WorkflowDialogs::install(nullptr);
    // "title" is a fresh box's title, so Cancel left the role box unchanged.
    EXPECT_EQ(role.getTitle(), "title");
}

} // namespace
