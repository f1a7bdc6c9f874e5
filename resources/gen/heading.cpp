// HS: the heading of the high-score page, "HIGH SCORES" in gold with a warm glow and a few
// sparkles, on black.
#include <cmath>

#include "resources/gen/artwork.h"
#include "resources/gen/lettering.h"

namespace art {

namespace {

// Composes the picture back to front on an opaque black canvas. One coverage map of the text
// serves twice: grown and blurred it gives the glow, and as it stands it gives the outlined
// letters painted over that glow. The sparkles come last, so they lie on top.
constexpr int kWidth = 330, kHeight = 87;

void Sparkle(Canvas& c, float x, float y, float size) {
    FillShape(c, Capsule(x - size, y, x + size, y, 0.6f), RgbOf(255, 250, 220));
    FillShape(c, Capsule(x, y - size, x, y + size, 0.6f), RgbOf(255, 250, 220));
    FillShape(c, Circle(x, y, 1.4f), kWhite);
}

}  // namespace

std::vector<Artwork> MakeHeading() {
    Canvas c(kWidth, kHeight, kBlack);
    const Coverage text = TextCoverage({"Liberation Sans", 50, 900}, "HIGH SCORES", 10);
    const int x = (kWidth - text.width) / 2, y = (kHeight - text.height) / 2 - 2;
    const Coverage glow = Blur(Dilate(text, 3), 4);
    PaintCoverage(
        c, glow, x, y, [](float, float) { return RgbOf(255, 110, 20); }, 0.7f);
    PaintOutlinedText(c, text, x, y,
                      [=](float, float py) {
                          const float t = Clamp01((py - y - 16) / 36);
                          // The highlight mixes in half white where t is within 0.06 of 0.45: a
                          // band about 4 rows high (36 * 0.12), centred 32.2 pixels below the
                          // map's top (16 + 36 * 0.45).
                          const float shine = std::abs(t - 0.45f) < 0.06f ? 0.5f : 0.0f;
                          return Mix(Mix(RgbOf(255, 246, 170), RgbOf(220, 140, 20), t), kWhite,
                                     shine);
                      },
                      {RgbOf(110, 20, 10), 2, 2, RgbOf(60, 8, 4)});
    Sparkle(c, 14, 16, 5);
    Sparkle(c, 318, 70, 5);
    Sparkle(c, 300, 12, 3);
    Sparkle(c, 30, 74, 3);
    std::vector<Artwork> out;
    out.push_back({"HS", Artwork::Kind::Picture, c});
    return out;
}

}  // namespace art
