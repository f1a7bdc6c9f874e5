// Drawing surfaces that target a window's retained pixels; the next frame presents them.
#include "platform/surface.h"
#include "platform/x11/x11_state.h"

namespace platform {

SurfaceHandle GetWindowSurface(WindowHandle handle) {
    Window* window = x11::LiveWindow(handle);
    if (!window) return nullptr;
    return NewTargetSurface(window->buffer, window);
}

void ReleaseWindowSurface(WindowHandle, SurfaceHandle surface) {
    DeleteSurface(surface);
}

}  // namespace platform
