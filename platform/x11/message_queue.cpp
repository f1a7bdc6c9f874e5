// The message queue on the X11 desktop: the shared queue in the desktop's state, and what the
// shared fetch and waits need of the X connection. Waiting blocks on the connection, so an idle
// program uses no processor.
#include "platform/common/message_queue.h"
#include "platform/common/desktop_messages.h"
#include "platform/x11/x11_state.h"

namespace platform {

window_model::MessageDeque& window_model::MessageQueue() {
    return x11::State().queue;
}

// The first visible window, in order of creation, that has something to repaint.
WindowHandle window_model::WindowToPaint() {
    for (const auto& window : x11::State().windows) {
        if (window_model::WantsPaint(*window)) return window.get();
    }
    return nullptr;
}

bool desktop::Reachable() {
    return x11::State().display != nullptr;
}

void desktop::PresentFrame() {
    x11::PresentAll();
}

void desktop::TakeInEvents() {
    x11::PumpEvents();
}

bool desktop::WaitForEvents(int timeoutMs) {
    return x11::WaitForConnection(timeoutMs);
}

int desktop::MillisecondsToOwnWork() {
    return x11::WaitTimeout(-1);
}

void desktop::DoOwnWork() {
    x11::RunDueTimers();
}

}  // namespace platform
