#pragma once

// How the notation nodes reach the GUI: the dialogs they open, and the
// editor window they act in. The GUI installs the service at start-up;
// without one no dialog opens (Cancel), nothing is redrawn and a double
// click opens a node's graphical properties, the editor's mode at start.

#include "WinTypes.h"

class CActivityBox;
class CRoleBox;
class CWPBox;
class CEventNode;
class CInterruptibleRegion;
class CWF_Image;
class EditorWindow;
class Item;
class Project;
class Swimlane;

// What the create-or-select dialog answers: OK with "Create", OK with an
// item selected, or nothing (Cancel).
struct ItemChoice {
    int result = IDCANCEL;
    int create = 0;
    Item* selected = nullptr;
};

class WorkflowDialogs {
public:
    virtual ~WorkflowDialogs() = default;

    // CSelectOrCreateProcessItemDlgMgt over the project with the class
    // filter (4: activity, macro-activity, phase or workflow), no parent.
    virtual ItemChoice selectOrCreateItem(Project* project, int classFilter) = 0;
    // CNameAndGraphicalProperty of the box, no parent; IDOK when the values
    // were stored into the box.
    virtual int editActivityGraphicalProperties(CActivityBox& box, EditorWindow* window) = 0;
    // CSelectProcessItemDlgMgt over the project with the filter (2: roles,
    // 7: work products, 0: any item), no parent: the item chosen on OK (a
    // shortcut's target), null after Cancel.
    virtual Item* selectProcessItem(Project* project, int filter) {
        (void)project;
        (void)filter;
        return nullptr;
    }
    // The graphical property dialogs of the work product node
    // (CWPNameAndGraphicalProperty), the role node
    // (CRoleNameAndGraphicalProperty) and the swimlane (SwimlaneDlg), no
    // parent; IDOK when the values were stored into the node. Without a
    // dialog the answer is IDCANCEL and the node is left as it was.
    virtual int editWorkProductProperties(CWPBox& box, EditorWindow* window) {
        return noDialog(&box, window);
    }
    virtual int editRoleProperties(CRoleBox& box, EditorWindow* window) { return noDialog(&box, window); }
    virtual int editSwimlaneProperties(Swimlane& lane, EditorWindow* window) {
        return noDialog(&lane, window);
    }
    // CEventDlgMgt of the event node, no parent: kind, titles, caption
    // colour and font; IDOK when the values were stored into the node.
    virtual int editEventProperties(CEventNode& node, EditorWindow* window) {
        return noDialog(&node, window);
    }
    // CImageProperties ("Image properties") of the picture node over the open
    // project, no parent: IDOK when the picture file (copied into the node's
    // folder), the linked item key and the five texts were stored.
    virtual int editImageProperties(CWF_Image& image, EditorWindow* window) {
        return noDialog(&image, window);
    }
    // CBPMNGroupDlgMgt of the region ("BPMN group" or "UML interruptible
    // region"), no parent: IDOK when the style was stored.
    virtual int editRegionStyle(CInterruptibleRegion& region, EditorWindow* window) {
        return noDialog(&region, window);
    }
    // Invalidates the editor window, erasing it.
    virtual void redraw(EditorWindow* window) = 0;
    // The editor's double-click mode: 1 a double click opens a bound node's
    // graphical properties, 0 its item's property sheet.
    virtual int doubleClickMode(EditorWindow* window) = 0;

    // Installs the service used from now on (null: none); the caller keeps it.
    static void install(WorkflowDialogs* service);
    static WorkflowDialogs* current();

protected:
    static int noDialog(const void*, EditorWindow*) { return IDCANCEL; }
};
