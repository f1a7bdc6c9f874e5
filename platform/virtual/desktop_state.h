// The state of the in-memory desktop, shared by the sources of the virtual backend.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/common/message_queue.h"
#include "platform/common/window_model.h"
#include "platform/messages.h"
#include "platform/raster/bitmap_data.h"
#include "platform/virtual/virtual_desktop.h"
#include "platform/window.h"

namespace platform {

struct Window : WindowModel {
    bool alive = true;
};

struct Cursor {
    std::string name;
};

}  // namespace platform

namespace platform::virtual_desktop::detail {

enum class InputKind {
    Move,
    LeftDown,
    LeftUp,
    RightDown,
    RightUp,
    Modifiers,
    Key,
    Close,
    KeyInOtherProgram,
    FrontRequest,
};

struct InputEvent {
    InputKind kind = InputKind::Move;
    Point point;
    ModifierState modifiers;
    std::uint32_t virtualKey = 0;
    char character = 0;
    WindowHandle window = nullptr;
};

struct DesktopState {
    DesktopSetup setup;
    bool resetDone = false;

    // The clock: milliseconds since the reset, so the timeline never wraps.
    std::uint64_t elapsed = 0;
    std::optional<std::uint64_t> waitLimit;
    bool waitHitLimit = false;
    std::multimap<std::uint64_t, InputEvent> timeline;  // equal times keep their order

    std::function<Color(int, int)> wallpaper = DefaultWallpaper;

    std::map<std::string, WindowProc> classes;
    bool refuseClasses = false;
    std::vector<std::unique_ptr<Window>> allWindows;  // kept until the reset: handles stay unique
    std::vector<Window*> zOrder;                      // live windows, bottom first
    Window* focus = nullptr;
    window_model::MessageDeque queue{window_model::MessageStorage()};

    Point cursor;
    std::uint32_t buttons = 0;  // kLeftButton | kRightButton
    ModifierState modifiers;
    Window* grab = nullptr;  // the window that got the press of the buttons held
    CursorHandle cursorShape = nullptr;

    CaretState caret;
    Window* hotKeyWindow = nullptr;
    char hotKey = 0;
    bool refuseHotKeys = false;
    CopyClaim dataFolderClaim = CopyClaim::Claimed;
    Window* frontRequestListener = nullptr;
    bool frontRequestWaiting = false;
    bool soundDevice = true;
    std::vector<SoundRecord> sounds;
    std::vector<std::string> pages;
    std::vector<MessageBoxRecord> messageBoxes;
    std::string clipboard;
    std::uint64_t moveCount = 0;
    std::uint64_t presentCount = 0;
    // The buffer generation each window surface handed out started from.
    std::map<Surface*, std::uint64_t> surfaceGenerations;

    DesktopState() = default;
    DesktopState& operator=(DesktopState&&) = default;
    ~DesktopState();
};

DesktopState& State();

// The live window behind a handle, or nullptr for one destroyed, reset away or never made.
Window* LiveWindow(WindowHandle handle);

// The clock in absolute time (milliseconds since the reset) for a tick, clamped to now or later.
std::uint64_t TimeOfTick(std::uint32_t tick);
// Moves the clock to the given time, turning the input that falls due into messages.
void AdvanceTo(std::uint64_t time);
// The program's wait: runs the clock on until a message waits, the due time (if any) or the
// wait limit comes, or nothing is left that could end the wait.
void WaitUntil(std::optional<std::uint64_t> due);
// Turns the input due by now into messages.
void DeliverDueInput();
void DeliverInput(const InputEvent& event);
// True when the character counts for the registered hot key (a letter in either case).
bool IsHotKey(char character);
// A later copy's request to the listening window (held until one listens).
void DeliverFrontRequest();

// Queues a message for a live window (or for no window, as Quit).
using window_model::Enqueue;
// True when a message or a paint waits.
bool MessageWaiting();

// Moves the keyboard focus, queueing KillFocus to the old and SetFocus to the new window.
void MoveFocus(Window* window);
void RaiseToTop(Window* window);

}  // namespace platform::virtual_desktop::detail
