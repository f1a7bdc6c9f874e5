// One frame of play: clock, ball movement, redraw, rotation, ticker, rules, pacing, net upkeep.
#include "shell/frame_step.h"

#include <cstdint>

#include "physics/basket.h"
#include "physics/flight.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "render/ball_sprite.h"
#include "render/net_window.h"
#include "render/net_window_home.h"
#include "render/ticker.h"
#include "render/zone_lines.h"
#include "rules/game_rules.h"
#include "shell/ball_input.h"
#include "shell/startup.h"
#include "state/records.h"

namespace {

constexpr std::uint32_t kSecondMs = 1000;
constexpr std::uint32_t kShortestFrameMs = 15;
constexpr std::uint32_t kRestRedrawWaitMs = 60;

void AdvanceClock(std::uint32_t frameStart) {
    if (frameStart - Game.secondTick < kSecondMs) return;
    Game.secondTick = platform::TickCount();
    if (IsTimedGame(Game.mode)) {
        ++Game.clock;
        UpdateClockDigits();
    }
}

void MoveAndDrawBall() {
    if (Ball.held == 1) {
        DragStep();
    } else {
        FlightStep();
    }
    ComposeBallMove();
    DrawBallSprite();
    if (Ball.held == 1) DrawZoneLines();
    PresentBallFrame();
}

// Something covered or disturbed the resting ball: let the desktop repaint under it, redraw.
void KeepRestingBallIntact() {
    if (platform::UpdateRect(Windows.ball).IsEmpty()) return;
    if (Ball.ignoreNextInvalidate != 1) {
        platform::MoveWindow(Windows.ball, 0, 0, 0, 0, false);
        platform::Sleep(kRestRedrawWaitMs);
        DrawBallAtRest();
    }
    Ball.ignoreNextInvalidate = 0;
    platform::ValidateWindow(Windows.ball);
}

// Sleeps out the rest of the frame so that no frame is shorter than 15 ms.
void PaceFrame(std::uint32_t frameStart) {
    const std::uint32_t elapsed = platform::TickCount() - frameStart;
    if (elapsed < kShortestFrameMs) platform::Sleep(kShortestFrameMs - elapsed);
}

// The net window shows the desktop as it was when the window was placed; when something
// disturbed it, take it away for a moment and put it back with a fresh picture.
void KeepNetWindowIntact() {
    if (Ball.nearNet == 1 || Ball.held == 1) platform::ValidateWindow(Windows.net);
    if (!platform::UpdateRect(Windows.net).IsEmpty() && Game.netRefreshPending == 0) {
        Game.netRefreshPending = 1;
        platform::MoveWindow(Windows.net, 0, 0, 0, 0, false);
        Game.netRefreshTick = platform::TickCount();
    }
    const std::uint32_t sinceRefresh = platform::TickCount() - Game.netRefreshTick;
    if (Game.netRefreshPending == 1 &&
        sinceRefresh > static_cast<std::uint32_t>(Game.netRefreshDelay)) {
        MoveNetWindowHome();
        CaptureAndDrawNetWindow();
        Game.netRefreshPending = 0;
        platform::ValidateWindow(Windows.net);
    }
}

}  // namespace

void FrameStep() {
    const std::uint32_t frameStart = platform::TickCount();
    AdvanceClock(frameStart);
    if (Ball.atRest == 0) MoveAndDrawBall();
    // Also in the frame in which the ball came to rest: that frame's own redraw is ignored.
    if (Ball.atRest == 1) KeepRestingBallIntact();
    SelectRotationFrame(frameStart);
    TickerStep(0);
    if (Game.mode != kFreeShooting) CheckGameRules();
    PaceFrame(frameStart);
    KeepNetWindowIntact();
}
