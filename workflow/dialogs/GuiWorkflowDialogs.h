#pragma once

// The workflow dialogs service of the GUI, installed by the application:
// the create-or-select dialog, the graphical properties dialogs of the
// activity, work product, role and swimlane nodes (OK marks the diagram
// modified), the redraw and the double-click mode of the editor's canvas,
// and "Select Process Item" for the work product, role and swimlane nodes.
// The dialogs of the event and picture nodes and the region's style are
// not built yet: they answer as Cancel.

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
