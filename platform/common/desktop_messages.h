// The message fetch and the waits of the real desktops (X11 and Windows), over the shared
// queue: each fetch presents the last frame and takes in what the desktop sent; each wait
// blocks on the desktop itself, so an idle program uses no processor.
#pragma once

namespace platform::desktop {

// Each real desktop backend provides these.
// True once the desktop is reachable; before that, fetches find nothing and waits return.
bool Reachable();
// Hands what changed in every window to the desktop: one frame.
void PresentFrame();
// Queues what the desktop has sent, without blocking.
void TakeInEvents();
// Blocks until the desktop has something for the program or timeoutMs pass (-1: no limit);
// true when it has something.
bool WaitForEvents(int timeoutMs);
// Milliseconds until the backend has work of its own (a frame of its own as the caret blinks,
// closing the sound device once heard); -1 when it has none. After each wait it does what is
// due of that work.
int MillisecondsToOwnWork();
void DoOwnWork();

}  // namespace platform::desktop
