// LIGHTS: two spotlights beside the high-score heading, each in four phases of a sweep: the
// left lamp (cells 0-3) stands in its cell's lower left and shines up and to the right, the
// right lamp (cells 4-7) is its mirror image.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "resources/gen/artwork.h"

namespace art {

namespace {

constexpr int kCellWidth = 80, kCellHeight = 74;
constexpr float kLampX = 14, kLampY = 60;

// Beam directions (degrees right of straight up) and strengths of the four phases.
constexpr float kAngles[4] = {38, 50, 38, 26};
constexpr float kStrength[4] = {1.0f, 0.85f, 1.0f, 0.85f};

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// How much light a pixel may keep for its distance from the nearest edge of the cell: none in
// the outer kEdgeMargin pixels, rising smoothly to all of it kEdgeFade pixels further in, so no
// beam is ever cut off square by the frame.
constexpr float kEdgeMargin = 4, kEdgeFade = 14;
float CellWindow(float x, float y) {
    const float nearest = std::min({x, y, kCellWidth - x, kCellHeight - y});
    return SmoothStep(kEdgeMargin, kEdgeMargin + kEdgeFade, nearest);
}

// The beam is a soft cone that dims with distance and has died out completely by kBeamLength.
constexpr float kBeamLength = 66;
float LengthFade(float along) {
    return std::exp(-along / 80) * (1 - SmoothStep(kBeamLength * 0.4f, kBeamLength, along));
}

void Beam(Canvas& c, float angle, float strength) {
    const float dx = std::sin(Radians(angle)), dy = -std::cos(Radians(angle));
    const float mouthX = kLampX + dx * 8, mouthY = kLampY + dy * 8;
    for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
            const float cx = x + 0.5f, cy = y + 0.5f;
            const float px = cx - mouthX, py = cy - mouthY;
            const float along = px * dx + py * dy, across = std::abs(px * dy - py * dx);
            if (along <= 0) continue;
            const float spread = 2.5f + along * 0.2f;  // the cone widens with distance
            const float edge = std::exp(-std::pow(across / spread, 2.0f));
            const float fade = LengthFade(along) * CellWindow(cx, cy);
            c.Blend(x, y, Mix(RgbOf(255, 236, 170), RgbOf(255, 255, 240), edge),
                    Clamp01(strength * edge * fade * 0.9f));
        }
    }
}

void Lamp(Canvas& c, float angle) {
    const float dx = std::sin(Radians(angle)), dy = -std::cos(Radians(angle));
    // The stand (its feet clear of the cell's black border), then the can pointing along the
    // beam, then its glowing lens.
    constexpr float kFeetY = kCellHeight - 4;
    FillShape(c, Capsule(kLampX, kLampY, kLampX - 3, kFeetY, 1.5f), RgbOf(70, 70, 80));
    FillShape(c, Capsule(kLampX, kLampY, kLampX + 7, kFeetY, 1.5f), RgbOf(70, 70, 80));
    FillShape(c, Capsule(kLampX - dx * 5, kLampY - dy * 5, kLampX + dx * 5, kLampY + dy * 5, 5.5f),
              [](float x, float y) {
                  return Mix(RgbOf(190, 190, 205), RgbOf(60, 60, 72), Clamp01((x + y - 64) / 16));
              });
    FillShape(c, Circle(kLampX + dx * 7, kLampY + dy * 7, 4.2f), RgbOf(255, 250, 220));
    FillShape(c, Circle(kLampX + dx * 7, kLampY + dy * 7, 7), RgbOf(255, 240, 180), 0.25f);
}

Canvas LeftLight(int phase) {
    Canvas c(kCellWidth, kCellHeight, kBlack);
    Beam(c, kAngles[phase], kStrength[phase]);
    Lamp(c, kAngles[phase]);
    return c;
}

}  // namespace

std::vector<Artwork> MakeLights() {
    Canvas sheet(8 * kCellWidth, kCellHeight, kBlack);
    for (int phase = 0; phase < 4; ++phase) {
        const Canvas left = LeftLight(phase);
        sheet.Copy(left, 0, 0, kCellWidth, kCellHeight, phase * kCellWidth, 0);
        for (int y = 0; y < kCellHeight; ++y)
            for (int x = 0; x < kCellWidth; ++x)
                sheet.Set((phase + 5) * kCellWidth - 1 - x, y, left.ColorAt(x, y));
    }
    std::vector<Artwork> out;
    out.push_back({"LIGHTS", Artwork::Kind::Picture, sheet});
    return out;
}

}  // namespace art
