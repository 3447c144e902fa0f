#pragma once

// The workflow dialogs service of the GUI, installed by the application:
// the create-or-select dialog, the graphical properties dialogs of the
// activity, work product, role, swimlane, event and picture nodes and the
// region's style, "Select Process Item" for the nodes bound to items, the
// redraw and the double-click mode of the editor's canvas. After OK the
// node's diagram is marked modified and the window redrawn.

#include "WorkflowDialogs.h"

class GuiWorkflowDialogs : public WorkflowDialogs {
public:
    ItemChoice selectOrCreateItem(Project* project, int classFilter) override;
    int editActivityGraphicalProperties(CActivityBox& box, EditorWindow* window) override;
    Item* selectProcessItem(Project* project, int filter) override;
    int editWorkProductProperties(CWPBox& box, EditorWindow* window) override;
    int editRoleProperties(CRoleBox& box, EditorWindow* window) override;
    int editSwimlaneProperties(Swimlane& lane, EditorWindow* window) override;
    int editEventProperties(CEventNode& node, EditorWindow* window) override;
    int editImageProperties(CWF_Image& image, EditorWindow* window) override;
    int editRegionStyle(CInterruptibleRegion& region, EditorWindow* window) override;
    void redraw(EditorWindow* window) override;
    int doubleClickMode(EditorWindow* window) override;
};
