// The panel primitives: the menu panel, framed boxes, the slider and the stars.
#include <algorithm>
#include <cmath>

#include "platform/surface.h"
#include "render/graphics_loader.h"
#include "render/palette.h"
#include "render/primitives.h"
#include "render/window_drawing.h"
#include "state/records.h"

namespace {

// Draws the building blocks of the menu pages. Panels, frames and stars go straight onto the ball
// window, while the slider is put together in the off-screen panel buffer and then copied over in
// one piece. Callers turn a setting into a knob column with SliderKnobX and pass the result to
// DrawSlider. The slider overwrites the shared panel buffer and changes which bitmaps the sprite
// surfaces hold.
constexpr int kFrameCount = 5;
constexpr int kSliderWidth = 120;
constexpr int kSliderHeight = 22;
constexpr int kKnobSize = 20;
constexpr int kKnobTravel = 98;
constexpr int kFarthestKnob = 10000;

struct Star {
    int x, y;
    platform::Color color;
};

// Positions are fixed: eight stars in rows 10 to 80 and six in rows 380 to 390, so a window needs
// 471 x 391 pixels to show them all.
constexpr Star kStars[] = {
    {10, 10, platform::MakeColor(200, 200, 255)},   {60, 20, platform::MakeColor(150, 150, 255)},
    {20, 80, platform::MakeColor(150, 200, 255)},   {150, 10, platform::MakeColor(150, 150, 255)},
    {300, 60, platform::MakeColor(155, 155, 255)},  {470, 60, platform::MakeColor(150, 150, 255)},
    {400, 10, platform::MakeColor(125, 125, 255)},  {450, 20, platform::MakeColor(200, 200, 255)},
    {10, 380, platform::MakeColor(150, 150, 255)},  {50, 390, platform::MakeColor(125, 125, 255)},
    {100, 385, platform::MakeColor(200, 200, 255)}, {410, 380, platform::MakeColor(150, 150, 255)},
    {450, 390, platform::MakeColor(125, 125, 255)}, {470, 385, platform::MakeColor(200, 200, 255)},
};

// Scales the value's share of the span to the knob's travel: 51 between 41 and 101 with lowEndX 20
// gives 20 + 10 / 60 * 98 = 36.3, so 36. A negative span works too, as gravity needs, and a value
// outside the ends puts the knob outside them.
template <typename Real>
int KnobX(Real value, Real low, Real high, int lowEndX) {
    const Real span = high - low;
    if (span == 0) return lowEndX;
    const Real centre = static_cast<Real>(lowEndX) + (value - low) / span * kKnobTravel;
    if (!std::isfinite(centre)) return lowEndX;
    // The clamp comes before the cast because converting a float beyond int's range is undefined.
    return static_cast<int>(std::clamp(centre, Real{-kFarthestKnob}, Real{kFarthestKnob}));
}

}  // namespace

platform::Color FrameBoxColor(int left) {
    // The red component wraps at 256, so neighbouring frames step through the reds.
    return platform::MakeColor(left * 40 + 120, 24, 24);
}

void DrawFrameBox(int left, int top, int right, int bottom) {
    DrawOnWindow(Windows.ball, [&](platform::SurfaceHandle ball) {
        platform::FrameRect(ball, {left, top, right, bottom}, FrameBoxColor(left));
    });
}

void DrawPanelFrameBox(int left, int top, int right, int bottom) {
    platform::FrameRect(Surfaces.panelDc, {left, top, right, bottom}, FrameBoxColor(left));
}

void DrawMenuPanel(int width, int height) {
    DrawOnWindow(Windows.ball, [&](platform::SurfaceHandle ball) {
        // The fill goes first, as it also covers the ground under the inner frames; the outermost
        // pixel is left to frame 0.
        platform::FillRect(ball, {1, 1, width - 1, height - 1}, kPanelFill);
    });
    // Each frame sits one pixel further in, with reds 120, 160, 200, 240 and, after the wrap, 24.
    for (int i = 0; i < kFrameCount; ++i) DrawFrameBox(i, i, width - i, height - i);
}

void DrawSlider(int x, int y, int knobX) {
    platform::SelectBitmap(Surfaces.panelDc, Surfaces.panelBitmap);
    // Clears the whole buffer, not just the slider's corner, so anything composed there earlier is
    // lost.
    platform::FillRect(Surfaces.panelDc, {0, 0, kComposeSize, kComposeSize}, kLabelBlack);
    platform::SetTextColor(Surfaces.panelDc, kLabelBlack);  // 0 bits of the knob mask stay black
    platform::SelectBitmap(Surfaces.spriteDcB, Surfaces.sliderBitmap);
    platform::CopyBits(Surfaces.panelDc, 0, 0, kSliderWidth, kSliderHeight, Surfaces.spriteDcB, 0,
                       0);

    const int knobLeft = knobX - kKnobSize / 2;
    // The mask must cut the knob's shape out of the track first, because Or only adds bits and the
    // track would show through the knob.
    platform::SelectBitmap(Surfaces.spriteDcA, Surfaces.knobMaskBitmap);
    platform::CopyBits(Surfaces.panelDc, knobLeft, 1, kKnobSize, kKnobSize, Surfaces.spriteDcA, 0,
                       0, platform::RasterOp::AndNot);
    // The sprite surfaces keep the knob pictures afterwards; the swish needs its background and
    // net mask selected again before it runs.
    platform::SelectBitmap(Surfaces.spriteDcB, Surfaces.knobBitmap);
    platform::CopyBits(Surfaces.panelDc, knobLeft, 1, kKnobSize, kKnobSize, Surfaces.spriteDcB, 0,
                       0, platform::RasterOp::Or);

    DrawOnWindow(Windows.ball, [&](platform::SurfaceHandle ball) {
        platform::CopyBits(ball, x, y, kSliderWidth, kSliderHeight, Surfaces.panelDc, 0, 0);
    });
}

int SliderKnobX(float value, float low, float high, int lowEndX) {
    return KnobX(value, low, high, lowEndX);
}

int SliderKnobX(double value, double low, double high, int lowEndX) {
    return KnobX(value, low, high, lowEndX);
}

void DrawStarfield() {
    DrawOnWindow(Windows.ball, [](platform::SurfaceHandle ball) {
        for (const Star& star : kStars) platform::SetPixel(ball, star.x, star.y, star.color);
    });
}
