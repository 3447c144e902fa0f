#pragma once

// The picture node (keyword "Image"): a picture file of the folder of the
// item that owns the diagram, drawn at its own pixel size at every zoom,
// that makes a clickable area of the site's picture: it may lead to a
// process item (its linked item key) or an address, with three scripts for
// the mouse and a target frame. Without a picture it is a dark grey square.
//
// Its size follows the picture: the file is measured outside any drawing,
// when it is chosen (fitToPicture) and when the diagram is loaded (layout),
// which fix the node at the picture's size, or at 24 x 24 when there is no
// picture to show; a node read from a record keeps the record's size while
// its picture shows. Files are decoded once per path, size and time; texts
// set in the node are kept on one line.
//
// Record (after "Image:"): left, top, right, bottom, title and name, group,
// second-language title (the titles always empty), picture file, linked
// item key, URL, onMouseOver, onMouseOut, onClick, target. The picture
// file escapes ":" only; the URL escapes "\" as "\anti" first, then ":",
// ";" and ","; the four other texts escape ":", ";" and "," first and "\"
// last (so a ":" there is written "\anti" followed by "colon"). Reading
// undoes "\anti" first, so both forms read back as written.

#include "CFlowchartEntity.h"
#include "DiagramPicture.h"

#include <memory>

class Item;

class CWF_Image : public CFlowchartEntity {
public:
    // A picture larger than this either way is not drawn: the placeholder is.
    static constexpr int kMaxPictureSide = 4000;
    static constexpr int kPlaceholderSide = 24;

    explicit CWF_Image(Item* owner = nullptr);

    static std::unique_ptr<CDiagramEntity> createFromRecord(const CString& record);

    std::unique_ptr<CDiagramEntity> clone(BOOL keepName) const override;
    // 24 x 24 from where the node was placed.
    void applyDefaultSize() override;
    void showProperties(EditorWindow* window, BOOL show, int mode) override;
    void draw(DiagramDC& dc, CRect rect, int language) override;
    CString toRecordString() const override;
    BOOL parseRecordFields(CString& fields) override;
    CPoint getLinkPosition(int side, int towardX = -1, int towardY = -1) const override;
    // The rectangle and the picture at its pixel size from the top-left
    // corner, which a record may make larger than the rectangle.
    CRect getDrawnExtent() const override;
    // An area when the node leads somewhere: a linked item key or one of the
    // five texts (the picture file does not count).
    bool getClickableArea(ClickableArea& area) const override;

    // The layout pass, outside any drawing: a node whose picture does not
    // show (no file named, a file missing, unreadable or too large) is held
    // at 24 x 24, as the placeholder it draws; one whose picture shows keeps
    // its size (a record's).
    void layout();
    // After the picture was chosen: the node takes the picture's size from
    // its top-left corner and keeps it; without a picture, as layout().
    void fitToPicture();
    // The picture drawn now (read once, then kept by the picture cache); null
    // when the placeholder is drawn.
    std::shared_ptr<const DiagramPicture> picture() const;

    // The project folder and the owner item's folder; empty without owner.
    CString getFolder() const;

    CString getBitmapFile() const { return m_bitmapFile; }
    // A name the record cannot carry (holding ",", ";" or a line break) is
    // refused: false, and the file kept.
    bool setBitmapFile(const CString& name);
    CString getLinkedItemKey() const { return m_linkedItemKey; }
    void setLinkedItemKey(const CString& key);
    CString getUrl() const { return m_url; }
    void setUrl(const CString& url);
    CString getOnMouseOut() const { return m_onMouseOut; }
    void setOnMouseOut(const CString& script);
    CString getOnMouseOver() const { return m_onMouseOver; }
    void setOnMouseOver(const CString& script);
    CString getOnClick() const { return m_onClick; }
    void setOnClick(const CString& script);
    CString getTarget() const { return m_target; }
    void setTarget(const CString& target);

    // The escapes of the record's link texts (see above).
    static CString escapeUrl(const CString& text);
    static CString escapeScript(const CString& text);
    static CString unescapeLinkText(const CString& text);

private:
    CString m_bitmapFile;
    CString m_linkedItemKey;
    CString m_url;
    CString m_onMouseOut;
    CString m_onMouseOver;
    CString m_onClick;
    CString m_target;
};
