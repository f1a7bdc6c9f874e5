// Drawing a picture with an irregular outline: the mask punches a black hole, the picture fills it.
#pragma once

#include "platform/types.h"

// Copies the mask (w x h at mx, my) with destination AND NOT source, then the picture (at px,
// py) with destination OR source, both onto (x, y) of dst.
void DrawTransparent(platform::SurfaceHandle dst, int x, int y, int w, int h,
                     platform::SurfaceHandle mask, int mx, int my, platform::SurfaceHandle picture,
                     int px, int py);
