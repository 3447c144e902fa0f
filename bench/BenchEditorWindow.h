#pragma once

// A window for a diagram editor under a benchmark: its client area has the
// given size, it keeps its scroll bars, and it paints nothing by itself
// (the benchmark paints offscreen, or not at all).

#include "EditorWindow.h"

class BenchEditorWindow : public EditorWindow {
public:
    explicit BenchEditorWindow(CSize client) : m_client(client) {}

    bool exists() const override { return true; }
    CSize getClientSize() const override { return m_client; }
    EditorScrollBar getScrollBar(int bar) const override { return m_bars[bar]; }
    void setScrollBar(int bar, bool shown, int max, int page) override {
        m_bars[bar] = {shown, max, page, 0};
    }
    void setScrollPos(int, int) override {}
    void redraw() override {}
    void setRedraw(bool) override {}
    void captureMouse() override {}
    void releaseMouse() override {}
    bool hasCapture() const override { return false; }
    void setCursor(DiagramCursor) override {}
    CPoint getCursorPos() const override { return CPoint(); }
    CPoint clientToScreen(CPoint point) const override { return point; }
    void setTimer(UINT, int) override {}
    void killTimer(UINT) override {}
    UINT trackPopupMenu(const DiagramMenu&, int, int) override { return 0; }
    void setFocus() override {}
    bool isKeyDown(UINT) const override { return false; }

private:
    CSize m_client;
    EditorScrollBar m_bars[2];
};
