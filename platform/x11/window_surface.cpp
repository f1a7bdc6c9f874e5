// Drawing surfaces that target a window's retained pixels; the next frame presents them.
#include "platform/surface.h"
#include "platform/x11/x11_state.h"

namespace platform {

SurfaceHandle GetWindowSurface(WindowHandle handle) {
    Window* window = x11::LiveWindow(handle);
    if (!window) return nullptr;
    return window_model::LendSurface(*window, window);
}

void ReleaseWindowSurface(WindowHandle handle, SurfaceHandle surface) {
    window_model::TakeBackSurface(x11::LiveWindow(handle), surface);
}

}  // namespace platform
