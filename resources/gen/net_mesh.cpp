// The net: a diamond mesh of cord hanging from the rim, at rest and in the seven phases of a
// swish (NET1 and its mask).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "resources/gen/artwork.h"

namespace art {

namespace {

constexpr int kCellWidth = 95, kCellHeight = 79;
constexpr int kStrands = 12;  // knots around the hoop
constexpr int kRows = 5;      // rows of diamonds
constexpr float kCentreX = 47;
constexpr float kTopRadius = 39;

// The shape of the net in one phase of the swish.
struct Pose {
    float length;  // rows from the top knots to the bottom ones
    float bottomRadius;
    float bulgeY;  // where the ball stretches the net (0: nowhere)
    float sway;    // sideways shift of the bottom
};

// Phase 0 is the net at rest; 1-6 follow the ball down; 7 is the net springing back.
constexpr Pose kPoses[8] = {
    {66, 21, 0, 0},  {68, 20, 30, 0}, {71, 19, 38, 0},  {73, 19, 46, 1},
    {75, 20, 53, 1}, {75, 23, 60, 0}, {74, 27, 68, -1}, {60, 27, 0, -2},
};
constexpr float kBallClearance = 27;  // the ball's radius and a pixel

struct Knot {
    float x, y;
    bool front;
};

float RadiusAt(const Pose& pose, float v, float y) {
    float r = kTopRadius + (pose.bottomRadius - kTopRadius) * std::pow(v, 0.85f);
    if (pose.bulgeY > 0) {
        const float bulge = kBallClearance * std::exp(-std::pow((y - pose.bulgeY) / 13, 2.0f));
        r = std::max(r, bulge);
    }
    return r;
}

Knot KnotAt(const Pose& pose, float around, int row) {
    const float v = float(row) / kRows;
    const float angle = 2 * std::numbers::pi_v<float> * around / kStrands;
    const float y = 2 + pose.length * v;
    const float r = RadiusAt(pose, v, y);
    const float depth = std::sin(angle);  // > 0: the near side, seen lower from above
    return {kCentreX + r * std::cos(angle) + pose.sway * v * v, y + 0.055f * r * depth, depth > 0};
}

void Cord(Canvas& cell, Knot a, Knot b, Rgb colour) {
    FillShape(cell, Capsule(a.x, a.y, b.x, b.y, 0.55f), colour);
}

// The cords between knot rows, far side first so that the near side stays on top.
void DrawMesh(Canvas& cell, const Pose& pose, bool nearSide) {
    const Rgb colour = nearSide ? RgbOf(252, 252, 252) : RgbOf(150, 152, 166);
    for (int row = 0; row < kRows; ++row) {
        const float shift = (row % 2) * 0.5f;
        for (int k = 0; k < kStrands; ++k) {
            const Knot top = KnotAt(pose, k + shift, row);
            for (float side : {-0.5f, 0.5f}) {
                const Knot bottom = KnotAt(pose, k + shift + side, row + 1);
                const Knot mid = KnotAt(pose, k + shift + side / 2, row);
                if (mid.front == nearSide) Cord(cell, top, bottom, colour);
            }
        }
    }
    // The loop of cord around the bottom opening.
    const float shift = (kRows % 2) * 0.5f;
    for (int k = 0; k < kStrands; ++k) {
        const Knot a = KnotAt(pose, k + shift, kRows), b = KnotAt(pose, k + 1 + shift, kRows);
        if (KnotAt(pose, k + 0.5f + shift, kRows).front == nearSide) Cord(cell, a, b, colour);
    }
}

}  // namespace

Canvas NetPhase(int phase) {
    Canvas cell(kCellWidth, kCellHeight);
    const Pose& pose = kPoses[std::clamp(phase, 0, 7)];
    DrawMesh(cell, pose, false);
    DrawMesh(cell, pose, true);
    return cell;
}

std::vector<Artwork> MakeNetFrames() {
    Canvas frames(8 * kCellWidth, kCellHeight);
    for (int phase = 0; phase < 8; ++phase)
        frames.Copy(NetPhase(phase), 0, 0, kCellWidth, kCellHeight, phase * kCellWidth, 0);
    std::vector<Artwork> out;
    out.push_back({"NET1", Artwork::Kind::Picture, frames});
    out.push_back({"NET1MASK", Artwork::Kind::Mask, frames});
    return out;
}

}  // namespace art
