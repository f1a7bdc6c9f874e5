// BALLS: the ball in twelve phases of its turn, 30 degrees apart, and its mask in cell 12.
#include <numbers>

#include "resources/gen/artwork.h"
#include "resources/gen/ball_shading.h"

namespace art {

namespace {
constexpr int kCell = 51;
constexpr float kCentre = kCell / 2.0f;
constexpr float kRadius = 25.4f;
}  // namespace

std::vector<Artwork> MakeBallSheet() {
    Canvas sheet(13 * kCell, kCell);
    for (int phase = 0; phase < 12; ++phase) {
        const float turn = phase * std::numbers::pi_v<float> / 6;
        DrawBall(sheet, phase * kCell + kCentre, kCentre, kRadius, turn);
    }
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
            if (InsideBall(x, y, kCentre, kCentre, kRadius)) sheet.Set(12 * kCell + x, y, kWhite);
    std::vector<Artwork> out;
    out.push_back({"BALLS", Artwork::Kind::Picture, sheet});
    return out;
}

}  // namespace art
