// Solid fills, outlines and clearing of rectangles.
#include <algorithm>

#include "platform/raster/bitmap_data.h"
#include "platform/raster/clip.h"
#include "platform/raster/pixel_ops.h"
#include "platform/surface.h"

namespace platform {

namespace {

// Sets every pixel of the rectangle, clipped to the surface, to value.
void PaintRect(SurfaceHandle surface, const Rect& rect, Pixel value) {
    if (!surface || !surface->bitmap) return;
    Bitmap& target = *surface->bitmap;
    int left, right, top, bottom;
    // An empty, inverted or fully outside rectangle ends here, before anything is stored or marked
    // as changed.
    if (!raster::ClipRange(rect.left, rect.right, target.width, left, right)) return;
    if (!raster::ClipRange(rect.top, rect.bottom, target.height, top, bottom)) return;
    target.Store(Rect{left, top, right, bottom});
    for (int y = top; y < bottom; ++y)
        std::fill(target.Row(y) + left, target.Row(y) + right, value);
    target.MarkChanged(Rect{left, top, right, bottom});
}

Pixel SolidPixel(const Surface& surface, Color color) {
    const Pixel pixel = OpaquePixel(color);
    // Mono surfaces hold converted pixels, so the colour goes through ToMonoPixel before it is
    // written.
    return surface.bitmap && surface.bitmap->mono ? raster::ToMonoPixel(pixel) : pixel;
}

}  // namespace

void FillRect(SurfaceHandle surface, const Rect& rect, Color color) {
    // The check comes first because SolidPixel takes a reference; a surface without a bitmap is
    // turned away later, in PaintRect.
    if (surface) PaintRect(surface, rect, SolidPixel(*surface, color));
}

void FrameRect(SurfaceHandle surface, const Rect& rect, Color color) {
    // Without the empty test, a rectangle with left and right both 5 would still paint column 4
    // through the right edge.
    if (!surface || rect.IsEmpty()) return;
    const Pixel value = SolidPixel(*surface, color);
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    // Subtractions of one stay within int: right and bottom exceed left and top here.
    PaintRect(surface, {l, t, r, t + 1}, value);
    PaintRect(surface, {l, b - 1, r, b}, value);
    // The sides cover the corners a second time, which does no harm because the value is the same.
    PaintRect(surface, {l, t, l + 1, b}, value);
    PaintRect(surface, {r - 1, t, r, b}, value);
}

void ClearRect(SurfaceHandle surface, const Rect& rect) {
    // The clear value is written as it is, on mono surfaces too, without passing through
    // SolidPixel.
    PaintRect(surface, rect, kClearPixel);
}

void SetPixel(SurfaceHandle surface, int x, int y, Color color) {
    if (!surface || !surface->bitmap) return;
    Bitmap& target = *surface->bitmap;
    // Both limits are exclusive, and the test must precede Store and the indexing below, which use
    // x and y unclipped.
    if (x < 0 || y < 0 || x >= target.width || y >= target.height) return;
    target.Store(Rect{x, y, x + 1, y + 1});
    target.Row(y)[x] = SolidPixel(*surface, color);
    target.MarkChanged(Rect{x, y, x + 1, y + 1});
}

namespace {
bool Inside(SurfaceHandle surface, int x, int y) {
    if (!surface || !surface->bitmap) return false;
    const Bitmap& b = *surface->bitmap;
    return x >= 0 && y >= 0 && x < b.width && y < b.height;
}
}  // namespace

// A 1-bit pixel reads as black or white.
Color GetPixel(SurfaceHandle surface, int x, int y) {
    // Outside the bitmap the answer is the same 0 as for black; PixelIsOpaque returns false there,
    // which can tell the two apart.
    if (!Inside(surface, x, y)) return 0;
    const Pixel p = surface->bitmap->At(x, y);
    if (surface->bitmap->mono) return ColorOfPixel(p) ? 0xFFFFFF : 0;
    return ColorOfPixel(p);
}

bool PixelIsOpaque(SurfaceHandle surface, int x, int y) {
    // Inside must stay on the left: it also rejects a null surface or bitmap before At is reached.
    return Inside(surface, x, y) && IsOpaque(surface->bitmap->At(x, y));
}

}  // namespace platform
