// The BMP reader: validates every header field against the buffer before using it.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/raster/bmp.h"

namespace platform {

namespace {

// Turns the bytes of a BMP picture into a new bitmap. ReadLayout checks the headers and fills a
// BmpLayout, and ReadPalette adds the colours for pictures of 1, 4 or 8 bits. DecodeBmp then walks
// the rows and asks PixelColor for each pixel. The pixel loop has no bounds checks: it relies on
// ReadLayout having shown that stride times height fits between pixelOffset and the end of the
// data.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::int64_t kMaxPixels = 1LL << 26;

std::uint32_t Read16(const std::uint8_t* p) {
    return p[0] | (p[1] << 8);
}
std::uint32_t Read32(const std::uint8_t* p) {
    // The top byte is made unsigned before the shift, since 0x80 or more moved up 24 bits does not
    // fit in an int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct BmpLayout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    std::size_t pixelOffset = 0;
    std::size_t stride = 0;
    // Full size whatever the file declares, so an index from an 8-bit pixel always falls inside
    // it.
    std::array<Color, 256> palette{};
};

bool ReadPalette(const std::uint8_t* data, std::size_t size, std::size_t headerSize,
                 std::uint32_t colorsUsed, BmpLayout& layout) {
    if (layout.bitsPerPixel > 8) return true;
    const std::uint32_t maxColors = 1u << layout.bitsPerPixel;
    // Zero means a full palette and a larger number is cut to one: a 4-bit picture with 0 or 300
    // here gets 16.
    const std::uint32_t count = colorsUsed == 0 || colorsUsed > maxColors ? maxColors : colorsUsed;
    const std::size_t start = kFileHeaderSize + headerSize;
    // Entries missing from a short palette stay black.
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = start + std::size_t{i} * 4;
        // The palette also ends where the pixels begin: with a 40-byte header and pixelOffset 62,
        // entries 0 and 1 are read (54 to 61) and entry 2 stops the loop.
        if (at + 4 > size || at + 4 > layout.pixelOffset) break;
        layout.palette[i] = MakeColor(data[at + 2], data[at + 1], data[at]);
    }
    return true;
}

bool ReadLayout(const std::uint8_t* data, std::size_t size, BmpLayout& layout) {
    // The fields read below end at byte 50, so these 54 bytes cover them all.
    if (size < kFileHeaderSize + 40 || data[0] != 'B' || data[1] != 'M') return false;
    const std::uint32_t headerSize = Read32(data + 14);
    if (headerSize < 40 || headerSize > 1024 || kFileHeaderSize + headerSize > size) return false;
    const auto width = static_cast<std::int32_t>(Read32(data + 18));
    const auto height = static_cast<std::int32_t>(Read32(data + 22));
    const std::uint32_t planes = Read16(data + 26), bits = Read16(data + 28);
    const std::uint32_t compression = Read32(data + 30), colorsUsed = Read32(data + 46);
    if (planes != 1 || compression != 0) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    // INT32_MIN has no positive counterpart, so the negation below would overflow.
    if (width <= 0 || height == 0 || height == INT32_MIN) return false;
    layout.width = width;
    layout.height = height < 0 ? -height : height;
    layout.topDown = height < 0;
    if (layout.width > kMaxBitmapSide || layout.height > kMaxBitmapSide ||
        std::int64_t{layout.width} * layout.height > kMaxPixels)
        return false;
    layout.bitsPerPixel = static_cast<int>(bits);
    layout.pixelOffset = Read32(data + 10);
    // Rows are padded to whole 4-byte units: 10 pixels of 24 bits are 30 bytes and take 32.
    layout.stride = ((std::size_t(layout.width) * bits + 31) / 32) * 4;
    // The offset is compared with size before the subtraction, which could otherwise wrap around.
    if (layout.pixelOffset < kFileHeaderSize + headerSize || layout.pixelOffset > size ||
        layout.stride * layout.height > size - layout.pixelOffset)
        return false;
    return ReadPalette(data, size, headerSize, colorsUsed, layout);
}

Color PixelColor(const BmpLayout& layout, const std::uint8_t* row, int x) {
    switch (layout.bitsPerPixel) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
            return layout.palette[(row[x >> 3] >> (7 - (x & 7))) & 1];
        case 4:
            return layout.palette[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
        case 8:
            return layout.palette[row[x]];
        case 24:
            return MakeColor(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
        default:
            return MakeColor(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
    }
}

bool IsLight(Color c) {
    // The weights add up to 1000, so the limit is a grey of 128: 128 is light, 127 is not.
    return RedOf(c) * 299 + GreenOf(c) * 587 + BlueOf(c) * 114 >= 128000;
}

}  // namespace

Bitmap* DecodeBmp(const std::uint8_t* data, std::size_t size) {
    BmpLayout layout;
    if (!data || !ReadLayout(data, size, layout)) return nullptr;
    // ReadLayout's pixel limit is below NewBitmap's, 1 << 26 against 1 << 28, and the side limit
    // is the same, so the size is not cut to 0 by 0 there.
    std::unique_ptr<Bitmap> bitmap(NewBitmap(layout.width, layout.height, OpaquePixel(0)));
    const bool mono = layout.bitsPerPixel == 1;
    bitmap->mono = mono;
    for (int y = 0; y < layout.height; ++y) {
        const int fileRow = layout.topDown ? y : layout.height - 1 - y;
        const std::uint8_t* row = data + layout.pixelOffset + layout.stride * fileRow;
        Pixel* out = bitmap->Row(y);
        for (int x = 0; x < layout.width; ++x) {
            const Color c = PixelColor(layout, row, x);
            out[x] = OpaquePixel(mono ? (IsLight(c) ? 1 : 0) : c);
        }
    }
    return bitmap.release();
}

}  // namespace platform
