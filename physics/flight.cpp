// The ball's flight: closed-form segments per axis, the rest test, the stop rule and the tests
// for floor, ceiling, edges and rim in their fixed order.
#include "physics/flight.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "physics/collisions.h"
#include "platform/clock.h"
#include "state/records.h"

namespace {

float SecondsSince(std::uint32_t now, std::uint32_t start) {
    // Unsigned difference: right across the wrap of the tick count.
    return static_cast<float>(static_cast<std::uint32_t>(now - start)) / 1000.0f;
}

// The vertical axis: the rest test, or the height and speed figure of the current segment.
void VerticalStep() {
    const bool nearFloor = static_cast<float>(Court.bottom - Ball.size - 5) <= Ball.y;
    if (Ball.vx == 0.0f && nearFloor && std::abs(static_cast<int>(Ball.vy)) <= 40) {
        if (Ball.atRest == 0) {
            Ball.atRest = 1;
            Ball.ignoreNextInvalidate = 1;
        }
        Ball.y = static_cast<float>(Court.bottom) - Ball.y;
        return;
    }
    const float t = Ball.t;
    Ball.vy = Ball.vy0 - Tunables.gravity * t;
    Ball.y = Ball.vy0 * t + Ball.y0 + Tunables.gravity * t * t / 2.0f;
}

// The horizontal axis: drag and wind, the edges, and the stop rule. The rule judges a floor
// bounce by the speed it starts with. The step that finds the floor still holds the figure of
// before the bounce, and by the next frame the figure of any bounce starting above about
// 14 px/s has grown past 30: such bounces, lower than a pixel and found a little late by the
// frames, would go on for seconds while the ball crept along the floor, still to the eye.
void HorizontalStep(bool floorBounce) {
    Ball.t = Ball.tx;
    const float t = Ball.t;
    Ball.x = Ball.vx * t + Ball.x0;
    Ball.vx = Ball.vx0 / (t / 2.0f * Ball.drag + 1.0f) + t * Tunables.wind;
    if (static_cast<float>(Court.right - Ball.size - 5) < Ball.x) BounceWall();
    if (Ball.x < 0.0f) BounceWall();
    const float speedFigure = floorBounce ? Ball.vy0 : Ball.vy;
    if (std::abs(static_cast<int>(Ball.vx)) < 130 && std::abs(static_cast<int>(speedFigure)) < 30 &&
        std::fabs(Tunables.wind) <= 40.0f) {
        Ball.vx = 0.0f;
    }
}

bool BallNearNet() {
    const float netLeft = static_cast<float>(Court.right - Court.netWidth - 20);
    const float netTop = static_cast<float>(Court.netElevation + Court.netHeight + 20);
    const float netBottom = static_cast<float>(Court.netElevation - 20);
    return static_cast<float>(Ball.size) + Ball.x > netLeft &&
           Ball.y - static_cast<float>(Ball.size) < netTop && netBottom < Ball.y;
}

}  // namespace

void FlightStep() {
    Ball.prevWinX = static_cast<int>(Ball.x);
    Ball.prevWinY = static_cast<int>(Ball.y);
    const std::uint32_t now = platform::TickCount();
    Ball.tx = SecondsSince(now, Ball.t0x);
    Ball.ty = SecondsSince(now, Ball.t0y);
    Ball.t = Ball.ty;

    VerticalStep();
    const bool floorBounce = static_cast<float>(Ball.size) > Ball.y;
    if (floorBounce) FloorContact();
    if (Ball.y > static_cast<float>(Court.bottom + kCeilingAboveScreen)) BounceVertical();
    if (Ball.vx != 0.0f || std::fabs(Tunables.wind) >= 40.0f) HorizontalStep(floorBounce);

    Ball.nearNet = 0;
    if (BallNearNet()) {
        Ball.nearNet = 1;
        CollideRim();
    }

    Ball.lastX = static_cast<int>(Ball.x);
    Ball.lastY = static_cast<int>(Ball.y);
    Ball.y = static_cast<float>(Court.bottom) - Ball.y;
    Ball.winX = static_cast<int>(Ball.x);
    Ball.winY = static_cast<int>(Ball.y);
}
