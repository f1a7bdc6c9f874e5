// The keyboard under Xwayland. A Wayland compositor gives the keyboard only to the X windows
// it manages, never to override-redirect ones like ours, and Xwayland passes keys on only while
// one of its windows has it. So there the game keeps one managed window of a single clear
// pixel that takes no clicks and has no frame: the compositor gives it the keyboard when it is
// shown, and the keys it takes in go to the game's focus window, as all keys do. Such a
// compositor gives the keyboard to a window it is asked to show, and to no X client that sets
// the focus itself, so a press on one of our windows while the keyboard is elsewhere shows that
// window anew. Weston places the window where it likes and draws a faint shadow around it, as
// around every frameless window; a window made transient for one of ours, to be placed there,
// ends weston 10. The desktop lists the window as the game, so closing it there (its taskbar
// entry, or Alt+F4 while it has the keyboard) closes the game's window, as the desktop would
// close a window of a game that has one.
#include "platform/common/message_queue.h"
#include "platform/x11/window_properties.h"
#include "platform/x11/x11_state.h"

namespace platform::x11 {

namespace {

// _MOTIF_WM_HINTS, whose flag 2 says that the decorations field holds: none.
constexpr long kDecorationsGiven = 2;
constexpr long kNoFrame[5] = {kDecorationsGiven, 0, 0, 0, 0};

void Show(Time userTime) {
    auto& s = State();
    // Compositors that keep new windows from taking the focus trust one the user just used.
    if (userTime != CurrentTime) {
        const long time = static_cast<long>(userTime);
        XChangeProperty(s.display, s.keyboardWindow, s.atoms.netWmUserTime, XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&time), 1);
    }
    XMapWindow(s.display, s.keyboardWindow);
}

}  // namespace

void OpenKeyboardWindow(const Window& shown) {
    auto& s = State();
    if (!s.xwayland || s.keyboardWindow || !s.alphaVisual.visual) return;
    XSetWindowAttributes attributes{};
    attributes.background_pixel = 0;  // transparent
    attributes.border_pixel = 0;
    attributes.colormap = s.alphaVisual.colormap;
    attributes.event_mask = KeyPressMask | KeyReleaseMask | FocusChangeMask;
    s.keyboardWindow = XCreateWindow(
        s.display, s.root, 0, 0, 1, 1, 0, s.alphaVisual.depth, InputOutput, s.alphaVisual.visual,
        CWBackPixel | CWBorderPixel | CWColormap | CWEventMask, &attributes);
    if (!s.keyboardWindow) return;
    s.keyboardWindowFor = shown.xid;
    // Without it, a desktop that closes the window ends the game's connection instead.
    XSetWMProtocols(s.display, s.keyboardWindow, &s.atoms.wmDeleteWindow, 1);
    const auto found = s.classes.find(shown.className);
    // Listed by desktops as the game; found by name as none of its windows.
    NameForDesktops(s.keyboardWindow, "tossaroo-keyboard", shown.title);
    SetIcon(s.keyboardWindow, found == s.classes.end() ? "" : found->second.iconResource);
    XChangeProperty(s.display, s.keyboardWindow, s.atoms.motifWmHints, s.atoms.motifWmHints, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(kNoFrame), 5);
    if (s.inputShapes) {
        XShapeCombineRectangles(s.display, s.keyboardWindow, ShapeInput, 0, 0, nullptr, 0, ShapeSet,
                                YXBanded);
    }
    Show(CurrentTime);
}

void ClaimKeyboard(Time pressTime) {
    auto& s = State();
    if (!s.keyboardWindow || s.keyboardHeld) return;
    XUnmapWindow(s.display, s.keyboardWindow);
    Show(pressTime);
}

bool NoteKeyboardFocus(const XFocusChangeEvent& event) {
    auto& s = State();
    if (!s.keyboardWindow || event.window != s.keyboardWindow) return false;
    if (event.mode != NotifyGrab && event.mode != NotifyUngrab) {
        s.keyboardHeld = event.type == FocusIn;
    }
    return true;
}

void CloseAskedOfKeyboardWindow(const XClientMessageEvent& event) {
    auto& s = State();
    if (!s.keyboardWindow || event.window != s.keyboardWindow) return;
    if (event.message_type != s.atoms.wmProtocols || event.format != 32 ||
        static_cast<Atom>(event.data.l[0]) != s.atoms.wmDeleteWindow) {
        return;
    }
    // Sent, as the desktop sends it: it takes no pass of the game's loop.
    if (Window* window = WindowOfXid(s.keyboardWindowFor)) {
        window_model::EnqueueSent(Message{window, MessageType::Close});
    }
}

}  // namespace platform::x11
