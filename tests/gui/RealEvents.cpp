/*
 * Drives the program under test with real X11 input and inspects what it shows. Pointer and key
 * events go through wxUIActionSimulator and are flushed to the X display. Waiting means handling
 * the program's pending events in a loop until a condition holds. Native GTK message boxes and
 * menus are found among GTK's toplevels, and stacking is read from the X window tree. EventScript
 * is a timer that runs named steps in order: each step waits for its ready check, then acts, and
 * after its timeout it records its name as the failure and ends every modal window.
 */
#include "RealEvents.h"

#include "DialogLook.h"

// wxWidgets and gtest first: the X headers define names (None, Status) that their headers use.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "XWindows.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <optional>
#include <thread>

namespace realevents {

namespace {

Display* xDisplay() {
    // Assumes GDK runs on the X11 backend; the returned Display belongs to GDK and is not closed
    // here.
    return gdk_x11_display_get_xdisplay(gdk_display_get_default());
}

// Windows of other programs come and go while they are looked at: the
// errors of a window gone meanwhile are ignored, not fatal.
class XErrorsIgnored {
public:
    // Push and pop are paired by scope, so X errors raised while an object lives are dropped when
    // it ends; copying is deleted because a copy would pop a second time.
    XErrorsIgnored() { gdk_x11_display_error_trap_push(gdk_display_get_default()); }
    ~XErrorsIgnored() { gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default()); }
    XErrorsIgnored(const XErrorsIgnored&) = delete;
    XErrorsIgnored& operator=(const XErrorsIgnored&) = delete;
};

// The shown message boxes of the toolkit (wxMessageDialog is native on GTK).
std::vector<GtkWidget*> shownMessageBoxes() {
    std::vector<GtkWidget*> boxes;
    // g_list_free at the end releases only the list, not the windows in it.
    GList* windows = gtk_window_list_toplevels();
    for (GList* node = windows; node; node = node->next) {
        auto* widget = static_cast<GtkWidget*>(node->data);
        // Only mapped boxes count, so a box that is created but not yet mapped is not found;
        // callers act on back(), the last one in GTK's toplevel list.
        if (GTK_IS_MESSAGE_DIALOG(widget) && gtk_widget_get_mapped(widget))
            boxes.push_back(widget);
    }
    g_list_free(windows);
    return boxes;
}

// The shown menus (a popup menu runs a loop of its own).
std::vector<GtkWidget*> shownMenus() {
    std::vector<GtkWidget*> menus;
    GList* windows = gtk_window_list_toplevels();
    for (GList* node = windows; node; node = node->next) {
        auto* window = static_cast<GtkWidget*>(node->data);
        // A popup menu lives inside a toplevel window of its own, so the menu is that window's
        // child, not the window.
        GtkWidget* child = GTK_IS_BIN(window) ? gtk_bin_get_child(GTK_BIN(window)) : nullptr;
        if (child && GTK_IS_MENU(child) && gtk_widget_get_mapped(child))
            menus.push_back(child);
    }
    g_list_free(windows);
    return menus;
}

unsigned long xidOf(GtkWidget* widget) {
    GdkWindow* window = widget ? gtk_widget_get_window(widget) : nullptr;
    // Gives 0 for a null widget or one with no GdkWindow yet, and 0 makes the frame and stacking
    // lookups below fail.
    return window ? gdk_x11_window_get_xid(window) : 0;
}

// The window that the window manager put around a window of the program
// (the child of the root that holds it).
unsigned long frameOf(unsigned long window) {
    XErrorsIgnored ignored;
    Display* display = xDisplay();
    const Window root = DefaultRootWindow(display);
    Window current = window;
    // Climbs parents until the parent is the root. For window W inside frame F: the first round
    // finds parent F, the second finds the root and returns F. A failed query (window gone) or 20
    // levels without reaching the root gives 0.
    for (int depth = 0; current && depth < 20; ++depth) {
        Window rootReturn = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, current, &rootReturn, &parent, &children, &count))
            return 0;
        // The children are not needed, but XQueryTree allocates them and they must be freed.
        if (children)
            XFree(children);
        if (parent == root)
            return current;
        current = parent;
    }
    return 0;
}

// The place of a window among the root's children, bottom first; -1 when
// it is not one of them.
int stackingPlace(unsigned long frame) {
    XErrorsIgnored ignored;
    Display* display = xDisplay();
    Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!frame || !XQueryTree(display, DefaultRootWindow(display), &rootReturn, &parent, &children, &count))
        return -1;
    int place = -1;
    // XQueryTree lists the root's children in stacking order, bottom first, so the index is the
    // stacking place.
    for (unsigned int i = 0; i < count; ++i)
        if (children[i] == frame)
            place = static_cast<int>(i);
    if (children)
        XFree(children);
    return place;
}

bool framesStacked(unsigned long upper, unsigned long lower) {
    const int upperPlace = stackingPlace(frameOf(upper));
    const int lowerPlace = stackingPlace(frameOf(lower));
    // E.g. places 7 and 3 give true; a frame not found (-1) on either side gives false, not
    // "below".
    return upperPlace >= 0 && lowerPlace >= 0 && upperPlace > lowerPlace;
}

// The display has the events the simulator sent before anything waits.
void flush() {
    // XSync waits until the server has processed every request sent so far; False keeps queued
    // events instead of discarding them.
    XSync(xDisplay(), False);
}

// The pointer's buttons and moves that the program's windows were given
// while it lives. That the display has sent them says nothing about when
// the program gets them: a loaded program may take them in much later,
// after a test that only handled what was pending has gone on.
class PointerEventsSeen : public wxEventFilter {
public:
    PointerEventsSeen() { wxEvtHandler::AddFilter(this); }
    ~PointerEventsSeen() override { wxEvtHandler::RemoveFilter(this); }
    PointerEventsSeen(const PointerEventsSeen&) = delete;
    PointerEventsSeen& operator=(const PointerEventsSeen&) = delete;

    // Runs for every event the program handles and keeps the screen point of the latest left press
    // and of the latest move. ClientToScreen makes them comparable with the screen points given to
    // the simulator. Event_Skip lets each event go on as usual.
    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (window && (type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION)) {
            // The cast is valid because only mouse event types reach this line.
            const wxPoint at = window->ClientToScreen(static_cast<wxMouseEvent&>(event).GetPosition());
            (type == wxEVT_LEFT_DOWN ? m_lastPress : m_lastMove) = at;
        }
        return Event_Skip;
    }
    // Handles events until a window of the program was given the press, or
    // the move, at that point of the screen.
    void waitForPress(const wxPoint& at) { waitFor(m_lastPress, at, "the button pressed"); }
    void waitForMove(const wxPoint& at) { waitFor(m_lastMove, at, "the pointer moved"); }

private:
    void waitFor(const std::optional<wxPoint>& seen, const wxPoint& at, const char* what) {
        // seen is a reference to the member, so the check sees the values that FilterEvent sets
        // while waitUntil handles events; an empty optional never equals a point.
        if (!waitUntil([&] { return seen == at; }))
            ADD_FAILURE() << "the program was not given " << what << " at " << at.x << "," << at.y;
    }

    std::optional<wxPoint> m_lastPress;
    std::optional<wxPoint> m_lastMove;
};

} // namespace

void handlePending() {
    // Inside a running loop, such as a modal dialog's, that loop yields once. With no active loop,
    // a temporary one is activated for five rounds so that events are still handled.
    if (wxEventLoopBase* active = wxEventLoopBase::GetActive()) {
        active->YieldFor(wxEVT_CATEGORY_ALL);
        return;
    }
    wxEventLoop loop;
    wxEventLoopActivator activate(&loop);
    for (int i = 0; i < 5; ++i)
        loop.YieldFor(wxEVT_CATEGORY_ALL);
}

// Events are handled before each check, so the condition is tested at least once even with a zero
// timeout. Checks are about 5 ms apart: with a 100 ms timeout there are about 20 rounds before
// false is returned.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        handlePending();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool windowManagerRuns() {
    XErrorsIgnored ignored;
    Display* display = xDisplay();
    // A window manager that follows EWMH puts one window id in this root property; when it is
    // absent, data is null or count is 0 and the result is false.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &after, &data) == Success &&
                       data && count == 1;
    if (data)
        XFree(data);
    return found;
}

void moveTo(const wxPoint& point) {
    wxUIActionSimulator user;
    user.MouseMove(point);
    // Like the other senders here, this returns once the display has the events; it does not wait
    // for the program to take them in.
    flush();
}

void click(const wxPoint& point) {
    wxUIActionSimulator user;
    user.MouseMove(point);
    user.MouseClick();
    flush();
}

void rightClick(const wxPoint& point) {
    wxUIActionSimulator user;
    user.MouseMove(point);
    user.MouseClick(wxMOUSE_BTN_RIGHT);
    flush();
}

void doubleClick(const wxPoint& point) {
    wxUIActionSimulator user;
    user.MouseMove(point);
    user.MouseDblClick();
    flush();
}

void drag(const wxPoint& from, const wxPoint& to, const std::function<void()>& beforeRelease) {
    // The filter is installed only for the drag and is removed when seen goes out of scope at the
    // end.
    PointerEventsSeen seen;
    wxUIActionSimulator user;
    user.MouseMove(from);
    flush();
    // The program handles the move to from before the button goes down, so the press lands at
    // from.
    handlePending();
    user.MouseDown();
    flush();
    seen.waitForPress(from);
    // In steps, each one seen by the program before the next: a drag
    // starts only after the pointer moved a little with the button held.
    // A step that stays on the same point makes no move to wait for.
    constexpr int kSteps = 12;
    wxPoint last = from;
    for (int i = 1; i <= kSteps; ++i) {
        // Integer division: from (0,0) to (5,0), step 1 gives 5*1/12 = 0, the same point, and step
        // 3 gives 15/12 = 1. Step 12 always lands exactly on to.
        const wxPoint next = from + (to - from) * i / kSteps;
        user.MouseMove(next);
        flush();
        if (next != last)
            seen.waitForMove(next);
        last = next;
    }
    // Lets the caller check or act while the button is still held, before the drop.
    if (beforeRelease)
        beforeRelease();
    // The release is not waited for; callers wait for its result themselves.
    user.MouseUp();
    flush();
}

void press(int keyCode) {
    wxUIActionSimulator user;
    user.Char(keyCode);
    flush();
}

void type(const char* text) {
    wxUIActionSimulator user;
    user.Text(text);
    flush();
}

wxPoint centreOf(const wxWindow& window) {
    const wxRect shown = window.GetScreenRect();
    // E.g. a rect at (100,50) of size 200x80 gives (200,90).
    return shown.GetPosition() + shown.GetSize() / 2;
}

wxDialog* topModalDialog() {
    wxDialog* top = nullptr;
    // The last modal, shown dialog in wxTopLevelWindows wins.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal() && dialog->IsShown())
            top = dialog;
    return top;
}

wxDialog* topModalDialogUp() {
    wxDialog* top = topModalDialog();
    // Also requires the dialog to be on screen and active, so it can take input.
    return top && top->IsShownOnScreen() && top->IsActive() ? top : nullptr;
}

bool menuShown() {
    return !shownMenus().empty();
}

bool messageBoxShown() {
    return !shownMessageBoxes().empty();
}

std::string messageBoxTitle() {
    const std::vector<GtkWidget*> boxes = shownMessageBoxes();
    const char* title = boxes.empty() ? nullptr : gtk_window_get_title(GTK_WINDOW(boxes.back()));
    // A box without a title gives an empty string.
    return title ? title : "";
}

void answerMessageBox() {
    // Every shown box gets OK, not just the last one.
    for (GtkWidget* box : shownMessageBoxes())
        gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
}

void endEveryModalWindow() {
    // Menus are cancelled first because a popup menu runs its own loop; message boxes are
    // cancelled next.
    for (GtkWidget* menu : shownMenus())
        gtk_menu_shell_cancel(GTK_MENU_SHELL(menu));
    for (GtkWidget* box : shownMessageBoxes())
        gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_CANCEL);
    // Up to ten rounds, one capture released per round, so that nested captures are released too.
    for (int i = 0; i < 10; ++i)
        if (wxWindow* captured = wxWindow::GetCapture())
            captured->ReleaseMouse();
    std::vector<wxDialog*> modal;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
            modal.push_back(dialog);
    // Reversed so that the last modal dialog in the list is ended before the ones listed earlier.
    std::reverse(modal.begin(), modal.end());
    for (wxDialog* dialog : modal)
        dialog->EndModal(wxID_CANCEL);
}

bool isAbove(wxWindow* upper, wxWindow* lower) {
    // Compares the window manager frames around the two windows, not the windows themselves.
    return upper && lower && framesStacked(xidOf(upper->GetHandle()), xidOf(lower->GetHandle()));
}

bool messageBoxIsAbove(wxWindow* lower) {
    const std::vector<GtkWidget*> boxes = shownMessageBoxes();
    return !boxes.empty() && lower && framesStacked(xidOf(boxes.back()), xidOf(lower->GetHandle()));
}

unsigned long findShownWindow(const std::string& title, bool exact) {
    // Errors from windows that vanish during the search are dropped.
    XErrorsIgnored ignored;
    Display* display = xDisplay();
    return xwindows::findWindow(display, DefaultRootWindow(display), title.c_str(), exact);
}

bool isShownWindow(unsigned long window) {
    XErrorsIgnored ignored;
    return xwindows::isShown(xDisplay(), window);
}

bool windowIsAbove(unsigned long upper, unsigned long lower) {
    return framesStacked(upper, lower);
}

wxRect screenRectOf(unsigned long window) {
    XErrorsIgnored ignored;
    Display* display = xDisplay();
    XWindowAttributes attributes;
    Window child = 0;
    int x = 0, y = 0;
    // Translating the origin (0,0) to the root gives the window's screen position; a 0 window or a
    // failed query gives an empty rect.
    if (!window || !XGetWindowAttributes(display, window, &attributes) ||
        !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return wxRect();
    return wxRect(x, y, attributes.width, attributes.height);
}

void askToClose(unsigned long window) {
    XErrorsIgnored ignored;
    xwindows::askToClose(xDisplay(), window);
}

unsigned long windowIdOf(wxWindow& window) {
    return xidOf(window.GetHandle());
}

wxPoint messageBoxButton(int answer) {
    const std::vector<GtkWidget*> boxes = shownMessageBoxes();
    // Any answer other than yes, no or cancel is looked up as the OK button.
    const int response = answer == wxID_YES      ? GTK_RESPONSE_YES
                         : answer == wxID_NO     ? GTK_RESPONSE_NO
                         : answer == wxID_CANCEL ? GTK_RESPONSE_CANCEL
                                                 : GTK_RESPONSE_OK;
    GtkWidget* button =
        boxes.empty() ? nullptr : gtk_dialog_get_widget_for_response(GTK_DIALOG(boxes.back()), response);
    // (-1,-1) means no box, no button for that response, or a button that is not mapped.
    if (!button || !gtk_widget_get_mapped(button))
        return wxPoint(-1, -1);
    int x = 0, y = 0, originX = 0, originY = 0;
    // The button's position within the box plus the box's screen origin gives screen coordinates;
    // e.g. origin (300,200), button at (150,90) of size 80x30 gives (490,305).
    gtk_widget_translate_coordinates(button, boxes.back(), 0, 0, &x, &y);
    gdk_window_get_origin(gtk_widget_get_window(boxes.back()), &originX, &originY);
    return wxPoint(originX + x + gtk_widget_get_allocated_width(button) / 2,
                   originY + y + gtk_widget_get_allocated_height(button) / 2);
}

bool messageBoxIsActive() {
    const std::vector<GtkWidget*> boxes = shownMessageBoxes();
    return !boxes.empty() && gtk_window_is_active(GTK_WINDOW(boxes.back()));
}

bool messageBoxBelongsTo(wxWindow* owner) {
    const std::vector<GtkWidget*> boxes = shownMessageBoxes();
    return !boxes.empty() && owner &&
           gtk_window_get_transient_for(GTK_WINDOW(boxes.back())) == GTK_WINDOW(owner->GetHandle());
}

wxRect messageBoxRect() {
    const std::vector<GtkWidget*> boxes = shownMessageBoxes();
    GdkWindow* window = boxes.empty() ? nullptr : gtk_widget_get_window(boxes.back());
    if (!window)
        return wxRect();
    GdkRectangle frame;
    // Frame extents include the window manager's decorations, unlike the box's own allocation.
    gdk_window_get_frame_extents(window, &frame);
    return wxRect(frame.x, frame.y, frame.width, frame.height);
}

void saveScreen(const std::string& name, const std::string& folder) {
    savePicture(screenPicture(), name, folder);
}

EventScript::EventScript() = default;

EventScript::~EventScript() {
    // Stopping on destruction keeps the timer from calling Notify on a destroyed script.
    Stop();
}

EventScript& EventScript::step(const std::string& name, std::function<bool()> ready,
                               std::function<void()> act, std::chrono::milliseconds timeout) {
    // Steps run in the order they are added; the returned reference allows chained calls.
    m_steps.push_back({name, std::move(ready), std::move(act), timeout});
    return *this;
}

void EventScript::start() {
    // Restarting resets the position, the failure and the wait clock, then ticks every 20 ms.
    m_next = 0;
    m_failure.clear();
    m_waitingSince = std::chrono::steady_clock::now();
    Start(20);
}

bool EventScript::waitForEnd(std::chrono::milliseconds timeout) {
    // waitUntil handles events, and that lets the timer fire. The result is true only when every
    // step ran without a failure; the timer is stopped either way.
    const bool ended = waitUntil([this] { return finished() || !m_failure.empty(); }, timeout);
    Stop();
    return ended && m_failure.empty();
}

void EventScript::Notify() {
    // A step's action sends input and returns; the loops it starts come later.
    if (m_running || finished() || !m_failure.empty())
        return;
    // Guards against re-entry: a check or action that handles events can fire this timer again
    // before it returns.
    m_running = true;
    Step& current = m_steps[m_next];
    if (current.ready()) {
        // The position and clock move before act runs, so the next step's timeout counts from this
        // action.
        ++m_next;
        m_waitingSince = std::chrono::steady_clock::now();
        current.act();
    } else if (std::chrono::steady_clock::now() - m_waitingSince > current.timeout) {
        m_failure = current.name;
        // The windows that no longer take input are ended, so that the
        // test goes on to report it.
        endEveryModalWindow();
    }
    m_running = false;
    // The timer stops as soon as the script has finished or failed.
    if (finished() || !m_failure.empty())
        Stop();
}

} // namespace realevents
