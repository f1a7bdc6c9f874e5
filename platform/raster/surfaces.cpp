// Memory and target surfaces: the bitmap, colours and font a drawing goes with.
#include "platform/raster/bitmap_data.h"
#include "platform/raster/holders.h"
#include "platform/surface.h"

namespace platform {

namespace raster {

void HoldBitmap(Bitmap* bitmap) {
    if (bitmap) ++bitmap->holders;
}

bool LetGoBitmap(Bitmap* bitmap) {
    if (!bitmap) return false;
    if (--bitmap->holders > 0) return false;
    bitmap->holders = 0;
    if (!bitmap->deletePending) return false;
    delete bitmap;
    return true;
}

}  // namespace raster

SurfaceHandle CreateMemorySurface() {
    return new Surface;
}

Surface* NewTargetSurface(Bitmap* target, WindowHandle window) {
    auto* surface = new Surface;
    surface->bitmap = target;
    surface->window = window;
    raster::HoldBitmap(target);
    return surface;
}

void DeleteSurface(SurfaceHandle surface) {
    if (!surface) return;
    raster::LetGoBitmap(surface->bitmap);
    raster::LetGoFont(surface->font);
    delete surface;
}

// A window's surface always draws into the window: only memory surfaces take other bitmaps.
BitmapHandle SelectBitmap(SurfaceHandle surface, BitmapHandle bitmap) {
    if (!surface || surface->window) return nullptr;
    Bitmap* previous = surface->bitmap;
    if (previous == bitmap) return previous;
    raster::HoldBitmap(bitmap);
    surface->bitmap = bitmap;
    // A previous bitmap that was deleted while held goes now, and is not handed back.
    return raster::LetGoBitmap(previous) ? nullptr : previous;
}

BitmapHandle SelectedBitmap(SurfaceHandle surface) {
    return surface ? surface->bitmap : nullptr;
}

void SetTextColor(SurfaceHandle surface, Color color) {
    if (surface) surface->textColor = color & 0x00FFFFFFu;
}

void SetBackgroundColor(SurfaceHandle surface, Color color) {
    if (surface) surface->backgroundColor = color & 0x00FFFFFFu;
}

FontHandle SelectFont(SurfaceHandle surface, FontHandle font) {
    if (!surface) return nullptr;
    Font* previous = surface->font;
    if (previous == font) return previous;
    raster::HoldFont(font);
    surface->font = font;
    return raster::LetGoFont(previous) ? nullptr : previous;
}

}  // namespace platform
