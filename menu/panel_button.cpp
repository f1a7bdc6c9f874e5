// The rectangular buttons of the menu pages: the picture's half and the caption.
#include "menu/panel_button.h"

#include "platform/surface.h"
#include "render/palette.h"
#include "render/primitives.h"
#include "render/window_drawing.h"
#include "state/records.h"

namespace panel_button {

namespace {
constexpr int kCaptionWeight = 600;
}

// The pressed frame starts one button width into the picture, at x = 85. A null picture falls back
// to the usual one, so Draw and DrawPressed need not name it.
void DrawFrame(int x, int y, bool pressed, platform::BitmapHandle picture) {
    platform::SelectBitmap(Surfaces.spriteDcA, picture ? picture : Surfaces.rectButtonBitmap);
    DrawOnWindow(Windows.ball, [&](platform::SurfaceHandle window) {
        platform::CopyBits(window, x, y, kWidth, kHeight, Surfaces.spriteDcA, pressed ? kWidth : 0,
                           0);
    });
}

// The caption's position is absolute in the window, not relative to the button, so moving a button
// means changing both pairs of coordinates.
void DrawCaption(int x, int y, std::string_view caption, bool pressed, int height) {
    DrawCourierText(x, y, pressed ? kCaptionGrey : kCaptionYellow, caption, height, kCaptionWeight,
                    0);
}

void Draw(int x, int y, int captionX, int captionY, std::string_view caption) {
    // The frame is copied first because it would paint over the caption.
    DrawFrame(x, y, false);
    DrawCaption(captionX, captionY, caption, false);
}

void DrawPressed(int x, int y, int captionX, int captionY, std::string_view caption) {
    DrawFrame(x, y, true);
    DrawCaption(captionX, captionY, caption, true);
}

}  // namespace panel_button
