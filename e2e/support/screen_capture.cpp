// Reads the root window back with XGetImage and writes its pixels through the game's PNG
// writer.
#include "e2e/support/screen_capture.h"

#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/raster/png.h"

namespace e2e {

// Copies the root window into an XImage, unpacks each pixel into four bytes and hands the rows to
// the PNG writer, whose result it returns. A screen that cannot be read ends the call before any
// folder or file is made.
bool SaveScreenPng(::Display* display, const std::string& path) {
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
    XImage* image =
        XGetImage(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(width),
                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "cannot read the screen for %s\n", path.c_str());
        return false;
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, out += 4) {
            // Red is taken from bits 16 to 23, green from 8 to 15 and blue from the lowest eight:
            // 0x336699 becomes 0x33, 0x66, 0x99.
            const unsigned long p = XGetPixel(image, x, y);
            out[0] = static_cast<std::uint8_t>(p >> 16);
            out[1] = static_cast<std::uint8_t>(p >> 8);
            out[2] = static_cast<std::uint8_t>(p);
            out[3] = 0xFF;
        }
    }
    // The image belongs to this function, and its pixels are all in rgba by now.
    XDestroyImage(image);
    std::error_code ignored;
    // The error code form does not throw, so a path without a folder part still goes on to the
    // write.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return platform::WriteRgbaPng(path, rgba.data(), width, height,
                                  static_cast<std::size_t>(width) * 4);
}

}  // namespace e2e
