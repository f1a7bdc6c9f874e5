// The BMP writer: 24-bit colour pictures and 1-bit masks, bottom-up.
#include <cstdint>

#include "platform/raster/bmp.h"

namespace platform {

namespace {

// Builds a BMP file in memory by appending to one vector. EncodeBmp picks 1 or 24 bits from the
// mono flag, PutHeaders writes the headers through Put16 and Put32, low byte first, and the
// palette and rows follow. The order of the calls is the layout of the file, so a field moved or
// dropped shifts everything after it.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutHeaders(std::vector<std::uint8_t>& out, const Bitmap& bitmap, int bits,
                std::uint32_t paletteColors, std::size_t stride) {
    // 54 for colour and 62 for mono; it must match the palette bytes EncodeBmp writes after the
    // headers.
    const std::uint32_t offset = 14 + 40 + paletteColors * 4;
    const auto imageSize = static_cast<std::uint32_t>(stride * bitmap.height);
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + imageSize);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(bitmap.width));
    Put32(out, static_cast<std::uint32_t>(bitmap.height));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(bits));
    Put32(out, 0);  // uncompressed
    Put32(out, imageSize);
    Put32(out, 2835);  // 72 dots per inch
    Put32(out, 2835);
    Put32(out, paletteColors);
    Put32(out, 0);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap) {
    const int bits = bitmap.mono ? 1 : 24;
    const std::size_t stride = ((std::size_t(bitmap.width) * bits + 31) / 32) * 4;
    std::vector<std::uint8_t> out;
    out.reserve(14 + 40 + 8 + stride * bitmap.height);
    PutHeaders(out, bitmap, bits, bitmap.mono ? 2 : 0, stride);
    if (bitmap.mono) {
        // Index 0 is black and 1 is white, so a set bit counts as light when DecodeBmp reads the
        // file back.
        Put32(out, 0x000000);
        Put32(out, 0xFFFFFF);
    }
    for (int y = bitmap.height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        // The zeros serve as row padding, and the mono branch needs them because it only sets
        // bits.
        out.resize(rowStart + stride, 0);
        std::uint8_t* row = out.data() + rowStart;
        for (int x = 0; x < bitmap.width; ++x) {
            const Pixel pixel = bitmap.At(x, y);
            const Color c = IsOpaque(pixel) ? ColorOfPixel(pixel) : 0;
            if (bitmap.mono) {
                // For x = 10 this sets 0x20 in byte 1, the bit PixelColor reads for the same x.
                if (c) row[x >> 3] |= static_cast<std::uint8_t>(0x80 >> (x & 7));
            } else {
                row[x * 3] = static_cast<std::uint8_t>(BlueOf(c));
                row[x * 3 + 1] = static_cast<std::uint8_t>(GreenOf(c));
                row[x * 3 + 2] = static_cast<std::uint8_t>(RedOf(c));
            }
        }
    }
    return out;
}

}  // namespace platform
