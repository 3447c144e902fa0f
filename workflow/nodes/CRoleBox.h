#pragma once

// The node of keyword "role": a role of a workflow or of a role map, drawn
// as a person with the role's name below, and bound by uid to a role item
// (class 2) or to none. Links attach to the middles of its sides.
//
// Record (after "role:"): left, top, right, bottom, title, name, item key,
// group, second-language title, role kind, text red, green, blue, font size,
// font name, bold. Shorter records keep role kind 1 and a black, bold,
// 12-pixel "Arial" caption for what they lack; from the 11th field on, the
// fields beyond the end read as 0 or empty.

#include "ItemBoundNode.h"

#include <memory>

class CRoleBox : public ItemBoundNode {
public:
    // Persons 1-3; any other kind shows the first.
    static constexpr int kPersonWidth = 42;
    static constexpr int kPersonHeight = 36;

    // Role kind 1, 42 x 60 at least, titled "title", unbound. A null project
    // is the open process manager's.
    explicit CRoleBox(Project* project = nullptr);

    static std::unique_ptr<CDiagramEntity> createFromRecord(const CString& record);

    std::unique_ptr<CDiagramEntity> clone(BOOL keepName) const override;
    void showPopupMenu(int x, int y, EditorWindow* window) override;
    void editGraphicalProperties(EditorWindow* window) override;
    void draw(DiagramDC& dc, CRect rect, int language) override;
    CString toRecordString() const override;
    BOOL parseRecordFields(CString& fields) override;

    DiagramMenu popupMenu() const;

    int getRoleKind() const { return m_roleKind; }
    void setRoleKind(int kind);
    // The bitmap resource of the person the kind shows: 176, 25848, 25849.
    int getPictureResource() const;

private:
    int m_roleKind = 1;
};
