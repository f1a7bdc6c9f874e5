// The state of the Windows desktop, shared by the sources of the Windows backend.
#pragma once

#include "platform/win32/windows_api.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/common/desktop_caret.h"
#include "platform/common/message_queue.h"
#include "platform/common/window_model.h"
#include "platform/raster/bitmap_data.h"
#include "platform/window.h"

namespace platform {

struct Window : WindowModel {
    HWND hwnd = nullptr;

    // What the desktop shows now, so a frame sends only what changed.
    Rect presentedRect;
    bool shown = false;  // visible on the desktop
    desktop::PresentedLooks presented;
    // The pixels handed to the desktop: a 32-bit premultiplied top-down DIB of the window's size.
    HBITMAP dib = nullptr;
    std::uint32_t* dibPixels = nullptr;
    int dibWidth = 0, dibHeight = 0;
};

struct Cursor {
    HCURSOR handle = nullptr;
};

}  // namespace platform

namespace platform::win32 {

struct WindowClassRecord {
    WindowClass windowClass;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
};

struct DesktopState {
    bool started = false;
    HINSTANCE instance = nullptr;
    HDC memoryDc = nullptr;  // holds a window's DIB while it goes to the desktop
    HWND helper = nullptr;   // a message-only window that owns the clipboard

    std::map<std::string, WindowClassRecord, std::less<>> classes;
    std::vector<std::unique_ptr<Window>> windows;  // live windows, in order of creation
    Window* focus = nullptr;
    bool focusToSend = false;  // the desktop has not been told of the focus yet
    window_model::MessageDeque queue{window_model::MessageStorage()};

    CursorHandle cursor = nullptr;
    desktop::CaretState caret;
    bool modalOpen = false;     // a message box is up: input to the game's windows is dropped
    bool finePeriod = false;    // timeBeginPeriod(1) is in force
    Window* capture = nullptr;  // the window holding the mouse during a drag
};

DesktopState& State();

// The live window behind a handle (nullptr when there is none), and the one of a native window.
Window* LiveWindow(WindowHandle handle);
Window* WindowOfHwnd(HWND hwnd);

using window_model::Enqueue;

// The native window procedure of every game window.
LRESULT CALLBACK NativeWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The registered hot key typed (WM_HOTKEY with its id): HotKey for its window.
void DeliverHotKey(Window* window, WPARAM id);
// Takes every message Windows has for this thread, translating the game's into its queue.
void PumpNativeMessages();

// Hands what changed in every window to the desktop: one frame.
void PresentAll();
void ReleasePresentation(Window& window);

// The multimedia timer at 1 ms while play paces short frames, released while idle.
void UseFinePeriod(bool fine);

using desktop::CaretLook;
using desktop::CaretLookNow;
using desktop::MillisecondsToCaretBlink;

// An icon or cursor of Windows from the images the resources store; nullptr when damaged.
HICON IconFromResource(std::string_view name, int side, bool cursor);

}  // namespace platform::win32
