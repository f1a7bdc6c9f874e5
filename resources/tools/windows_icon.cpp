// Writes the program's icon as a Windows .ico file (one 32-bit image per size) for the
// Windows program's file icon.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/common/cursor_image.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& out, unsigned value) {
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}
void Put32(Bytes& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// A 32-bit image as an icon stores it: a bitmap header of twice the height (colour and mask),
// the pixels bottom row first, then the 1-bit mask (all zero: the alpha says it all).
Bytes IconImage(const platform::CursorImage& image) {
    Bytes out;
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(image.width));
    Put32(out, static_cast<std::uint32_t>(image.height * 2));
    Put16(out, 1);
    Put16(out, 32);
    for (int i = 0; i < 6; ++i) Put32(out, 0);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) Put32(out, image.argb[y * image.width + x]);
    }
    const std::size_t maskRow = ((image.width + 31) / 32) * 4;
    out.insert(out.end(), maskRow * image.height, 0);
    return out;
}

Bytes IcoFile(const std::vector<platform::CursorImage>& images) {
    Bytes out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(images.size()));
    std::vector<Bytes> bodies;
    for (const auto& image : images) bodies.push_back(IconImage(image));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.push_back(images[i].width >= 256 ? 0 : images[i].width);
        out.push_back(images[i].height >= 256 ? 0 : images[i].height);
        out.push_back(0);
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, static_cast<std::uint32_t>(bodies[i].size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const Bytes& body : bodies) out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: windows_icon ICON OUTPUT.ico\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const Bytes data(std::istreambuf_iterator<char>(in), {});
    std::vector<platform::CursorImage> images;
    if (!platform::DecodeIcon(data.data(), data.size(), images) || images.empty()) {
        std::fprintf(stderr, "windows_icon: %s is not an icon\n", argv[1]);
        return 1;
    }
    const Bytes ico = IcoFile(images);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(ico.data()), static_cast<std::streamsize>(ico.size()));
    if (!out) {
        std::fprintf(stderr, "windows_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
