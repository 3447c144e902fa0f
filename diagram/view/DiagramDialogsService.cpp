#include "DiagramDialogsService.h"

#include "CDiagramPropertyDlg.h"
#include "CFlowchartLinkPropertiesDialog.h"
#include "DiagramPropertyDialog.h"
#include "EditorWindow.h"

#include <wx/window.h>

int DiagramDialogsService::editLineProperties(CDiagramLine&, EditorWindow*) {
    return IDCANCEL;
}

int DiagramDialogsService::editBoxProperties(CFlowchartGeometricForm&, EditorWindow*) {
    return IDCANCEL;
}

int DiagramDialogsService::editGatewayProperties(CFlowchartEntityCondition&, EditorWindow*) {
    return IDCANCEL;
}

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
    return window ? window->trackPopupMenu(menu, x, y) : 0;
}
