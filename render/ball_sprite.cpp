// The moving ball: one window stretched over the old and new ball squares, composed off-screen.
#include "render/ball_sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/surface.h"
#include "platform/window.h"
#include "render/graphics_loader.h"
#include "render/transparent_draw.h"
#include "render/window_drawing.h"
#include "state/due_ticks.h"
#include "state/records.h"

namespace {

constexpr int kMaskCell = 12;
constexpr int kRotationFrames = 12;
constexpr int kLargestBall = 101;

// Reads the ball window's pixels (the desktop with whatever the game drew) into the compose
// surface.
void CaptureWindowIntoCompose(int width, int height) {
    DrawOnWindow(Windows.ball, [&](platform::SurfaceHandle ball) {
        platform::CopyBits(Surfaces.composeDc, 0, 0, width, height, ball, 0, 0);
    });
}

// A move too long for the compose surface: wipe the old ball where it stands, then start over
// at the new square as if the ball had not moved. The two squares cannot overlap then.
void ComposeLongMove() {
    platform::MoveWindow(Windows.ball, Ball.prevWinX, Ball.prevWinY, Ball.size, Ball.size, true);
    DrawOnWindow(Windows.ball, [](platform::SurfaceHandle ball) {
        platform::CopyBits(ball, 0, 0, Ball.size, Ball.size, Surfaces.ballBackDc, 0, 0);
    });

    Surfaces.composeWidth = Surfaces.composeHeight = Ball.size;
    Surfaces.moveDx = Surfaces.moveDy = 0;
    Surfaces.ballOffsetX = Surfaces.ballOffsetY = 0;
    platform::MoveWindow(Windows.ball, Ball.winX, Ball.winY, Ball.size, Ball.size, true);
    CaptureWindowIntoCompose(Ball.size, Ball.size);
    platform::CopyBits(Surfaces.ballBackDc, 0, 0, Ball.size, Ball.size, Surfaces.composeDc, 0, 0);
}

// Draws the ball pair (frame at 0,0, mask beside it) through its mask onto dst at (x, y).
void DrawBallPair(platform::SurfaceHandle dst, int x, int y) {
    DrawTransparent(dst, x, y, Ball.size, Ball.size, Surfaces.ballPairDc, Ball.size, 0,
                    Surfaces.ballPairDc, 0, 0);
}

// Stretches the resource's sheet (cells of baseSize) into the ball sheet (cells of target).
// The shaded pictures are averaged so that shrinking keeps their colours smooth; the mask is
// AND-combined, so it only ever shrinks, and each picture is then cut to it, so no picture
// pixel lies outside the white of the mask.
void StretchSheet(platform::SurfaceHandle original, int baseSize, int target) {
    platform::StretchBits(Surfaces.ballSheetDc, 0, 0, kRotationFrames * target, target, original, 0,
                          0, kRotationFrames * baseSize, baseSize, platform::RasterOp::Copy,
                          platform::StretchQuality::Average);
    platform::StretchBits(Surfaces.ballSheetDc, kMaskCell * target, 0, target, target, original,
                          kMaskCell * baseSize, 0, baseSize, baseSize);
    for (int cell = 0; cell < kRotationFrames; ++cell) {
        platform::CopyBits(Surfaces.ballSheetDc, cell * target, 0, target, target,
                           Surfaces.ballSheetDc, kMaskCell * target, 0, platform::RasterOp::And);
    }
}

}  // namespace

void ComposeBallMove() {
    const int dx = std::abs(Ball.winX - Ball.prevWinX);
    const int dy = std::abs(Ball.winY - Ball.prevWinY);
    if (dx + Ball.size > kComposeSize || dy + Ball.size > kComposeSize) {
        ComposeLongMove();
        return;
    }
    Surfaces.composeWidth = dx + Ball.size;
    Surfaces.composeHeight = dy + Ball.size;
    Surfaces.moveDx = dx;
    Surfaces.moveDy = dy;
    const int left = std::min(Ball.winX, Ball.prevWinX);
    const int top = std::min(Ball.winY, Ball.prevWinY);
    platform::MoveWindow(Windows.ball, left, top, Surfaces.composeWidth, Surfaces.composeHeight,
                         true);
    CaptureWindowIntoCompose(Surfaces.composeWidth, Surfaces.composeHeight);

    const int oldX = Ball.winX > Ball.prevWinX ? 0 : dx;
    const int oldY = Ball.winY > Ball.prevWinY ? 0 : dy;
    platform::CopyBits(Surfaces.composeDc, oldX, oldY, Ball.size, Ball.size, Surfaces.ballBackDc, 0,
                       0);
    Surfaces.ballOffsetX = Ball.winX < Ball.prevWinX ? 0 : dx;
    Surfaces.ballOffsetY = Ball.winY < Ball.prevWinY ? 0 : dy;
    platform::CopyBits(Surfaces.ballBackDc, 0, 0, Ball.size, Ball.size, Surfaces.composeDc,
                       Surfaces.ballOffsetX, Surfaces.ballOffsetY);
}

void DrawBallSprite() {
    DrawBallPair(Surfaces.composeDc, Surfaces.ballOffsetX, Surfaces.ballOffsetY);
}

void PresentBallFrame() {
    DrawOnWindow(Windows.ball, [](platform::SurfaceHandle ball) {
        platform::CopyBits(ball, 0, 0, Surfaces.composeWidth, Surfaces.composeHeight,
                           Surfaces.composeDc, 0, 0);
    });
    // The compose surface keeps memory for the corner its frames reach, and every frame starts
    // it anew from the window. After a wide move its memory goes, so that the frames after it
    // find their rows close together again instead of a wide corner apart.
    if (Surfaces.composeWidth > 2 * Ball.size || Surfaces.composeHeight > 2 * Ball.size) {
        platform::GiveBackBitmapPixels(Surfaces.composeBitmap);
    }
}

void DrawBallAtRest() {
    platform::MoveWindow(Windows.ball, Ball.winX, Ball.winY, Ball.size, Ball.size, true);
    DrawOnWindow(Windows.ball, [](platform::SurfaceHandle ball) { DrawBallPair(ball, 0, 0); });
}

namespace {

bool TravelledFarEnoughToTurn() {
    const int travelled = static_cast<int>(std::fabs(Ball.x - Ball.frameX));
    return travelled > static_cast<int>(Ball.spinStep);
}

std::uint32_t MinimumTurnGapMs() {
    return static_cast<std::uint32_t>(Ball.size * 40 / 51);
}

}  // namespace

void SelectRotationFrame(std::uint32_t frameStartTick) {
    if (!TravelledFarEnoughToTurn()) return;
    if (frameStartTick - Ball.frameTick <= MinimumTurnGapMs()) return;

    Ball.frameX = Ball.x;
    Ball.frameTick = frameStartTick;
    const bool forward = Ball.vx > 0.0f && Ball.backspin == 0;
    Ball.frame = (Ball.frame + (forward ? 1 : kRotationFrames - 1)) % kRotationFrames;
    platform::CopyBits(Surfaces.ballPairDc, 0, 0, Ball.size, Ball.size, Surfaces.ballSheetDc,
                       Ball.frame * Ball.size, 0);
}

std::uint32_t RotationNextDueTick(std::uint32_t now) {
    if (!TravelledFarEnoughToTurn()) return now + kNothingDueMs;
    return Ball.frameTick + MinimumTurnGapMs() + 1;
}

void RescaleBallSheet() {
    // The ball surfaces are made for the largest ball; never draw a ball they cannot hold.
    const int target = std::clamp(Tunables.ballSizeTarget, 1, kLargestBall);
    const int baseSize = static_cast<int>(Tunables.ballSizeDefault);
    platform::SelectBitmap(Surfaces.ballSheetDc, Surfaces.scaledBallSheetBitmap);

    // Always stretch from the resource's own cells, never from an earlier re-scale.
    platform::DeleteBitmap(Surfaces.ballSheetBitmap);
    Surfaces.ballSheetBitmap = platform::LoadBitmapResource("BALLS");
    platform::SurfaceHandle original = platform::CreateMemorySurface();
    platform::SelectBitmap(original, Surfaces.ballSheetBitmap);
    StretchSheet(original, baseSize, target);

    Ball.size = target;
    platform::CopyBits(Surfaces.ballPairDc, 0, 0, Ball.size, Ball.size, Surfaces.ballSheetDc, 0, 0);
    platform::CopyBits(Surfaces.ballPairDc, Ball.size, 0, Ball.size, Ball.size,
                       Surfaces.ballSheetDc, kMaskCell * Ball.size, 0);
    Ball.grabOffset = Ball.size / 2 - 12;
    Ball.radius = Ball.size / 2;
    platform::DeleteSurface(original);
}
