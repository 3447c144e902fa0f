#pragma once

// What the work product, role and swimlane nodes share: a binding by uid to
// an item of the project (the key stays as read when no item has it), the
// caption taken from the bound item's name, the caption's colour and font,
// and the commands that bind the node, edit its item or open its graphical
// properties through the workflow dialogs service.

#include "CFlowchartEntity.h"
#include "CFont.h"
#include "DiagramRecord.h"

#include <memory>

class CTokenizer;
class DiagramDC;
class DiagramPicture;
class Item;
class Project;

class ItemBoundNode : public CFlowchartEntity {
public:
    // Binding.
    Item* getBoundItem() const { return m_boundItem; }
    const CString& getItemKey() const { return m_itemKey; }
    Project* getProject() const { return m_project; }
    // Binds the node to the item: item, key and first-language title.
    void bindTo(Item* item);
    // "Select Process Item" with the node's class filter; on OK with an item
    // the node is bound to it and the editor redrawn. The bound item
    // afterwards (the earlier one, or null).
    Item* selectItem(EditorWindow* window);
    // The bound item's property sheet; the first-language title follows its name.
    void editBoundItem(EditorWindow* window);
    // Before the node is written: the key follows the bound item's uid (Set
    // UID may have changed it); an item whose uid became "0" (another user
    // removed it) is let go, key and all, unless the node keeps it.
    void refreshBinding();

    // A double click with the editor in graphical mode opens the graphical
    // properties; otherwise a bound node edits its item and an unbound one
    // is bound.
    void showProperties(EditorWindow* window, BOOL show, int mode) override;
    void showGraphicalProperties(EditorWindow* window, BOOL show) override;
    void linkToItem(EditorWindow* window) override;
    // A bound node leads to its item's page over its whole rectangle; none
    // once the item's uid became "0".
    bool getClickableArea(ClickableArea& area) const override;

    // The caption: the bound item's name in the language, else the title of
    // the language.
    CString getCaption(int language) const;
    COLORREF getTextColor() const { return RGB(m_textRed, m_textGreen, m_textBlue); }
    int getTextRed() const { return m_textRed; }
    int getTextGreen() const { return m_textGreen; }
    int getTextBlue() const { return m_textBlue; }
    void setTextColor(int red, int green, int blue);
    int getFontSize() const { return m_fontSize; }
    void setFontSize(int size);
    CString getFontName() const { return m_fontName; }
    void setFontName(const CString& name);
    int getBold() const { return m_bold; }
    void setBold(int bold);
    // The caption's font: height the font size in pixels (never zoomed).
    CFont captionFont(int escapement = 0) const;

    // The project folder + the owner item's folder, where the node's picture
    // files lie; empty without an owner item.
    CString getOwnerFolderPath() const;
    // Whether a picture's name can name a file of the diagram's folder: a
    // name with a separator, a drive or ".." never does, and counts as missing.
    static bool isUsableBitmapName(const CString& name);
    // Half the width, or the height, rounded down to a multiple of 6: where
    // links attach on the top and bottom, or the left and right, sides.
    int getHalfWidthOnGrid() const;
    int getHalfHeightOnGrid() const;
    // Half of a side's length rounded down to a multiple of 6.
    static int halfOnGrid(int length) { return (length / 2) / 6 * 6; }

protected:
    // A node over the project (the open process manager when null) that
    // binds items the filter of "Select Process Item" accepts.
    ItemBoundNode(Project* project, int classFilter, int fontSize, int bold);

    // The key read from a record: an item of that uid binds the node and
    // names it in both languages; without one the node stays unbound with the
    // record's titles and keeps the key.
    void resolveKey(const CString& key);
    // What a clone takes of the binding: all of it with keepName; without,
    // an unbound copy titled "copy of " + the title.
    void copyBindingFrom(const ItemBoundNode& other, BOOL keepName);
    void copyCaptionFrom(const ItemBoundNode& other);
    // The caption's fields as records hold them: text red, green, blue, font
    // size, font name, bold; read from the field first on.
    DiagramRecord::Writer& writeCaption(DiagramRecord::Writer& writer) const;
    void readCaption(const CTokenizer& parts, int first);
    // The popup of a node bound to an item: its attributes (103) when bound,
    // else the link text (110); its graphical properties (111); the object
    // commands; "Link".
    DiagramMenu itemPopupMenu(const char* attributesText, const char* linkText = "Link to object") const;
    // What binds an unbound node when its properties are asked for.
    virtual void bindThroughDialog(EditorWindow* window) { selectItem(window); }
    // The key a record holds: none for a node whose item vanished (uid "0"),
    // unless the node keeps its binding then.
    CString keyToWrite() const;
    // Whether the binding goes when the item's uid becomes "0".
    virtual bool dropsVanishedItem() const { return true; }
    // The caption centred with word breaks in the rectangle: while the node
    // is selected and the look asks for it, white on grey; else transparent
    // in the caption colour.
    void drawCaption(DiagramDC& dc, const CRect& rect, const CString& caption, bool selectionLook) const;
    // The picture file of that name in the owner's folder, decoded once per
    // path, size and time; null when the name leads outside the folder, or
    // the file is missing, unreadable or larger than a picture may be.
    std::shared_ptr<const DiagramPicture> loadOwnerPicture(const CString& name) const;

    static void redraw(EditorWindow* window);

private:
    CString m_itemKey;
    Item* m_boundItem = nullptr;
    Project* m_project = nullptr;
    int m_classFilter;
    int m_textRed = 0;
    int m_textGreen = 0;
    int m_textBlue = 0;
    int m_fontSize;
    CString m_fontName = "Arial";
    int m_bold;
};
