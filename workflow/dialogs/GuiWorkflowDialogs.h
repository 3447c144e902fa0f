#pragma once

// The workflow dialogs service of the GUI, installed by the application:
// the create-or-select dialog for the activity boxes, the redraw and the
// double-click mode of the editor's canvas. The graphical properties dialogs
// of the activity box, the event node, the picture node and the region's
// style are not built yet: they answer as Cancel.

#include "WorkflowDialogs.h"

class GuiWorkflowDialogs : public WorkflowDialogs {
public:
    ItemChoice selectOrCreateItem(Project* project, int classFilter) override;
    int editActivityGraphicalProperties(CActivityBox& box, EditorWindow* window) override;
    int editEventProperties(CEventNode& node, EditorWindow* window) override;
    int editImageProperties(CWF_Image& image, EditorWindow* window) override;
    int editRegionStyle(CInterruptibleRegion& region, EditorWindow* window) override;
    void redraw(EditorWindow* window) override;
    int doubleClickMode(EditorWindow* window) override;
};
