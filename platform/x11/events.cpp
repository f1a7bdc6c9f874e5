// X events become the game's messages: the mouse with client coordinates and button state,
// keys as virtual keys and Latin-1 characters, the focus and selection requests.
#include <malloc.h>
#include <poll.h>

#include "platform/clock.h"
#include "platform/raster/font_match.h"
#include "platform/x11/x11_state.h"

namespace platform::x11 {

namespace {

std::uint32_t ButtonsOf(unsigned int state) {
    return ((state & Button1Mask) ? kLeftButton : 0u) |
           ((state & Button2Mask) ? kMiddleButton : 0u) |
           ((state & Button3Mask) ? kRightButton : 0u) | ((state & ShiftMask) ? kShiftKey : 0u) |
           ((state & ControlMask) ? kControlKey : 0u);
}

// Client coordinates from the root position (on the game's desktop, at its scale), against the
// place the program gave the window.
Message MouseMessage(Window* window, MessageType type, int rootX, int rootY,
                     std::uint32_t buttons) {
    Message message;
    message.window = window;
    message.type = type;
    message.x = DesktopCoordinate(rootX) - window->rect.left;
    message.y = DesktopCoordinate(rootY) - window->rect.top;
    message.buttons = buttons;
    return message;
}

constexpr unsigned int kAnyButtonMask =
    Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask;

void TrackPointer(Window* window, int rootX, int rootY) {
    PointerTrack& pointer = State().pointer;
    if (!pointer.grabbed || pointer.window != window) return;
    pointer.x = DesktopCoordinate(rootX);
    pointer.y = DesktopCoordinate(rootY);
}

// A press starts the implicit grab; releasing the last button held ends it.
void TrackButton(Window* window, const XButtonEvent& event, bool press) {
    PointerTrack& pointer = State().pointer;
    if (press && !pointer.grabbed) {
        pointer.grabbed = true;
        pointer.window = window;
    }
    TrackPointer(window, event.x_root, event.y_root);
    const unsigned int released =
        event.button >= 1 && event.button <= 5 ? (Button1Mask << (event.button - 1)) : 0u;
    if (!press && (event.state & kAnyButtonMask & ~released) == 0) pointer.grabbed = false;
}

void DeliverMove(Window* window, const XMotionEvent& event) {
    window_model::EnqueueMove(MouseMessage(window, MessageType::MouseMove, event.x_root,
                                           event.y_root, ButtonsOf(event.state)));
}

// A press gives the window the focus, as a click on a desktop window does.
void DeliverButton(Window* window, const XButtonEvent& event, bool press) {
    const std::uint32_t held = ButtonsOf(event.state);
    if (press && (event.button == Button1 || event.button == Button3)) {
        const bool left = event.button == Button1;
        auto& s = State();
        ClaimKeyboard(event.time);
        if (s.focus != window) {
            SetFocus(window);
        } else if (!s.serverFocusOurs && !s.keyboardWindow) {
            // The game's focus stayed, but the server's went to another program meanwhile.
            s.focusToSend = true;
        }
        Enqueue(MouseMessage(window, left ? MessageType::LeftDown : MessageType::RightDown,
                             event.x_root, event.y_root,
                             held | (left ? kLeftButton : kRightButton)));
    } else if (!press && event.button == Button1) {
        Enqueue(MouseMessage(window, MessageType::LeftUp, event.x_root, event.y_root,
                             held & ~static_cast<std::uint32_t>(kLeftButton)));
    }
}

// KeyDown with the virtual key, then one Char per Latin-1 byte; the Delete key types nothing.
void DeliverKey(XKeyEvent& event) {
    auto& s = State();
    Window* target = s.focus ? s.focus : WindowOfXid(event.window);
    if (!target) return;
    const std::uint32_t virtualKey = VirtualKeyOf(event);
    if (virtualKey) Enqueue(Message{target, MessageType::KeyDown, virtualKey});
    char text[16];
    KeySym keysym = 0;
    const int count = XLookupString(&event, text, sizeof text, &keysym, nullptr);
    for (int i = 0; i < count; ++i) {
        const auto character = static_cast<unsigned char>(text[i]);
        if (character == 127 && virtualKey == kKeyDelete) continue;
        Enqueue(Message{target, MessageType::Char, character});
    }
}

void NoteFocus(const XFocusChangeEvent& event, bool in) {
    if (event.mode == NotifyGrab || event.mode == NotifyUngrab) return;
    if (!WindowOfXid(event.window)) return;
    if (in) {
        State().serverFocusOurs = true;
    } else if (event.detail != NotifyInferior) {
        State().serverFocusOurs = false;
    }
}

}  // namespace

void HandleEvent(XEvent& event) {
    auto& s = State();
    if (HandleCompositorEvent(event)) return;
    if (event.type == SelectionRequest) {
        if (!AnswerFrontRequest(event.xselectionrequest)) {
            AnswerSelectionRequest(event.xselectionrequest);
        }
        return;
    }
    if (event.type == SelectionClear) {
        if (event.xselectionclear.selection == s.atoms.clipboard) s.clipboardOwned = false;
        return;
    }
    Window* window = WindowOfXid(event.xany.window);
    switch (event.type) {
        case MotionNotify:
            s.lastEventTime = event.xmotion.time;
            if (window) TrackPointer(window, event.xmotion.x_root, event.xmotion.y_root);
            if (window) DeliverMove(window, event.xmotion);
            break;
        case ButtonPress:
        case ButtonRelease:
            s.lastEventTime = event.xbutton.time;
            if (window) TrackButton(window, event.xbutton, event.type == ButtonPress);
            if (window) DeliverButton(window, event.xbutton, event.type == ButtonPress);
            break;
        case KeyPress:
            s.lastEventTime = event.xkey.time;
            if (!DeliverHotKey(event.xkey)) DeliverKey(event.xkey);
            break;
        case FocusIn:
        case FocusOut:
            if (!NoteKeyboardFocus(event.xfocus)) NoteFocus(event.xfocus, event.type == FocusIn);
            break;
        case ClientMessage:
            CloseAskedOfKeyboardWindow(event.xclient);
            break;
        default:
            break;
    }
}

namespace {

// How long events that Xlib took in while writing may wait for the next read.
constexpr std::uint32_t kHiddenEventDelayMs = 20;

// How long after a wait or a read that found nothing another read is skipped: what arrives
// meanwhile is read by the next frame, or wakes the next wait at once.
constexpr std::uint32_t kQuietWaitMs = 1;

// A wait this long or longer (or one without end) means the game has nothing to do for a
// while: memory it no longer uses goes back to the system then, at most once a second.
constexpr int kIdleWaitMs = 500;
constexpr std::uint32_t kGiveBackGapMs = 1000;

// The font list, in which every family the game uses has been looked up by now, and the free
// pages in the middle of the heap, which the system would otherwise count as ours.
void GiveBackMemory() {
    auto& s = State();
    const std::uint32_t now = TickCount();
    if (s.memoryGivenBack && now - s.memoryGivenBackTick < kGiveBackGapMs) return;
    s.memoryGivenBack = true;
    s.memoryGivenBackTick = now;
    raster::ReleaseFontList();
    malloc_trim(0);
    // The server lets go of the segments once it reads the requests that say so: the wait's
    // flush sends them.
    GiveBackSharedRows();
}

// All the connection has read from the server so far, into Xlib's queue or not yet.
std::uint64_t BytesRead() {
    return xcb_total_read(State().connection);
}

// Notes that the connection was found quiet: no read is needed until the connection reads
// more (a write may) or the quiet time has passed.
void NoteQuiet() {
    auto& s = State();
    s.quietWait = true;
    s.bytesAtQuietWait = BytesRead();
    s.quietWaitTick = TickCount();
}

// Takes in what the server sent, without blocking; true when events are queued. Xlib reads
// until the socket has nothing more, so the connection is quiet afterwards either way: the
// events it queued are handled from the queue, and the next look needs no read of its own.
bool ReadConnection() {
    auto& s = State();
    s.lastReadTick = TickCount();
    const bool queued = XEventsQueued(s.display, QueuedAfterReading) > 0;
    NoteQuiet();
    s.bytesAtLastRead = s.bytesAtQuietWait;
    return queued;
}

// True just after a wait or a read found the connection quiet and it has read nothing since
// (sending may take in events): a frame then reads the connection once, not at every look for
// a message.
bool QuietSinceLastWait() {
    const auto& s = State();
    return s.quietWait && BytesRead() == s.bytesAtQuietWait &&
           TickCount() - s.quietWaitTick <= kQuietWaitMs;
}

}  // namespace

// One read of the connection per call: what arrived is queued, then handled from the queue.
void PumpEvents() {
    auto& s = State();
    if (!s.display) return;
    if (XQLength(s.display) > 0 || (!QuietSinceLastWait() && ReadConnection())) {
        while (XQLength(s.display) > 0) {
            XEvent event;
            XNextEvent(s.display, &event);
            HandleEvent(event);
        }
    }
    HandleChildExits();
}

// Writing may take in events that the socket then no longer shows, so a wait after a write that
// read anything reads first; a short wait soon after a read leaves them to the next read,
// saving a system call a frame. Then one poll both sleeps and wakes on input. Memory goes back
// before a long wait, and before the flush, which sends what that asks of the server.
bool WaitForConnection(int timeoutMs) {
    auto& s = State();
    if (timeoutMs < 0 || timeoutMs >= kIdleWaitMs) GiveBackMemory();
    FlushIfPending(s.display);
    if (XQLength(s.display) > 0) return true;
    if (BytesRead() != s.bytesAtLastRead) {
        const bool shortWait =
            timeoutMs >= 0 && static_cast<std::uint32_t>(timeoutMs) <= kHiddenEventDelayMs;
        const bool readLately = TickCount() - s.lastReadTick <= kHiddenEventDelayMs;
        if (!(shortWait && readLately) && ReadConnection()) return true;
    }
    pollfd descriptor{ConnectionNumber(s.display), POLLIN, 0};
    const bool ready = poll(&descriptor, 1, timeoutMs) > 0;
    if (ready) {
        s.quietWait = false;
    } else {
        NoteQuiet();
    }
    return ready;
}

}  // namespace platform::x11
