// The diagram editor opened from the main window, driven as a person drives
// it on a copy of the demo: "Edit Diagram" on the workflow, a node moved, an
// activity placed, created as an item through the add-item dialog and
// linked, the diagram saved and closed; then what the tree file, the
// diagram's pictures, the generated site in a browser and a second copy of
// the program show. A shortcut opens its target's diagram; a diagram
// without its file asks before its first save replaces the pictures
// published before; "Edit banner" on a project made from the template.

#include "CActivityBox.h"
#include "CAddMenuItem.h"
#include "CFlowchartEditor.h"
#include "CFlowchartEntityContainer.h"
#include "CFlowchartLink.h"
#include "CFlowchartLinkPropertiesDialog.h"
#include "CNewProjectDlgMgt.h"
#include "CSelectOrCreateProcessItemDlgMgt.h"
#include "CWF_Image.h"
#include "CWorkflowEditorStarterDlgView.h"
#include "DialogLook.h"
#include "EditorWindowProbe.h"
#include "ItemClasses.h"
#include "ItemPropertySheet.h"
#include "ModalScript.h"
#include "PrivateProfile.h"
#include "RunProgram.h"
#include "ShownMainWindow.h"
#include "SiteChecks.h"
#include "SiteImageExport.h"
#include "StdOption.h"
#include "StringTable.h"
#include "Swimlane.h"
#include "WorkflowDiagramFile.h"
#include "WorkflowEditorCommands.h"

#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>

using namespace realevents;

namespace {

using C = WorkflowEditorCommands;
namespace fs = std::filesystem;

// The editor window once it is up and painted: its toolbar, and its canvas
// not black where the display shows it (a banner's background covers the
// paper's corner).
WorkflowEditorDlg* shownEditor() {
    auto* editor = dynamic_cast<WorkflowEditorDlg*>(topModalDialogUp());
    if (!editor)
        return nullptr;
    const wxImage tools = windowPicture(*editor->getToolBar());
    const wxImage paper = windowPicture(*editor->getCanvas());
    if (!tools.IsOk() || !paper.IsOk() ||
        tools.GetRed(1, 1) + tools.GetGreen(1, 1) + tools.GetBlue(1, 1) == 0)
        return nullptr;
    for (const wxPoint& at : {wxPoint(2, 2), wxPoint(paper.GetWidth() / 2, paper.GetHeight() / 2),
                              wxPoint(paper.GetWidth() - 3, paper.GetHeight() - 3)})
        if (paper.GetRed(at.x, at.y) + paper.GetGreen(at.x, at.y) + paper.GetBlue(at.x, at.y) > 0)
            return editor;
    return nullptr;
}

// A dialog the editor opened over itself, once up.
wxDialog* dialogOverEditor() {
    wxDialog* top = topModalDialogUp();
    return top && !dynamic_cast<WorkflowEditorDlg*>(top) ? top : nullptr;
}

// An entity's rectangle on the canvas (the editor opens at zoom 1, scrolled to the top left).
wxRect onCanvasRect(const CDiagramEntity& entity) {
    const CRect rect = entity.getRect();
    return wxRect(wxPoint(int(rect.left), int(rect.top)), wxPoint(int(rect.right) - 1, int(rect.bottom) - 1));
}

// The middle of a free place of the canvas for something of the size: no
// entity but a lane (which holds the nodes) within 20 pixels of it.
wxPoint freePlace(WorkflowEditorDlg& editor, int width, int height) {
    const wxSize client = editor.getCanvas()->GetClientSize();
    for (int y = 20; y + height + 20 < client.y; y += 10)
        for (int x = 20; x + width + 20 < client.x; x += 10) {
            const wxRect wanted = wxRect(x, y, width, height).Inflate(20);
            bool free = true;
            for (int i = 0; CDiagramEntity* entity = editor.getContainer()->getAt(i); ++i)
                free = free && (dynamic_cast<Swimlane*>(entity) || !wanted.Intersects(onCanvasRect(*entity)));
            if (free)
                return wxPoint(x + width / 2, y + height / 2);
        }
    ADD_FAILURE() << "no free place on the canvas";
    return wxPoint(client.x / 2, client.y / 2);
}

// Clicks a toolbar button with the pointer coming to it from outside: a
// button takes a click only after the pointer entered it.
void clickTool(WorkflowEditorDlg& editor, int id) {
    moveTo(onCanvas(editor, 4, 4));
    handlePending();
    click(toolCentre(*editor.getToolBar(), id));
}

void controlClick(const wxPoint& point) {
    wxUIActionSimulator user;
    user.MouseMove(point);
    user.KeyDown(WXK_CONTROL);
    user.MouseClick();
    user.KeyUp(WXK_CONTROL);
    handlePending();
}

std::vector<CActivityBox*> activityBoxes(CFlowchartEntityContainer& container) {
    std::vector<CActivityBox*> boxes;
    for (int i = 0; CDiagramEntity* entity = container.getAt(i); ++i)
        if (auto* box = dynamic_cast<CActivityBox*>(entity))
            boxes.push_back(box);
    return boxes;
}

int selectedCount(CFlowchartEntityContainer& container) {
    int count = 0;
    for (int i = 0; CDiagramEntity* entity = container.getAt(i); ++i)
        count += entity->isSelected() ? 1 : 0;
    return count;
}

// The picture's pixels, for comparing two renderings of one diagram.
wxImage pictureOf(const std::string& path) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage picture;
    picture.LoadFile(path, wxBITMAP_TYPE_PNG);
    return picture;
}

bool samePixels(const wxImage& a, const wxImage& b) {
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

class MainWindowDiagramTest : public ShownMainWindow {
protected:
    std::string projectPath(const std::string& path) const { return m_dir / ("Demo/" + path); }

    // Selects the node with the pointer and clicks "Edit Diagram"; the
    // script plays the editor.
    void editDiagramOf(Item* chosen, EventScript& script) {
        const wxTreeItemId node(chosen->getTreeHandle());
        tree().EnsureVisible(node);
        handlePending();
        wxRect bounds;
        tree().GetBoundingRect(node, bounds, true);
        click(tree().ClientToScreen(bounds.GetPosition() + bounds.GetSize() / 2));
        const std::string name = chosen->getName().str();
        ASSERT_TRUE(waitUntil([&] { return tree().GetSelection() == node; })) << name << " was not selected";
        ASSERT_TRUE(waitUntil([this] { return control(CMenuCreatorDlg::IDC_EDIT_DIAGRAM).IsEnabled(); }))
            << name << " offers no diagram";
        script.start();
        click(centreOf(control(CMenuCreatorDlg::IDC_EDIT_DIAGRAM)));
        EXPECT_TRUE(script.waitForEnd(std::chrono::seconds(90))) << "stopped at: " << script.failure();
        EXPECT_TRUE(waitUntil([this] { return wxWindow::FindFocus() == &tree(); }))
            << "the focus did not go back to the tree";
    }

    // Saves with the toolbar, answers the question of a first save (when it
    // comes) with the answer, and closes the window with its close box.
    void saveAndClose(EventScript& script, WorkflowEditorDlg*& editor, bool& asked, int answer = wxID_YES) {
        // The lambdas outlive this call: they keep where the caller's values are.
        WorkflowEditorDlg** shown = &editor;
        bool* question = &asked;
        script
            .step(
                "changed, to be saved", [shown] { return (*shown)->getEditor()->isModified(); },
                [shown] { clickTool(**shown, C::ID_SAVE); })
            .step(
                "saved, or a question",
                [shown, answer] {
                    return (messageBoxIsActive() && messageBoxButton(answer).x >= 0) ||
                           !(*shown)->getEditor()->isModified();
                },
                [question, answer] {
                    if (messageBoxShown()) {
                        *question = true;
                        click(messageBoxButton(answer));
                    }
                })
            .step(
                "saved", [shown] { return !messageBoxShown() && !(*shown)->getEditor()->isModified(); },
                [shown] { askToClose(windowIdOf(**shown)); })
            .step(
                "closed without a question",
                // The window is gone with its command.
                [] { return !dynamic_cast<WorkflowEditorDlg*>(topModalDialog()) && !messageBoxShown(); },
                [] {});
    }
};

// The whole way of a workflow's change, from the main window to the site
// and to a second copy of the program.
TEST_F(MainWindowDiagramTest, EditDiagramOnTheWorkflowReachesTheSiteAndASecondCopy) {
    Item* workflow = item("Development workflow");
    const bool hadDiagram = fs::exists(projectPath("site/Development_workflow/workflow.ar"));
    const std::string newName = "Archive the results";
    WorkflowEditorDlg* editor = nullptr;
    CActivityBox* moved = nullptr;
    CActivityBox* added = nullptr;
    wxRect movedBefore;
    std::string movedName, addedName;
    CRect movedAfter, addedRect;
    int linksBefore = 0;
    bool asked = false;
    EventScript script;
    script
        .step(
            "the editor on the workflow", [&] { return (editor = shownEditor()) != nullptr; },
            [&] {
                EXPECT_EQ(editor->getItem(), workflow);
                EXPECT_EQ(editor->getToolbarId(), 235);
                EXPECT_FALSE(editor->isWorkProductMap() || editor->isRolesMap() || editor->isBanner());
                ASSERT_EQ(editor->getEditor()->getZoom(), 1.0);
                // Every child activity has its box, bound to it.
                const auto boxes = activityBoxes(*editor->getContainer());
                ASSERT_GE(boxes.size(), 6u);
                for (CActivityBox* box : boxes)
                    if (box->getBoundItem() == item("Gather the requirements"))
                        moved = box;
                ASSERT_NE(moved, nullptr);
                movedName = moved->getName().str();
                movedBefore = onCanvasRect(*moved);
                savePicture(windowPicture(*editor), "main-window-diagram-workflow", m_dir.path());
                const wxPoint to = freePlace(*editor, movedBefore.width, movedBefore.height);
                drag(onCanvas(*editor, movedBefore.x + movedBefore.width / 2,
                              movedBefore.y + movedBefore.height / 2),
                     onCanvas(*editor, to.x, to.y));
            })
        .step(
            "the node moved",
            [&] {
                return editor->getEditor()->getInteractMode() == MODE_NONE &&
                       onCanvasRect(*moved) != movedBefore;
            },
            [&] { clickTool(*editor, C::ID_ADD_ACTIVITY); })
        .step(
            "placing an activity", [&] { return editor->getEditor()->getInteractMode() == MODE_DRAWING; },
            [&] {
                const wxPoint at = freePlace(*editor, 140, 90);
                click(onCanvas(*editor, at.x - 40, at.y - 25));
            })
        .step(
            "the new activity's look", [] { return dialogOverEditor() != nullptr; },
            [&] { click(centreOf(*dialogOverEditor()->FindWindow(wxID_OK))); })
        .step(
            "the activity placed",
            [&] { return !dialogOverEditor() && activityBoxes(*editor->getContainer()).size() > 6; },
            [&] {
                added = activityBoxes(*editor->getContainer()).back();
                EXPECT_EQ(added->getBoundItem(), nullptr);
                const wxRect box = onCanvasRect(*added);
                click(onCanvas(*editor, box.x + box.width / 2, box.y + box.height / 2));
            })
        .step(
            "the activity alone selected",
            [&] { return added->isSelected() && selectedCount(*editor->getContainer()) == 1; },
            [&] { clickTool(*editor, C::ID_ITEM_PROPERTIES); })
        .step(
            "create or select",
            [] { return dynamic_cast<CSelectOrCreateProcessItemDlgMgt*>(dialogOverEditor()) != nullptr; },
            [] {
                wxDialog* dialog = dialogOverEditor();
                click(centreOf(*dialog->FindWindow(CSelectOrCreateProcessItemDlgMgt::IDC_CREATE)));
                click(centreOf(*dialog->FindWindow(wxID_OK)));
            })
        .step(
            "the add-item dialog", [] { return dynamic_cast<CAddMenuItem*>(dialogOverEditor()) != nullptr; },
            [&] {
                auto* dialog = dynamic_cast<CAddMenuItem*>(dialogOverEditor());
                EXPECT_TRUE(dialog->isChecked(CAddMenuItem::IDC_CHILD));
                auto* name = static_cast<wxTextCtrl*>(dialog->FindWindow(CAddMenuItem::IDC_NAME));
                name->SetFocus();
                name->SelectAll();
                type(newName.c_str());
                EXPECT_TRUE(waitUntil([&] { return name->GetValue() == newName; }));
                click(centreOf(*dialog->FindWindow(wxID_OK)));
            })
        .step(
            "bound to the new item", [&] { return !dialogOverEditor() && added->getBoundItem() != nullptr; },
            [&] {
                EXPECT_EQ(added->getBoundItem()->getName(), newName.c_str());
                addedName = added->getName().str();
                linksBefore = editor->getContainer()->getLinkCount();
                const wxRect from = onCanvasRect(*moved);
                click(onCanvas(*editor, from.x + from.width / 2, from.y + from.height / 2));
            })
        .step(
            "the moved node selected", [&] { return moved->isSelected() && !added->isSelected(); },
            [&] {
                const wxRect to = onCanvasRect(*added);
                controlClick(onCanvas(*editor, to.x + to.width / 2, to.y + to.height / 2));
            })
        .step(
            "both selected", [&] { return moved->isSelected() && added->isSelected(); },
            [&] { clickTool(*editor, C::ID_LINK); })
        .step(
            // A new link is confirmed with OK, its only way out.
            "the new link's properties",
            [] { return dynamic_cast<CFlowchartLinkPropertiesDialog*>(dialogOverEditor()) != nullptr; },
            [] { click(centreOf(*dialogOverEditor()->FindWindow(wxID_OK))); })
        .step(
            "linked",
            [&] { return !dialogOverEditor() && editor->getContainer()->getLinkCount() == linksBefore + 1; },
            [&] {
                CFlowchartLink* link = editor->getContainer()->getLinkAt(linksBefore);
                EXPECT_EQ(link->getFromName().str(), movedName);
                EXPECT_EQ(link->getToName().str(), addedName);
                movedAfter = moved->getRect();
                addedRect = added->getRect();
            });
    saveAndClose(script, editor, asked);
    editDiagramOf(workflow, script);
    // The demo's pictures were published without a diagram file: the first save asked.
    EXPECT_EQ(asked, !hadDiagram);

    // The tree file holds the new activity, under the workflow.
    Item* created = item(newName.c_str());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->getParent(), workflow);
    EXPECT_EQ(classKindOf(created), kActivityClass);
    EXPECT_NE(m_dir.read("Demo/tolvane/MenuTreeV2.dat").find(newName), std::string::npos);

    // The file holds the diagram as it was left.
    WorkflowDiagramFile file(project(), workflow, FALSE, FALSE, FALSE);
    CFlowchartEntityContainer saved;
    file.loadDiagram(saved);
    CDiagramEntity* movedSaved = nullptr;
    CDiagramEntity* addedSaved = nullptr;
    for (int i = 0; CDiagramEntity* entity = saved.getAt(i); ++i) {
        if (entity->getName().str() == movedName)
            movedSaved = entity;
        if (entity->getName().str() == addedName)
            addedSaved = entity;
    }
    ASSERT_TRUE(movedSaved && addedSaved);
    EXPECT_EQ(movedSaved->getRect(), movedAfter);
    EXPECT_EQ(addedSaved->getRect(), addedRect);
    EXPECT_EQ(static_cast<CActivityBox*>(addedSaved)->getBoundItem(), created);
    bool linkSaved = false;
    for (int i = 0; i < saved.getLinkCount(); ++i)
        linkSaved = linkSaved || (saved.getLinkAt(i)->getFromName().str() == movedName &&
                                  saved.getLinkAt(i)->getToName().str() == addedName);
    EXPECT_TRUE(linkSaved);

    // The pictures and the areas are those of the diagram: drawn again from
    // the file, they come out the same.
    const std::string folder = "Demo/site/Development_workflow/";
    CFlowchartEditor drawing(project(), workflow, FALSE, FALSE, FALSE);
    drawing.setDiagramEntityContainer(&saved);
    drawing.setBackgroundColor(RGB(255, 255, 255));
    ASSERT_TRUE(CreateDirectoryA((m_dir / "again").c_str(), nullptr));
    SiteImageExport again(drawing);
    ASSERT_TRUE(again.exportTo((m_dir / "again/").c_str(), 0));
    ASSERT_TRUE(again.exportTo((m_dir / "again/").c_str(), 1));
    EXPECT_EQ(m_dir.read(folder + "map.data"), m_dir.read("again/map.data"));
    for (const char* picture : {"wf.png", "wfL2.png"})
        EXPECT_TRUE(samePixels(pictureOf(m_dir / (folder + picture)),
                               pictureOf(m_dir / ("again/" + std::string(picture)))))
            << picture;
    EXPECT_NE(m_dir.read(folder + "map.data").find(created->getUid().str() + ";"), std::string::npos);

    // The generated page's map, in a browser: every area lies inside the
    // picture the browser decoded and leads to a page that exists.
    project()->generate();
    const std::string page = m_dir.read(folder + "content.htm");
    m_dir.write(folder + "probe.htm",
                page + "<script>window.addEventListener('load', function () {"
                       "var img = document.querySelector('img[usemap]');"
                       "var out = img.naturalWidth + 'x' + img.naturalHeight;"
                       "document.querySelectorAll('area').forEach(function (a) {"
                       "out += ' ' + a.coords + '@' + a.getAttribute('href'); });"
                       "var p = document.createElement('pre'); p.id = 'probe'; p.textContent = out;"
                       "document.body.appendChild(p); });</script>\n");
    const BrowserRun run = loadInBrowser(m_dir / (folder + "probe.htm"), m_dir / "browser-profile");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(run.dom, found, std::regex("<pre id=\"probe\">([^<]*)</pre>"))) << run.dom;
    std::istringstream probe(found[1].str());
    int width = 0, height = 0;
    char by = 0;
    probe >> width >> by >> height;
    const wxImage shown = pictureOf(m_dir / (folder + "wf.png"));
    EXPECT_EQ(wxSize(width, height), shown.GetSize());
    int areas = 0;
    bool toCreated = false;
    for (std::string area; probe >> area; ++areas) {
        int left = -1, top = -1, right = -1, bottom = -1;
        ASSERT_EQ(std::sscanf(area.c_str(), "%d,%d,%d,%d", &left, &top, &right, &bottom), 4) << area;
        EXPECT_TRUE(0 <= left && left < right && right <= width && 0 <= top && top < bottom &&
                    bottom <= height)
            << area << " lies outside the picture of " << width << " x " << height;
        const std::string link = area.substr(area.find('@') + 1);
        if (link.find(':') != std::string::npos)
            continue;
        const fs::path target = fs::path(m_dir / folder) / link.substr(0, link.find('#'));
        EXPECT_TRUE(fs::is_regular_file(target) && isPage(target)) << area;
        toCreated = toCreated || link.find("Archive_the_results/") != std::string::npos;
    }
    EXPECT_GE(areas, 7);
    EXPECT_TRUE(toCreated) << found[1];

    // A second copy of the program sees the new activity under the workflow.
    const ProgramResult seen = runProgram({TOLVANE_READ_PROJECT, m_dir / "Demo/Demo.tvx"});
    EXPECT_EQ(seen.exitCode, 0) << seen.errors;
    const size_t at = seen.output.find("\n " + newName + "|" + created->getUid().str() + "|");
    EXPECT_NE(at, std::string::npos) << seen.output;
    EXPECT_LT(seen.output.find("\nDevelopment workflow|"), at);
    EXPECT_GT(seen.output.find("\nProcess overview|"), at);
}

// A shortcut's diagram is its target's, opened in the target's mode: a
// shortcut to the role group draws and publishes the role map, a shortcut
// to the workflow shows a box for each of the workflow's activities, also
// for one its diagram file does not show yet; the save leaves the shortcut
// without children.
TEST_F(MainWindowDiagramTest, AShortcutOpensItsTargetsDiagramInTheTargetsMode) {
    const struct {
        const char* target;
        int toolbar;
        const char* picture;
        const char* otherPicture;
        const char* unshown; // the name of a box taken out of the file with its links, or null
    } cases[] = {
        {"Roles", 154, "roles.png", "wf.png", nullptr},
        {"Development workflow", 235, "wf.png", "roles.png", "G179612640018"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        Item* target = item(c.target);
        const std::string folder = "Demo/" + std::string(target->getFolder(1, 1).str());
        const std::string diagram = folder + "workflow.ar";
        if (c.unshown) {
            std::istringstream lines(m_dir.read(diagram));
            std::string kept;
            for (std::string line; std::getline(lines, line);)
                if (line.find(c.unshown) == std::string::npos)
                    kept += line + "\n";
            ASSERT_LT(kept.size(), m_dir.read(diagram).size()) << c.unshown << " is not in the diagram";
            m_dir.write(diagram, kept);
        }
        project()->createShortcut(target);
        Item* shortcut = nullptr;
        for (int i = 1; i <= project()->getItemCount(); ++i) {
            Item* listed = project()->getItemList()->at(i);
            if (listed->getKind() == kShortcut && project()->findShortcutTarget(listed) == target)
                shortcut = listed;
        }
        ASSERT_NE(shortcut, nullptr);
        const std::string tree = m_dir.read("Demo/tolvane/MenuTreeV2.dat");
        const int items = project()->getItemCount();
        WorkflowEditorDlg* editor = nullptr;
        bool asked = false;
        EventScript script;
        script.step(
            "the editor", [&] { return (editor = shownEditor()) != nullptr; },
            [&] {
                EXPECT_EQ(editor->getItem(), target);
                EXPECT_EQ(editor->getToolbarId(), c.toolbar);
                std::set<Item*> shown;
                for (CActivityBox* box : activityBoxes(*editor->getContainer()))
                    shown.insert(box->getBoundItem());
                for (int i = 1; i <= project()->getItemCount(); ++i) {
                    Item* child = project()->getItemList()->at(i);
                    if (child->getParent() == target && classKindOf(child) == kActivityClass) {
                        EXPECT_TRUE(shown.count(child)) << child->getName().str() << " has no box";
                    }
                }
                // A change to save: the paper one step larger.
                editor->getEditor()->setVirtualSize(CSize(1010, 1000));
                editor->getEditor()->setModified(TRUE);
            });
        saveAndClose(script, editor, asked);
        editDiagramOf(shortcut, script);
        EXPECT_TRUE(fs::exists(m_dir / (folder + c.picture)));
        EXPECT_FALSE(fs::exists(m_dir / (folder + c.otherPicture)));
        EXPECT_TRUE(fs::exists(m_dir / (folder + "workflow.ar")));
        EXPECT_EQ(project()->getItemCount(), items) << "the save added items";
        EXPECT_EQ(m_dir.read("Demo/tolvane/MenuTreeV2.dat"), tree);
    }
}

// A diagram without its file, in a folder holding the pictures published
// before (a project made from the template of an earlier version): the
// first save asks; No saves nothing and leaves the pictures, Yes saves.
TEST_F(MainWindowDiagramTest, TheFirstSaveAsksBeforeReplacingThePublishedPictures) {
    const std::string home = "Demo/site/Home/";
    fs::remove(m_dir / (home + "banner.ar"));
    const std::string picture = m_dir.read(home + "banner.png");
    const std::string areas = m_dir.read(home + "banner.data");
    ASSERT_FALSE(picture.empty());
    WorkflowEditorDlg* editor = nullptr;
    std::string question;
    EventScript script;
    script
        .step(
            "the banner editor", [&] { return (editor = shownEditor()) != nullptr; },
            [&] {
                EXPECT_TRUE(editor->isBanner());
                EXPECT_EQ(editor->getItem(), project()->getHomeItem());
                clickTool(*editor, C::ID_ADD_RECTANGLE);
            })
        .step(
            "placing a rectangle", [&] { return editor->getEditor()->getInteractMode() == MODE_DRAWING; },
            [&] { click(onCanvas(*editor, 300, 200)); })
        .step(
            "changed", [&] { return !dialogOverEditor() && editor->getEditor()->isModified(); },
            [&] { clickTool(*editor, C::ID_SAVE); })
        .step(
            "the question", [] { return messageBoxIsActive() && messageBoxButton(wxID_NO).x >= 0; },
            [&] { click(messageBoxButton(wxID_NO)); })
        .step(
            "No saved nothing", [&] { return !messageBoxShown(); },
            [&] {
                EXPECT_TRUE(editor->getEditor()->isModified());
                EXPECT_FALSE(fs::exists(m_dir / (home + "banner.ar")));
                EXPECT_EQ(m_dir.read(home + "banner.png"), picture);
                EXPECT_EQ(m_dir.read(home + "banner.data"), areas);
            });
    bool asked = false;
    saveAndClose(script, editor, asked);
    script.start();
    click(centreOf(control(CMenuCreatorDlg::IDC_EDIT_BANNER)));
    EXPECT_TRUE(script.waitForEnd(std::chrono::seconds(60))) << "stopped at: " << script.failure();
    EXPECT_TRUE(asked) << "the save after No did not ask again";
    EXPECT_TRUE(fs::exists(m_dir / (home + "banner.ar")));
    EXPECT_TRUE(m_dir.read(home + "banner.png") != picture) << "the banner's picture was not made again";
}

// "Edit banner" on a project made from the template by "New": the banner
// opens with the template's buttons; a save writes the banner's pictures,
// its clickable areas and its height, and the generated banner pages keep
// their eight buttons.
TEST_F(MainWindowDiagramTest, EditBannerOnANewProjectKeepsTheTemplatesButtons) {
    ASSERT_TRUE(CreateDirectoryA((m_dir / "bin").c_str(), nullptr));
    ASSERT_TRUE(platform::copyTree(TOLVANE_DATA_DIR "/Data", (m_dir / "bin/Data").c_str()));
    ASSERT_TRUE(CreateDirectoryA((m_dir / "work").c_str(), nullptr));
    setApplicationFolderForTests((m_dir / "bin").c_str());
    {
        ModalScript newProject;
        newProject.then<CNewProjectDlgMgt>([this](CNewProjectDlgMgt& dialog) {
            dialog.getTemplateList()->SetSelection(dialog.getTemplateList()->FindString("Standard"));
            dialog.setText(CNewProjectDlgMgt::IDC_PROJECT_NAME, "Quality site");
            dialog.setText(CNewProjectDlgMgt::IDC_LOCATION, (m_dir / "work").c_str());
            dialog.OnOK();
            return answerOf(dialog);
        });
        m_main->OnNew();
    }
    const std::string settings = m_dir / "work/Quality_site/Quality_site.tvx";
    ASSERT_EQ(project()->getProjectDirectory(), (m_dir / "work/Quality_site/").c_str());
    ASSERT_TRUE(control(CMenuCreatorDlg::IDC_EDIT_BANNER).IsEnabled());
    ASSERT_NE(project()->getHomeItem(), nullptr);
    const std::string home = "work/Quality_site/site/Home/";
    const std::string shippedPicture = m_dir.read(home + "banner.png");
    WritePrivateProfileStringA("STD_OPTION", "BannerHeight", nullptr, settings.c_str());

    WorkflowEditorDlg* editor = nullptr;
    int buttons = 0;
    bool asked = false;
    EventScript script;
    script.step(
        "the banner editor", [&] { return (editor = shownEditor()) != nullptr; },
        [&] {
            EXPECT_TRUE(editor->isBanner());
            EXPECT_EQ(editor->getItem(), project()->getHomeItem());
            for (int i = 0; CDiagramEntity* entity = editor->getContainer()->getAt(i); ++i)
                if (auto* button = dynamic_cast<CWF_Image*>(entity))
                    buttons += button->picture() ? 1 : 0;
            savePicture(windowPicture(*editor), "main-window-banner-of-a-new-project", m_dir.path());
            // A change to save: the banner one step higher.
            const CSize paper = editor->getEditor()->getVirtualSize();
            editor->getEditor()->setVirtualSize(CSize(paper.cx, paper.cy + 6));
            editor->getEditor()->setModified(TRUE);
        });
    saveAndClose(script, editor, asked);
    script.start();
    click(centreOf(control(CMenuCreatorDlg::IDC_EDIT_BANNER)));
    EXPECT_TRUE(script.waitForEnd(std::chrono::seconds(60))) << "stopped at: " << script.failure();
    setApplicationFolderForTests("");
    EXPECT_EQ(buttons, 8) << "the template's buttons, each with its picture";
    EXPECT_FALSE(asked) << "the template's banner has its diagram file: nothing to ask";

    char height[100] = "";
    GetPrivateProfileStringA("STD_OPTION", "BannerHeight", "", height, sizeof height, settings.c_str());
    EXPECT_EQ(std::atoi(height), StdOption::instance().getBannerHeight());
    EXPECT_GT(std::atoi(height), 0);
    EXPECT_TRUE(m_dir.read(home + "banner.png") != shippedPicture)
        << "the banner's picture was not made again";
    const std::string areas = m_dir.read(home + "banner.data");
    EXPECT_EQ(std::count(areas.begin(), areas.end(), '\n'), 8) << areas;

    project()->generate();
    for (const char* page : {"topbanner1.htm", "topbanner2.htm"}) {
        const std::string text = m_dir.read(home + page);
        int count = 0;
        for (size_t at = 0; (at = text.find("<area ", at)) != std::string::npos; ++at)
            ++count;
        EXPECT_EQ(count, 8) << page;
    }
}

// Each command opens the editor in the mode of what it edits: the workflow,
// the role map of the role group, the work product map of the work product
// overview, the banner on the home item. The window is saved beside the
// picture the site shows, for a person to compare.
TEST_F(MainWindowDiagramTest, EachCommandOpensItsMode) {
    const struct {
        const char* item; // null: "Edit banner"
        BOOL wpMap, roles, banner;
        int toolbar;
        const char* published;
        const char* shot;
    } cases[] = {
        {"Development workflow", 0, 0, 0, 235, "site/Development_workflow/wf.png", "editor-workflow"},
        {"Roles", 0, 1, 0, 154, "site/Roles/roles.png", "editor-role-map"},
        {"Work product overview", 1, 0, 0, 147, "site/Software_engineering/Work_product_overview/wpMap.png",
         "editor-work-product-map"},
        {nullptr, 0, 0, 1, 235, "site/Home/banner.png", "editor-banner"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        Item* edited = c.item ? item(c.item) : project()->getHomeItem();
        WorkflowEditorDlg* editor = nullptr;
        EventScript script;
        script
            .step(
                "the editor", [&] { return (editor = shownEditor()) != nullptr; },
                [&] {
                    EXPECT_EQ(editor->getItem(), edited);
                    EXPECT_EQ(editor->isWorkProductMap(), c.wpMap);
                    EXPECT_EQ(editor->isRolesMap(), c.roles);
                    EXPECT_EQ(editor->isBanner(), c.banner);
                    EXPECT_EQ(editor->getToolbarId(), c.toolbar);
                    EXPECT_FALSE(editor->getEditor()->isModified());
                    // The screen has room for the whole diagram: the window shows it.
                    const wxSize canvas = editor->getCanvas()->GetClientSize();
                    for (int i = 0; CDiagramEntity* entity = editor->getContainer()->getAt(i); ++i)
                        EXPECT_TRUE(entity->getRect().right <= canvas.x &&
                                    entity->getRect().bottom <= canvas.y)
                            << entity->getType().str() << " " << entity->getTitle().str() << " lies beyond "
                            << canvas.x << " x " << canvas.y;
                    // The window beside the site's picture.
                    const wxImage window = windowPicture(*editor);
                    const wxImage published = pictureOf(m_dir / ("Demo/" + std::string(c.published)));
                    ASSERT_TRUE(window.IsOk() && published.IsOk());
                    wxImage both(window.GetWidth() + 20 + published.GetWidth(),
                                 std::max(window.GetHeight(), published.GetHeight()));
                    both.SetRGB(wxRect(both.GetSize()), 128, 128, 128);
                    both.Paste(window, 0, 0);
                    both.Paste(published, window.GetWidth() + 20, 0);
                    savePicture(both, c.shot, m_dir.path());
                    askToClose(windowIdOf(*editor));
                })
            .step(
                "closed without a question",
                [] { return !dynamic_cast<WorkflowEditorDlg*>(topModalDialog()) && !messageBoxShown(); },
                [] {});
        if (c.item) {
            editDiagramOf(edited, script);
        } else {
            script.start();
            click(centreOf(control(CMenuCreatorDlg::IDC_EDIT_BANNER)));
            EXPECT_TRUE(script.waitForEnd(std::chrono::seconds(60))) << "stopped at: " << script.failure();
        }
    }
}

// The tree's menu on the role group and the "Workflow" page of the
// workflow's sheet open the editor too, each in the mode of its item.
TEST_F(MainWindowDiagramTest, TheTreeMenuAndTheWorkflowPageOpenTheDiagram) {
    WorkflowEditorDlg* editor = nullptr;
    EventScript menu;
    menu.step("the tree's menu", menuShown,
              [] {
                  // View page, Edit name, Edit attributes, Edit diagram.
                  for (int i = 0; i < 4; ++i)
                      press(WXK_DOWN);
                  press(WXK_RETURN);
              })
        .step(
            "the editor on the role map", [&] { return (editor = shownEditor()) != nullptr; },
            [&] {
                EXPECT_EQ(editor->getItem(), item("Roles"));
                EXPECT_TRUE(editor->isRolesMap());
                askToClose(windowIdOf(*editor));
            })
        .step(
            "closed", [] { return !dynamic_cast<WorkflowEditorDlg*>(topModalDialog()) && !menuShown(); },
            [] {});
    menu.start();
    rightClick(nodeCentre("Roles"));
    EXPECT_TRUE(menu.waitForEnd(std::chrono::seconds(60))) << "stopped at: " << menu.failure();

    ItemPropertySheet* sheet = nullptr;
    EventScript page;
    page.step(
            "the workflow's sheet",
            [&] { return (sheet = dynamic_cast<ItemPropertySheet*>(topModalDialogUp())) != nullptr; },
            [&] {
                auto* starter = sheet->findView<CWorkflowEditorStarterDlgView>();
                ASSERT_NE(starter, nullptr);
                wxWindow* button = starter->FindWindow(CWorkflowEditorStarterDlgView::IDC_EDIT_DIAGRAM);
                EXPECT_EQ(button->GetLabel(), "Edit Workflow");
                click(centreOf(*button));
            })
        .step(
            "the editor on the workflow", [&] { return (editor = shownEditor()) != nullptr; },
            [&] {
                EXPECT_EQ(editor->getItem(), item("Development workflow"));
                EXPECT_EQ(editor->getToolbarId(), 235);
                EXPECT_FALSE(editor->isWorkProductMap() || editor->isRolesMap() || editor->isBanner());
                askToClose(windowIdOf(*editor));
            })
        .step(
            "back on the sheet", [&] { return topModalDialogUp() == sheet; },
            [&] { click(centreOf(*sheet->FindWindow(wxID_CANCEL))); })
        .step(
            "the sheet closed", [] { return !topModalDialog(); }, [] {});
    page.start();
    doubleClick(nodeCentre("Development workflow"));
    EXPECT_TRUE(page.waitForEnd(std::chrono::seconds(60))) << "stopped at: " << page.failure();
}

} // namespace
