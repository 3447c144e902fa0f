#pragma once

// What tests driving the diagram editor window ask of it on the display:
// where a toolbar button is, where a point of the canvas is on the screen,
// and whether the window shows its paper and its toolbar.

#include "DiagramCanvas.h"
#include "DialogLook.h"
#include "WorkflowEditorDlg.h"

#include <gtk/gtk.h>
#include <wx/toolbar.h>

// The centre of a toolbar button on the screen, (-1, -1) when it is not
// shown (the toolkit's toolbar knows where its buttons are).
inline wxPoint toolCentre(wxToolBar& toolbar, int id) {
    GtkWidget* bar = toolbar.GetHandle();
    if (!GTK_IS_TOOLBAR(bar) && GTK_IS_BIN(bar))
        bar = gtk_bin_get_child(GTK_BIN(bar));
    const int position = toolbar.GetToolPos(id);
    if (!GTK_IS_TOOLBAR(bar) || position < 0)
        return wxPoint(-1, -1);
    GtkWidget* button = GTK_WIDGET(gtk_toolbar_get_nth_item(GTK_TOOLBAR(bar), position));
    if (!button || !gtk_widget_get_child_visible(button) || !gtk_widget_get_mapped(button))
        return wxPoint(-1, -1);
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(button, toolbar.GetHandle(), 0, 0, &x, &y);
    return toolbar.ClientToScreen(wxPoint(x + gtk_widget_get_allocated_width(button) / 2,
                                          y + gtk_widget_get_allocated_height(button) / 2));
}

inline wxPoint onCanvas(const WorkflowEditorDlg& dialog, int x, int y) {
    return dialog.getCanvas()->ClientToScreen(wxPoint(x, y));
}

// Whether the window shows its paper and its toolbar.
inline bool painted(WorkflowEditorDlg& dialog) {
    const wxImage paper = windowPicture(*dialog.getCanvas());
    const wxImage tools = windowPicture(*dialog.getToolBar());
    return paper.IsOk() && paper.GetRed(2, 2) == 255 && paper.GetGreen(2, 2) == 255 &&
           paper.GetBlue(2, 2) == 255 && tools.IsOk() &&
           tools.GetRed(1, 1) + tools.GetGreen(1, 1) + tools.GetBlue(1, 1) > 0;
}
