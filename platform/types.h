// Plain value types and opaque handles shared by every platform service.
#pragma once

#include <cstdint>

namespace platform {

// A colour value: red in the low byte, then green, then blue (0x00BBGGRR).
using Color = std::uint32_t;

constexpr Color MakeColor(int red, int green, int blue) {
    return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Left and top inclusive, right and bottom exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const Rect&) const = default;
};

// Opaque handles. Each backend (and the shared raster code) defines the structs.
struct Window;
struct Bitmap;
struct Surface;
struct Font;
struct Cursor;

using WindowHandle = Window*;
using BitmapHandle = Bitmap*;
using SurfaceHandle = Surface*;
using FontHandle = Font*;
using CursorHandle = Cursor*;

}  // namespace platform
