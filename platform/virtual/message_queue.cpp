// The message queue of the in-memory desktop: posted messages and input in order, then Paint
// for a visible window with an update region when nothing else waits.
#include "platform/messages.h"
#include "platform/virtual/desktop_state.h"
#include "platform/window.h"

namespace platform {

namespace {

using virtual_desktop::detail::LiveWindow;
using virtual_desktop::detail::State;

// The first visible window, in order of creation, that has something to repaint.
Window* WindowToPaint() {
    for (const auto& window : State().allWindows) {
        if (window->alive && window->visible && !window->update.IsEmpty()) return window.get();
    }
    return nullptr;
}

}  // namespace

void PostMessage(WindowHandle window, MessageType type, std::uint32_t code) {
    if (window && !LiveWindow(window)) return;
    Message message;
    message.window = window;
    message.type = type;
    message.code = code;
    virtual_desktop::detail::Enqueue(message);
}

void PostQuitMessage(int exitCode) {
    PostMessage(nullptr, MessageType::Quit, static_cast<std::uint32_t>(exitCode));
}

bool PeekMessage(Message& message) {
    virtual_desktop::detail::DeliverDueInput();
    auto& queue = State().queue;
    if (!queue.empty()) {
        message = queue.front();
        return true;
    }
    if (Window* window = WindowToPaint()) {
        message = Message{};
        message.window = window;
        message.type = MessageType::Paint;
        return true;
    }
    return false;
}

// With nothing to wait for (the wait limit reached), the message is None for no window.
bool GetMessage(Message& message) {
    if (!PeekMessage(message)) {
        WaitForMessage();
        if (!PeekMessage(message)) {
            message = Message{};
            return true;
        }
    }
    auto& queue = State().queue;
    if (!queue.empty()) queue.pop_front();
    return message.type != MessageType::Quit;
}

std::intptr_t DispatchMessage(const Message& message) {
    Window* window = LiveWindow(message.window);
    if (!window || !window->procedure) return 0;
    return window->procedure(window, message);
}

std::intptr_t DefaultWindowProc(WindowHandle window, const Message& message) {
    switch (message.type) {
        case MessageType::Paint:
            ValidateWindow(window);
            return 0;
        case MessageType::EraseBackground:
            return 1;
        case MessageType::Close:
            DestroyWindow(window);
            return 0;
        default:
            return 0;
    }
}

}  // namespace platform

namespace platform::virtual_desktop::detail {

void Enqueue(const Message& message) {
    if (message.window && !LiveWindow(message.window)) return;
    State().queue.push_back(message);
}

bool MessageWaiting() {
    Message ignored;
    return PeekMessage(ignored);
}

}  // namespace platform::virtual_desktop::detail
