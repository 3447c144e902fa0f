#pragma once

// The DiagramDialogs service of the GUI: popup menus tracked by the editor
// window they belong to, the modal property dialogs of the line, the box
// and circle shapes, the decision node and the link, and the modeless property
// dialogs made from the classes registered under their templates
// (CDiagramPropertyDlg): the label's and the generic one are registered by
// the first service made.

#include "DiagramDialogs.h"

class CDiagramEntity;
class EditorWindow;

// After a property dialog's OK: the entity's diagram is marked modified, so
// that closing the editor asks to save the values, and the window is redrawn
// whole (nothing to redraw without a window).
void markEntityEdited(CDiagramEntity& entity, EditorWindow* window);

class DiagramDialogsService : public DiagramDialogs {
public:
    DiagramDialogsService();

    int editLineProperties(CDiagramLine& line, EditorWindow* window) override;
    int editBoxProperties(CFlowchartGeometricForm& shape, EditorWindow* window) override;
    int editGatewayProperties(CFlowchartEntityCondition& condition, EditorWindow* window) override;
    // "Link properties" over the editor's window.
    int editLinkProperties(LinkProperties& properties, EditorWindow* window) override;
    std::unique_ptr<DiagramPropertyDialog> createPropertyDialog(UINT templateId) override;
    UINT trackPopupMenu(const DiagramMenu& menu, int x, int y, EditorWindow* window) override;
};
