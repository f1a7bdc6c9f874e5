// Turns scripted input into messages as a desktop would: mouse events to the topmost window
// opaque under the cursor or to the window holding the implicit grab, keys to the focus window.
#include "platform/virtual/desktop_state.h"
#include "platform/window.h"

namespace platform::virtual_desktop::detail {

namespace {

bool Contains(const Rect& rect, Point p) {
    return p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom;
}

// Clear pixels let the mouse through to whatever lies beneath, as on the real desktop.
Window* WindowUnder(Point p) {
    const auto& order = State().zOrder;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Window* window = *it;
        if (!window->visible || !Contains(window->rect, p)) continue;
        const Pixel pixel = window->buffer->Row(p.y - window->rect.top)[p.x - window->rect.left];
        if (IsOpaque(pixel)) return window;
    }
    return nullptr;
}

Window* MouseTarget() {
    DesktopState& state = State();
    if (state.grab && LiveWindow(state.grab)) return state.grab;
    return WindowUnder(state.cursor);
}

Message MouseMessage(Window* window, MessageType type) {
    const DesktopState& state = State();
    Message message;
    message.window = window;
    message.type = type;
    message.x = state.cursor.x - window->rect.left;
    message.y = state.cursor.y - window->rect.top;
    message.buttons = state.buttons | (state.modifiers.shift ? kShiftKey : 0u) |
                      (state.modifiers.control ? kControlKey : 0u);
    return message;
}

void DeliverMove() {
    if (Window* target = MouseTarget()) {
        window_model::EnqueueMove(MouseMessage(target, MessageType::MouseMove));
    }
}

// A press gives the window under the cursor the focus (a press on the desktop takes it
// away) and starts the implicit grab when it is the first button held.
void DeliverPress(std::uint32_t button, MessageType type) {
    DesktopState& state = State();
    const bool firstButton = state.buttons == 0;
    state.buttons |= button;
    Window* target = MouseTarget();
    if (firstButton) state.grab = target;
    if (!target) {
        MoveFocus(nullptr);
        return;
    }
    if (state.focus != target) SetFocus(target);
    Enqueue(MouseMessage(target, type));
}

void DeliverRelease(std::uint32_t button) {
    DesktopState& state = State();
    if ((state.buttons & button) == 0) return;
    state.buttons &= ~button;
    Window* target = MouseTarget();
    if (target && button == kLeftButton) Enqueue(MouseMessage(target, MessageType::LeftUp));
    if (state.buttons == 0) state.grab = nullptr;
}

// The hot key goes to its window, wherever the focus is, and to no other.
bool DeliverHotKey(char character) {
    DesktopState& state = State();
    if (character == 0 || !IsHotKey(character) || !LiveWindow(state.hotKeyWindow)) return false;
    Enqueue(
        Message{state.hotKeyWindow, MessageType::HotKey, static_cast<unsigned char>(character)});
    return true;
}

void DeliverKey(std::uint32_t virtualKey, char character) {
    if (DeliverHotKey(character)) return;
    Window* focus = State().focus;
    if (!focus) return;
    Enqueue(Message{focus, MessageType::KeyDown, virtualKey});
    if (character != 0) {
        Enqueue(Message{focus, MessageType::Char, static_cast<unsigned char>(character)});
    }
}

}  // namespace

void DeliverInput(const InputEvent& event) {
    DesktopState& state = State();
    switch (event.kind) {
        case InputKind::Move:
            state.cursor = event.point;
            DeliverMove();
            break;
        case InputKind::LeftDown:
            DeliverPress(kLeftButton, MessageType::LeftDown);
            break;
        case InputKind::RightDown:
            DeliverPress(kRightButton, MessageType::RightDown);
            break;
        case InputKind::LeftUp:
            DeliverRelease(kLeftButton);
            break;
        case InputKind::RightUp:
            DeliverRelease(kRightButton);
            break;
        case InputKind::Modifiers:
            state.modifiers = event.modifiers;
            break;
        case InputKind::Key:
            DeliverKey(event.virtualKey, event.character);
            break;
        case InputKind::Close:
            // A close request is sent, as a desktop sends it: it takes no pass of the program.
            window_model::EnqueueSent(Message{event.window, MessageType::Close});
            break;
        case InputKind::KeyInOtherProgram:
            DeliverHotKey(event.character);
            break;
        case InputKind::FrontRequest:
            DeliverFrontRequest();
            break;
    }
}

}  // namespace platform::virtual_desktop::detail
