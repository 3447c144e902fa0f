/*
 * Serves each workflow dialog request by building the matching modal dialog on the stack with no
 * parent, running it, and turning its result into IDOK or IDCANCEL. Every edit method goes through
 * confirmed, so only OK marks the node's diagram modified. The selection dialogs hand back their
 * choice only on OK.
 */
#include "GuiWorkflowDialogs.h"

#include "CActivityBox.h"
#include "CBPMNGroupDlgMgt.h"
#include "CEventDlgMgt.h"
#include "CEventNode.h"
#include "CImageProperties.h"
#include "CInterruptibleRegion.h"
#include "CNameAndGraphicalProperty.h"
#include "CRoleBox.h"
#include "CRoleNameAndGraphicalProperty.h"
#include "CSelectOrCreateProcessItemDlgMgt.h"
#include "CSelectProcessItemDlgMgt.h"
#include "CWF_Image.h"
#include "CWPBox.h"
#include "CWPNameAndGraphicalProperty.h"
#include "DiagramCanvas.h"
#include "DiagramDialogsService.h"
#include "ProcessManager.h"
#include "Swimlane.h"
#include "SwimlaneDlg.h"

namespace {

// OK marks the node's diagram modified and redraws the window.
int confirmed(int result, CDiagramEntity& node, EditorWindow* window) {
    // Any result other than IDOK, such as a closed window, is reported as IDCANCEL and leaves the
    // diagram unmarked.
    if (result != IDOK)
        return IDCANCEL;
    markEntityEdited(node, window);
    return IDOK;
}

} // namespace

ItemChoice GuiWorkflowDialogs::selectOrCreateItem(Project* project, int classFilter) {
    CSelectOrCreateProcessItemDlgMgt dialog(project, classFilter, nullptr);
    ItemChoice choice;
    choice.result = dialog.DoModal() == IDOK ? IDOK : IDCANCEL;
    // On cancel, create and selected keep ItemChoice's defaults.
    if (choice.result == IDOK) {
        choice.create = dialog.m_create;
        choice.selected = dialog.m_selectedItem;
    }
    return choice;
}

int GuiWorkflowDialogs::editActivityGraphicalProperties(CActivityBox& box, EditorWindow* window) {
    CNameAndGraphicalProperty dialog(&box, window, nullptr);
    return confirmed(dialog.DoModal(), box, window);
}

Item* GuiWorkflowDialogs::selectProcessItem(Project* project, int filter) {
    CSelectProcessItemDlgMgt dialog(project, filter, nullptr);
    return dialog.DoModal() == IDOK ? dialog.m_selectedItem : nullptr;
}

int GuiWorkflowDialogs::editWorkProductProperties(CWPBox& box, EditorWindow* window) {
    CWPNameAndGraphicalProperty dialog(&box, window, nullptr);
    return confirmed(dialog.DoModal(), box, window);
}

int GuiWorkflowDialogs::editRoleProperties(CRoleBox& box, EditorWindow* window) {
    CRoleNameAndGraphicalProperty dialog(&box, window, nullptr);
    return confirmed(dialog.DoModal(), box, window);
}

int GuiWorkflowDialogs::editSwimlaneProperties(Swimlane& lane, EditorWindow* window) {
    SwimlaneDlg dialog(&lane, window, nullptr);
    // The swimlane dialog is filled from the lane explicitly before it is shown, unlike the other
    // dialogs here.
    dialog.loadFromSwimlane();
    return confirmed(dialog.DoModal(), lane, window);
}

int GuiWorkflowDialogs::editEventProperties(CEventNode& node, EditorWindow* window) {
    // The event and region dialogs get no editor window; for these two, only confirmed uses it.
    CEventDlgMgt dialog(&node, nullptr);
    return confirmed(dialog.DoModal(), node, window);
}

int GuiWorkflowDialogs::editImageProperties(CWF_Image& image, EditorWindow* window) {
    // The picture dialog also gets the process manager singleton.
    CImageProperties dialog(&image, ProcessManager::getInstance(), nullptr);
    return confirmed(dialog.DoModal(), image, window);
}

int GuiWorkflowDialogs::editRegionStyle(CInterruptibleRegion& region, EditorWindow* window) {
    CBPMNGroupDlgMgt dialog(&region, nullptr);
    return confirmed(dialog.DoModal(), region, window);
}

void GuiWorkflowDialogs::redraw(EditorWindow* window) {
    // A null window is ignored.
    if (window)
        window->redraw();
}

int GuiWorkflowDialogs::doubleClickMode(EditorWindow* window) {
    // The mode is the editor's; the canvas is the window of one editor.
    if (auto* canvas = dynamic_cast<DiagramCanvas*>(window))
        return canvas->getEditor().getDoubleClickMode();
    // Returns 1 when the window is not a DiagramCanvas, including a null window, since
    // dynamic_cast of null yields null.
    return 1;
}
