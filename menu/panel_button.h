// The rectangular buttons of the option, name and customize pages: the normal and the pressed
// look.
#pragma once

#include <string_view>

#include "platform/surface.h"
#include "platform/types.h"
#include "render/primitives.h"
#include "render/window_drawing.h"
#include "state/records.h"

namespace panel_button {

inline constexpr platform::Color kCaptionYellow = platform::MakeColor(234, 244, 38);
inline constexpr platform::Color kCaptionGrey = platform::MakeColor(100, 100, 100);
inline constexpr int kWidth = 85;
inline constexpr int kHeight = 30;

// The button picture holds the normal frame on the left and the pressed frame on the right.
inline void DrawFrame(int x, int y, bool pressed) {
    platform::SelectBitmap(Surfaces.spriteDcA, Surfaces.rectButtonBitmap);
    DrawOnWindow(Windows.ball, [&](platform::SurfaceHandle window) {
        platform::CopyBits(window, x, y, kWidth, kHeight, Surfaces.spriteDcA, pressed ? kWidth : 0,
                           0);
    });
}

inline constexpr int kCaptionHeight = 16;
inline constexpr int kCaptionWeight = 600;

// The customize page's captions are a size smaller than the other pages'.
inline void DrawCaption(int x, int y, std::string_view caption, bool pressed,
                        int height = kCaptionHeight) {
    DrawCourierText(x, y, pressed ? kCaptionGrey : kCaptionYellow, caption, height, kCaptionWeight,
                    0);
}

// A button at (x, y) with its caption at (captionX, captionY).
inline void Draw(int x, int y, int captionX, int captionY, std::string_view caption) {
    DrawFrame(x, y, false);
    DrawCaption(captionX, captionY, caption, false);
}

inline void DrawPressed(int x, int y, int captionX, int captionY, std::string_view caption) {
    DrawFrame(x, y, true);
    DrawCaption(captionX, captionY, caption, true);
}

}  // namespace panel_button
