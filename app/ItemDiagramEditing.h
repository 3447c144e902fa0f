#pragma once

// The diagram editor as the main window's "Edit Diagram" and "Edit banner",
// the tree menu's "Edit diagram" and the "Workflow" page of a sheet open it.
//
// The diagram of a shortcut is its target's: the editor opens on the target,
// in the target's mode, so that a shortcut to a role group draws the role
// map, the boxes follow the target's children and a save keeps the
// target's children in step, never the shortcut's.

class Item;
class Project;
class wxWindow;

// The item whose diagram the item shows: a shortcut's target, the item
// itself otherwise; null for a shortcut without target or an item without
// a diagram.
Item* diagramItemOf(Project* project, Item* item);

// The editor's mode for the item's diagram: a work product overview draws
// the work-product map, a role group the role map, every other class a
// workflow.
struct DiagramMode {
    int wpMap = 0;
    int roles = 0;
};
DiagramMode diagramModeOf(const Item* item);

// Runs the editor on the item's diagram (see diagramItemOf); nothing when
// it has none.
void runItemDiagramEditor(Project* project, Item* item, wxWindow* parent);
// Runs the editor on the site banner, on the project's home item; nothing
// when the project has none.
void runBannerEditor(Project* project, wxWindow* parent);
