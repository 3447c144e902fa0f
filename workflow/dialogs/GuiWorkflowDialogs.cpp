#include "GuiWorkflowDialogs.h"

#include "CActivityBox.h"
#include "CDiagramEntityContainer.h"
#include "CNameAndGraphicalProperty.h"
#include "CRoleBox.h"
#include "CRoleNameAndGraphicalProperty.h"
#include "CSelectOrCreateProcessItemDlgMgt.h"
#include "CSelectProcessItemDlgMgt.h"
#include "CWPBox.h"
#include "CWPNameAndGraphicalProperty.h"
#include "DiagramCanvas.h"
#include "Swimlane.h"
#include "SwimlaneDlg.h"

namespace {

// What a node's dialog answered; after OK the diagram holding the node is
// marked modified, so that closing the editor asks to save the new values.
int answered(int result, CDiagramEntity& node) {
    if (result != IDOK)
        return IDCANCEL;
    if (CDiagramEntityContainer* diagram = node.getParent())
        diagram->setModified(TRUE);
    return IDOK;
}

} // namespace

ItemChoice GuiWorkflowDialogs::selectOrCreateItem(Project* project, int classFilter) {
    CSelectOrCreateProcessItemDlgMgt dialog(project, classFilter, nullptr);
    ItemChoice choice;
    choice.result = dialog.DoModal() == IDOK ? IDOK : IDCANCEL;
    if (choice.result == IDOK) {
        choice.create = dialog.m_create;
        choice.selected = dialog.m_selectedItem;
    }
    return choice;
}

int GuiWorkflowDialogs::editActivityGraphicalProperties(CActivityBox& box, EditorWindow* window) {
    CNameAndGraphicalProperty dialog(&box, window, nullptr);
    return answered(dialog.DoModal(), box);
}

Item* GuiWorkflowDialogs::selectProcessItem(Project* project, int filter) {
    CSelectProcessItemDlgMgt dialog(project, filter, nullptr);
    return dialog.DoModal() == IDOK ? dialog.m_selectedItem : nullptr;
}

int GuiWorkflowDialogs::editWorkProductProperties(CWPBox& box, EditorWindow* window) {
    CWPNameAndGraphicalProperty dialog(&box, window, nullptr);
    return answered(dialog.DoModal(), box);
}

int GuiWorkflowDialogs::editRoleProperties(CRoleBox& box, EditorWindow* window) {
    CRoleNameAndGraphicalProperty dialog(&box, window, nullptr);
    return answered(dialog.DoModal(), box);
}

int GuiWorkflowDialogs::editSwimlaneProperties(Swimlane& lane, EditorWindow* window) {
    SwimlaneDlg dialog(&lane, window, nullptr);
    dialog.loadFromSwimlane();
    return answered(dialog.DoModal(), lane);
}

int GuiWorkflowDialogs::editEventProperties(CEventNode& /*node*/, EditorWindow* /*window*/) {
    return IDCANCEL;
}

int GuiWorkflowDialogs::editImageProperties(CWF_Image& /*image*/, EditorWindow* /*window*/) {
    return IDCANCEL;
}

int GuiWorkflowDialogs::editRegionStyle(CInterruptibleRegion& /*region*/, EditorWindow* /*window*/) {
    return IDCANCEL;
}

void GuiWorkflowDialogs::redraw(EditorWindow* window) {
    if (window)
        window->redraw();
}

int GuiWorkflowDialogs::doubleClickMode(EditorWindow* window) {
    // The mode is the editor's; the canvas is the window of one editor.
    if (auto* canvas = dynamic_cast<DiagramCanvas*>(window))
        return canvas->getEditor().getDoubleClickMode();
    return 1;
}
