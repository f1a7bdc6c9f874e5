// The rectangular buttons of the menu pages (OK, GO!, Change, Default, Reset, Yes...): the
// picture's normal or pressed half and the caption in yellow, or grey while pressed.
#pragma once

#include <string_view>

#include "platform/types.h"

namespace panel_button {

inline constexpr int kWidth = 85;
inline constexpr int kHeight = 30;
inline constexpr int kCaptionHeight = 16;

// The button picture holds the normal frame on the left and the pressed frame on the right;
// nullptr stands for the usual picture (the high-score page's bottom row has one of its own).
void DrawFrame(int x, int y, bool pressed, platform::BitmapHandle picture = nullptr);
// The customize page's captions are a size smaller than the other pages'.
void DrawCaption(int x, int y, std::string_view caption, bool pressed, int height = kCaptionHeight);
// A button at (x, y) with its caption at (captionX, captionY).
void Draw(int x, int y, int captionX, int captionY, std::string_view caption);
void DrawPressed(int x, int y, int captionX, int captionY, std::string_view caption);

}  // namespace panel_button
