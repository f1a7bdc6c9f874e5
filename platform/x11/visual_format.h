// The visuals the game's windows are made with, and how a colour becomes one of their pixels.
#pragma once

#include <cstdint>

#include "platform/x11/xlib.h"

namespace platform::x11 {

// How a colour becomes a pixel value of a TrueColor visual.
struct PixelFormat {
    int bitsPerPixel = 32;
    int redShift = 16, greenShift = 8, blueShift = 0;
    int redBits = 8, greenBits = 8, blueBits = 8;
    // Set in an opaque pixel of a visual with alpha (a compositor reads it); 0 without alpha.
    std::uint32_t alphaMask = 0;
    // The common layouts, converted fastest: 8 bits each of blue, green and red from the low
    // byte up, with alpha in the top byte or none.
    enum class Layout { Usual, UsualWithAlpha, Other } layout = Layout::Usual;
};

struct VisualFormat {
    Visual* visual = nullptr;
    int depth = 24;
    Colormap colormap = 0;  // 0: the screen's own, taken from the parent
    GC gc = nullptr;        // for drawing into drawables of this depth
    PixelFormat format;
};

// The format of a visual of this depth on the display.
PixelFormat FormatOf(Display* display, const Visual* visual, int depth);
// Notes which layout the format has, after its channels and alpha are known.
void NoteLayout(PixelFormat& format);

}  // namespace platform::x11
