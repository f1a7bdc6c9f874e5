// PNG output through libpng's simplified writing interface.
#include "platform/raster/png.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {

bool WriteRgbaPng(const std::string& path, const std::uint8_t* rgba, int width, int height,
                  std::size_t strideBytes) {
    if (!rgba || width <= 0 || height <= 0 || strideBytes < std::size_t(width) * 4) {
        std::fprintf(stderr, "PNG not written to %s: empty picture\n", path.c_str());
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgba,
                                            static_cast<png_int_32>(strideBytes), nullptr) != 0;
    if (!ok) {
        std::fprintf(stderr, "PNG not written to %s: %s\n", path.c_str(), image.message);
    }
    png_image_free(&image);
    return ok;
}

bool WritePng(const std::string& path, const Bitmap& bitmap, bool clearAsTransparent) {
    std::vector<std::uint8_t> rgba(std::size_t(bitmap.width) * bitmap.height * 4);
    std::uint8_t* out = rgba.data();
    for (const Pixel p : bitmap.pixels) {
        Color c = ColorOfPixel(p);
        if (bitmap.mono) c = c ? 0xFFFFFF : 0;
        out[0] = static_cast<std::uint8_t>(RedOf(c));
        out[1] = static_cast<std::uint8_t>(GreenOf(c));
        out[2] = static_cast<std::uint8_t>(BlueOf(c));
        out[3] = IsOpaque(p) || !clearAsTransparent ? 0xFF : 0;
        out += 4;
    }
    return WriteRgbaPng(path, rgba.data(), bitmap.width, bitmap.height,
                        std::size_t(bitmap.width) * 4);
}

}  // namespace platform
