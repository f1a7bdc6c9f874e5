// The message queue on the X11 desktop: posted messages and input in order, then Paint for a
// visible window with an update region when nothing else waits. Waiting blocks on the X
// connection, so an idle program uses no processor.
#include <algorithm>
#include <optional>

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/x11/x11_state.h"

namespace platform {

namespace {

using x11::LiveWindow;
using x11::State;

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
void WaitUntil(std::optional<std::uint32_t> dueTick) {
    if (!State().display) return;
    x11::PresentAll();
    for (;;) {
        if (MessageWaiting()) return;
        int timeout = -1;
        if (dueTick) {
            const std::uint32_t ahead = *dueTick - TickCount();
            // Ticks more than 2^31 ms ahead lie in the past.
            if (ahead == 0 || ahead >= 0x80000000u) return;
            timeout = static_cast<int>(ahead);
        }
        const int blink = x11::MillisecondsToCaretBlink();
        if (blink >= 0) timeout = timeout < 0 ? blink : std::min(timeout, blink);
        if (x11::WaitForConnection(timeout)) x11::PumpEvents();
        x11::PresentAll();
    }
}

}  // namespace

void PostMessage(WindowHandle window, MessageType type, std::uint32_t code) {
    if (window && !LiveWindow(window)) return;
    Message message;
    message.window = window;
    message.type = type;
    message.code = code;
    x11::Enqueue(message);
}

void PostQuitMessage(int exitCode) {
    PostMessage(nullptr, MessageType::Quit, static_cast<std::uint32_t>(exitCode));
}

bool PeekMessage(Message& message) {
    x11::PresentAll();
    x11::PumpEvents();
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

bool GetMessage(Message& message) {
    while (!PeekMessage(message)) {
        if (!State().display) {
            message = Message{};
            return true;
        }
        WaitForMessage();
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

void WaitForMessageOrTick(std::uint32_t dueTick) {
    WaitUntil(dueTick);
}

void WaitForMessage() {
    WaitUntil(std::nullopt);
}

}  // namespace platform

namespace platform::x11 {

void Enqueue(const Message& message) {
    if (message.window && !LiveWindow(message.window)) return;
    State().queue.push_back(message);
}

}  // namespace platform::x11
