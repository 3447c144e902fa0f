// The main window's tree: what it shows of the selected item, the search,
// a rebuild that keeps what was expanded and selected, the context menu by
// the child-class rule and its commands, and moving an item by drag and
// drop with its folder, where a folder that cannot move moves nothing and
// an item that cannot move brings its folder back.

#include "CDHtmlEditDlg.h"
#include "CMainTreeCtrl.h"
#include "CMoveMenuItem.h"
#include "ItemPropertySheet.h"
#include "LanguageSelection.h"
#include "MainWindowProject.h"
#include "ModalScript.h"
#include "SheetEditing.h"

#include <filesystem>
#include <memory>
#include <wx/menu.h>

namespace {

// Tests of the main window's tree, each run on the project fixture of MainWindowProject after
// SetUp has fired the link refresh and drained the start-up messages. Helpers read a control's
// text or enabled state, list a menu's entries, find where a node is drawn, and drive a whole drag
// and drop whose move dialog is answered by a scripted step. Tests select nodes by uid, call the
// window's and tree's handlers directly, then check the fields, the messages, the tree file on
// disk and the site folders. Each dialog a call opens is answered by a ModalScript step queued
// before that call, in the order the dialogs appear.
class MainWindowTreeTest : public MainWindowProject {
protected:
    void SetUp() override {
        MainWindowProject::SetUp();
        // The link refresh of the start-up has read every item's data.
        m_main->OnTimer(CMenuCreatorDlg::kLinkRefreshTimer);
        // The result is dropped so each test's later checks on messages() see only what that test
        // produced.
        messages();
    }
    // Reads the text of the window's control with that id.
    CString field(int id) const { return controls::getText(m_main.get(), id); }
    bool enabled(int id) const { return m_main->FindWindow(id)->IsEnabled(); }
    CMainTreeCtrl* tree() const { return m_main->getTree(); }
    // The texts of a menu's entries ("-" for a separator, submenus as "text>").
    static std::vector<std::string> entries(wxMenu* menu) {
        std::vector<std::string> texts;
        // Entries keep the menu's own order, so tests compare whole lists and catch a missing or
        // moved separator.
        for (wxMenuItem* entry : menu->GetMenuItems())
            texts.push_back(entry->IsSeparator()
                                ? "-"
                                : entry->GetItemLabelText().utf8_string() + (entry->GetSubMenu() ? ">" : ""));
        return texts;
    }
    // Finds a submenu by its label; the first match wins, and null comes back when no entry with a
    // submenu has that text.
    static wxMenu* submenu(wxMenu* menu, const char* text) {
        for (wxMenuItem* entry : menu->GetMenuItems())
            if (entry->GetSubMenu() && entry->GetItemLabelText() == text)
                return entry->GetSubMenu();
        return nullptr;
    }
    // The middle of the node's line in the tree.
    wxPoint middleOf(const char* uid) const {
        wxRect rect;
        // With true the rectangle covers only the label text, so the point lands on the node's
        // words; a failure names the uid, yet the helper still returns a point from the empty
        // rectangle.
        EXPECT_TRUE(tree()->GetBoundingRect(node(uid), rect, true)) << uid;
        // For a label at (20, 40) sized 60 by 18 this gives (50, 49).
        return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
    }
    // Drags the item onto the other one and answers the move dialog with the position.
    void dragOnto(const char* moved, const char* target, int position) {
        // Showing the window and expanding every node gives each uid a drawn line, and Update lays
        // it out before positions are read.
        m_main->Show();
        m_main->OnExpandAll();
        tree()->Update();
        ModalScript script;
        // The step is queued before the drag so it answers the dialog the drop opens; it first
        // checks that "below" is the default, then picks 2 for a child, 1 for above and any other
        // value for below.
        script.then<CMoveMenuItem>([position](CMoveMenuItem& dialog) {
            EXPECT_TRUE(dialog.isChecked(CMoveMenuItem::IDC_BELOW));
            dialog.setChecked(position == 2
                                  ? CMoveMenuItem::IDC_CHILD
                                  : (position == 1 ? CMoveMenuItem::IDC_UP : CMoveMenuItem::IDC_BELOW),
                              true);
            dialog.OnOK();
            return answerOf(dialog);
        });
        // An ASSERT failing here returns from this helper only, so the test goes on past it.
        ASSERT_TRUE(tree()->OnBeginDrag(node(moved), middleOf(moved)));
        tree()->OnDragMove(middleOf(target));
        // The point must resolve to the target's node, or the helper stops before dropping.
        ASSERT_EQ(tree()->getDropTarget(), node(target));
        tree()->OnDrop();
        // Whatever the dialog answered, the drop ends the drag.
        EXPECT_FALSE(tree()->isDragging());
    }
};

TEST_F(MainWindowTreeTest, TheSelectionShowsTheItemAndEnablesItsCommands) {
    select("N8"); // a shortcut: its own names and uid, the class of its target
    EXPECT_EQ(field(CMenuCreatorDlg::IDC_SELECTED_NAME), "-> Analyst");
    EXPECT_EQ(field(CMenuCreatorDlg::IDC_SELECTED_NAME_L2), "-> Analyste");
    EXPECT_EQ(field(CMenuCreatorDlg::IDC_SELECTED_UID), "N8");
    EXPECT_EQ(field(CMenuCreatorDlg::IDC_SELECTED_CLASS), "ROLE");
    // Each id is checked on its own so a failure names the id.
    for (int id : {1004, 1006, 1069})
        EXPECT_TRUE(enabled(id)) << id;
    EXPECT_FALSE(enabled(1008)) << "a role has no diagram";

    select("N10"); // an external item has no page, attributes or folder
    for (int id : {1219, 1006, 1069})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_EQ(field(CMenuCreatorDlg::IDC_SELECTED_CLASS), "NOPROCESSCLASS");

    select("N6");
    EXPECT_EQ(field(CMenuCreatorDlg::IDC_SELECTED_CLASS), "ACTIVITY");
    // This follows whatever the fixture says about the page, so it holds whether or not N6 has
    // one; hasHtmlPage returns an int, hence the comparison with zero.
    EXPECT_EQ(enabled(1219), item("N6")->hasHtmlPage() != 0);
    EXPECT_TRUE(enabled(1008)) << "an activity has a diagram";
    EXPECT_EQ(tree()->getDropHighlight(), node("N6")) << "the selection stays marked without the focus";
}

TEST_F(MainWindowTreeTest, SearchByNamePartByUidAndOnAfterTheLastHit) {
    // Sets the search text, runs First or Next, and returns the hit's name, or an empty string
    // when there is no hit.
    auto search = [this](const char* text, bool next) {
        controls::setText(m_main.get(), CMenuCreatorDlg::IDC_SEARCH_TEXT, text);
        next ? m_main->OnSearchNext() : m_main->OnSearchFirst();
        Item* hit = m_main->getLastSearchHit();
        return hit ? hit->getName().str() : std::string();
    };
    // "an" matches regardless of case, and hits come in tree order: "Analyst" (N3), then its
    // shortcut, then "Plan".
    EXPECT_EQ(search("an", false), "Analyst");
    EXPECT_EQ(tree()->GetSelection(), node("N3"));
    EXPECT_EQ(search("an", true), "-> Analyst");
    EXPECT_EQ(search("an", true), "Plan");
    EXPECT_EQ(messages(), std::vector<std::string>{});
    // With no hit left after "Plan", Next reports "Item not found" once.
    search("an", true);
    EXPECT_EQ(messages(), std::vector<std::string>{"Item not found"});
    // Another text: "Next" starts over.
    EXPECT_EQ(search("TEAM", true), "Team A_B");
    search("", false);
    EXPECT_EQ(messages(), std::vector<std::string>{"Search text shall not be empty"});

    // Searching by uid disables Next, and "n12" finds N12 despite the lower case.
    controls::setChecked(m_main.get(), CMenuCreatorDlg::IDC_SEARCH_UID, true);
    m_main->OnSearchByUid();
    EXPECT_FALSE(enabled(CMenuCreatorDlg::IDC_SEARCH_NEXT));
    EXPECT_EQ(search("n12", false), "Plan");
    controls::setChecked(m_main.get(), CMenuCreatorDlg::IDC_SEARCH_NAME_L1, true);
    m_main->OnSearchByName();
    EXPECT_TRUE(enabled(CMenuCreatorDlg::IDC_SEARCH_NEXT));
}

TEST_F(MainWindowTreeTest, ARebuildKeepsExpandedNodesAndTheSelection) {
    // N9 is never expanded, so the rebuild must not open it when it restores the others.
    tree()->Expand(node("N2"));
    tree()->Expand(node("N6"));
    select("N7");
    // The rebuild starts from the project's own item list; both the expanded nodes and the
    // selection, with its fields, must come back.
    m_main->rebuildTree(m_main->getProject()->getItemList());
    EXPECT_TRUE(tree()->IsExpanded(node("N2")));
    EXPECT_TRUE(tree()->IsExpanded(node("N6")));
    EXPECT_FALSE(tree()->IsExpanded(node("N9")));
    EXPECT_EQ(tree()->GetSelection(), node("N7"));
    EXPECT_EQ(field(CMenuCreatorDlg::IDC_SELECTED_UID), "N7");

    m_main->OnCollapseAll();
    EXPECT_FALSE(tree()->IsExpanded(node("N2")));
    m_main->OnExpandAll();
    // Expand all opens every node with children, checked here for each parent in the fixture.
    for (const char* uid : {"N2", "N5", "N6", "N9", "N11"})
        EXPECT_TRUE(tree()->IsExpanded(node(uid))) << uid;
}

TEST_F(MainWindowTreeTest, TheContextMenuOffersWhatTheItemAndItsPlaceAllow) {
    // The caller owns the built menu; the unique_ptr frees each one when reset is called. Building
    // it also records the node as the context node.
    std::unique_ptr<wxMenu> menu(tree()->buildContextMenu(node("N3")));
    ASSERT_TRUE(menu);
    EXPECT_EQ(entries(menu.get()),
              (std::vector<std::string>{"View generated Html page", "-", "Edit name and basic attribute",
                                        "Edit attributes", "-", "Add item above>", "Add item below>",
                                        "Add child item>", "-", "Remove item", "-", "Open directory", "-",
                                        "Create shortcut below"}));
    // Under a role only plain items, roles and site maps.
    EXPECT_EQ(entries(submenu(menu.get(), "Add child item")),
              (std::vector<std::string>{"Add dual item", "Add role", "Add site map"}));
    // Both submenus must list the same entries in the same order.
    EXPECT_EQ(entries(submenu(menu.get(), "Add item above")), entries(submenu(menu.get(), "Add item below")));
    EXPECT_EQ(tree()->getContextNode(), node("N3"));

    // An activity has a diagram.
    menu.reset(tree()->buildContextMenu(node("N6")));
    // menuIdOf maps a tree command to the id its menu entry carries.
    EXPECT_TRUE(menu->IsEnabled(CMainTreeCtrl::menuIdOf(CMainTreeCtrl::ID_EDIT_DIAGRAM)));
    // A shortcut has a folder but no shortcut of its own; an external item neither.
    menu.reset(tree()->buildContextMenu(node("N8")));
    EXPECT_NE(menu->FindItem(CMainTreeCtrl::menuIdOf(CMainTreeCtrl::ID_OPEN_DIRECTORY)), nullptr);
    EXPECT_EQ(menu->FindItem(CMainTreeCtrl::menuIdOf(CMainTreeCtrl::ID_CREATE_SHORTCUT)), nullptr);
    menu.reset(tree()->buildContextMenu(node("N10")));
    EXPECT_EQ(menu->FindItem(CMainTreeCtrl::menuIdOf(CMainTreeCtrl::ID_OPEN_DIRECTORY)), nullptr);
    EXPECT_EQ(menu->FindItem(CMainTreeCtrl::menuIdOf(CMainTreeCtrl::ID_CREATE_SHORTCUT)), nullptr);
    // Right of every node there is none.
    tree()->OnContextMenu(wxPoint(-5, -5));
    EXPECT_FALSE(tree()->getContextNode().IsOk());
}

TEST_F(MainWindowTreeTest, MenuCommandsWorkOnTheNodeTheMenuWasOpenedOn) {
    // The property sheet needs an editing service; it is installed for the commands and removed
    // before the checks.
    SheetEditing editing;
    EditingService::install(&editing);
    select("N6");
    // Building and freeing the menu only sets N3 as the context node, so the commands below act on
    // N3, not on the selected N6.
    delete tree()->buildContextMenu(node("N3"));
    ModalScript script;
    // The attributes command opens the role's sheet, which is checked by title and cancelled.
    script.then<ItemPropertySheet>([](ItemPropertySheet& sheet) {
        EXPECT_EQ(sheet.GetTitle(), "Role edition: Analyst");
        sheet.OnCancel();
        return sheet.GetReturnCode();
    });
    tree()->OnCommand(CMainTreeCtrl::ID_EDIT_ATTRIBUTES);
    tree()->OnCommand(CMainTreeCtrl::ID_CREATE_SHORTCUT);
    EditingService::install(nullptr);
    EXPECT_EQ(messages(), std::vector<std::string>{});
    // The new shortcut is written right below its item at the same depth, so it is the fourth line
    // of the tree file.
    EXPECT_EQ(treeOnDisk()[3], " -> Analyst");
    // On an external item both commands refuse, each with its own message.
    delete tree()->buildContextMenu(node("N10"));
    tree()->OnCommand(CMainTreeCtrl::ID_EDIT_ATTRIBUTES);
    tree()->OnCommand(CMainTreeCtrl::ID_OPEN_DIRECTORY);
    EXPECT_EQ(messages(), (std::vector<std::string>{"There are no attributes on external items",
                                                    "Not available on external items"}));
}

TEST_F(MainWindowTreeTest, WithoutASelectionTheFolderCommandAsks) {
    ModalScript script;
    m_main->OnOpenDirectory();
    m_main->OnViewPage();
    m_main->OnEditHtml();
    m_main->OnEditAttributes();
    // Four commands run with nothing selected, yet only the folder command adds a message.
    EXPECT_EQ(messages(), std::vector<std::string>{"Please, select an item in the tree view first"});
}

TEST_F(MainWindowTreeTest, ADropMovesTheItemWithItsFolder) {
    // Position 2 makes N7 a child of N5 (Process), placed after its other children.
    dragOnto("N7", "N5", 2);
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_EQ(treeOnDisk(),
              (std::vector<std::string>{"Home", "Roles", " Analyst", " Team A_B", "Process", " Design",
                                        " -> Analyst", " Sketch", "Links", " Maker", "Products", " Plan"}));
    // The folder moves from site/Process/Design/Sketch to site/Process/Sketch, the url follows it
    // and the uid stays.
    EXPECT_EQ(recordNamed("Sketch").url, "../site/Process/Sketch/overview.htm");
    EXPECT_EQ(recordNamed("Sketch").uid, "N7");
    EXPECT_TRUE(exists("site/Process/Sketch/process.data"));
    EXPECT_FALSE(exists("site/Process/Design/Sketch"));
    EXPECT_EQ(nodeNames()[7], "Sketch") << "the tree shows it";
}

TEST_F(MainWindowTreeTest, ADropOnItselfOrOutsideSidewaysMovesNothing) {
    m_main->Show();
    ModalScript script;
    // The first drag ends on its own node, so nothing moves and no dialog opens.
    ASSERT_TRUE(tree()->OnBeginDrag(node("N3"), middleOf("N3")));
    tree()->OnDragMove(middleOf("N3"));
    tree()->OnDrop();
    ASSERT_TRUE(tree()->OnBeginDrag(node("N3"), middleOf("N3")));
    tree()->OnDragMove(middleOf("N5"));
    // Leaving past the right edge ends the drag and clears the highlight, so the later drop does
    // nothing.
    tree()->OnDragMove(wxPoint(tree()->GetClientSize().x + 3, middleOf("N5").y));
    EXPECT_FALSE(tree()->isDragging());
    EXPECT_FALSE(tree()->getDropHighlight().IsOk());
    tree()->OnDrop();
    EXPECT_EQ(treeOnDisk(), fixtureTree());
    EXPECT_TRUE(script.opened.empty());
}

TEST_F(MainWindowTreeTest, AFolderThatCannotMoveMovesNothing) {
    // The new place of the folder is taken.
    m_dir.write("proj/site/Process/Sketch/notes.txt", "another page's");
    dragOnto("N7", "N5", 2);
    EXPECT_EQ(messages(), std::vector<std::string>{"Error moving directory"});
    EXPECT_EQ(treeOnDisk(), fixtureTree());
    EXPECT_TRUE(exists("site/Process/Design/Sketch/process.data"));
    // The failed move keeps the old folder and leaves the blocking file as it was.
    EXPECT_EQ(read("site/Process/Sketch/notes.txt"), "another page's");
}

TEST_F(MainWindowTreeTest, AnItemThatCannotMoveTakesItsFolderBack) {
    // In multi-user mode the tree file is read again before a move, so an edit made on disk here
    // is seen.
    setOption("MultiUsers", "yes");
    // Another copy of the program removed the target meanwhile.
    std::string treeFile = read("tolvane/MenuTreeV2.dat");
    const size_t line = treeFile.find("1*N8*");
    // Erases N8's whole line with its CRLF: a line starting at 100 whose CRLF starts at 130 loses
    // 32 characters.
    treeFile.erase(line, treeFile.find("\r\n", line) + 2 - line);
    m_dir.write("proj/tolvane/MenuTreeV2.dat", treeFile);
    const auto before = treeOnDisk();
    // Position 0, the item moved onto a target now missing from the file, fails the move.
    EXPECT_FALSE(CMainTreeCtrl::moveDroppedItem(m_main->getProject(), item("N7"), item("N8"), 0));
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "'To' item has already been deleted by another user. Operation failed"});
    EXPECT_EQ(treeOnDisk(), before);
    EXPECT_TRUE(exists("site/Process/Design/Sketch/process.data"));
    // Any folder already moved has been taken back to its old place.
    EXPECT_FALSE(exists("site/Process/Sketch"));
}

TEST_F(MainWindowTreeTest, APageEditorThatFailsEndsTheCommandWithItsMessage) {
    // A shortcut's page is its target's; the project has two languages, so
    // the language is asked first.
    select("N8");
    ModalScript script;
    script.then<LanguageSelection>([](LanguageSelection& choice) {
        choice.setChecked(LanguageSelection::IDC_LANGUAGE_2, true);
        choice.OnOK();
        return answerOf(choice);
    });
    // An exception thrown while the editor is open ends the command with the generic message,
    // after both dialogs have opened.
    script.then<CDHtmlEditDlg>([](CDHtmlEditDlg& editor) -> int {
        EXPECT_EQ(editor.GetTitle(), "Edit Analyst");
        throw std::runtime_error("the browser went away");
    });
    m_main->OnEditHtml();
    EXPECT_EQ(messages(), std::vector<std::string>{"An unexpected error has occured"});
    EXPECT_EQ(script.opened, (std::vector<std::string>{"Select Language", "Edit Analyst"}));
    // The window goes on: the next command works.
    script.then<LanguageSelection>([](LanguageSelection& choice) {
        choice.OnOK();
        return answerOf(choice);
    });
    script.then<CDHtmlEditDlg>([](CDHtmlEditDlg& editor) {
        EXPECT_EQ(editor.GetTitle(), "View Analyst");
        return static_cast<int>(wxID_CANCEL);
    });
    m_main->OnViewPage();
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

} // namespace
