// The desktop: the work area the game plays on and the screen size.
#pragma once

#include "platform/types.h"

namespace platform {

// The work area of the primary monitor, screen coordinates (may not start at 0,0).
Rect WorkArea();
Rect ScreenRect();

}  // namespace platform
