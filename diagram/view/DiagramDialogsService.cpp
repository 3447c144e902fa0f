/*
 * Runs the editor's property dialogs. The modal ones go through runModal, which builds the dialog
 * on the entity, reports IDOK or IDCANCEL, and marks the entity edited after OK. The modeless ones
 * come from the CDiagramPropertyDlg registry, which the constructor fills once per process.
 */
#include "DiagramDialogsService.h"

#include "CBoxPropertyDlgMgt.h"
#include "CDiagramEntityContainer.h"
#include "CDiagramLine.h"
#include "CDiagramPropertyDlg.h"
#include "CFlowchartEntityCondition.h"
#include "CFlowchartGeometricForm.h"
#include "CFlowchartLinkPropertiesDialog.h"
#include "CGatewayGraphicalProperty.h"
#include "CLabelPropertyDialog.h"
#include "CLinePropertyDlgMgt.h"
#include "CPropertyDialog.h"
#include "DiagramPropertyDialog.h"
#include "EditorWindow.h"

namespace {

// A modal dialog built with the entity over the editor's window (so that
// it never opens behind it); the entity marked edited after OK.
template <class Dialog, class Entity> int runModal(Entity& entity, EditorWindow* window) {
    // A null window gives the dialog a null parent.
    Dialog dialog(&entity, dynamic_cast<wxWindow*>(window));
    // Any result other than IDOK is reported as IDCANCEL, and the entity is left unmarked.
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    markEntityEdited(entity, window);
    return IDOK;
}

} // namespace

void markEntityEdited(CDiagramEntity& entity, EditorWindow* window) {
    // An entity without a parent container marks no diagram.
    if (CDiagramEntityContainer* diagram = entity.getParent())
        diagram->setModified(TRUE);
    if (window)
        window->redraw();
}

DiagramDialogsService::DiagramDialogsService() {
    // The lambda runs once however many services are made; initialising the local static is
    // thread-safe in C++11.
    static const bool registered = [] {
        CDiagramPropertyDlg::registerTemplate(
            kPropertyDialogTemplate,
            [](wxWindow* parent) -> CDiagramPropertyDlg* { return new CPropertyDialog(parent); });
        CDiagramPropertyDlg::registerTemplate(
            kLabelPropertyDialogTemplate,
            [](wxWindow* parent) -> CDiagramPropertyDlg* { return new CLabelPropertyDialog(parent); });
        return true;
    }();
    (void)registered;
}

int DiagramDialogsService::editLineProperties(CDiagramLine& line, EditorWindow* window) {
    return runModal<CLinePropertyDlgMgt>(line, window);
}

int DiagramDialogsService::editBoxProperties(CFlowchartGeometricForm& shape, EditorWindow* window) {
    return runModal<CBoxPropertyDlgMgt>(shape, window);
}

int DiagramDialogsService::editGatewayProperties(CFlowchartEntityCondition& condition, EditorWindow* window) {
    return runModal<CGatewayGraphicalProperty>(condition, window);
}

// The dialog edits its own copy; properties are written back only on OK, and no entity is marked
// edited.
int DiagramDialogsService::editLinkProperties(LinkProperties& properties, EditorWindow* window) {
    CFlowchartLinkPropertiesDialog dialog(properties, dynamic_cast<wxWindow*>(window));
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    properties = dialog.m_properties;
    return IDOK;
}

std::unique_ptr<DiagramPropertyDialog> DiagramDialogsService::createPropertyDialog(UINT templateId) {
    return CDiagramPropertyDlg::createHandle(templateId);
}

UINT DiagramDialogsService::trackPopupMenu(const DiagramMenu& menu, int x, int y, EditorWindow* window) {
    // Returns 0 when there is no window.
    return window ? window->trackPopupMenu(menu, x, y) : 0;
}
