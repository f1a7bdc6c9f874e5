// The state of the X11 desktop, shared by the sources of the X11 backend.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/common/desktop_caret.h"
#include "platform/common/message_queue.h"
#include "platform/common/window_model.h"
#include "platform/raster/bitmap_data.h"
#include "platform/window.h"
#include "platform/x11/server_image.h"
#include "platform/x11/visual_format.h"
#include "platform/x11/xlib.h"

namespace platform {

struct Window : WindowModel {
    ::Window xid = 0;
    bool alpha = false;  // made with the visual with alpha: its clear pixels are transparent
    // Under Xwayland a window just mapped is shown again a little later, this many times more;
    // and a window that goes away stays mapped, a clear pixel taking no input.
    int reshowsLeft = 0;
    std::uint32_t reshowTick = 0;
    bool vanished = false;

    // What the X server shows now, so a frame sends only what changed: the server's window on
    // the desktop, and the part of the buffer it shows.
    Rect presentedRect;
    Rect shownArea;
    bool mapped = false;
    desktop::PresentedLooks presented;
    std::vector<std::uint64_t> opacity;  // the shape sent last, one bit a screen pixel
    x11::ServerImage image;              // the pixels sent last, in the server's format
    // A small window's rows as sent last, one digest a row of the buffer it shows: a row whose
    // digest is unchanged is neither converted nor compared again.
    std::vector<std::uint64_t> rowDigests;
};

struct Cursor {
    ::Cursor xid = 0;
};

}  // namespace platform

namespace platform::x11 {

struct Atoms {
    Atom clipboard, targets, utf8String, text, multiple, timestamp, atomPair, clipboardManager,
        saveTargets, wmClass, netWmName, netWmIcon, netWmWindowType, netWmWindowTypeDock,
        netWmWindowTypeDialog, comptonShadow, netWmState, netWmStateSkipTaskbar, netWorkarea,
        netCurrentDesktop, wmProtocols, wmDeleteWindow, property, motifWmHints, netWmUserTime;
};

// Where the pointer is, from the events of a press on one of our windows until every button is
// up again: the server sends us every motion then (the press's implicit grab), so asking it for
// the position, a round trip, is not needed.
struct PointerTrack {
    bool grabbed = false;
    Window* window = nullptr;  // the window the press went to
    int x = 0, y = 0;          // on the game's desktop (root coordinates at its scale)
};

struct DesktopState {
    Display* display = nullptr;
    xcb_connection_t* connection = nullptr;  // the display's, which does its reading and writing
    int screen = 0;
    ::Window root = 0;
    VisualFormat screenVisual;  // the screen's own: windows cut to their opaque pixels
    VisualFormat alphaVisual;   // 32 bits with alpha, for compositors; no visual when none
    GC maskGc = nullptr;        // for the bitmaps of shapes
    bool shapeAvailable = false;
    bool inputShapes = false;    // the shape extension can shape input alone
    bool sharedMemory = false;   // images reach the server through shared memory
    bool sharedBitmaps = false;  // and so do the bitmaps of shapes
    Atoms atoms{};
    // Screen pixels per desktop pixel: the game sees a desktop this many times smaller.
    int scale = 1;

    // Whether our windows should be made with alpha: a compositor runs or the server is
    // Xwayland. Windows made otherwise are made anew at the next frame.
    bool alphaWanted = false;
    bool xwayland = false;
    Atom compositorSelection = 0;  // _NET_WM_CM_S<screen>
    int fixesEventBase = -1;       // XFixes tells of the selection's owners; -1 without it
    ::Window helper = 0;           // an unmapped window that owns the clipboard
    // Under Xwayland: the managed window that takes the keyboard for the game, whether it
    // has it now, and the game's window it stands for on the desktop (the first shown).
    ::Window keyboardWindow = 0;
    bool keyboardHeld = false;
    ::Window keyboardWindowFor = 0;

    std::map<std::string, WindowClass, std::less<>> classes;
    std::vector<std::unique_ptr<Window>> windows;  // live windows, in order of creation
    std::vector<Window*> zOrder;                   // bottom first
    Window* focus = nullptr;
    bool focusToSend = false;      // the server has not been told of the focus yet
    bool serverFocusOurs = false;  // the server's focus is on one of our windows
    window_model::MessageDeque queue{window_model::MessageStorage()};

    ::Cursor cursorShown = 0;  // defined on our windows
    CursorHandle cursor = nullptr;
    desktop::CaretState caret;
    PointerTrack pointer;

    std::string clipboardText;
    bool clipboardOwned = false;
    Time clipboardTime = CurrentTime;  // when we took the clipboard
    Time lastEventTime = CurrentTime;
    // How much the connection had read from the server when it was last read into Xlib's
    // queue: a write (or a round trip) may read what the server sent meanwhile, where waiting
    // on the socket cannot see it, and only then does this count move.
    std::uint64_t bytesAtLastRead = 0;
    std::uint32_t lastReadTick = 0;
    // A wait that ended with nothing to read, and the count then: until the connection reads
    // more, a read just after it would find nothing either.
    bool quietWait = false;
    std::uint64_t bytesAtQuietWait = 0;
    std::uint32_t quietWaitTick = 0;
    // When memory last went back to the system in a long wait.
    bool memoryGivenBack = false;
    std::uint32_t memoryGivenBackTick = 0;

    // Storage reused by every frame, so that presenting allocates nothing.
    std::vector<std::uint32_t> rowScratch, batchScratch;
    std::vector<Pixel> caretScratch, widenScratch;
};

DesktopState& State();

// The live window behind a handle, or nullptr; and the one behind an X window id.
Window* LiveWindow(WindowHandle handle);
Window* WindowOfXid(::Window xid);

using window_model::Enqueue;

// Sends what changed in every window to the server and flushes: one frame.
void PresentAll();
// Sends a whole bitmap to a window of our own (the message box).
void PutPixels(::Window xid, const Bitmap& bitmap);
// Lets the shared memory of large windows' redrawn rows go (taken again at the next such
// redraw); the next flush tells the server.
void GiveBackSharedRows();

// Sends what Xlib holds, if anything.
void FlushIfPending(Display* display);
// Reads every event the server has sent, without blocking.
void PumpEvents();
void HandleEvent(XEvent& event);
// Flushes, then blocks until there is something to handle (true) or the timeout (ms, -1
// forever) passes (false).
bool WaitForConnection(int timeoutMs);
using desktop::CaretLook;
using desktop::CaretLookNow;
using desktop::MillisecondsToCaretBlink;
// Milliseconds until the sound device is next fed or looked at for closing; -1 while it is
// closed.
int MillisecondsToSoundCheck();
// Gives the sound device the samples it has room for, and closes it once the sound played last
// has been heard.
void KeepSoundPlaying();
// The soonest of the backend's own timers (the caret, the sound device), -1 for none, and
// running those that are due; every wait of the backend wakes for them.
int WaitTimeout(int timeoutMs);
void RunDueTimers();
// Milliseconds until a frame is due although the program draws nothing (the caret blinks, a
// window is shown again); -1 when none is.
int MillisecondsToFrameDue();

// Under Xwayland: a window just mapped is shown again later (milliseconds until then, -1 for
// none); a window that goes away vanishes instead of being unmapped.
void ScheduleReshows(Window& window);
int MillisecondsToReshow(const Window& window);
void ReshowWhenDue(Window& window);
void Vanish(Window& window);
// Mapped and not vanished.
bool Shown(const Window& window);
// Under Xwayland, with the first window shown: the window that takes the keyboard for the game,
// named as that window is. Once it is there, a press on one of our windows while the keyboard
// is elsewhere asks for the keyboard back. The focus events of that window are noted (true)
// and go no further.
void OpenKeyboardWindow(const Window& shown);
void ClaimKeyboard(Time pressTime);
bool NoteKeyboardFocus(const XFocusChangeEvent& event);
// A close asked of the keyboard window by the desktop closes the window it stands for.
void CloseAskedOfKeyboardWindow(const XClientMessageEvent& event);
// Row y of the window's pixels with the opaque ones under the block inverted (in the scratch
// storage), or the row itself where the block does not reach.
const Pixel* RowWithCaret(const Window& window, const Rect& block, int y,
                          std::vector<Pixel>& scratch);

// The screen's visual, and the 32-bit visual with alpha (no visual when the server has none).
VisualFormat ScreenVisual();
VisualFormat AlphaVisual();
// The visual new windows get now: with alpha while a compositor runs, else the screen's.
const VisualFormat& WindowVisual();
// What a window's opaque pixels shape: all it shows, or (with alpha) the input it takes.
int ShapeKindOf(bool alpha);
// Looks for a compositor (and Xwayland) at start and asks to hear when compositors come and go.
void WatchCompositor();
// Notes a change of compositor; false for any other event.
bool HandleCompositorEvent(const XEvent& event);
// Makes every window anew whose visual no longer suits the desktop; part of each frame.
void FollowCompositor();

// The scale at start: TOSSAROO_SCALE when set to 1, 2 or 3, else Xft.dpi / 96 rounded (1..3).
int ReadScale(Display* display);
// A screen coordinate on the game's desktop (rounded down), and a screen area's part that
// lies on whole desktop pixels.
int DesktopCoordinate(int screen);
Rect DesktopArea(const Rect& screen);
// Copies pixels n times wider: each pixel n times side by side.
void WidenRow(const Pixel* from, int width, int n, Pixel* to);

// Keys: the virtual-key number of an X key event (0 for none) and its characters.
std::uint32_t VirtualKeyOf(XKeyEvent& event);

// The clipboard's part of the event handling.
void AnswerSelectionRequest(const XSelectionRequestEvent& request);
// At exit: hands the clipboard's text to a clipboard manager, when one runs and we own it.
void HandClipboardToManager();
// A later copy's request to come to the front, answered; false when the request is not one.
bool AnswerFrontRequest(const XSelectionRequestEvent& request);
// Tells the requestor where the converted selection is (0: refused).
void SendSelectionReply(const XSelectionRequestEvent& request, Atom property);
// A key press that the hot key's grab reported: true when it was one.
bool DeliverHotKey(XKeyEvent& event);
void HandleChildExits();
void CloseAudio();

}  // namespace platform::x11
