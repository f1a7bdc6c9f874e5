// The state of the X11 desktop, shared by the sources of the X11 backend.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/common/window_model.h"
#include "platform/raster/bitmap_data.h"
#include "platform/window.h"
#include "platform/x11/server_image.h"
#include "platform/x11/xlib.h"

namespace platform {

struct Window : WindowModel {
    ::Window xid = 0;

    // What the X server shows now, so a frame sends only what changed.
    Rect presentedRect;
    bool mapped = false;
    bool everPresented = false;
    std::uint64_t presentedGeneration = 0;
    std::uint64_t presentedCaretKey = 0;
    Rect presentedCaretBlock;
    std::vector<std::uint64_t> opacity;  // the bounding shape sent last, one bit a pixel
    x11::ServerImage image;              // the pixels sent last, in the server's format
};

struct Cursor {
    ::Cursor xid = 0;
};

}  // namespace platform

namespace platform::x11 {

struct Atoms {
    Atom clipboard, targets, utf8String, text, wmClass, netWmName, netWmIcon, netWmWindowType,
        netWmWindowTypeDock, netWmWindowTypeDialog, comptonShadow, netWmState,
        netWmStateSkipTaskbar, netWorkarea, netCurrentDesktop, wmProtocols, wmDeleteWindow,
        property;
};

// How a colour becomes a pixel value of the server's TrueColor visual.
struct PixelFormat {
    int bitsPerPixel = 32;
    int redShift = 16, greenShift = 8, blueShift = 0;
    int redBits = 8, greenBits = 8, blueBits = 8;
    std::uint32_t colorMask = 0xFFFFFF;  // every colour bit, to invert a pixel
};

struct CaretState {
    Window* window = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    bool visible = false;
    std::uint32_t phaseStart = 0;  // tick at which the block was last shown anew
};

struct DesktopState {
    Display* display = nullptr;
    int screen = 0;
    ::Window root = 0;
    Visual* visual = nullptr;
    int depth = 24;
    GC gc = nullptr;
    GC maskGc = nullptr;  // for the bitmaps of bounding shapes
    bool shapeAvailable = false;
    bool sharedMemory = false;   // images reach the server through shared memory
    bool sharedBitmaps = false;  // and so do the bitmaps of shapes
    PixelFormat format;
    Atoms atoms{};
    ::Window helper = 0;  // an unmapped window that owns the clipboard

    std::map<std::string, WindowClass, std::less<>> classes;
    std::vector<std::unique_ptr<Window>> windows;  // live windows, in order of creation
    std::vector<Window*> zOrder;                   // bottom first
    Window* focus = nullptr;
    bool focusToSend = false;      // the server has not been told of the focus yet
    bool serverFocusOurs = false;  // the server's focus is on one of our windows
    std::deque<Message> queue;

    ::Cursor cursorShown = 0;  // defined on our windows
    CursorHandle cursor = nullptr;
    CaretState caret;

    std::string clipboardText;
    bool clipboardOwned = false;
    Time lastEventTime = CurrentTime;
    // The request about to be sent when the connection was last read: writing may read what
    // the server sent meanwhile into Xlib, where waiting on the socket cannot see it.
    unsigned long requestAtLastRead = 0;
    std::uint32_t lastReadTick = 0;
    // A wait that ended with nothing to read, and the request about to be sent then: until
    // something is sent, a read just after it would find nothing either.
    bool quietWait = false;
    unsigned long requestAtQuietWait = 0;
    std::uint32_t quietWaitTick = 0;

    // Storage reused by every frame, so that presenting allocates nothing.
    std::vector<std::uint32_t> rowScratch;
    std::vector<Pixel> relocateScratch;
};

DesktopState& State();

// The live window behind a handle, or nullptr; and the one behind an X window id.
Window* LiveWindow(WindowHandle handle);
Window* WindowOfXid(::Window xid);

using window_model::Enqueue;
// Queues KillFocus to the old and SetFocus to the new window and tells the server.
void MoveFocus(Window* window);

// Sends what changed in every window to the server and flushes: one frame.
void PresentAll();
// Sends a whole bitmap to a window of our own (the message box).
void PutPixels(::Window xid, const Bitmap& bitmap);

// Sends what Xlib holds, if anything.
void FlushIfPending(Display* display);
// Reads every event the server has sent, without blocking.
void PumpEvents();
void HandleEvent(XEvent& event);
// Flushes, then blocks until there is something to handle (true) or the timeout (ms, -1
// forever) passes (false).
bool WaitForConnection(int timeoutMs);
// Milliseconds until the caret next blinks; -1 when it does not.
int MillisecondsToCaretBlink();
// The caret's part in a window's looks: changes whenever the presented block must change.
std::uint64_t CaretKey(const Window& window);
// The block as shown now in the window, empty while it is not.
Rect CaretBlock(const Window& window);
// Inverts the opaque pixels of one row (server pixels, y of the window) under the block.
void DrawCaretRow(const Window& window, const Rect& block, int y, std::uint32_t* row);

// Keys: the virtual-key number of an X key event (0 for none) and its characters.
std::uint32_t VirtualKeyOf(XKeyEvent& event);

// The clipboard's part of the event handling.
void AnswerSelectionRequest(const XSelectionRequestEvent& request);
// A later copy's request to come to the front, answered; false when the request is not one.
bool AnswerFrontRequest(const XSelectionRequestEvent& request);
// Tells the requestor where the converted selection is (0: refused).
void SendSelectionReply(const XSelectionRequestEvent& request, Atom property);
// A key press that the hot key's grab reported: true when it was one.
bool DeliverHotKey(XKeyEvent& event);
void HandleChildExits();
void CloseAudio();

}  // namespace platform::x11
