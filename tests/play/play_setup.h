// Putting the game into play on the virtual desktop for the play and physics tests: start-up,
// straight into free shooting (no title), a fixed random seed, and a ball placed where a test
// wants it.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "physics/flight.h"
#include "platform/clock.h"
#include "platform/resources.h"
#include "platform/surface.h"
#include "platform/virtual/virtual_desktop.h"
#include "platform/window.h"
#include "render/net_window.h"
#include "render/net_window_home.h"
#include "render/swish.h"
#include "shell/startup.h"
#include "state/random.h"
#include "state/records.h"
#include "tests/support/test_support.h"

namespace play_test {

namespace vd = platform::virtual_desktop;

inline constexpr std::uint32_t kSeed = 12345;
inline constexpr platform::Color kTestBallColor = platform::MakeColor(240, 120, 20);

// The ball pictures as a plain opaque square, so that the ball window takes clicks whatever
// the artwork looks like.
inline void PaintTestBall() {
    const int size = Ball.size;
    platform::FillRect(Surfaces.ballPairDc, {0, 0, size, size}, kTestBallColor);
    platform::FillRect(Surfaces.ballPairDc, {size, 0, 2 * size, size},
                       platform::MakeColor(255, 255, 255));
}

// Leaves the title behind and puts the game into free shooting with the net window in place.
inline void EnterPlay() {
    MenuState.menuOpen = 0;
    MenuState.titlePageOpen = 0;
    MenuState.mainMenuOpen = 1;
    SeedRandom(kSeed);
    platform::ShowWindow(Windows.net, platform::ShowCommand::ShowNoActivate);
    MoveNetWindowHome();
    CaptureSwishBackground();
    DrawNetWindow();
    platform::ValidateWindow(Windows.net);
    platform::SetFocus(Windows.ball);
    PaintTestBall();
}

// Puts the ball window at (x, y) on the screen and starts a flight from there.
inline void LaunchBall(int x, int y, float vx, float vy) {
    Ball.prevWinX = Ball.winX = x;
    Ball.prevWinY = Ball.winY = y;
    platform::MoveWindow(Windows.ball, x, y, Ball.size, Ball.size, true);
    Surfaces.scratchDc = platform::GetWindowSurface(Windows.ball);
    platform::CopyBits(Surfaces.ballBackDc, 0, 0, Ball.size, Ball.size, Surfaces.scratchDc, 0, 0);
    platform::ReleaseWindowSurface(Windows.ball, Surfaces.scratchDc);
    Surfaces.scratchDc = nullptr;
    Ball.t0x = Ball.t0y = platform::TickCount();
    Ball.vx0 = Ball.vx = vx;
    Ball.vy0 = Ball.vy = vy;
    Ball.x = Ball.x0 = static_cast<float>(x);
    Ball.y0 = static_cast<float>(Court.bottom - y);
    Ball.y = static_cast<float>(y);
    Ball.atRest = 0;
    Ball.held = 0;
    Ball.touched = 0;
    Ball.bounceMute = 0;
    Ball.backspin = 1;
}

// The sound resources exist (until they do, sounds cannot be heard or recorded).
inline bool SoundsAvailable() {
    return static_cast<bool>(platform::FindResource("BOUNCE", platform::ResourceKind::Sound));
}

// A test of the game in play on a 1024 x 740 work area.
class PlayTest : public harness::DesktopTest {
  protected:
    // A fresh desktop and freshly loaded records each time, so a test may start play again.
    void StartPlay() {
        vd::Reset(Desktop());
        ResetAllRecords();
        ASSERT_TRUE(Start({[] { return StartGame(); }, [] { return RunMainLoopPass(); }}));
        EnterPlay();
    }
    // Rim point geometry of the default net.
    static int RimRow() { return Court.bottom - Court.rimPoints[1].y; }
    static int HoopCentreX() { return (Court.rimPoints[1].x + Court.rimPoints[2].x) / 2; }

    // Puts the ball at rest on the floor at column x, then grabs it at its middle, drags it by
    // (dx, dy) over 200 ms at an even speed, and lets go while the hand still moves. Returns
    // once the ball has been thrown.
    void ThrowFromFloor(int x, int dx, int dy) {
        LaunchBall(x, Court.bottom - Ball.size, 0.0f, 0.0f);
        RunFor(30);
        const platform::Point from{x + Ball.size / 2, Court.bottom - Ball.size + Ball.size / 2};
        const std::uint32_t start = vd::Now() + 10;
        vd::ScheduleMouseMove(start - 5, from.x, from.y);
        vd::ScheduleLeftDown(start);
        for (int ms = 1; ms <= 300; ++ms) {
            vd::ScheduleMouseMove(start + ms, from.x + dx * ms / 200, from.y + dy * ms / 200);
        }
        vd::ScheduleLeftUp(start + 200);
        ASSERT_TRUE(RunUntil([] { return Ball.held == 1; }, 100));
        ASSERT_TRUE(RunUntil([] { return Ball.held == 0; }, 400));
    }

    // Lets the ball come to rest on the floor at column x and schedules a press on its middle;
    // returns where the press is and its tick, from which a test schedules the hand's moves.
    struct Press {
        int x = 0, y = 0;
        std::uint32_t tick = 0;
    };
    Press PressOnRestingBall(int x) {
        LaunchBall(x, Court.bottom - Ball.size, 0.0f, 0.0f);
        RunFor(200);
        EXPECT_EQ(Ball.atRest, 1);
        const Press press{x + Ball.size / 2, Ball.winY + Ball.size / 2, vd::Now() + 5};
        vd::ScheduleMouseMove(press.tick - 2, press.x, press.y);
        vd::ScheduleLeftDown(press.tick);
        return press;
    }

    static int CountSounds(const std::string& name) {
        int count = 0;
        for (const auto& sound : vd::SoundsPlayed()) count += sound.name == name ? 1 : 0;
        return count;
    }
};

}  // namespace play_test
