// Drawing surfaces that target a window's retained pixels; the next frame presents them.
#include "platform/win32/windows_api.h"

#include "platform/surface.h"
#include "platform/win32/win32_state.h"

namespace platform {

SurfaceHandle GetWindowSurface(WindowHandle handle) {
    Window* window = win32::LiveWindow(handle);
    if (!window) return nullptr;
    return NewTargetSurface(window->buffer, window);
}

void ReleaseWindowSurface(WindowHandle, SurfaceHandle surface) {
    DeleteSurface(surface);
}

}  // namespace platform
