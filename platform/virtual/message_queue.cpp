// The message queue of the in-memory desktop: posted messages and input in order, then Paint
// for a visible window with an update region when nothing else waits.
#include "platform/messages.h"
#include "platform/virtual/desktop_state.h"
#include "platform/window.h"

namespace platform {

namespace {

using virtual_desktop::detail::State;

// The first visible window, in order of creation, that has something to repaint.
Window* WindowToPaint() {
    for (const auto& window : State().allWindows) {
        if (window->alive && window->visible && !window->update.IsEmpty()) return window.get();
    }
    return nullptr;
}

}  // namespace

bool PeekMessage(Message& message) {
    virtual_desktop::detail::DeliverDueInput();
    return window_model::PeekNext(WindowToPaint(), message);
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

MessageRing& window_model::MessageQueue() {
    return State().queue;
}

}  // namespace platform

namespace platform::virtual_desktop::detail {

bool MessageWaiting() {
    Message ignored;
    return PeekMessage(ignored);
}

}  // namespace platform::virtual_desktop::detail
