// Drawing surfaces that target a window's retained pixels; a release after drawing counts as
// one present of the window.
#include "platform/common/window_model.h"
#include "platform/surface.h"
#include "platform/virtual/desktop_state.h"

namespace platform {

// Null for a window that is not live. The surface is lent by window_model, and the buffer's
// generation at that moment is what ReleaseWindowSurface later compares against.
SurfaceHandle GetWindowSurface(WindowHandle handle) {
    Window* window = virtual_desktop::detail::LiveWindow(handle);
    if (!window) return nullptr;
    Surface* surface = window_model::LendSurface(*window, window);
    // A surface other than the window's own needs its starting generation kept in the map, since
    // generationWhenLent serves the own surface.
    if (surface != window->surface) {
        virtual_desktop::detail::State().surfaceGenerations[surface] = window->buffer->generation;
    }
    return surface;
}

void ReleaseWindowSurface(WindowHandle handle, SurfaceHandle surface) {
    if (!surface) return;
    auto& state = virtual_desktop::detail::State();
    Window* window = virtual_desktop::detail::LiveWindow(handle);
    if (window && surface == window->surface && window->surfaceLent) {
        // One present however far the generation moved: lent at 4 and released at 9 adds 1, still
        // at 4 adds nothing.
        if (window->buffer->generation != window->generationWhenLent) ++state.presentCount;
    } else if (auto found = state.surfaceGenerations.find(surface);
               found != state.surfaceGenerations.end()) {
        if (surface->bitmap && surface->bitmap->generation != found->second) ++state.presentCount;
        state.surfaceGenerations.erase(found);
    }
    window_model::TakeBackSurface(window, surface);
}

}  // namespace platform
