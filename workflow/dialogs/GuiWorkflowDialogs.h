#pragma once

// The workflow dialogs service of the GUI, installed by the application:
// the create-or-select dialog and the graphical properties dialog of the
// activity boxes, the redraw and the double-click mode of the editor's
// canvas, and "Select Process Item" for the work product, role and swimlane
// nodes, the event node's, the picture node's and the region's style. After
// OK the node's diagram is marked modified and the window redrawn. The
// dialogs of the work product, role and swimlane nodes are not built yet:
// they answer as Cancel.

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
