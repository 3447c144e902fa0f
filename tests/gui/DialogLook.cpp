/*
 * Helpers for GUI tests that check how a dialog looks on a GTK display. checkDialogLook shows the
 * dialog and waits until it is painted. It then checks that every shown child control fits inside
 * the client area at no less than its best size and overlaps no other control. Last, it saves a
 * picture of the window, copied from its GdkWindow, as a PNG and hides the dialog.
 * handlePendingEvents is the shared way of letting queued events run between these steps.
 */
#include "DialogLook.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <vector>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/statbox.h>
#include <wx/utils.h>

namespace {

// Activating a fresh loop gives YieldFor an active loop to work on. The twenty passes give events
// raised while others are handled a chance to be dispatched too.
void handlePendingEvents() {
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    for (int i = 0; i < 20; ++i)
        loop.YieldFor(wxEVT_CATEGORY_ALL);
}

// Used in failure messages as the identifier and then the quoted label, for example 5 "OK".
std::string describe(const wxWindow* control) {
    return std::to_string(control->GetId()) + " \"" + control->GetLabel().utf8_string() + "\"";
}

} // namespace

namespace {

// Gives an invalid wxImage when GDK cannot read the window. Only the first three channels are
// copied, so any alpha is dropped.
wxImage pictureOf(GdkWindow* shown) {
    const int width = gdk_window_get_width(shown);
    const int height = gdk_window_get_height(shown);
    GdkPixbuf* pixels = gdk_pixbuf_get_from_window(shown, 0, 0, width, height);
    if (!pixels)
        return wxImage();
    wxImage picture(width, height);
    const int stride = gdk_pixbuf_get_rowstride(pixels);
    const int channels = gdk_pixbuf_get_n_channels(pixels);
    const guchar* data = gdk_pixbuf_get_pixels(pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows may be padded, so the row offset uses the stride and not width times channels.
            // With 4 channels and a stride of 12, pixel (2,1) starts at byte 1*12+2*4 = 20.
            const guchar* pixel = data + y * stride + x * channels;
            picture.SetRGB(x, y, pixel[0], pixel[1], pixel[2]);
        }
    // The wxImage holds its own copy of the pixels, so the pixbuf can be released here.
    g_object_unref(pixels);
    return picture;
}

} // namespace

// Read from the window itself: the screen's picture may lag behind a window
// shown after another.
wxImage windowPicture(wxWindow& window) {
    return pictureOf(gtk_widget_get_window(window.GetHandle()));
}

wxImage screenPicture() {
    // The root window covers the whole screen, so positions in this picture are screen positions.
    return pictureOf(gdk_get_default_root_window());
}

namespace {

// Shows the window and lets the display paint it: the server tells when it
// is exposed, which takes a moment of its own.
void showPainted(wxDialog& dialog) {
    bool painted = false;
    dialog.Bind(wxEVT_PAINT, [&painted](wxPaintEvent& event) {
        painted = true;
        // Skip lets the dialog's own paint handling still run.
        event.Skip();
    });
    dialog.Show();
    // Up to 300 rounds of event handling with a 10 ms sleep between them, so the wait lasts at
    // least about three seconds before it gives up.
    for (int wait = 0; wait < 300 && !painted; ++wait) {
        handlePendingEvents();
        if (!painted)
            wxMilliSleep(10);
    }
    EXPECT_TRUE(painted) << "the window was never painted";
    // Lets events queued by the first paint run before the caller measures or captures the window.
    handlePendingEvents();
}

} // namespace

// Only shown children that are not top-level windows are checked, and at least one is required. A
// control smaller than its best size in either direction counts as cut text.
void checkControlsWhole(wxWindow& window, const std::string& name) {
    const wxRect client(wxPoint(0, 0), window.GetClientSize());
    std::vector<wxWindow*> controls;
    for (wxWindow* child : window.GetChildren())
        if (child->IsShown() && !child->IsTopLevel())
            controls.push_back(child);
    ASSERT_FALSE(controls.empty());
    for (wxWindow* control : controls) {
        SCOPED_TRACE(name + ": " + describe(control));
        const wxRect rect = control->GetRect();
        EXPECT_TRUE(client.Contains(rect))
            << "at " << rect.x << "," << rect.y << " size " << rect.width << "x" << rect.height << " in "
            << client.width << "x" << client.height;
        const wxSize best = control->GetBestSize();
        EXPECT_GE(rect.width, best.x) << "its text is cut";
        EXPECT_GE(rect.height, best.y) << "its text is cut";
    }
    // Each pair is checked once. A group box and a plain control are never compared, because
    // controls sit inside their box. Two boxes may overlap only when one wholly contains the
    // other, and two plain controls must not touch at all.
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const bool firstIsBox = dynamic_cast<wxStaticBox*>(controls[i]) != nullptr;
            const bool secondIsBox = dynamic_cast<wxStaticBox*>(controls[j]) != nullptr;
            if (firstIsBox != secondIsBox)
                continue;
            // A group nested in another lies wholly inside it.
            if (firstIsBox && (controls[i]->GetRect().Contains(controls[j]->GetRect()) ||
                               controls[j]->GetRect().Contains(controls[i]->GetRect())))
                continue;
            EXPECT_FALSE(controls[i]->GetRect().Intersects(controls[j]->GetRect()))
                << name << ": " << describe(controls[i]) << " overlaps " << describe(controls[j]);
        }
    }
}

void savePicture(const wxImage& picture, const std::string& name, const std::string& folder) {
    ASSERT_TRUE(picture.IsOk());
    const char* wanted = std::getenv("TOLVANE_SCREENSHOT_DIR");
    // A non-empty TOLVANE_SCREENSHOT_DIR wins and gets a slash added. folder is used as given, so
    // it must end with its own separator. For example, folder "shots/" and name "About" give
    // "shots/About.png".
    const std::string path = (wanted && *wanted ? std::string(wanted) + "/" : folder) + name + ".png";
    EXPECT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
}

void checkDialogLook(wxDialog& dialog, const std::string& name, const std::string& folder) {
    // The dialog is painted first so that control sizes are final before they are checked. A
    // failed ASSERT inside checkControlsWhole returns only from that function, so the picture is
    // still saved.
    showPainted(dialog);
    checkControlsWhole(dialog, name);
    savePicture(windowPicture(dialog), name, folder);
    dialog.Hide();
}
