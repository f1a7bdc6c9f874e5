// The message queue of the in-memory desktop: posted messages and input in order, then Paint
// for a visible window with an update region when nothing else waits.
#include "platform/common/message_queue.h"
#include "platform/messages.h"
#include "platform/virtual/desktop_state.h"
#include "platform/window.h"

namespace platform {

namespace {

using virtual_desktop::detail::State;

}  // namespace

bool PeekMessage(Message& message) {
    virtual_desktop::detail::DeliverDueInput();
    return window_model::PeekNext(message);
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
    window_model::TakePeeked();
    return message.type != MessageType::Quit;
}

window_model::MessageDeque& window_model::MessageQueue() {
    return State().queue;
}

// The first visible window, in order of creation, that has something to repaint.
WindowHandle window_model::WindowToPaint() {
    for (const auto& window : State().allWindows) {
        if (window->alive && window->visible && !window->update.IsEmpty()) return window.get();
    }
    return nullptr;
}

}  // namespace platform

namespace platform::virtual_desktop::detail {

// Waiting only looks: what is sent is handed over by the program's next fetch.
bool MessageWaiting() {
    DeliverDueInput();
    return window_model::SomethingWaits();
}

}  // namespace platform::virtual_desktop::detail
