// Drawing on a window through the one temporary handle of a window's surface.
#pragma once

#include "platform/surface.h"
#include "platform/window.h"
#include "state/records.h"

// Obtains the window's surface into Surfaces.scratchDc, runs draw(surface) and releases it.
template <typename Draw>
void DrawOnWindow(platform::WindowHandle window, Draw&& draw) {
    Surfaces.scratchDc = platform::GetWindowSurface(window);
    draw(Surfaces.scratchDc);
    platform::ReleaseWindowSurface(window, Surfaces.scratchDc);
    Surfaces.scratchDc = nullptr;
}
