#pragma once

// "Diagram editor": the window in which the user draws the diagram of one
// item: the workflow of an activity, macro-activity, phase or workflow, the
// work-product map of a work product overview, the role map of a role
// group, or the site banner on the home item. A toolbar over the editor's
// canvas; no menu and no buttons of its own. It loads the item's diagram
// file when it opens and saves it, with the site's pictures, when asked;
// closing a changed diagram asks whether to save it, and a save that failed
// keeps the window open with the edits.
//
// The mode is fixed for the window's life. The commands are the toolbar's
// (WorkflowEditorCommands) and a few that no button sends.

#include "CFlowchartEditor.h"
#include "CFlowchartEntityContainer.h"
#include "DiagramDialogsService.h"
#include "GuiWorkflowDialogs.h"
#include "TolvaneDialog.h"
#include "WinTypes.h"
#include "WorkflowDiagramFile.h"

#include <memory>

class DiagramCanvas;
class Item;
class Project;
class wxToolBar;

class WorkflowEditorDlg : public TolvaneDialog {
public:
    enum { IDD = 102 };

    WorkflowEditorDlg(Project* project, Item* item, BOOL wpMap, BOOL roles, BOOL banner,
                      wxWindow* parent = nullptr);
    ~WorkflowEditorDlg() override;

    // The toolbar of the mode, the canvas over a new container with white
    // paper of 1000 x 1000, the diagram loaded, then counted as unchanged.
    bool OnInitDialog() override;
    // The close box and Escape: OnClose.
    void OnCancel() override;
    // A changed diagram asks 33028: Yes saves (a failed save keeps the
    // window open), No ends without saving, Cancel keeps the window open.
    // The window ends as with OK.
    void OnClose();

    // Every command of the window, from the toolbar or not.
    void dispatchToolbarCommand(UINT id);
    // The diagram file with its synchronisation, then the site's pictures;
    // FALSE when the file was not written (the user was told, the diagram
    // stays changed).
    BOOL saveDiagram();
    // Reads the diagram file again; the diagram then counts as changed.
    void loadDiagram();
    // "Diagram size" preset with the paper's size; on OK the paper takes it.
    void OnDiagramSize();
    // A bitmap of the diagram on the clipboard, drawn as the site's picture;
    // a diagram that cannot be drawn or a clipboard that cannot be had is told.
    void copyToClipboard();

    BOOL isWorkProductMap() const { return m_wpMap; }
    BOOL isRolesMap() const { return m_roles; }
    BOOL isBanner() const { return m_banner; }
    Item* getItem() const { return m_item; }
    CFlowchartEditor* getEditor() const { return m_editor.get(); }
    CFlowchartEntityContainer* getContainer() const { return m_container.get(); }
    DiagramCanvas* getCanvas() const { return m_canvas; }
    wxToolBar* getToolBar() const { return m_toolbar; }
    // The toolbar's resource: 147, 154 or 235.
    int getToolbarId() const;

private:
    void buildToolBar();
    void placeNode(UINT id);
    void repaintNow();
    // Grows the window to show the whole diagram, within the screen.
    void showWholeDiagram();

    Project* m_project;
    Item* m_item;
    BOOL m_wpMap;
    BOOL m_roles;
    BOOL m_banner;
    wxToolBar* m_toolbar = nullptr;
    std::unique_ptr<CFlowchartEntityContainer> m_container;
    std::unique_ptr<CFlowchartEditor> m_editor;
    DiagramCanvas* m_canvas = nullptr;
    // Kept from the load to the saves: the lines no class read, the file's
    // state when read.
    std::unique_ptr<WorkflowDiagramFile> m_file;
    // The services the nodes open their dialogs through, installed here
    // while the program has none (a test opening the window alone).
    DiagramDialogsService m_diagramDialogs;
    GuiWorkflowDialogs m_workflowDialogs;
    bool m_installedDiagramDialogs = false;
    bool m_installedWorkflowDialogs = false;
};
