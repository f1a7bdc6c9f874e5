// One frame of play: clock, ball movement, redraw, rotation, ticker, rules, pacing (or, at
// rest, sleeping until something is due), net upkeep.
#include "shell/frame_step.h"

#include <algorithm>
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
#include "state/due_ticks.h"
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

// The first frame start of the 15 ms grid that begins at firstFrame, at or after tick.
std::uint32_t GridFrameAtOrAfter(std::uint32_t firstFrame, std::uint32_t tick) {
    const std::uint32_t ahead = tick - firstFrame;
    if (ahead == 0 || ahead >= 0x80000000u) return firstFrame;
    return firstFrame + (ahead + kShortestFrameMs - 1) / kShortestFrameMs * kShortestFrameMs;
}

// The tick from which a frame of a resting ball next finds something to do: now while anything
// moves, is held, asks to be redrawn or waits for the rules; otherwise the next clock second,
// ticker step, rotation turn or net refresh.
std::uint32_t NextDueInPlay(std::uint32_t now) {
    if (Ball.atRest == 0 || Ball.held == 1) return now;
    if (!platform::UpdateRect(Windows.ball).IsEmpty()) return now;
    if (!platform::UpdateRect(Windows.net).IsEmpty()) return now;
    if (Game.mode != kFreeShooting && GameRulesWaiting()) return now;
    std::uint32_t due = EarlierDueTick(now, Game.secondTick + kSecondMs, TickerNextStepTick());
    due = EarlierDueTick(now, due, RotationNextDueTick(now));
    if (Game.netRefreshPending == 1) {
        const auto delay = static_cast<std::uint32_t>(Game.netRefreshDelay);
        due = EarlierDueTick(now, due, Game.netRefreshTick + delay + 1);
    }
    return due;
}

// A ball at rest: the frames before the next due step would find nothing to do, so instead of
// running them the frame sleeps on the desktop's messages until the frame of that step. It
// keeps to the grid of 15 ms frames, and a message that wakes it early is taken at the next
// frame of the grid, so every step happens at the tick it would have happened at.
void WaitForNextBusyFrame(std::uint32_t frameStart) {
    const std::uint32_t elapsed = platform::TickCount() - frameStart;
    const std::uint32_t firstFrame = frameStart + std::max(elapsed, kShortestFrameMs);
    const std::uint32_t busyFrame = GridFrameAtOrAfter(firstFrame, NextDueInPlay(firstFrame));
    if (busyFrame != firstFrame) platform::WaitForMessageOrTick(busyFrame);
    // Woken at the busy frame, or a little after it: the frame starts now.
    const std::uint32_t now = platform::TickCount();
    if (now - busyFrame < 0x80000000u) return;
    const std::uint32_t ahead = GridFrameAtOrAfter(firstFrame, now) - now;
    if (ahead != 0 && ahead < 0x80000000u) platform::Sleep(ahead);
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
    // The frame in which the ball comes to rest still paces; from the next one on, the frames
    // that would find nothing to do are slept through.
    const bool restingAtStart = Ball.atRest == 1 && Ball.held == 0;
    AdvanceClock(frameStart);
    if (Ball.atRest == 0) MoveAndDrawBall();
    // Also in the frame in which the ball came to rest: that frame's own redraw is ignored.
    if (Ball.atRest == 1) KeepRestingBallIntact();
    SelectRotationFrame(frameStart);
    TickerStep(0);
    if (Game.mode != kFreeShooting) CheckGameRules();
    if (restingAtStart) {
        WaitForNextBusyFrame(frameStart);
    } else {
        PaceFrame(frameStart);
    }
    KeepNetWindowIntact();
}
