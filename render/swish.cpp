// The swish: the ball dropping through the swinging net after a basket, then a fresh start below.
#include "render/swish.h"

#include <cstdint>

#include "platform/clock.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "render/ball_sprite.h"
#include "render/transparent_draw.h"
#include "render/window_drawing.h"
#include "state/game_sound.h"
#include "state/records.h"

namespace {

// The swish area of the net window: from the rim down through the net.
constexpr int kAreaX = 40;
constexpr int kAreaY = 238;
constexpr int kAreaWidth = 95;
constexpr int kAreaHeight = 125;
constexpr int kNetCellWidth = 95;
constexpr int kNetCellHeight = 79;
constexpr int kFrames = 11;
constexpr std::uint32_t kFrameMs = 50;
constexpr int kBallColumn = 20;
constexpr int kBallDropPerFrame = 7;
// The ball restarts under the middle of the net, this far below the net window's bottom.
constexpr int kRestartColumn = 60;
constexpr int kRestartDrop = 60;

void DrawNetCell(int cell) {
    DrawTransparent(Surfaces.swishComposeDc, 0, 0, kNetCellWidth, kNetCellHeight,
                    Surfaces.spriteDcB, kNetCellWidth * cell, 0, Surfaces.netFramesDc,
                    kNetCellWidth * cell, 0);
}

// Puts one composed frame of the swish area (clean net, optionally the ball, net cell) on show.
void ShowSwishFrame(int cell, bool withBall, int ballY) {
    platform::CopyBits(Surfaces.swishComposeDc, 0, 0, kAreaWidth, kAreaHeight, Surfaces.spriteDcA,
                       0, 0);
    if (withBall) {
        DrawTransparent(Surfaces.swishComposeDc, kBallColumn, ballY, Ball.size, Ball.size,
                        Surfaces.ballPairDc, Ball.size, 0, Surfaces.ballPairDc, 0, 0);
    }
    DrawNetCell(cell);
    DrawOnWindow(Windows.net, [](platform::SurfaceHandle net) {
        platform::CopyBits(net, kAreaX, kAreaY, kAreaWidth, kAreaHeight, Surfaces.swishComposeDc, 0,
                           0);
    });
}

void WaitUntilFrameEnds(std::uint32_t frameStart) {
    const std::uint32_t elapsed = platform::TickCount() - frameStart;
    if (elapsed < kFrameMs) platform::Sleep(kFrameMs - elapsed);
}

// The ball goes back into play at rest just below the net, with a fresh saved background.
void RestartBelowNet() {
    const int x = Court.right - Court.netWidth + kRestartColumn;
    const int height = Court.netElevation + kRestartDrop;
    const int row = Court.bottom - height;
    Ball.prevWinX = Ball.winX = x;
    Ball.prevWinY = Ball.winY = row;
    platform::MoveWindow(Windows.ball, x, row, Ball.size, Ball.size, true);
    DrawOnWindow(Windows.ball, [](platform::SurfaceHandle ball) {
        platform::CopyBits(Surfaces.ballBackDc, 0, 0, Ball.size, Ball.size, ball, 0, 0);
    });
    Ball.vx0 = Ball.vx = 0.0f;
    Ball.vy0 = Ball.vy = 0.0f;
    Ball.t0y = Ball.t0x = platform::TickCount();
    Ball.x = Ball.x0 = static_cast<float>(x);
    Ball.y = Ball.y0 = static_cast<float>(height);
}

}  // namespace

void PlaySwishAnimation() {
    ComposeBallMove();
    PresentBallFrame();
    platform::MoveWindow(Windows.ball, 0, 0, 0, 0, false);
    PlayGameSound("GOAL");
    for (int i = 0; i < kFrames; ++i) {
        const std::uint32_t frameStart = platform::TickCount();
        ShowSwishFrame(Surfaces.swishFrameTable[i], true, kBallDropPerFrame * i);
        WaitUntilFrameEnds(frameStart);
    }
    ShowSwishFrame(0, false, 0);
    platform::SetFocus(Windows.ball);
    RestartBelowNet();
}

void CaptureSwishBackground() {
    DrawOnWindow(Windows.net, [](platform::SurfaceHandle net) {
        platform::CopyBits(Surfaces.spriteDcA, 0, 0, kAreaWidth, kAreaHeight, net, kAreaX, kAreaY);
    });
}
