// Cursor and icon images as the program's resources store them, with their codec.
//
// A cursor: "TCUR", u32 hotX, u32 hotY, u32 width, u32 height, then width * height pixels.
// An icon:  "TICO", u32 count, then per image u32 width, u32 height and its pixels.
// All numbers are little-endian; a pixel is a u32 0xAARRGGBB with straight (not premultiplied)
// alpha, rows top to bottom.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct CursorImage {
    int width = 0, height = 0, hotX = 0, hotY = 0;
    std::vector<std::uint32_t> argb;  // 0xAARRGGBB, straight alpha, width * height
};

// Largest side accepted by the decoders, so damaged data cannot ask for huge images.
constexpr int kMaxCursorSide = 1024;

// Decoders return false for damaged data and never read outside [data, data + size).
bool DecodeCursor(const std::uint8_t* data, std::size_t size, CursorImage& image);
bool DecodeIcon(const std::uint8_t* data, std::size_t size, std::vector<CursorImage>& images);

std::vector<std::uint8_t> EncodeCursor(const CursorImage& image);
// The images of an icon, usually one per size; their hot spots are not stored.
std::vector<std::uint8_t> EncodeIcon(const std::vector<CursorImage>& images);

}  // namespace platform
