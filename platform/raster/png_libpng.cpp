// The PNG encoder of Linux builds: libpng's simplified writing interface.
#include <png.h>

#include <cstdio>
#include <cstring>

#include "platform/raster/png.h"

namespace platform {

bool WriteRgbaPng(const std::string& path, const std::uint8_t* rgba, int width, int height,
                  std::size_t strideBytes) {
    // The width is widened before multiplying, so a huge one cannot overflow int.
    if (!rgba || width <= 0 || height <= 0 || strideBytes < std::size_t(width) * 4) {
        std::fprintf(stderr, "PNG not written to %s: empty picture\n", path.c_str());
        return false;
    }
    png_image image;
    // libpng requires the structure to be zeroed and its version set before the call; otherwise
    // the write is refused.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // The 0 says the samples are already 8-bit. libpng counts the stride in samples, which here
    // equals bytes.
    const bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgba,
                                            static_cast<png_int_32>(strideBytes), nullptr) != 0;
    if (!ok) {
        std::fprintf(stderr, "PNG not written to %s: %s\n", path.c_str(), image.message);
    }
    png_image_free(&image);
    return ok;
}

}  // namespace platform
