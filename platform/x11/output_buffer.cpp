// Sending what Xlib holds. XFlush also reads the connection after writing (a few system calls
// more); the frame's wait reads it anyway, so only the writing is done here. Flushing an empty
// buffer would cost the connection a round of system calls too.
#include "platform/x11/x11_state.h"

#include <X11/Xlibint.h>

namespace platform::x11 {

void FlushIfPending(Display* display) {
    // Requests in the buffer mean Xlib holds the connection's socket, so it can write at once.
    if (display->bufptr != display->buffer) _XSend(display, nullptr, 0);
}

}  // namespace platform::x11
