// Leaving the menu for play: the panel turns back into the ball, thrown from mid-screen.
#include "rules/resume_play.h"

#include "physics/flight.h"
#include "platform/clock.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "render/net_window.h"
#include "render/ticker.h"
#include "render/window_drawing.h"
#include "rules/menu_handover.h"
#include "state/records.h"

namespace {

constexpr int kStandardGamesOnlyMessage = 5;

// The menu pages borrow the two general picture sources; play needs their own pictures back.
void SelectHomeBitmaps() {
    platform::SelectBitmap(Surfaces.spriteDcB, Surfaces.netFramesMaskBitmap);
    platform::SelectBitmap(Surfaces.spriteDcA, Surfaces.swishBackBitmap);
}

// The panel vanishes, the desktop repaints, and the ball window comes back over it.
void PlaceBallMidScreen() {
    Ball.winX = Court.right / 2;
    Ball.winY = Court.bottom / 2 + 100;
    platform::MoveWindow(Windows.ball, 0, 0, 0, 0, true);
    platform::Sleep(200);
    platform::MoveWindow(Windows.ball, Ball.winX, Ball.winY, Ball.size, Ball.size, true);
    platform::ShowWindow(Windows.net, platform::ShowCommand::ShowNoActivate);
    DrawOnWindow(Windows.ball, [](platform::SurfaceHandle window) {
        platform::CopyBits(Surfaces.ballBackDc, 0, 0, Ball.size, Ball.size, window, 0, 0);
    });
}

// Up and to the left from the middle of the screen.
void ThrowFreshBall() {
    Ball.t0y = Ball.t0x = platform::TickCount();
    Ball.vx0 = Ball.vx = -400.0f;
    Ball.vy0 = Ball.vy = 500.0f;
    Ball.x = Ball.x0 = static_cast<float>(Ball.winX);
    Ball.y0 = static_cast<float>(Court.bottom - Ball.winY);
    Ball.y = static_cast<float>(Ball.winY);
    Ball.atRest = 0;
    FlightStep();
}

// The rim follows the net height, which the customize page may have changed.
void DeriveRimHeights() {
    const int netTop = Court.netElevation + Court.netHeight;
    Court.rimPoints[1].y = Court.rimPoints[2].y = netTop - 234;
    Court.rimPoints[3].y = netTop - 228;
}

}  // namespace

void ResumePlay() {
    SelectHomeBitmaps();
    PlaceBallMidScreen();
    ThrowFreshBall();
    CaptureAndDrawNetWindow();
    LeaveMenuForPlay();
    platform::SetFocus(Windows.ball);
    TickerStep(kStandardGamesOnlyMessage);
    DeriveRimHeights();
}
