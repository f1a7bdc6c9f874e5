// The message queue both desktop backends share: posted messages, which the program's loop
// takes one a pass, and the messages the desktop sends, which are handed to the window
// procedure while the program fetches its next posted message and so never take a pass.
#pragma once

#include <deque>
#include <memory_resource>

#include "platform/messages.h"
#include "platform/types.h"

namespace platform::window_model {

struct QueuedMessage {
    Message message;
    bool sent = false;
};

// Queues a posted message (input, or what the program posts) for a live window, or for no
// window (Quit).
void Enqueue(const Message& message);
// Queues a message the desktop sends without the program's loop asking for it: the cursor
// question of a move, focus changes, a close request.
void EnqueueSent(const Message& message);
// A pointer move: its cursor question, sent, then the move, posted. A move that finds the one
// before it still unread at the end of the queue takes its place instead, so a program that
// reads once a frame is never flooded.
void EnqueueMove(const Message& move);
// The focus passing on: KillFocus to the old window, then SetFocus to the new one, both sent.
void EnqueueFocusChange(WindowHandle from, WindowHandle to);
// Drops every message still waiting for a window that is going.
void DropMessagesOf(WindowHandle window);

// The next posted message without taking it: the oldest queued, else Paint for the first window
// that has something to repaint. Sent messages ahead of it are dispatched first, and so are
// moves that a later mouse message follows (that message reports the pointer anew), so that a
// button is handled in the first pass after it arrives however fast the pointer moved.
bool PeekNext(Message& message);
// Takes the message that PeekNext gave out of the queue (a Paint is not queued).
void TakePeeked();
// True when a message is queued or a window has something to repaint.
bool SomethingWaits();

// Storage for the queue that keeps the blocks it takes back for reuse, so that posting and
// taking messages allocates nothing once the queue has been as long as it gets.
std::pmr::memory_resource* MessageStorage();
using MessageDeque = std::pmr::deque<QueuedMessage>;

// Each backend provides its queue, oldest first, in that storage.
MessageDeque& MessageQueue();

}  // namespace platform::window_model
