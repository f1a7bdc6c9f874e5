// The real game on a private Xvfb, driven by XTest into each of its states, measured side by
// side with two peers in the same windows of time: a bare Xlib client that moves a 51x51
// shaped window every 15 ms, and one that only wakes 20 times a second. Prints, per state,
// each program's share of one core (all threads, from /proc/PID/task/*/schedstat), the game's
// ratio to each peer, the game's wake-ups per second per thread (voluntary context switches)
// and its memory. Usage: bench_game_states [seconds per state, default 10]
#include <X11/keysym.h>
#include <time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "e2e/support/game_driver.h"
#include "e2e/support/process_use.h"
#include "e2e/support/x_desktop.h"

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

long NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

void PauseMs(long ms) {
    if (ms <= 0) return;
    const timespec pause{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
}

struct Programs {
    e2e::Process& game;
    e2e::Process& mover;
    e2e::Process& idle;
};

double Ratio(double a, double b) {
    return b > 0 ? a / b : 0;
}

std::string WakeupsByThread(const e2e::UseBetween& use) {
    std::string text;
    for (const auto& thread : use.threads) {
        if (thread.count == 0 && &thread != &use.threads.front()) continue;
        char part[64];
        std::snprintf(part, sizeof part, "%s%s %.1f", text.empty() ? "" : ", ", thread.name.c_str(),
                      thread.perSecond);
        text += part;
    }
    return text;
}

// Measures all three programs over one window of time while `during` drives the game (it is
// given the end of the window); prints the state's line.
void Measure(const char* state, Programs programs, long windowMs,
             const std::function<void(long endMs)>& during) {
    const e2e::ProcessUse game0 = e2e::ReadProcessUse(programs.game.pid());
    const e2e::ProcessUse mover0 = e2e::ReadProcessUse(programs.mover.pid());
    const e2e::ProcessUse idle0 = e2e::ReadProcessUse(programs.idle.pid());
    const long end = NowMs() + windowMs;
    if (during) during(end);
    PauseMs(end - NowMs());
    const auto game = e2e::Between(game0, e2e::ReadProcessUse(programs.game.pid()));
    const auto mover = e2e::Between(mover0, e2e::ReadProcessUse(programs.mover.pid()));
    const auto idle = e2e::Between(idle0, e2e::ReadProcessUse(programs.idle.pid()));
    const e2e::ProcessUse now = e2e::ReadProcessUse(programs.game.pid());
    if (!game.ok || !mover.ok || !idle.ok) {
        std::printf("%-16s (a program was not running)\n", state);
        return;
    }
    std::printf("%-16s %8.3f %8.3f %7.2fx %8.3f %7.2fx %9.1f  %-34s %6.1f %6.1f\n", state,
                game.percentOfCore, mover.percentOfCore,
                Ratio(game.percentOfCore, mover.percentOfCore), idle.percentOfCore,
                Ratio(game.percentOfCore, idle.percentOfCore), game.WakeupsPerSecond(),
                WakeupsByThread(game).c_str(), now.rssKb / 1024.0, now.peakRssKb / 1024.0);
    std::fflush(stdout);
}

bool Fail(const char* what, e2e::GameDriver* driver = nullptr) {
    std::fprintf(stderr, "game_states: %s\n", what);
    if (driver) {
        if (const auto ball = driver->BallWindow()) {
            std::fprintf(stderr, "the ball window: %d,%d %dx%d%s\n", ball->x, ball->y, ball->width,
                         ball->height, ball->mapped ? "" : " (not mapped)");
        }
    }
    return false;
}

bool RunStates(e2e::XDesktop& desktop, Programs programs, long windowMs) {
    e2e::GameDriver driver(desktop, kScreenWidth, kScreenHeight);
    if (!driver.WaitForTitle()) return Fail("no title");
    PauseMs(1000);
    Measure("title", programs, windowMs, nullptr);

    if (!driver.LeaveTitle()) return Fail("the title did not go");
    auto rest = driver.WaitForBallAtRest(60000);
    if (!rest) return Fail("the ball did not come to rest", &driver);
    PauseMs(500);
    Measure("rest", programs, windowMs, nullptr);

    Measure("flight", programs, windowMs, [&](long end) {
        while (NowMs() < end - 1000) {
            const auto ball = driver.WaitForBallAtRest(static_cast<int>(end - NowMs()));
            if (!ball || NowMs() >= end - 1000) break;
            driver.Throw(*ball, 160, -420);
        }
    });
    rest = driver.WaitForBallAtRest(60000);
    if (!rest) return Fail("the ball did not come to rest after the throws", &driver);

    driver.Grab(*rest);
    Measure("drag", programs, windowMs, [&](long end) {
        for (int step = 0; NowMs() < end; ++step) {
            const double angle = step * 0.06;
            desktop.MoveMouse(kScreenWidth / 3 + static_cast<int>(200 * std::cos(angle)),
                              kScreenHeight - 350 + static_cast<int>(200 * std::sin(angle)));
        }
    });
    desktop.Release(1);
    rest = driver.WaitForBallAtRest(60000);
    if (!rest) return Fail("the dragged ball did not come to rest", &driver);

    desktop.Key(XK_h);
    PauseMs(500);
    Measure("hidden", programs, windowMs, nullptr);
    desktop.Key(XK_h);
    PauseMs(500);

    const auto panel = driver.OpenMainMenu(*rest);
    if (!panel) return Fail("no main menu");
    Measure("main menu", programs, windowMs, nullptr);
    if (!driver.OpenHighScores(*panel)) return Fail("no high-score page");
    PauseMs(500);
    Measure("high-score page", programs, windowMs, nullptr);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const long seconds = argc > 1 ? std::atol(argv[1]) : 10;
    e2e::XDesktop desktop(e2e::DesktopSpec{.width = kScreenWidth, .height = kScreenHeight});
    if (!desktop.ok()) {
        std::fprintf(stderr, "game_states: %s\n", desktop.error().c_str());
        return 1;
    }
    auto game = desktop.Launch({TOSSAROO_BINARY});
    auto mover = desktop.Launch({REFERENCE_PATH, "1000000"}, {}, "mover.err");
    auto idle = desktop.Launch({IDLE_PEER_PATH}, {}, "idle.err");
    if (!game->started() || !mover->started() || !idle->started()) {
        std::fprintf(stderr, "game_states: a program did not start\n");
        return 1;
    }
    std::printf(
        "%ld s per state; %% of one core over all threads; x: the game against the peer "
        "in the same window\n",
        seconds);
    std::printf("%-16s %8s %8s %8s %8s %8s %9s  %-34s %6s %6s\n", "state", "game", "mover", "ratio",
                "idle", "ratio", "wakeups/s", "game wake-ups/s by thread", "RSS", "peak");
    const bool ran = RunStates(desktop, Programs{*game, *mover, *idle}, seconds * 1000);
    if (!game->Running()) std::fprintf(stderr, "game_states: the game ended early\n");
    const e2e::ProcessUse end = e2e::ReadProcessUse(game->pid());
    const e2e::ProcessUse moverEnd = e2e::ReadProcessUse(mover->pid());
    std::printf("peak RSS from start to the end: game %.1f MB, bare mover %.1f MB\n",
                end.peakRssKb / 1024.0, moverEnd.peakRssKb / 1024.0);
    return ran ? 0 : 1;
}
