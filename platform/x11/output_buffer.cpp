// Whether Xlib holds requests not yet sent: flushing an empty buffer still costs the
// connection a round of system calls, which would be most of an idle frame's cost.
#include "platform/x11/x11_state.h"

#include <X11/Xlibint.h>

namespace platform::x11 {

void FlushIfPending(Display* display) {
    if (display->bufptr != display->buffer) XFlush(display);
}

}  // namespace platform::x11
