// SMLIGHT (a green lamp lit and a dark one, on the cream panel) and KEY (a key cap on which
// the game writes the hide key).
#include <cmath>

#include "resources/gen/artwork.h"

namespace art {

namespace {

// Paints two small pictures on the panel's cream background and returns them as named artwork.
// Fills cover the ones before them, so their order is the layering: rim, glass and highlight for a
// lamp, then edge, side and top for the key.
void Lamp(Canvas& c, float cx, bool lit) {
    const float cy = 6.5f;
    FillShape(c, Circle(cx, cy, 6.3f), [=](float x, float y) {
        // The rim shades from the upper right to the lower left: at the centre this is 6 / 12 =
        // 0.5, and 3 right and 3 up it is 0.
        return Mix(RgbOf(200, 200, 196), RgbOf(90, 90, 88), Clamp01((y - x + cx - cy + 6) / 12));
    });
    const Rgb bright = lit ? RgbOf(170, 255, 150) : RgbOf(118, 122, 118);
    const Rgb deep = lit ? RgbOf(0, 140, 20) : RgbOf(44, 48, 44);
    FillShape(c, Circle(cx, cy, 4.7f), [=](float x, float y) {
        return Mix(bright, deep, Clamp01(std::hypot(x - cx + 1.2f, y - cy + 1.4f) / 5.5f));
    });
    FillShape(c, Circle(cx - 1.6f, cy - 1.8f, 1.3f), kWhite, lit ? 0.85f : 0.4f);
}

Canvas LampPair() {
    Canvas c(27, 13, kPanelCream);
    Lamp(c, 6.5f, true);
    Lamp(c, 19.5f, false);
    return c;
}

Canvas KeyCap() {
    Canvas c(20, 18, kPanelCream);
    FillShape(c, RoundBox(0.5f, 0.5f, 19.5f, 17.5f, 3), RgbOf(96, 96, 92));
    FillShape(c, RoundBox(1.5f, 1.5f, 18.5f, 16.5f, 2.5f), [](float, float y) {
        return Mix(RgbOf(214, 214, 204), RgbOf(150, 150, 142), Clamp01((y - 10) / 6));
    });
    // The top face stops at 13.5 while the body reaches 16.5, which leaves a darker front edge in
    // view.
    FillShape(c, RoundBox(3, 2, 17, 13.5f, 2), [](float, float y) {
        return Mix(RgbOf(255, 255, 250), RgbOf(228, 228, 218), Clamp01((y - 2) / 11));
    });
    return c;
}

}  // namespace

std::vector<Artwork> MakeSmallPictures() {
    std::vector<Artwork> out;
    out.push_back({"SMLIGHT", Artwork::Kind::Picture, LampPair()});
    out.push_back({"KEY", Artwork::Kind::Picture, KeyCap()});
    return out;
}

}  // namespace art
