// The main window's project and site commands on copies of the demo: a
// project created, opened and reopened, the document generation dialog and
// the document it leads to, a subtree exported and imported back, the word
// search, and the commands this version has no window for.

#include "CAddMenuItem.h"
#include "CNewProjectDlgMgt.h"
#include "DialogLook.h"
#include "DocGenerationDlgMgt.h"
#include "FileSystem.h"
#include "ItemClasses.h"
#include "ItemListePlus.h"
#include "MenuCreatorDlg.h"
#include "ModalScript.h"
#include "PrivateProfile.h"
#include "ProcessItem.h"
#include "ProcessManager.h"
#include "ProgramFolder.h"
#include "SiteChecks.h"
#include "StdOption.h"
#include "StringTable.h"
#include "WxText.h"

#include <filesystem>
#include <memory>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace {

namespace fs = std::filesystem;

// The buttons a project enables.
const int kProjectButtons[] = {1010, 1011, 1012, 1219, 1004, 1006, 1016, 1017, 1400, 1401, 1070,
                               1067, 1069, 1068, 1018, 1019, 1209, 1391, 1073, 1392, 1152};

// Chooses an entry of a drop-down list as the user does: the list tells
// its window.
void choose(wxWindow& dialog, int id, const char* text) {
    // The static_cast takes the control with this id to be a wxChoice, and FindString is asked for
    // a case-sensitive match of the whole text.
    auto* list = static_cast<wxChoice*>(dialog.FindWindow(id));
    list->SetSelection(list->FindString(text, true));
    // SetSelection alone sends no wxEVT_CHOICE, so the event is built and sent by hand. It carries
    // the list as its object and goes through the list's own handler, so the dialog reacts as it
    // would to a click.
    wxCommandEvent chosen(wxEVT_CHOICE, id);
    chosen.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(chosen);
}

// Each test starts from its own copy of the demo and a main window with no project open. The
// window's commands are called directly, and dialogs they show modally are answered by ModalScript
// handlers queued beforehand.
class ProjectCommandsTest : public ProgramFolder {
protected:
    // The base fixture is set up first, since work() names folders under it; a failed copy stops
    // SetUp and so skips the test body.
    void SetUp() override {
        ProgramFolder::SetUp();
        ASSERT_TRUE(platform::copyTree(TOLVANE_DEMO_DIR, work("Demo").c_str()));
        // An empty path and no parent give a main window with no project, as
        // OpenLastReopensTheLastProjectOpened checks; OnInitDialog is called by hand because the
        // window is never shown modally.
        m_main = std::make_unique<CMenuCreatorDlg>("", nullptr);
        m_main->OnInitDialog();
    }
    void TearDown() override {
        // The window is released before the base fixture is torn down, the reverse of SetUp's
        // order.
        m_main.reset();
        ProgramFolder::TearDown();
    }
    // The settings file inside the fixture's copy of the demo.
    std::string demo() const { return work("Demo/Demo.tvx"); }
    // "New", the dialog answered: the standard template, the name, the
    // folder "work".
    void createThroughNew(const char* name) {
        // The script lives only for this call, so its one handler answers the dialog that OnNew
        // shows and nothing after it.
        ModalScript script;
        script.then<CNewProjectDlgMgt>([this, name](CNewProjectDlgMgt& dialog) {
            // The standard template is picked by its displayed text; the name keeps its space,
            // which the project's folder and file turn into an underscore.
            dialog.getTemplateList()->SetSelection(dialog.getTemplateList()->FindString("Standard"));
            dialog.setText(CNewProjectDlgMgt::IDC_PROJECT_NAME, name);
            // The location is the work folder itself, so the project lands at work("<name>").
            dialog.setText(CNewProjectDlgMgt::IDC_LOCATION, work().c_str());
            // OnOK is run inside the handler, and the dialog's own answer becomes the modal
            // result, so a refused OK would show up as a cancel.
            dialog.OnOK();
            return answerOf(dialog);
        });
        m_main->OnNew();
    }
    // Opens a settings file through "Open", the file dialog answered.
    void openThroughDialog(const std::string& path) {
        // Answers the file chooser of "Open" with the given path after checking that it offers
        // only project files.
        ModalScript script;
        script.then<wxFileDialog>([path](wxFileDialog& files) {
            EXPECT_EQ(files.GetWildcard(), "Tolvane project file (*.tvx)|*.tvx");
            TolvaneDialog::answerChooser(files, path.c_str());
            // wxID_OK is returned as an int because that is what the script's handlers give back
            // as the modal answer.
            return static_cast<int>(wxID_OK);
        });
        m_main->OnOpen();
    }
    // Looks the control up by id on the main window and reports whether it can be used.
    bool enabled(int id) const { return m_main->FindWindow(id)->IsEnabled(); }
    std::string toolTip(int id) const { return m_main->FindWindow(id)->GetToolTipText().utf8_string(); }
    // The title goes through fromWx so it can be compared with plain UTF-8 strings.
    std::string title() const { return fromWx(m_main->GetTitle()).str(); }
    int nodeCount() const {
        wxTreeCtrl* tree = m_main->getTree();
        // GetCount counts every node of the tree, not only the top level; an empty tree gives 0.
        return tree->IsEmpty() ? 0 : static_cast<int>(tree->GetCount());
    }
    void select(const char* name) const {
        // A failed ASSERT_NE returns from this helper only, so the calling test carries on with
        // nothing selected.
        Item* item = m_main->getProject()->findItemByName(name);
        ASSERT_NE(item, nullptr) << name;
        // The item's stored tree handle is wrapped back into a wxTreeItemId so the tree selects
        // that node.
        m_main->getTree()->SelectItem(wxTreeItemId(item->getTreeHandle()));
    }
    // The folders of "tmp" whose name begins with the prefix.
    std::vector<std::string> exchangeFolders(const std::string& project, const std::string& prefix) const {
        // Returns full paths. If the project has no tmp folder the list is empty rather than an
        // error from the iterator.
        std::vector<std::string> found;
        if (!fs::exists(work(project + "/tmp")))
            return found;
        // rfind(prefix, 0) == 0 is a starts-with test: it looks for the prefix only at position 0.
        for (const auto& entry : fs::directory_iterator(work(project + "/tmp")))
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                found.push_back(entry.path().string());
        return found;
    }

    // Owned by the fixture so a test can replace it with a fresh window, as the reopening test
    // does.
    std::unique_ptr<CMenuCreatorDlg> m_main;
};

TEST_F(ProjectCommandsTest, NewMakesAProjectFromATemplateAndOpensIt) {
    // Opening the demo first makes New replace an open project rather than start from none.
    openThroughDialog(demo());
    createThroughNew("Quality site");
    // messages() returns what was told to the user since the last call, so an empty list means New
    // raised no message.
    EXPECT_EQ(messages(), std::vector<std::string>{});
    // The name "Quality site" gives the folder and settings file "Quality_site/Quality_site.tvx".
    const std::string path = work("Quality_site/Quality_site.tvx");
    ASSERT_NE(m_main->getProject(), nullptr);
    // The project directory is kept with a trailing slash.
    EXPECT_EQ(m_main->getProject()->getProjectDirectory(), (work("Quality_site") + "/").c_str());
    EXPECT_EQ(title(), "Maravex Tolvane - v2.4.5  - Quality_site");
    EXPECT_EQ(StdOption::instance().getSiteName(), "Quality_site");
    // The site name is read back from the STD_OPTION section of the settings file itself, with an
    // empty default and a 1000-byte buffer.
    char stored[1000] = "";
    GetPrivateProfileStringA("STD_OPTION", "SiteName", "", stored, sizeof stored, path.c_str());
    EXPECT_STREQ(stored, "Quality_site");
    // New records the created project as the last one, which is what OnOpenLast reopens.
    EXPECT_EQ(AppProfile::GetProfileString("File", "Last"), path.c_str());
    // The template's tree: home page, glossary and site map.
    EXPECT_EQ(nodeCount(), 3);
    // Every button in kProjectButtons is checked; the id in the failure message tells which one
    // stayed disabled.
    for (int id : kProjectButtons)
        EXPECT_TRUE(enabled(id)) << id;
    // The project was opened at once: its links need no refresh later.
    EXPECT_FALSE(m_main->getProject()->isLinkRefreshPending());
}

// What a user does first: a project of their own from the standard
// template, two items added, the site generated, the program closed and
// started again, the project reopened as the last one; the site then loads
// in a browser without script errors, and every link of it leads to a file.
TEST_F(ProjectCommandsTest, ANewProjectGrowsIntoASiteThatABrowserShows) {
    // No project is open before New here; the whole path runs from an empty main window.
    createThroughNew("Quality site");
    ModalScript script;
    ASSERT_NE(m_main->getProject(), nullptr);
    // Builds one handler per expected add dialog: it checks that the dialog comes pre-filled with
    // the name given to addItem, then accepts it.
    auto add = [](const char* name) {
        return [name](CAddMenuItem& dialog) {
            EXPECT_EQ(dialog.getText(CAddMenuItem::IDC_NAME), name);
            dialog.OnOK();
            return answerOf(dialog);
        };
    };
    // A workflow below the home page, an activity inside it.
    script.then<CAddMenuItem>(add("Delivery")).then<CAddMenuItem>(add("Ship the release"));
    Item* home = m_main->getProject()->getHomeItem();
    // The workflow goes under the home page's node and the activity under the workflow's, each
    // placed through the returned item's tree handle.
    Item* workflow = m_main->addItem(wxTreeItemId(home->getTreeHandle()), 0, kWorkflowClass, "Delivery");
    ASSERT_NE(workflow, nullptr);
    ASSERT_NE(m_main->addItem(wxTreeItemId(workflow->getTreeHandle()), 2, kActivityClass, "Ship the release"),
              nullptr);
    // The site is generated and the program closed before the restart, so what is checked
    // afterwards comes from files on disk.
    m_main->OnSiteGeneration();
    EXPECT_EQ(messages(), std::vector<std::string>{});
    m_main->OnClose();

    // The program again, without a project until the last one is reopened.
    m_main = std::make_unique<CMenuCreatorDlg>("", nullptr);
    m_main->OnInitDialog();
    EXPECT_EQ(m_main->getProject(), nullptr);
    m_main->OnOpenLast();
    ASSERT_NE(m_main->getProject(), nullptr);
    EXPECT_EQ(m_main->getProject()->getProjectDirectory(), (work("Quality_site") + "/").c_str());
    EXPECT_EQ(title(), "Maravex Tolvane - v2.4.5  - Quality_site");
    // Worked count: the template's 3 nodes plus the workflow and the activity give 5.
    EXPECT_EQ(nodeCount(), 5);
    // dynamic_cast yields null unless the reloaded item is still a ProcessItem, so the ASSERT also
    // checks its type.
    auto* activity = dynamic_cast<ProcessItem*>(m_main->getProject()->findItemByName("Ship the release"));
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->getClassKind(), kActivityClass);
    EXPECT_EQ(activity->getParent(), m_main->getProject()->findItemByName("Delivery"));
    EXPECT_EQ(messages(), std::vector<std::string>{});

    const std::string project = work("Quality_site/");
    // Every local link of the generated site must lead to a file; more than 10 pages shows that
    // the site was generated in full.
    const LinkCount links = expectEveryLocalLinkResolves(project);
    EXPECT_GT(links.pages, 10);
    // One browser profile folder under the test folder is shared by every page load of this test.
    const std::string profile = m_dir / "browser-profile";
    for (const char* page : {"index.htm", "indexWF.htm", "site/Delivery/overview.htm",
                             "site/Delivery/Ship_the_release/overview.htm"}) {
        const BrowserRun run = loadInBrowser(project + page, profile);
        // The streamed front() is evaluated only when the expectation fails, that is only when
        // there is a message to show.
        EXPECT_TRUE(run.consoleMessages.empty()) << page << ":\n" << run.consoleMessages.front();
    }
    const BrowserRun index = loadInBrowser(project + "index.htm", profile);
    // The index page is checked to be a frameset, the layout the other pages are loaded into.
    EXPECT_NE(index.dom.find("<frameset"), std::string::npos);
    // The tree page sits in applet/, so its links to the site's pages start with "../site/".
    const BrowserRun tree = loadInBrowser(project + "applet/treeView.htm", profile);
    EXPECT_TRUE(tree.consoleMessages.empty()) << tree.consoleMessages.front();
    for (const char* link :
         {"../site/Home/overview.htm", "../site/Delivery/overview.htm",
          "../site/Delivery/Ship_the_release/overview.htm", "../site/Site_map/overview.htm"})
        EXPECT_NE(tree.dom.find(std::string("href=\"") + link + "\""), std::string::npos) << link;
    const BrowserRun page = loadInBrowser(project + "site/Delivery/Ship_the_release/overview.htm", profile);
    // The activity's own page must carry its display name with the space, not the folder name with
    // the underscore.
    EXPECT_NE(page.dom.find("Ship the release"), std::string::npos);
}

TEST_F(ProjectCommandsTest, ACancelledNewChangesNothing) {
    openThroughDialog(demo());
    // The open project's pointer, Last, and the list of everything under the test folder are
    // recorded to show that the cancel left all three alone.
    ProcessManager* before = m_main->getProject();
    const auto entries = m_dir.entries();
    ModalScript script;
    script.then<CNewProjectDlgMgt>([](CNewProjectDlgMgt& dialog) {
        dialog.OnCancel();
        return answerOf(dialog);
    });
    m_main->OnNew();
    EXPECT_EQ(m_main->getProject(), before);
    EXPECT_EQ(AppProfile::GetProfileString("File", "Last"), demo().c_str());
    EXPECT_EQ(m_dir.entries(), entries);
}

// The second copy gets its own site name, so the window title tells the two projects apart.
TEST_F(ProjectCommandsTest, OpenReplacesTheOpenProject) {
    ASSERT_TRUE(platform::copyTree(TOLVANE_DEMO_DIR, work("Other").c_str()));
    // The copy's settings file keeps the demo's file name; only its folder differs.
    WritePrivateProfileStringA("STD_OPTION", "SiteName", "Other process", work("Other/Demo.tvx").c_str());
    openThroughDialog(demo());
    EXPECT_EQ(title(), "Maravex Tolvane - v2.4.5  - Demo process");
    const int demoNodes = nodeCount();
    // The tree shows every item of the project: one node per item.
    EXPECT_EQ(demoNodes, m_main->getProject()->getItemCount());
    // An item is selected in the demo so that, after the switch, the fields showing the selection
    // can be checked for leftovers.
    select("Tester");
    openThroughDialog(work("Other/Demo.tvx"));
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_EQ(m_main->getProject()->getProjectDirectory(), (work("Other") + "/").c_str());
    // The singleton and the window's project must be the same object after the switch.
    EXPECT_EQ(ProcessManager::getInstance(), m_main->getProject()) << "one project at a time";
    EXPECT_EQ(title(), "Maravex Tolvane - v2.4.5  - Other process");
    // The other project is a copy of the demo, so it has the same number of nodes.
    EXPECT_EQ(nodeCount(), demoNodes);
    // The selected item's fields no longer show an item of the closed project.
    EXPECT_EQ(static_cast<wxTextCtrl*>(m_main->FindWindow(1162))->GetValue(), "");
    EXPECT_EQ(AppProfile::GetProfileString("File", "Last"), work("Other/Demo.tvx").c_str());
}

// The site's tree pages follow the menu tree when the program ends; a
// project closed by opening another is published the same way, so that
// the items added to it are in its site.
TEST_F(ProjectCommandsTest, AProjectClosedForAnotherPublishesItsTree) {
    // A new project's tree page is written at creation, before any item is added to it.
    createThroughNew("Quality site");
    ASSERT_NE(m_main->getProject(), nullptr);
    ModalScript script;
    script.then<CAddMenuItem>([](CAddMenuItem& dialog) {
        dialog.OnOK();
        return answerOf(dialog);
    });
    Item* home = m_main->getProject()->getHomeItem();
    ASSERT_NE(m_main->addItem(wxTreeItemId(home->getTreeHandle()), 0, kWorkflowClass, "Delivery"), nullptr);
    // Paths given to m_dir.read are relative to the test folder, hence the "work/" prefix.
    const std::string treePage = "work/Quality_site/applet/treeView.htm";
    const std::string link = "'Delivery', '../site/Delivery/overview.htm'";
    // The add alone must not rewrite the tree page; otherwise the check after the switch would
    // prove nothing.
    ASSERT_EQ(m_dir.read(treePage).find(link), std::string::npos);

    openThroughDialog(demo());
    EXPECT_EQ(messages(), std::vector<std::string>{});
    // Opening the demo closed the new project, and that close rewrote its tree page with the added
    // workflow's entry.
    EXPECT_NE(m_dir.read(treePage).find(link), std::string::npos);
    EXPECT_EQ(m_main->getProject()->getSettingsFile(), demo().c_str());
}

TEST_F(ProjectCommandsTest, APathThatNamesNoProjectLeavesTheOpenOne) {
    openThroughDialog(demo());
    ProcessManager* before = m_main->getProject();
    // The copy lacks only its menu tree file, so its settings file exists but names no project
    // that can be loaded.
    ASSERT_TRUE(platform::copyTree(TOLVANE_DEMO_DIR, work("NoTree").c_str()));
    fs::remove(work("NoTree/tolvane/MenuTreeV2.dat"));
    // The snapshot is taken after the removal, so it holds exactly what the failed open must leave
    // unchanged.
    const auto entries = m_dir.entries();
    openThroughDialog(work("NoTree/Demo.tvx"));
    // The message names both the settings file and the missing tree file by their full paths.
    EXPECT_EQ(messages(), std::vector<std::string>{"The project \"" + work("NoTree/Demo.tvx") +
                                                   "\" cannot be opened: its menu tree file \"" +
                                                   work("NoTree/tolvane/MenuTreeV2.dat") + "\" is missing."});
    EXPECT_EQ(m_main->getProject(), before);
    EXPECT_EQ(AppProfile::GetProfileString("File", "Last"), demo().c_str());
    EXPECT_EQ(m_dir.entries(), entries) << "nothing made beside it";
    // A cancelled file dialog changes nothing either.
    ModalScript script;
    // The cancelled chooser answers wxID_CANCEL, and OnOpen then keeps the open project.
    script.then<wxFileDialog>([](wxFileDialog&) { return static_cast<int>(wxID_CANCEL); });
    m_main->OnOpen();
    EXPECT_EQ(m_main->getProject(), before);
}

TEST_F(ProjectCommandsTest, OpenLastReopensTheLastProjectOpened) {
    // Nothing remembered: nothing happens.
    m_main->OnOpenLast();
    EXPECT_EQ(m_main->getProject(), nullptr);
    EXPECT_EQ(messages(), std::vector<std::string>{});
    // A remembered file that is gone: told, nothing opened.
    AppProfile::WriteProfileString("File", "Last", work("Gone/Gone.tvx").c_str());
    m_main->OnOpenLast();
    EXPECT_EQ(messages(), std::vector<std::string>{work("Gone/Gone.tvx") + " file not found. Aborting"});
    EXPECT_EQ(m_main->getProject(), nullptr);
    AppProfile::WriteProfileString("File", "Last", demo().c_str());
    m_main->OnOpenLast();
    ASSERT_NE(m_main->getProject(), nullptr);
    EXPECT_EQ(m_main->getProject()->getSettingsFile(), demo().c_str());
    // After the reopen the tree again holds one node per item.
    EXPECT_EQ(nodeCount(), m_main->getProject()->getItemCount());
    // The control with id 1400 is one of the buttons a project enables.
    EXPECT_TRUE(enabled(1400));
}

TEST_F(ProjectCommandsTest, TheDocumentGenerationDialogListsDisciplinesAndWorkflows) {
    openThroughDialog(demo());
    // The dialog is built directly and initialised by hand, with no modal loop, so its lists and
    // buttons can be read and driven step by step.
    DocGenerationDlgMgt dialog(m_main->getProject(), 10, nullptr);
    dialog.OnInitDialog();
    // Collects a list's entries as UTF-8 strings in display order.
    auto entries = [](wxChoice* list) {
        std::vector<std::string> texts;
        for (unsigned i = 0; i < list->GetCount(); ++i)
            texts.push_back(list->GetString(i).utf8_string());
        return texts;
    };
    // Disciplines are listed as "domain / discipline".
    EXPECT_EQ(
        entries(dialog.getDisciplineList()),
        (std::vector<std::string>{"Software engineering / Development", "Software engineering / Requirements",
                                  "Software engineering / Testing"}));
    // The workflow belongs to no domain nor discipline: its bare name.
    EXPECT_EQ(entries(dialog.getWorkflowList()), std::vector<std::string>{"Development workflow"});
    // The dialog opens on all disciplines: the discipline list is disabled, the workflow list is
    // enabled, and OK waits for a workflow.
    EXPECT_TRUE(dialog.isChecked(DocGenerationDlgMgt::IDC_ALL_DISCIPLINES));
    EXPECT_FALSE(dialog.getDisciplineList()->IsEnabled());
    EXPECT_TRUE(dialog.getWorkflowList()->IsEnabled());
    EXPECT_FALSE(dialog.FindWindow(wxID_OK)->IsEnabled()) << "nothing chosen yet";

    // A workflow chosen, then one discipline: the workflow is forgotten.
    choose(dialog, DocGenerationDlgMgt::IDC_TARGET_WORKFLOW, "Development workflow");
    EXPECT_TRUE(dialog.FindWindow(wxID_OK)->IsEnabled());
    // setChecked changes only the radio button, so OnOneDiscipline is called by hand, as the
    // button's event would call it.
    dialog.setChecked(DocGenerationDlgMgt::IDC_ONE_DISCIPLINE, true);
    dialog.OnOneDiscipline();
    // Switching to one discipline clears the chosen workflow and turns OK off again until a
    // discipline is chosen.
    EXPECT_EQ(dialog.getText(DocGenerationDlgMgt::IDC_TARGET_WORKFLOW), "");
    EXPECT_TRUE(dialog.getDisciplineList()->IsEnabled());
    EXPECT_FALSE(dialog.getWorkflowList()->IsEnabled());
    EXPECT_FALSE(dialog.FindWindow(wxID_OK)->IsEnabled());
    choose(dialog, DocGenerationDlgMgt::IDC_TARGET_DISCIPLINE, "Software engineering / Testing");
    EXPECT_TRUE(dialog.FindWindow(wxID_OK)->IsEnabled());
    // OnOK resolves the chosen entry to an item; the item's name is the part after " / ", here
    // "Testing".
    dialog.OnOK();
    EXPECT_EQ(dialog.getWorkflow(), nullptr);
    ASSERT_NE(dialog.getDiscipline(), nullptr);
    EXPECT_EQ(dialog.getDiscipline()->getName(), "Testing");

    // Back to all disciplines: the discipline is forgotten, the workflow counts.
    dialog.setChecked(DocGenerationDlgMgt::IDC_ALL_DISCIPLINES, true);
    // Switching back clears the chosen discipline; the workflow was already cleared by the earlier
    // switch, so OK now resolves to neither.
    dialog.OnAllDisciplines();
    EXPECT_EQ(dialog.getText(DocGenerationDlgMgt::IDC_TARGET_DISCIPLINE), "");
    dialog.OnOK();
    EXPECT_EQ(dialog.getWorkflow(), nullptr) << "no workflow chosen";
    EXPECT_EQ(dialog.getDiscipline(), nullptr);
    // OnOK reads the workflow from the control's text, so setting the text is enough for it to
    // resolve the workflow.
    dialog.setText(DocGenerationDlgMgt::IDC_TARGET_WORKFLOW, "Development workflow");
    dialog.OnOK();
    ASSERT_NE(dialog.getWorkflow(), nullptr);
    EXPECT_EQ(dialog.getWorkflow()->getName(), "Development workflow");
    EXPECT_EQ(dialog.getDiscipline(), nullptr);
}

// OK waits for a chosen item; the dialog says what it waits for, or that
// the project has nothing to choose from, as a new project has.
TEST_F(ProjectCommandsTest, TheDocumentDialogSaysWhyItsOKWaits) {
    // The new project is used first: it has neither workflows nor disciplines, so its cases get
    // the "has no" hints.
    createThroughNew("Quality site");
    ASSERT_NE(m_main->getProject(), nullptr);
    // Each case is a project, a mode, an entry to choose or none, and the hint the dialog must
    // give.
    const struct {
        const char* project;
        bool oneDiscipline;
        const char* chosen;
        const char* hint;
    } cases[] = {
        {"new", false, nullptr, "This project has no workflow."},
        {"new", true, nullptr, "This project has no discipline."},
        {"demo", false, nullptr, "Choose the target workflow."},
        {"demo", true, nullptr, "Choose the target discipline."},
        {"demo", false, "Development workflow", ""},
        {"demo", true, "Software engineering / Testing", ""},
    };
    for (const auto& c : cases) {
        // Names the case in any failure reported inside this loop iteration.
        SCOPED_TRACE(std::string(c.project) + (c.oneDiscipline ? ", one discipline" : ", all disciplines"));
        // The demo is opened when the first demo case comes; after that its settings file matches
        // and the later demo cases reuse it.
        if (std::string(c.project) == "demo" && m_main->getProject()->getSettingsFile() != demo().c_str())
            openThroughDialog(demo());
        DocGenerationDlgMgt dialog(m_main->getProject(), 10, nullptr);
        dialog.OnInitDialog();
        if (c.oneDiscipline) {
            dialog.setChecked(DocGenerationDlgMgt::IDC_ONE_DISCIPLINE, true);
            dialog.OnOneDiscipline();
        }
        // The entry is chosen from the list that the mode enables: disciplines for one discipline,
        // workflows otherwise.
        if (c.chosen)
            choose(dialog,
                   c.oneDiscipline ? DocGenerationDlgMgt::IDC_TARGET_DISCIPLINE
                                   : DocGenerationDlgMgt::IDC_TARGET_WORKFLOW,
                   c.chosen);
        // An empty hint goes with a chosen entry; OK is enabled exactly when something is chosen.
        EXPECT_EQ(dialog.getHint().utf8_string(), c.hint);
        EXPECT_EQ(dialog.FindWindow(wxID_OK)->IsEnabled(), c.chosen != nullptr);
    }
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(ProjectCommandsTest, DocGenerationWritesTheDocumentInEachLanguage) {
    openThroughDialog(demo());
    // Cancelled, or nothing chosen: no document.
    ModalScript script;
    // Two handlers are queued and used in order by the next two OnDocGeneration calls: the first
    // dialog is cancelled, the second is accepted with nothing chosen.
    script.then<DocGenerationDlgMgt>([](DocGenerationDlgMgt& dialog) {
        dialog.OnCancel();
        return answerOf(dialog);
    });
    script.then<DocGenerationDlgMgt>([](DocGenerationDlgMgt& dialog) {
        dialog.OnOK();
        return answerOf(dialog);
    });
    m_main->OnDocGeneration();
    m_main->OnDocGeneration();
    // Neither run may write the document or say anything.
    EXPECT_FALSE(m_dir.exists("work/Demo/tmp/site.htm"));
    EXPECT_EQ(messages(), std::vector<std::string>{});

    // A third handler answers the next run with one discipline, set by text, then accepts it.
    script.then<DocGenerationDlgMgt>([](DocGenerationDlgMgt& dialog) {
        dialog.setChecked(DocGenerationDlgMgt::IDC_ONE_DISCIPLINE, true);
        dialog.OnOneDiscipline();
        dialog.setText(DocGenerationDlgMgt::IDC_TARGET_DISCIPLINE, "Software engineering / Testing");
        dialog.OnOK();
        return answerOf(dialog);
    });
    // Cleared so that the positions checked below are only this run's.
    m_ui.progressPositions.clear();
    m_main->OnDocGeneration();
    // The demo has two languages: the first language's document first.
    const auto said = messages();
    // One message per language of the demo: the second language's file takes the "L2" suffix.
    // rfind(..., 0) == 0 tests for the prefix.
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0].rfind("Generation of <site root>/tmp/site.htm.", 0), 0u) << said[0];
    EXPECT_EQ(said[1].rfind("Generation of <site root>/tmp/siteL2.htm.", 0), 0u) << said[1];
    // The chosen discipline is Testing, so its test plan is in the first language's document.
    EXPECT_NE(m_dir.read("work/Demo/tmp/site.htm").find("Test plan"), std::string::npos);
    EXPECT_TRUE(m_dir.exists("work/Demo/tmp/siteL2.htm"));
    EXPECT_GT(m_ui.progressPositions.size(), 8u) << "the progress bar moved";
    // The last position 0 shows the bar was set back, and a wait cursor depth of 0 shows that
    // every busy cursor shown was taken away.
    EXPECT_EQ(m_ui.progressPositions.back(), 0);
    EXPECT_EQ(m_ui.waitCursorDepth, 0);
}

TEST_F(ProjectCommandsTest, ExportAsksForADualItemAndImportBringsTheSubtreeBack) {
    openThroughDialog(demo());
    ModalScript script;
    // No selection, then a shortcut.
    m_main->OnExport();
    // A shortcut to an item is made so that its node can be selected; the loop keeps the last item
    // of kind kShortcut it meets.
    m_main->getProject()->createShortcut(m_main->getProject()->findItemByName("Tester"));
    Item* shortcut = nullptr;
    for (int i = 1; i <= m_main->getProject()->getItemCount(); ++i)
        if (m_main->getProject()->getItemList()->at(i)->getKind() == kShortcut)
            shortcut = m_main->getProject()->getItemList()->at(i);
    ASSERT_NE(shortcut, nullptr);
    m_main->getTree()->SelectItem(wxTreeItemId(shortcut->getTreeHandle()));
    m_main->OnExport();
    // messages() holds both refusals in the order they were told.
    EXPECT_EQ(messages(), (std::vector<std::string>{"Please, select an item in the tree view first",
                                                    "You can not export shortcut items or external items!"}));
    // Answered No: nothing exported.
    select("Software engineering");
    // The queued IDNO answers the confirmation, so this export stops after asking.
    m_ui.answers.push_back(IDNO);
    m_main->OnExport();
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Are you sure you want to export from item 'Software engineering' ?"});
    EXPECT_EQ(exchangeFolders("Demo", "Software_engineering_exp_"), std::vector<std::string>{});

    m_ui.progressPositions.clear();
    // No answer is queued this time; the export goes ahead, as the folder found next shows.
    m_main->OnExport();
    const auto folders = exchangeFolders("Demo", "Software_engineering_exp_");
    ASSERT_EQ(folders.size(), 1u);
    const auto said = messages();
    // Two messages: the confirmation and the result naming the folder.
    ASSERT_EQ(said.size(), 2u);
    // The folder as a path of this system.
    EXPECT_EQ(said[1], "Export performed in directory: " + folders[0] + "/exp");
    // The export holds export.dat and, under exp, the subtree's folders with their data files.
    EXPECT_TRUE(fs::exists(folders[0] + "/export.dat"));
    EXPECT_TRUE(fs::exists(folders[0] + "/exp/Testing/Testing_work_products/Test_plan/process.data"));
    // The copy moved the progress bar file by file, and set it back.
    EXPECT_GT(m_ui.progressPositions.size(), 20u);
    EXPECT_EQ(m_ui.progressPositions.back(), 0);

    // The subtree imported back over itself, from the file the dialog offers.
    const int count = m_main->getProject()->getItemCount();
    // folders is captured by reference; the handler runs inside OnImport, while folders still
    // exists.
    script.then<wxFileDialog>([this, &folders](wxFileDialog& files) {
        // The chooser must open in the project's tmp folder with export.dat proposed.
        EXPECT_EQ(files.GetDirectory().utf8_string(), work("Demo/tmp"));
        EXPECT_EQ(files.GetFilename().utf8_string(), "export.dat");
        TolvaneDialog::answerChooser(files, (folders[0] + "/export.dat").c_str());
        return static_cast<int>(wxID_OK);
    });
    m_main->OnImport();
    const auto told = messages();
    // Again no answer is queued: the upper-case confirmation is followed by the result.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(
        told[0].rfind("ARE YOU REALLY SURE YOU WANT TO PERFORM THE IMPORT FROM ITEM Software engineering", 0),
        0u);
    EXPECT_EQ(told[1], "Import performed");
    EXPECT_EQ(m_main->getProject()->getItemCount(), count);
    // The tree shows the same number of nodes as the project has items after the import.
    EXPECT_EQ(nodeCount(), count);
    // The imported data file lands under the project's site folder, below the exported item's
    // folder.
    EXPECT_TRUE(m_dir.exists(
        "work/Demo/site/Software_engineering/Testing/Testing_work_products/Test_plan/process.data"));
}

TEST_F(ProjectCommandsTest, WordSearchWritesItsReport) {
    openThroughDialog(demo());
    m_main->OnSearch();
    // With the word field empty, the search is refused with one message.
    EXPECT_EQ(messages(), std::vector<std::string>{"Search text shall not be empty"});
    // The word is typed into the main window's field, which OnSearch reads.
    static_cast<wxTextCtrl*>(m_main->FindWindow(CMenuCreatorDlg::IDC_WORD))->SetValue("requirements");
    m_main->OnSearch();
    EXPECT_EQ(messages().size(), 1u);
    // The report is a CSV file in the project's tmp folder, and it names the matching item.
    const std::string report = m_dir.read("work/Demo/tmp/SearchReport.csv");
    EXPECT_NE(report.find("Requirements document"), std::string::npos) << report;
}

TEST_F(ProjectCommandsTest, TheCommandsWithWindowsOfTheirOwnAreEnabledWithTheProject) {
    openThroughDialog(demo());
    EXPECT_TRUE(enabled(1391));
    // The tooltip must be the text the string table holds under that id.
    EXPECT_EQ(toolTip(1391), loadString(33178).str());
    // Parameters and Tools have their sheets.
    for (int id : {1070, 1067})
        EXPECT_TRUE(enabled(id)) << id;
    EXPECT_TRUE(enabled(1401));
    EXPECT_EQ(toolTip(1401), loadString(33111).str());
}

// A site without process mode: Doc generation asks nothing and writes every
// item's page under its heading, once per language.
TEST_F(ProjectCommandsTest, DocGenerationOfAPlainSiteWritesEveryPageInOneDocument) {
    ASSERT_TRUE(platform::copyTree(TOLVANE_DEMO_DIR, work("Plain").c_str()));
    // Writing "no" under APPLICATION_KIND in the copy's settings file makes it open without
    // process mode, as the ASSERT below checks.
    WritePrivateProfileStringA("APPLICATION_KIND", "Tolvane", "no", work("Plain/Demo.tvx").c_str());
    openThroughDialog(work("Plain/Demo.tvx"));
    ASSERT_FALSE(m_main->getProject()->isProcessMode());
    EXPECT_TRUE(enabled(1401));
    EXPECT_EQ(toolTip(1401), loadString(33111).str());
    // No dialog is queued: in this mode Doc generation asks nothing before writing.
    m_main->OnDocGeneration();
    const auto said = messages();
    ASSERT_EQ(said.size(), 2u);
    // One document per language; the second language's file again takes the "L2" suffix.
    EXPECT_EQ(said[0].rfind("Generation of <site root>tmp/process.htm", 0), 0u) << said[0];
    EXPECT_EQ(said[1].rfind("Generation of <site root>tmp/processL2.htm", 0), 0u) << said[1];
    const std::string document = m_dir.read("work/Plain/tmp/process.htm");
    // Headings mark the items: H3 for the group and H4 for the item under it. Only the first 2000
    // characters are shown on failure.
    EXPECT_NE(document.find("<H3>Testing work products</H3>"), std::string::npos) << document.substr(0, 2000);
    EXPECT_NE(document.find("<H4>Test plan</H4>"), std::string::npos);
    // The second language's document carries the item's second-language name.
    EXPECT_NE(m_dir.read("work/Plain/tmp/processL2.htm").find("<H4>Plan de test</H4>"), std::string::npos);
    EXPECT_EQ(m_ui.waitCursorDepth, 0);

    // A document that cannot be written is told, never announced as written.
    fs::remove_all(work("Plain/tmp"));
    m_main->OnDocGeneration();
    const auto told = messages();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[0].find("writing error"), std::string::npos) << told[0];
}

// The two dialogs as they open on the display: saved as pictures for a
// person to look at, every control whole and clear of the others.
TEST_F(ProjectCommandsTest, TheNewProjectAndDocumentDialogsShowTheirControlsWhole) {
    openThroughDialog(demo());
    // Built with no parent and initialised by hand, then driven as the user would before it is
    // shown.
    CNewProjectDlgMgt newProject(nullptr);
    newProject.OnInitDialog();
    newProject.getTemplateList()->SetSelection(newProject.getTemplateList()->FindString("Standard"));
    // SetSelection sends no event, so the template handler is called by hand to update the dialog
    // for the chosen template.
    newProject.OnSelchangeTemplates();
    newProject.setText(CNewProjectDlgMgt::IDC_PROJECT_NAME, "Quality site");
    newProject.setText(CNewProjectDlgMgt::IDC_LOCATION, work().c_str());
    // checkDialogLook saves the picture under the test folder for a person to look at.
    checkDialogLook(newProject, "CNewProjectDlgMgt", m_dir.path());
    EXPECT_EQ(newProject.GetMinSize(), newProject.GetSize()) << "opens at its least size";

    DocGenerationDlgMgt document(m_main->getProject(), 10, nullptr);
    document.OnInitDialog();
    // A workflow is chosen so that the picture shows the dialog with OK enabled.
    choose(document, DocGenerationDlgMgt::IDC_TARGET_WORKFLOW, "Development workflow");
    checkDialogLook(document, "DocGenerationDlgMgt", m_dir.path());
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

} // namespace
