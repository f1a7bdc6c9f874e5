// The cursors and the icon: TOSSAROO, the open glove shown over the ball in play; HARROW,
// the pointing hand over help topics (white hand, blue cuff, tip of the index finger at
// (12, 1)); BALL, the program's icon, a ball with soft edges at any size.
#include "resources/gen/artwork.h"
#include "resources/gen/ball_shading.h"

namespace art {

namespace {

// A cartoon hand: black outline around white skin shaded grey towards the lower right.
void Hand(Canvas& c, const Distance& hand, const std::vector<Distance>& creases) {
    FillShape(c, Grow(hand, 1.3f), kBlack);
    FillShape(c, hand, [](float x, float y) {
        return Mix(kWhite, RgbOf(196, 200, 210), Clamp01((x + y - 26) / 20));
    });
    for (const Distance& crease : creases) FillShape(c, crease, RgbOf(90, 90, 100));
}

void Cuff(Canvas& c, const Distance& cuff, Rgb light, Rgb deep) {
    FillShape(c, Grow(cuff, 1.3f), kBlack);
    FillShape(c, cuff, [=](float x, float) { return Mix(light, deep, Clamp01((x - 9) / 18)); });
}

platform::CursorImage PointingHand() {
    Canvas c(32, 32);
    Distance hand = RoundBox(9.5f, 13, 26.5f, 26.5f, 4);
    hand = Union(hand, Capsule(12.5f, 5, 12.5f, 15, 3));         // index finger, tip at row 1
    hand = Union(hand, Capsule(16.8f, 13, 16.8f, 16.5f, 2.6f));  // folded fingers
    hand = Union(hand, Capsule(20.8f, 14, 20.8f, 17.5f, 2.5f));
    hand = Union(hand, Capsule(24.2f, 15.5f, 24.2f, 18.5f, 2.2f));
    hand = Union(hand, Capsule(10, 21, 6.5f, 16.5f, 2.5f));  // thumb
    Hand(c, hand,
         {Capsule(14.9f, 12.5f, 14.9f, 16, 0.45f), Capsule(18.8f, 13.5f, 18.8f, 17, 0.45f),
          Capsule(22.6f, 15, 22.6f, 18, 0.45f)});
    Cuff(c, RoundBox(10.5f, 26, 26.5f, 31, 1.2f), RgbOf(90, 140, 255), RgbOf(20, 50, 170));
    return ToArgb(c, 12, 1);
}

platform::CursorImage OpenGlove() {
    Canvas c(32, 32);
    Distance hand = RoundBox(9, 11, 24, 25, 5);
    hand = Union(hand, Capsule(11.8f, 12, 10, 3.5f, 2.3f));
    hand = Union(hand, Capsule(15.6f, 11, 15.6f, 2.5f, 2.4f));
    hand = Union(hand, Capsule(19.4f, 12, 21, 3.8f, 2.3f));
    hand = Union(hand, Capsule(22.4f, 14, 25.6f, 7.5f, 2));
    hand = Union(hand, Capsule(10, 19.5f, 4.5f, 13.5f, 2.4f));
    Hand(c, hand,
         {Capsule(13.7f, 10, 13.7f, 13, 0.45f), Capsule(17.6f, 10, 17.6f, 13, 0.45f),
          Capsule(21.2f, 12, 21.2f, 14.5f, 0.45f)});
    Cuff(c, RoundBox(10, 25, 24, 30.5f, 1.2f), RgbOf(255, 150, 60), RgbOf(200, 60, 10));
    return ToArgb(c, 16, 16);
}

}  // namespace

std::vector<NamedCursor> MakeCursors() {
    return {{"TOSSAROO", OpenGlove()}, {"HARROW", PointingHand()}};
}

platform::CursorImage IconImage(int size) {
    Canvas c(size, size);
    DrawBall(c, size / 2.0f, size / 2.0f, size / 2.0f - 0.3f, 0.7f, true);
    return ToArgb(c);
}

std::vector<platform::CursorImage> MakeIcon() {
    return {IconImage(16), IconImage(32), IconImage(48)};
}

}  // namespace art
