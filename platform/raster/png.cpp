// Bitmaps as PNG pictures: the pixels in RGBA, handed to the build's PNG encoder.
#include "platform/raster/png.h"

#include <vector>

namespace platform {

// Pixels go out row by row from the top with no padding, which is why the stride passed on is
// exactly width * 4. A bitmap with no pixels is turned down by WriteRgbaPng.
bool WritePng(const std::string& path, const Bitmap& bitmap, bool clearAsTransparent) {
    std::vector<std::uint8_t> rgba(std::size_t(bitmap.width) * bitmap.height * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Pixel p = bitmap.At(x, y);
            Color c = ColorOfPixel(p);
            // A set bit in a mono bitmap is colour 1, which without this widening would come out
            // almost black.
            if (bitmap.mono) c = c ? 0xFFFFFF : 0;
            out[0] = static_cast<std::uint8_t>(RedOf(c));
            out[1] = static_cast<std::uint8_t>(GreenOf(c));
            out[2] = static_cast<std::uint8_t>(BlueOf(c));
            out[3] = IsOpaque(p) || !clearAsTransparent ? 0xFF : 0;
            out += 4;
        }
    }
    return WriteRgbaPng(path, rgba.data(), bitmap.width, bitmap.height,
                        std::size_t(bitmap.width) * 4);
}

}  // namespace platform
