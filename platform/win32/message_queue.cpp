// The message queue on the Windows desktop: posted messages and input in order, then Paint for
// a visible window with an update region when nothing else waits. Waiting blocks in
// MsgWaitForMultipleObjectsEx, so an idle program uses no processor.
#include "platform/win32/windows_api.h"

#include <algorithm>
#include <optional>

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/win32/win32_state.h"

namespace platform {

namespace {

using win32::State;

// The first visible window, in order of creation, that has something to repaint.
Window* WindowToPaint() {
    for (const auto& window : State().windows) {
        if (window->visible && !window->destroying && !window->update.IsEmpty()) {
            return window.get();
        }
    }
    return nullptr;
}

bool MessageWaiting() {
    return !State().queue.empty() || WindowToPaint() != nullptr;
}

// Presents, then blocks until a message waits or the due tick comes; the caret blinks on.
// Nothing here needs the fine timer: it is let go while the game waits for input.
void WaitUntil(std::optional<std::uint32_t> dueTick) {
    if (!State().started) return;
    win32::UseFinePeriod(false);
    win32::PresentAll();
    for (;;) {
        win32::PumpNativeMessages();
        if (MessageWaiting()) return;
        DWORD timeout = INFINITE;
        if (dueTick) {
            const std::uint32_t ahead = *dueTick - TickCount();
            // Ticks more than 2^31 ms ahead lie in the past.
            if (ahead == 0 || ahead >= 0x80000000u) return;
            timeout = ahead;
        }
        const int blink = win32::MillisecondsToCaretBlink();
        if (blink >= 0) timeout = std::min<DWORD>(timeout, static_cast<DWORD>(blink));
        MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        win32::PresentAll();
    }
}

}  // namespace

bool PeekMessage(Message& message) {
    win32::PresentAll();
    win32::PumpNativeMessages();
    return window_model::PeekNext(WindowToPaint(), message);
}

bool GetMessage(Message& message) {
    while (!PeekMessage(message)) {
        if (!State().started) {
            message = Message{};
            return true;
        }
        WaitForMessage();
    }
    auto& queue = State().queue;
    if (!queue.empty()) queue.pop_front();
    return message.type != MessageType::Quit;
}

void WaitForMessageOrTick(std::uint32_t dueTick) {
    WaitUntil(dueTick);
}

void WaitForMessage() {
    WaitUntil(std::nullopt);
}

std::deque<Message>& window_model::MessageQueue() {
    return State().queue;
}

}  // namespace platform
