// The message queue: the game's own message set, posting, peeking, getting and dispatching.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace platform {

enum class MessageType : std::uint8_t {
    None,
    Paint,
    EraseBackground,
    SetCursor,  // sent by the desktop with each pointer move; the program may post it too
    KeyDown,    // code: virtual-key number (27 Escape, 123 F12, 37/39 arrows, 46 Delete, ...)
    Char,       // code: single-byte character (Backspace 8, Tab 9, Enter 13, Escape 27 too)
    MouseMove,  // x, y: client coordinates; buttons: the button and Shift/Ctrl state
    LeftDown,
    LeftUp,
    RightDown,
    SetFocus,
    KillFocus,
    Close,
    Destroy,
    Quit,          // code: the exit code
    HotKey,        // code: the character of the hot key typed (platform/hot_key.h)
    BringToFront,  // a later copy of the game asked this one to show itself (running_copy.h)
};

// Button and modifier state of mouse messages.
enum ButtonState : std::uint32_t {
    kLeftButton = 0x1,
    kRightButton = 0x2,
    kShiftKey = 0x4,
    kControlKey = 0x8,
    kMiddleButton = 0x10,
};

// Virtual-key numbers the game uses.
enum VirtualKey : std::uint32_t {
    kKeyBackspace = 8,
    kKeyTab = 9,
    kKeyEnter = 13,
    kKeyShift = 16,
    kKeyControl = 17,
    kKeyEscape = 27,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyDelete = 46,
    kKeyF1 = 112,
    kKeyF12 = 123,
};

struct Message {
    WindowHandle window = nullptr;
    MessageType type = MessageType::None;
    std::uint32_t code = 0;
    int x = 0;
    int y = 0;
    std::uint32_t buttons = 0;
};

void PostMessage(WindowHandle window, MessageType type, std::uint32_t code = 0);
void PostQuitMessage(int exitCode);
// True when a message waits (posted, input, or a Paint for a window with an update region).
// What the desktop sends on its own (the cursor question of each pointer move, focus changes,
// a close request) is handed to the window procedure on the way and never returned, and so is
// a pointer move that a later mouse message follows: a loop that takes one message a pass
// spends its passes on posted messages alone, and handles a button in the first pass after it.
bool PeekMessage(Message& message);
// Takes the next message, blocking until there is one, as PeekMessage finds it. False for Quit.
bool GetMessage(Message& message);
// Hands the message to its window's procedure and returns the result.
std::intptr_t DispatchMessage(const Message& message);
// The default handling: Paint validates the window, EraseBackground answers 1, Close destroys
// the window; everything else does nothing.
std::intptr_t DefaultWindowProc(WindowHandle window, const Message& message);

// Blocks until a message waits or the tick count reaches dueTick, whichever comes first.
void WaitForMessageOrTick(std::uint32_t dueTick);
// Blocks until a message waits.
void WaitForMessage();

}  // namespace platform
