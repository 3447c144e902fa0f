#pragma once

// The node of keyword "WorkProduct": a work product (data object) of a
// workflow or a work-product map, drawn as an artistic picture, a UML object
// node, one of the BPMN data objects and stores, or a picture of the user's,
// and bound by uid to a work product item (class 7) or to none.
//
// Record (after "WorkProduct:"): left, top, right, bottom, title, name, item
// key, group, representation, picture index, second-language title, custom
// bitmap, text red, green, blue, font size, font name, bold. A record of
// exactly 7 fields is the blue page; shorter records read the rest as 0 or
// empty, and without the colour fields keep a black, bold, 12-pixel "Arial"
// caption.

#include "DiagramPicture.h"
#include "ItemBoundNode.h"

#include <memory>

class CWPBox : public ItemBoundNode {
public:
    // Representation kinds.
    enum Representation {
        kArtistic = 0,
        kObjectNode = 1,
        kDataObject = 2,
        kDataCollection = 3,
        kDataInput = 4,
        kDataOutput = 5,
        kDataStore = 6,
        kDataInputCollection = 7,
        kDataOutputCollection = 8,
        kCustomBitmap = 9,
        kWideDataStore = 10,
    };

    // Artistic page 1 (blue), 42 x 66 at least, titled "title", unbound. A
    // null project is the open process manager's.
    explicit CWPBox(Project* project = nullptr);

    static std::unique_ptr<CDiagramEntity> createFromRecord(const CString& record);

    std::unique_ptr<CDiagramEntity> clone(BOOL keepName) const override;
    void showPopupMenu(int x, int y, EditorWindow* window) override;
    void editGraphicalProperties(EditorWindow* window) override;
    void draw(DiagramDC& dc, CRect rect, int language) override;
    CString toRecordString() const override;
    BOOL parseRecordFields(CString& fields) override;
    CPoint getLinkPosition(int side, int towardX = -1, int towardY = -1) const override;
    // Measures the custom bitmap (see measureCustomBitmap).
    void layout() override;

    DiagramMenu popupMenu() const;

    // Look.
    int getRepresentation() const { return m_representation; }
    // The picture box and the minimum size follow the kind (and, for kind 0,
    // the picture set before).
    void setRepresentation(int kind);
    int getPicture() const { return m_pictureIndex; }
    // Also picks the artistic picture's resource for the indexes that have one.
    void setPicture(int pictureIndex);
    int getPictureResource() const { return m_pictureResource; }
    CString getCustomBitmap() const { return m_customBitmap; }
    void setCustomBitmap(const CString& name);
    CSize getPictureSize() const { return CSize(m_pictureWidth, m_pictureHeight); }
    // The custom bitmap, decoded once per path, size and time; null when the
    // name leads outside the folder, or the file is missing, unreadable or
    // larger than a picture may be.
    std::shared_ptr<const DiagramPicture> loadCustomBitmap() const;
    // For a custom bitmap that loads: the picture box takes its size and the
    // minimum size becomes its width x its height + 14. Done when the
    // picture, its name or the owner is set, never while painting.
    void measureCustomBitmap();

private:
    void drawShape(DiagramDC& dc, CRect rect, const CString& caption);

    int m_pictureResource = 177;
    int m_representation = kArtistic;
    int m_pictureIndex = 1;
    CString m_customBitmap;
    int m_pictureHeight = 42;
    int m_minimumHeight = 66;
    int m_pictureWidth = 42;
};
