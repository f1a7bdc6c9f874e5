// The desktop: the work area the game plays on and the screen size.
#pragma once

#include "platform/types.h"

namespace platform {

// The smallest desktop the game's pages are laid out for. A backend that enlarges the game for
// a high-density screen of its own accord never leaves it a smaller desktop than this.
inline constexpr int kSmallestDesktopWidth = 800;
inline constexpr int kSmallestDesktopHeight = 600;

// The work area of the primary monitor, screen coordinates (may not start at 0,0).
Rect WorkArea();
Rect ScreenRect();

}  // namespace platform
