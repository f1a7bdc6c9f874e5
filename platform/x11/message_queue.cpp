// The message queue on the X11 desktop: posted messages and input in order, then Paint for a
// visible window with an update region when nothing else waits. Waiting blocks on the X
// connection, so an idle program uses no processor.
#include <optional>

#include "platform/clock.h"
#include "platform/common/message_queue.h"
#include "platform/messages.h"
#include "platform/x11/x11_state.h"

namespace platform {

namespace {

using x11::State;

// Presents, then blocks until a message waits or the due tick comes; the caret blinks on.
void WaitUntil(std::optional<std::uint32_t> dueTick) {
    if (!State().display) return;
    x11::PresentAll();
    for (;;) {
        if (window_model::SomethingWaits()) return;
        int timeout = -1;
        if (dueTick) {
            const std::uint32_t ahead = *dueTick - TickCount();
            // Ticks more than 2^31 ms ahead lie in the past.
            if (ahead == 0 || ahead >= 0x80000000u) return;
            timeout = static_cast<int>(ahead);
        }
        timeout = x11::WaitTimeout(timeout);
        if (x11::WaitForConnection(timeout)) x11::PumpEvents();
        x11::RunDueTimers();
        x11::PresentAll();
    }
}

}  // namespace

bool PeekMessage(Message& message) {
    x11::PresentAll();
    x11::PumpEvents();
    return window_model::PeekNext(message);
}

bool GetMessage(Message& message) {
    while (!PeekMessage(message)) {
        if (!State().display) {
            message = Message{};
            return true;
        }
        WaitForMessage();
    }
    window_model::TakePeeked();
    return message.type != MessageType::Quit;
}

void WaitForMessageOrTick(std::uint32_t dueTick) {
    WaitUntil(dueTick);
}

void WaitForMessage() {
    WaitUntil(std::nullopt);
}

window_model::MessageDeque& window_model::MessageQueue() {
    return State().queue;
}

// The first visible window, in order of creation, that has something to repaint.
WindowHandle window_model::WindowToPaint() {
    for (const auto& window : State().windows) {
        if (window->visible && !window->destroying && !window->update.IsEmpty()) {
            return window.get();
        }
    }
    return nullptr;
}

}  // namespace platform
