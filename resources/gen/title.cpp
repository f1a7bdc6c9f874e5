// TITLE and TITLMASK: the title over the desktop. A ball flying into the "Tossaroo" logo, the
// Play button in the picture's play area (x 59-237, y 54-175), and a panel with the by-line
// and the hint that a right click on the net or the ball opens the menus.
#include <cmath>

#include "resources/gen/artwork.h"
#include "resources/gen/ball_shading.h"
#include "resources/gen/lettering.h"

namespace art {

namespace {

constexpr int kWidth = 546, kHeight = 181;

Shader Vertical(float top, float bottom, Rgb upper, Rgb lower) {
    return [=](float, float y) { return Mix(upper, lower, Clamp01((y - top) / (bottom - top))); };
}

void Logo(Canvas& c) {
    const Coverage text = TextCoverage({"Liberation Sans", 84, 900}, "Tossaroo", 8);
    const int x = 96 + (kWidth - 96 - text.width) / 2, y = -14;
    PaintOutlinedText(
        c, text, x, y,
        [](float, float py) {
            const float t = Clamp01((py - 10) / 56);
            return t < 0.45f ? Mix(RgbOf(255, 236, 140), RgbOf(255, 170, 40), t / 0.45f)
                             : Mix(RgbOf(250, 120, 20), RgbOf(200, 60, 10), (t - 0.45f) / 0.55f);
        },
        {RgbOf(30, 12, 4), 3, 4, RgbOf(120, 40, 8)});
}

// The ball with a few speed streaks behind it, on its way into the logo.
void FlyingBall(Canvas& c) {
    for (int i = 0; i < 3; ++i) {
        const float y = 22 + i * 12;
        FillShape(c, Capsule(4 + i * 5, y + 4, 30, y, 1.6f), RgbOf(255, 200, 120), 0.9f);
    }
    DrawBall(c, 62, 36, 33.5f, 0.7f);
}

void PlayButton(Canvas& c) {
    const Distance rim = RoundBox(70, 98, 228, 160, 20);
    FillShape(c, rim, Vertical(98, 160, RgbOf(255, 220, 120), RgbOf(120, 60, 10)));
    const Distance face = RoundBox(74, 102, 224, 156, 16.5f);
    FillShape(c, face, Vertical(102, 156, RgbOf(240, 60, 50), RgbOf(140, 12, 18)));
    FillShape(c, RoundBox(80, 105, 218, 126, 11), Vertical(105, 126, kWhite, RgbOf(255, 140, 130)),
              0.35f);
    const Coverage label = TextCoverage({"Liberation Sans", 38, 900}, "PLAY", 4);
    PaintOutlinedText(c, label, 149 - label.width / 2 + 10, 129 - label.height / 2,
                      [](float, float) { return kWhite; },
                      {RgbOf(90, 8, 12), 1.5f, 2, RgbOf(70, 4, 8)});
    // A play arrow before the word.
    const float ax = 96, ay = 129;
    const Distance arrow = [=](float x, float y) {
        return std::max({ax - 8 - x, std::abs(y - ay) * 1.2f - (ax + 9 - x) * 0.62f});
    };
    FillShape(c, Grow(arrow, 1.5f), RgbOf(90, 8, 12));
    FillShape(c, arrow, kWhite);
}

void InfoPanel(Canvas& c) {
    FillShape(c, RoundBox(252, 84, 540, 174, 12),
              Vertical(84, 174, RgbOf(236, 196, 90), RgbOf(120, 70, 16)));
    FillShape(c, RoundBox(254.5f, 86.5f, 537.5f, 171.5f, 10),
              Vertical(86, 172, RgbOf(26, 34, 70), RgbOf(8, 10, 26)));
    const Coverage byLine = TextCoverage({"Liberation Serif", 24, 700}, "by MARBECK Inc.", 2);
    PaintCoverage(c, byLine, 396 - byLine.width / 2, 92,
                  [](float, float) { return RgbOf(255, 214, 90); });
    FillShape(c, Capsule(280, 124, 512, 124, 0.6f), RgbOf(236, 196, 90), 0.6f);
    const TextStyle hint{"Liberation Sans", 16, 700};
    const Coverage line1 = TextCoverage(hint, "Right-click the net or the ball", 2);
    const Coverage line2 = TextCoverage(hint, "for the menus", 2);
    const Shader white = [](float, float) { return RgbOf(236, 240, 255); };
    PaintCoverage(c, line1, 396 - line1.width / 2, 130, white);
    PaintCoverage(c, line2, 396 - line2.width / 2, 149, white);
}

}  // namespace

std::vector<Artwork> MakeTitle() {
    Canvas title(kWidth, kHeight);
    FlyingBall(title);
    Logo(title);
    PlayButton(title);
    InfoPanel(title);
    std::vector<Artwork> out;
    out.push_back({"TITLE", Artwork::Kind::Picture, title});
    out.push_back({"TITLMASK", Artwork::Kind::Mask, title});
    return out;
}

}  // namespace art
