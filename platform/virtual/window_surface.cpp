// Drawing surfaces that target a window's retained pixels; a release after drawing counts as
// one present of the window.
#include "platform/surface.h"
#include "platform/virtual/desktop_state.h"

namespace platform {

SurfaceHandle GetWindowSurface(WindowHandle handle) {
    Window* window = virtual_desktop::detail::LiveWindow(handle);
    if (!window) return nullptr;
    Surface* surface = NewTargetSurface(window->buffer, window);
    virtual_desktop::detail::State().surfaceGenerations[surface] = window->buffer->generation;
    return surface;
}

void ReleaseWindowSurface(WindowHandle, SurfaceHandle surface) {
    if (!surface) return;
    auto& state = virtual_desktop::detail::State();
    auto found = state.surfaceGenerations.find(surface);
    if (found != state.surfaceGenerations.end()) {
        if (surface->bitmap && surface->bitmap->generation != found->second) ++state.presentCount;
        state.surfaceGenerations.erase(found);
    }
    DeleteSurface(surface);
}

}  // namespace platform
