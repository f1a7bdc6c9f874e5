// The menu buttons: round (BUTTON1 raised, BUTTON2 pressed), rounded rectangles (BUTTONRT
// for the cream panels, BUTTONR2 for the black high-score page, normal and pressed) and the
// ovals of the high-score categories (BUTTONOV, normal and chosen).
#include <cmath>

#include "resources/gen/artwork.h"

namespace art {

namespace {

// A face lit from a point: bright there, deep at `reach` pixels away.
Shader Radial(float lx, float ly, float reach, Rgb bright, Rgb deep) {
    return [=](float x, float y) {
        return Mix(bright, deep, Clamp01(std::hypot(x - lx, y - ly) / reach));
    };
}

Shader Vertical(float top, float bottom, Rgb upper, Rgb lower) {
    return [=](float, float y) { return Mix(upper, lower, Clamp01((y - top) / (bottom - top))); };
}

// A highlight that fades from the top of the shape down.
void Gloss(Canvas& c, const Distance& shape, float top, float bottom, float strength) {
    for (int y = 0; y < c.height(); ++y) {
        const float fade = strength * (1 - Clamp01((y + 0.5f - top) / (bottom - top)));
        if (fade <= 0) continue;
        for (int x = 0; x < c.width(); ++x)
            c.Blend(x, y, kWhite, Clamp01(0.5f - shape(x + 0.5f, y + 0.5f)) * fade);
    }
}

Canvas RoundButton(bool pressed) {
    Canvas c(35, 35, kPanelCream);
    if (!pressed) {  // a soft shadow on the panel
        for (int i = 0; i < 3; ++i)
            FillShape(c, Circle(18.2f, 18.9f, 16.6f - i * 0.7f), RgbOf(110, 100, 90), 0.12f);
    }
    FillShape(c, Circle(17.5f, 17.5f, 16.2f),
              Vertical(2, 33, RgbOf(150, 24, 28), RgbOf(70, 6, 10)));
    const float shift = pressed ? 0.7f : 0;
    const float cx = 17.5f + shift, cy = 17.5f + shift;
    if (pressed) {
        FillShape(c, Circle(cx, cy, 13.6f),
                  Radial(23, 25, 22, RgbOf(190, 30, 34), RgbOf(96, 8, 12)));
        FillShape(c, Subtract(Circle(cx, cy, 13.6f), Circle(cx + 1.2f, cy + 1.5f, 13)),
                  RgbOf(50, 4, 6), 0.6f);  // the rim's shadow inside the sunken face
        Gloss(c, Ellipse(cx, cy + 6, 7, 4), cy + 2, cy + 10, 0.25f);
    } else {
        FillShape(c, Circle(cx, cy, 13.8f),
                  Radial(13, 12, 24, RgbOf(255, 96, 84), RgbOf(150, 12, 18)));
        Gloss(c, Ellipse(cx - 1, cy - 6.5f, 9, 5.5f), cy - 12, cy - 2, 0.7f);
    }
    return c;
}

// A rounded-rectangle button of 85 x 30 on the given ground.
Canvas RectButton(bool pressed, Rgb ground, Rgb rimTop, Rgb rimBottom, float roundness) {
    Canvas c(85, 30, ground);
    FillShape(c, RoundBox(0.5f, 0.5f, 84.5f, 29.5f, roundness), Vertical(0, 30, rimTop, rimBottom));
    const Distance face = RoundBox(2.5f, 2.5f, 82.5f, 27.5f, roundness - 2);
    if (pressed) {
        FillShape(c, face, Vertical(3, 27, RgbOf(96, 8, 12), RgbOf(150, 22, 26)));
        FillShape(c, Subtract(face, RoundBox(3.5f, 4.5f, 82.5f, 27.5f, roundness - 2)),
                  RgbOf(40, 2, 4), 0.7f);
    } else {
        FillShape(c, face, Vertical(3, 27, RgbOf(236, 58, 52), RgbOf(150, 14, 20)));
        Gloss(c, RoundBox(4.5f, 3.5f, 80.5f, 15, roundness - 3), 3, 16, 0.5f);
    }
    return c;
}

Canvas OvalButton(bool chosen) {
    Canvas c(100, 70, kBlack);
    FillShape(c, Ellipse(50, 35, 49.3f, 34.3f),
              Vertical(0, 70, RgbOf(236, 196, 90), RgbOf(120, 70, 16)));
    const Distance face = Ellipse(50, 35, 46, 31);
    if (chosen) {  // lit and pressed in
        FillShape(c, face, Radial(50, 48, 50, RgbOf(240, 56, 50), RgbOf(130, 12, 18)));
        FillShape(c, Subtract(face, Ellipse(50.5f, 37, 45.5f, 29.5f)), RgbOf(40, 2, 4), 0.65f);
    } else {  // raised, deep red, so grey lettering still reads on it
        FillShape(c, face, Radial(36, 18, 60, RgbOf(130, 20, 26), RgbOf(48, 4, 8)));
        Gloss(c, Ellipse(50, 13, 33, 7.5f), 5, 21, 0.45f);
    }
    return c;
}

// Two cells side by side: normal at x 0, the other state next to it.
Canvas Pair(const Canvas& first, const Canvas& second) {
    Canvas pair(first.width() * 2, first.height());
    pair.Copy(first, 0, 0, first.width(), first.height(), 0, 0);
    pair.Copy(second, 0, 0, second.width(), second.height(), first.width(), 0);
    return pair;
}

}  // namespace

std::vector<Artwork> MakeButtons() {
    const auto panelButton = [](bool pressed) {
        return RectButton(pressed, kPanelCream, RgbOf(150, 24, 28), RgbOf(70, 6, 10), 7);
    };
    const auto blackPageButton = [](bool pressed) {
        return RectButton(pressed, kBlack, RgbOf(240, 204, 100), RgbOf(130, 80, 20), 14.5f);
    };
    std::vector<Artwork> out;
    out.push_back({"BUTTON1", Artwork::Kind::Picture, RoundButton(false)});
    out.push_back({"BUTTON2", Artwork::Kind::Picture, RoundButton(true)});
    out.push_back({"BUTTONOV", Artwork::Kind::Picture, Pair(OvalButton(false), OvalButton(true))});
    out.push_back(
        {"BUTTONRT", Artwork::Kind::Picture, Pair(panelButton(false), panelButton(true))});
    out.push_back(
        {"BUTTONR2", Artwork::Kind::Picture, Pair(blackPageButton(false), blackPageButton(true))});
    return out;
}

}  // namespace art
