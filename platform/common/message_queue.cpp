// The message queue both desktop backends share: posting, sending, move coalescing, and the
// fetch that hands sent messages and superseded moves to their window procedures on the way to
// the next posted message.
#include "platform/common/message_queue.h"

#include <algorithm>

#include "platform/common/window_model.h"
#include "platform/window.h"

namespace platform::window_model {

namespace {

void Queue(const Message& message, bool sent) {
    if (message.window && !LiveWindowModel(message.window)) return;
    MessageQueue().push_back(QueuedMessage{message, sent});
}

bool IsMouseMessage(MessageType type) {
    return type == MessageType::MouseMove || type == MessageType::LeftDown ||
           type == MessageType::LeftUp || type == MessageType::RightDown;
}

// The move at the head of the queue has a later mouse message behind it (sent messages aside):
// that message tells where the pointer is now, so the move need not wait a pass of its own.
bool HeadIsSupersededMove(const MessageDeque& queue) {
    if (queue.front().sent || queue.front().message.type != MessageType::MouseMove) return false;
    const auto next = std::find_if(std::next(queue.begin()), queue.end(),
                                   [](const QueuedMessage& queued) { return !queued.sent; });
    return next != queue.end() && IsMouseMessage(next->message.type);
}

// Dispatches what waits ahead of the next posted message and needs no pass of its own. Each is
// taken off the queue before its procedure runs, which may queue, post or destroy in turn.
void HandOverUnpassedMessages() {
    auto& queue = MessageQueue();
    while (!queue.empty() && (queue.front().sent || HeadIsSupersededMove(queue))) {
        const Message message = queue.front().message;
        queue.pop_front();
        DispatchMessage(message);
    }
}

bool IsUnreadMove(const QueuedMessage& queued, const Message& move) {
    return !queued.sent && queued.message.type == MessageType::MouseMove &&
           queued.message.window == move.window && queued.message.buttons == move.buttons;
}

bool IsCursorQuestion(const QueuedMessage& queued, WindowHandle window) {
    return queued.sent && queued.message.type == MessageType::SetCursor &&
           queued.message.window == window;
}

}  // namespace

std::pmr::memory_resource* MessageStorage() {
    static std::pmr::unsynchronized_pool_resource pool;
    return &pool;
}

void Enqueue(const Message& message) {
    Queue(message, false);
}

void EnqueueSent(const Message& message) {
    Queue(message, true);
}

void EnqueueMove(const Message& move) {
    auto& queue = MessageQueue();
    const std::size_t n = queue.size();
    if (n >= 2 && IsUnreadMove(queue[n - 1], move) && IsCursorQuestion(queue[n - 2], move.window)) {
        queue[n - 1].message = move;
        return;
    }
    EnqueueSent(Message{move.window, MessageType::SetCursor});
    Enqueue(move);
}

void EnqueueFocusChange(WindowHandle from, WindowHandle to) {
    if (from) EnqueueSent(Message{from, MessageType::KillFocus});
    if (to) EnqueueSent(Message{to, MessageType::SetFocus});
}

void DropMessagesOf(WindowHandle window) {
    std::erase_if(MessageQueue(), [window](const QueuedMessage& queued) {
        return queued.message.window == window;
    });
}

bool PeekNext(Message& message) {
    HandOverUnpassedMessages();
    const auto& queue = MessageQueue();
    if (!queue.empty()) {
        message = queue.front().message;
        return true;
    }
    if (WindowHandle window = WindowToPaint()) {
        message = Message{};
        message.window = window;
        message.type = MessageType::Paint;
        return true;
    }
    return false;
}

void TakePeeked() {
    auto& queue = MessageQueue();
    if (!queue.empty()) queue.pop_front();
}

bool SomethingWaits() {
    return !MessageQueue().empty() || WindowToPaint() != nullptr;
}

}  // namespace platform::window_model

namespace platform {

void PostMessage(WindowHandle window, MessageType type, std::uint32_t code) {
    Message message;
    message.window = window;
    message.type = type;
    message.code = code;
    window_model::Enqueue(message);
}

void PostQuitMessage(int exitCode) {
    PostMessage(nullptr, MessageType::Quit, static_cast<std::uint32_t>(exitCode));
}

std::intptr_t DispatchMessage(const Message& message) {
    WindowModel* window = window_model::LiveWindowModel(message.window);
    if (!window || !window->procedure) return 0;
    return window->procedure(message.window, message);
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
