// Creation, deletion and queries of bitmaps.
#include "platform/raster/bitmap_data.h"
#include "platform/surface.h"

namespace platform {

namespace {

constexpr long long kMaxBitmapPixels = 1LL << 28;

// A bitmap of the size, without its pixels yet.
Bitmap* SizedBitmap(int width, int height) {
    auto* bitmap = new Bitmap;
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    if (width > kMaxBitmapSide || height > kMaxBitmapSide ||
        static_cast<long long>(width) * height > kMaxBitmapPixels) {
        width = height = 0;
    }
    bitmap->width = width;
    bitmap->height = height;
    return bitmap;
}

}  // namespace

Bitmap* NewBitmap(int width, int height, Pixel fill) {
    Bitmap* bitmap = SizedBitmap(width, height);
    bitmap->StoreAllAs(fill);
    return bitmap;
}

BitmapHandle CreateBitmap(int width, int height) {
    return NewBitmap(width, height, OpaquePixel(0));
}

// Its pixels are as if given back already: they are CreateBitmap's, stored as drawing reaches them.
BitmapHandle CreateDeferredBitmap(int width, int height) {
    return SizedBitmap(width, height);
}

BitmapHandle CreateMonoBitmap(int width, int height) {
    Bitmap* bitmap = NewBitmap(width, height, OpaquePixel(0));
    bitmap->mono = true;
    return bitmap;
}

// A bitmap still selected into a surface stays alive until that surface lets it go.
void DeleteBitmap(BitmapHandle bitmap) {
    if (!bitmap) return;
    if (bitmap->holders > 0) {
        bitmap->deletePending = true;
        return;
    }
    delete bitmap;
}

void GiveBackBitmapPixels(BitmapHandle bitmap) {
    if (!bitmap || bitmap->pixels.empty()) return;
    bitmap->GiveBackPixels();
}

int BitmapWidth(BitmapHandle bitmap) {
    return bitmap ? bitmap->width : 0;
}
int BitmapHeight(BitmapHandle bitmap) {
    return bitmap ? bitmap->height : 0;
}
bool BitmapIsMono(BitmapHandle bitmap) {
    return bitmap && bitmap->mono;
}

}  // namespace platform
