// The message fetch and the waits of the real desktops over the shared queue.
#include "platform/common/desktop_messages.h"

#include <algorithm>
#include <optional>

#include "platform/clock.h"
#include "platform/common/message_queue.h"
#include "platform/messages.h"

namespace platform {

namespace {

// Milliseconds until the due tick; 0 once it has come (ticks more than 2^31 ms ahead lie in
// the past), -1 with no due tick.
int MillisecondsToTick(std::optional<std::uint32_t> dueTick) {
    if (!dueTick) return -1;
    const std::uint32_t ahead = *dueTick - TickCount();
    return ahead >= 0x80000000u ? 0 : static_cast<int>(ahead);
}

// Presents, then blocks until a message waits or the due tick comes; the backend's own work is
// done meanwhile (the caret blinks on).
void WaitUntil(std::optional<std::uint32_t> dueTick) {
    if (!desktop::Reachable()) return;
    desktop::PresentFrame();
    for (;;) {
        if (window_model::SomethingWaits()) return;
        int timeout = MillisecondsToTick(dueTick);
        if (timeout == 0) return;
        const int ownWork = desktop::MillisecondsToOwnWork();
        if (ownWork >= 0) timeout = timeout < 0 ? ownWork : std::min(timeout, ownWork);
        if (desktop::WaitForEvents(timeout)) desktop::TakeInEvents();
        desktop::DoOwnWork();
        desktop::PresentFrame();
    }
}

}  // namespace

bool PeekMessage(Message& message) {
    if (desktop::Reachable()) {
        desktop::PresentFrame();
        desktop::TakeInEvents();
    }
    return window_model::PeekNext(message);
}

// Without a desktop there is nothing to wait for: the message is None for no window.
bool GetMessage(Message& message) {
    while (!PeekMessage(message)) {
        if (!desktop::Reachable()) {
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

}  // namespace platform
