// Masked drawing: the mask clears the picture's outline to black, the picture is ORed into it.
#include "render/transparent_draw.h"

#include "platform/surface.h"

void DrawTransparent(platform::SurfaceHandle dst, int x, int y, int w, int h,
                     platform::SurfaceHandle mask, int mx, int my, platform::SurfaceHandle picture,
                     int px, int py) {
    platform::CopyBits(dst, x, y, w, h, mask, mx, my, platform::RasterOp::AndNot);
    platform::CopyBits(dst, x, y, w, h, picture, px, py, platform::RasterOp::Or);
}
