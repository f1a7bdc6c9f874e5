// Draws the program's icon for a desktop's icon theme: one PNG per size asked for, written
// as OUTPUT_FOLDER/<size>x<size>/apps/<NAME>.png, the layout of the theme's folders.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/raster/png.h"
#include "resources/gen/artwork.h"

namespace {

// The icon's 0xAARRGGBB pixels as the red-first bytes of a PNG row.
std::vector<std::uint8_t> RgbaBytes(const platform::CursorImage& image) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(image.argb.size() * 4);
    for (std::uint32_t p : image.argb) {
        bytes.insert(bytes.end(), {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p),
                                   std::uint8_t(p >> 24)});
    }
    return bytes;
}

bool WriteIcon(const std::filesystem::path& folder, const std::string& name, int size) {
    const std::string side = std::to_string(size);
    const std::filesystem::path apps = folder / (side + "x" + side) / "apps";
    std::error_code error;
    std::filesystem::create_directories(apps, error);
    const platform::CursorImage image = art::IconImage(size);
    const std::vector<std::uint8_t> rgba = RgbaBytes(image);
    return platform::WriteRgbaPng((apps / (name + ".png")).string(), rgba.data(), image.width,
                                  image.height, std::size_t(image.width) * 4);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_app_icons OUTPUT_FOLDER NAME SIZE...\n");
        return 2;
    }
    bool ok = true;
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "make_app_icons: no icon size %s\n", argv[i]);
            return 2;
        }
        ok &= WriteIcon(argv[1], argv[2], size);
    }
    return ok ? 0 : 1;
}
