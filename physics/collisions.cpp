// The ball's contacts: floor and ceiling, the side edges and backboard, the three rim points.
#include "physics/collisions.h"

#include <cmath>
#include <cstdlib>

#include "physics/basket.h"
#include "physics/shot_events.h"
#include "platform/clock.h"
#include "state/game_sound.h"
#include "state/random.h"
#include "state/records.h"

namespace {

// Slower than this (px/s, after the bounce) a floor bounce is soft and makes no sound.
constexpr int kSoftBounceSpeed = 60;
// A slow ball falling onto the rim is lifted off it at this speed instead of settling there.
constexpr float kRimLiftSpeed = 150.0f;
constexpr float kRimRollSpeed = 30.0f;
// Balls this large or larger touch the rim silently.
constexpr int kSilentRimBallSize = 75;

// A slow ball coming down on a rim point hops up and rolls off it.
void LiftOffRim(int point) {
    const std::uint32_t now = platform::TickCount();
    Ball.vy0 = kRimLiftSpeed;
    Ball.y = Ball.y0 = static_cast<float>(Ball.lastY);
    Ball.t0y = now;
    Ball.t0x = now;
    Ball.backspin = 0;
    if (point == 1) {
        const bool overHoop =
            static_cast<float>(Court.rimPoints[1].x) < static_cast<float>(Ball.radius) + Ball.x;
        Ball.vx0 = Ball.vx = overHoop ? kRimRollSpeed : -kRimRollSpeed;
        Ball.x = Ball.x0 = static_cast<float>(Ball.lastX);
    } else {
        Ball.x = Ball.x0 = static_cast<float>(Ball.lastX - 2);
        Ball.vx0 = Ball.vx = -kRimRollSpeed;
    }
}

}  // namespace

float RandomRestitutionTerm() {
    return static_cast<float>(RandomValue() % 20) / 100.0f;
}

void BounceVertical() {
    const float speed = Tunables.gravity * Ball.t + Ball.vy0;
    Ball.vy0 = -((0.65f + RandomRestitutionTerm()) * speed);
    Ball.y = Ball.y0 = static_cast<float>(Ball.lastY);
    Ball.t0y = platform::TickCount();
    Ball.backspin = 0;
}

void FloorContact() {
    BounceVertical();
    FloorBounced();
    if (std::abs(static_cast<int>(Ball.vy0)) > kSoftBounceSpeed) {
        if (Ball.bounceMute == 0) PlayGameSound("BOUNCE");
    } else {
        --Ball.bounceMute;
    }
}

void BounceWall() {
    const bool aboveBackboard =
        static_cast<float>(Court.netElevation + Court.netHeight - 20) < Ball.y && Ball.x > 100.0f;
    if (aboveBackboard) {
        Ball.vx0 = -(0.8f * Ball.vx);
    } else if (std::abs(static_cast<int>(Ball.vx)) > 200) {
        Ball.vx0 = -((0.35f + RandomRestitutionTerm()) * Ball.vx);
    } else {
        Ball.vx0 = -(0.8f * Ball.vx);
    }
    Ball.vx = Ball.vx0;
    Ball.touched = 1;
    Ball.t0x = platform::TickCount();
    Ball.x = Ball.x0 = static_cast<float>(Ball.lastX);
    Ball.backspin = 0;
}

void CollideRim() {
    const int centreX = static_cast<int>(static_cast<float>(Ball.radius) + Ball.x);
    const int centreY = static_cast<int>(Ball.y - static_cast<float>(Ball.radius));
    for (int point = 1; point <= 3; ++point) {
        const int dx = centreX - Court.rimPoints[point].x;
        const int dy = centreY - Court.rimPoints[point].y;
        const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
        if (!(static_cast<float>(Ball.radius) > distance)) continue;
        const bool descending = static_cast<float>(Ball.lastY) >= Ball.y;
        DeflectFromPoint(centreX, centreY, dx, dy, distance);
        if (Ball.vy < kRimLiftSpeed && descending) LiftOffRim(point);
        if (Ball.size < kSilentRimBallSize) PlayGameSound("RIM");
        Ball.touched = 1;
    }
    BasketTest(centreX, centreY);
}

void DeflectFromPoint(int, int, int dx, int dy, float) {
    if (dx == 0) dx = 1;
    const float angle = std::atan2(static_cast<float>(dy), static_cast<float>(dx));
    Ball.vy = Tunables.gravity * Ball.t + Ball.vy0;
    const float speed = std::sqrt(Ball.vx * Ball.vx + Ball.vy * Ball.vy);
    const std::uint32_t now = platform::TickCount();
    Ball.vx0 = Ball.vx = 0.7f * speed * std::cos(angle);
    Ball.t0x = now;
    Ball.x = Ball.x0 = static_cast<float>(Ball.lastX);
    Ball.vy0 = Ball.vy = 0.7f * speed * std::sin(angle);
    Ball.y = Ball.y0 = static_cast<float>(Ball.lastY);
    Ball.t0y = now;
}
