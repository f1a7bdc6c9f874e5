// SLIDER, SMBALL and SMBALLM: the blue slider track on the cream panel and the small ball
// that is its knob, with the knob's mask.
#include "resources/gen/artwork.h"
#include "resources/gen/ball_shading.h"

namespace art {

namespace {

// The knob's centre travels from column 11 to column 109 of the track.
Canvas Track() {
    Canvas c(120, 22, kPanelCream);
    for (int k = 0; k <= 10; ++k) {  // scale marks under the groove
        const float x = 11 + 9.8f * k;
        const float length = k % 5 == 0 ? 4.0f : 2.5f;
        FillShape(c, Capsule(x, 16.5f, x, 16.5f + length, 0.5f), RgbOf(120, 140, 190));
    }
    FillShape(c, RoundBox(4.5f, 7, 115.5f, 15, 4), RgbOf(22, 40, 110));
    FillShape(c, RoundBox(5.5f, 8, 114.5f, 14, 3), [](float, float y) {
        return Mix(RgbOf(30, 70, 180), RgbOf(110, 170, 255), Clamp01((y - 8) / 6));
    });
    FillShape(c, RoundBox(6, 8, 114, 9.6f, 0.8f), RgbOf(14, 30, 90), 0.6f);  // groove shadow
    return c;
}

Canvas Knob() {
    Canvas c(20, 20);
    DrawBall(c, 10, 10, 9.6f, 0.5f);
    return c;
}

}  // namespace

std::vector<Artwork> MakeSliderParts() {
    const Canvas knob = Knob();
    std::vector<Artwork> out;
    out.push_back({"SLIDER", Artwork::Kind::Picture, Track()});
    out.push_back({"SMBALL", Artwork::Kind::Picture, knob});
    out.push_back({"SMBALLM", Artwork::Kind::Mask, knob});
    return out;
}

}  // namespace art
