/*
 * Opens the modal diagram editor. A shortcut is replaced by its target first, and the item's class
 * chooses between the work-product map, the role map and the workflow. The banner editor always
 * opens on the project's home item.
 */
#include "ItemDiagramEditing.h"

#include "Item.h"
#include "ItemClasses.h"
#include "Project.h"
#include "WorkflowEditorDlg.h"

Item* diagramItemOf(Project* project, Item* item) {
    if (!project || !item)
        return nullptr;
    if (item->getKind() == kShortcut)
        item = project->findShortcutTarget(item);
    // A shortcut whose target is another shortcut yields null; the target is followed only once.
    return item && item->getKind() != kShortcut && item->hasDiagram() ? item : nullptr;
}

DiagramMode diagramModeOf(const Item* item) {
    const int kind = classKindOf(item);
    return {kind == kWorkProductOverviewClass ? 1 : 0, kind == kRoleGroupClass ? 1 : 0};
}

void runItemDiagramEditor(Project* project, Item* item, wxWindow* parent) {
    Item* drawn = diagramItemOf(project, item);
    if (!drawn)
        return;
    const DiagramMode mode = diagramModeOf(drawn);
    WorkflowEditorDlg editor(project, drawn, mode.wpMap, mode.roles, FALSE, parent);
    editor.DoModal();
}

void runBannerEditor(Project* project, wxWindow* parent) {
    Item* home = project ? project->getHomeItem() : nullptr;
    if (!home)
        return;
    WorkflowEditorDlg editor(project, home, FALSE, FALSE, TRUE, parent);
    editor.DoModal();
}
