#pragma once

// The node of keyword "swimlane": a UML swimlane, a BPMN lane or a BPMN pool
// of a workflow, vertical (its header across the top) or horizontal (its
// header down the left side, the title set upwards in columns), optionally
// bound by uid to a role item (class 2). Other nodes lie on it, so it is
// hit only on its header band and within 2 pixels of its border.
//
// Record (after "swimlane:"): left, top, right, bottom, title, name, group,
// second-language title, orientation, text red, green, blue, font size, font
// name, bold, lane kind, multi-instance, body red, green, blue, header red,
// green, blue, item key. Records may stop after the group, the
// second-language title, the orientation or the multi-instance field (the
// fields up to it read beyond the end as 0 or empty); what they lack keeps
// the defaults: vertical UML lane, black 14-pixel "Arial", white fills, no key.
//
// The header is laid out apart from paint (layoutHeader): its columns or its
// height, measured with the lane's font on a measuring context of its own,
// kept until the title, the font, the size or the zoom change. Paint, the
// hit test and the clickable area all take it from there.

#include "ItemBoundNode.h"

#include <memory>
#include <vector>

class Swimlane : public ItemBoundNode {
public:
    enum Orientation { kVertical = 0, kHorizontal = 1 };
    enum LaneKind { kUmlSwimlane = 0, kBpmnLane = 1, kBpmnPool = 2 };

    // The header as the lane's drawing sets it, in device pixels.
    struct Header {
        struct Column {
            CString text;
            int x = 0;      // from the lane's left edge
            int length = 0; // along the text
        };
        std::vector<Column> columns; // horizontal lanes
        int width = 0;               // horizontal: the band's width
        int height = 0;              // vertical: the band's height (at least 20)
        int margin = 0;              // the selection marker's width at the zoom
    };

    // A vertical UML lane titled "name", 60 x 60 at least, unbound. A null
    // project is the open process manager's.
    explicit Swimlane(Project* project = nullptr);

    static std::unique_ptr<CDiagramEntity> createFromRecord(const CString& record);

    std::unique_ptr<CDiagramEntity> clone(BOOL keepName) const override;
    // 100 x 100 from where it was placed.
    void applyDefaultSize() override;
    // The entity's own form: the header and border rule below, not "anywhere inside".
    int getHitCode(CPoint point) const override;
    int getHitCodeInRect(CPoint point, CRect rect) const override;
    void editGraphicalProperties(EditorWindow* window) override;
    // Binding goes through the properties, not the "Link to object" command.
    void linkToItem(EditorWindow* window) override;
    void draw(DiagramDC& dc, CRect rect, int language) override;
    CString toRecordString() const override;
    BOOL parseRecordFields(CString& fields) override;
    CPoint getLinkPosition(int side, int towardX = -1, int towardY = -1) const override;
    // A bound lane leads to its item from its header band as the site's
    // picture draws it (zoom 1, first language): the strip at its left
    // (horizontal) or top (vertical, down to below the separator).
    bool getClickableArea(ClickableArea& area) const override;

    // The header of the lane drawn at the zoom in the language (kept while
    // nothing it depends on changes).
    const Header& layoutHeader(double zoom, int language) const;

    int getOrientation() const { return m_orientation; }
    void setOrientation(int orientation);
    int getLaneKind() const { return m_laneKind; }
    void setLaneKind(int kind);
    int getMultiInstance() const { return m_multiInstance; }
    void setMultiInstance(int multiInstance);
    COLORREF getBodyColor() const { return RGB(m_bodyRed, m_bodyGreen, m_bodyBlue); }
    void setBodyColor(int red, int green, int blue);
    COLORREF getHeaderColor() const { return RGB(m_headerRed, m_headerGreen, m_headerBlue); }
    void setHeaderColor(int red, int green, int blue);

protected:
    // A lane keeps an item that vanished (its key is written as read).
    bool dropsVanishedItem() const override { return false; }

private:
    struct HeaderKey {
        CString text;
        CFont font;
        int orientation = -1;
        int width = 0;
        int height = 0;
        int margin = 0;
        bool operator==(const HeaderKey&) const = default;
    };
    void drawHeaderText(DiagramDC& dc, CRect rect, const Header& header, const CString& text) const;

    int m_orientation = kVertical;
    int m_multiInstance = 0;
    int m_laneKind = kUmlSwimlane;
    int m_bodyRed = 255, m_bodyGreen = 255, m_bodyBlue = 255;
    int m_headerRed = 255, m_headerGreen = 255, m_headerBlue = 255;
    // The zoom and language of the last drawing, which the hit test and the
    // clickable area take the header of.
    int m_lastLanguage = 0;
    mutable HeaderKey m_headerKey;
    mutable Header m_header;
};
