// Reading Xvfb's frame buffer file (-fbdir): an XWD header, then the screen's pixels.
#include <cstdint>
#include <fstream>
#include <vector>

#include "e2e/support/x_desktop.h"

namespace e2e {

namespace {

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

}  // namespace

// Header fields: 0 header size, 4/5 width/height, 7 byte order, 11 bits per pixel, 12 bytes
// per line, 19 number of colours (12 bytes each after the header).
Rgb XDesktop::FramePixel(int x, int y) {
    std::ifstream file(dir_.File("Xvfb_screen0"), std::ios::binary);
    unsigned char header[100];
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return Rgb{-1, -1, -1};
    const auto field = [&](int i) { return BigEndian32(header + 4 * i); };
    const int width = static_cast<int>(field(4)), height = static_cast<int>(field(5));
    if (x < 0 || y < 0 || x >= width || y >= height || field(11) != 32) return Rgb{-1, -1, -1};
    const std::streamoff at = field(0) + std::streamoff{field(19)} * 12 +
                              std::streamoff{field(12)} * y + std::streamoff{4} * x;
    unsigned char pixel[4];
    file.seekg(at);
    if (!file.read(reinterpret_cast<char*>(pixel), 4)) return Rgb{-1, -1, -1};
    if (field(7) != 0) return Rgb{pixel[1], pixel[2], pixel[3]};  // most significant first
    return Rgb{pixel[2], pixel[1], pixel[0]};
}

}  // namespace e2e
