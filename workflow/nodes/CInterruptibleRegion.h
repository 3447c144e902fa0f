#pragma once

// The rounded frame of keyword "interruptible_region": a UML interruptible
// region (style 0, dotted) or a BPMN group (any other style, dash-dot). It
// takes no links and shows no caption; its style is chosen in a small
// dialog.
//
// Record: the base record followed by the style. The titles of a record are
// not taken: a region has none.

#include "FramingRegion.h"

class CInterruptibleRegion : public FramingRegion {
public:
    static constexpr int kUmlRegion = 0;
    static constexpr int kBpmnGroup = 1;

    CInterruptibleRegion();

    static std::unique_ptr<CDiagramEntity> createFromRecord(const CString& record);

    std::unique_ptr<CDiagramEntity> clone(BOOL keepName) const override;
    void showProperties(EditorWindow* window, BOOL show, int mode) override;
    void editGraphicalProperties(EditorWindow* window) override;
    void draw(DiagramDC& dc, CRect rect, int language) override;
    CString toRecordString() const override;
    BOOL parseRecordFields(CString& fields) override;
    int getAllowedLinks() const override;
    CPoint getLinkPosition(int side, int towardX = -1, int towardY = -1) const override;

    int getStyle() const { return m_style; }
    void setStyle(int style);

private:
    int m_style = kUmlRegion;
};
