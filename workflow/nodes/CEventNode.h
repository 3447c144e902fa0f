#pragma once

// The node of keyword "EventNode": a UML control node (initial, activity
// final, flow final, accept event, accept time event) or one of the BPMN
// events, drawn as its kind's symbol (NotationSymbols) with the caption
// below. It also reads the records of the five older control-node classes
// ("InitialNode", "FinalNode", "FlowFinalNode", "AcceptEventAction",
// "AcceptTimeEventAction") as kinds 0-4, and writes them back as its own.
//
// Record (after "EventNode:"): left, top, right, bottom, title, name, group,
// second-language title, kind, caption red, green, blue, font size, font
// name, bold. Records of 7 or 8 fields keep the kind, colour and font of a
// new node.

#include "CFlowchartEntity.h"

class CEventNode : public CFlowchartEntity {
public:
    static constexpr const char* kKeyword = "EventNode";

    // Kind 0's picture, 32 x 40 at least, an empty title, markers 6 x 6, a
    // black 12-pixel "Arial" caption.
    CEventNode();

    static std::unique_ptr<CDiagramEntity> createFromRecord(const CString& record);
    // The kind an older control node's keyword stands for, -1 for any other.
    static int olderKeywordKind(const CString& type);

    std::unique_ptr<CDiagramEntity> clone(BOOL keepName) const override;
    // Its own keyword and the five older ones.
    BOOL isOfType(const CString& type) const override;
    // An older keyword first sets its kind, then the fields are read.
    BOOL loadFromRecord(const CString& record) override;
    void showProperties(EditorWindow* window, BOOL show, int mode) override;
    void showPopupMenu(int x, int y, EditorWindow* window) override;
    void draw(DiagramDC& dc, CRect rect, int language) override;
    CString toRecordString() const override;
    BOOL parseRecordFields(CString& fields) override;
    CPoint getLinkPosition(int side, int towardX = -1, int towardY = -1) const override;

    DiagramMenu popupMenu() const;

    int getKind() const { return m_kind; }
    // Takes the kind's picture and its box as the minimum size (a kind
    // outside 0-67 keeps the picture it had); a titled node lower than 35
    // grows by 30 downwards to make room for its caption.
    void setKind(int kind);
    // The kind whose picture is drawn and whose box is used.
    int getPictureKind() const { return m_pictureKind; }
    CSize getPictureBox() const;

    COLORREF getTextColor() const { return RGB(m_red, m_green, m_blue); }
    void setTextColor(int red, int green, int blue);
    int getFontSize() const { return m_fontSize; }
    void setFontSize(int size);
    CString getFontName() const { return m_fontName; }
    // A name holding "," would split the record: it is refused (false) and
    // the font kept.
    bool setFontName(const CString& name);
    int getBold() const { return m_bold; }
    void setBold(int bold);

private:
    int m_kind = 0;
    int m_pictureKind = 0;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    int m_fontSize = 12;
    CString m_fontName = "Arial";
    int m_bold = 0;
};
