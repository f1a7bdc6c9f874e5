// The real game on a private Xvfb, driven by XTest into each of its states, measured side by
// side with two peers in the same windows of time: a bare Xlib client that moves a 51x51
// shaped window every 15 ms, and one that only wakes 20 times a second. All three programs are
// kept on one processor core (the idlest at the start), so that they share its load and
// caches, and are read every round (2 s) of each state's window: per state it prints each
// program's share of one core over the window (all threads, from /proc/PID/task/*/schedstat),
// the game's ratio to each peer over the whole window and as the median of the per-round
// ratios, the game's wake-ups per second per thread (voluntary context switches), its memory,
// and then, over one more second, how many pages of their own each program touched (how much
// memory its wake-ups find cold, a count that holds steady on a busy machine). While the ball
// rests, a third peer runs beside them: a bare client that scrolls a band as the scoreboard's
// ticker does, what any program that shows the ticker pays on this machine. The drag is then
// measured once more with a mover that takes in one event a frame, as the game must, in the
// plain mover's place. Usage:
// bench_game_states [seconds per state, default 20] [seconds per round, default 2]
#include <X11/keysym.h>
#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/side_by_side.h"
#include "bench/touched_pages.h"
#include "e2e/support/game_driver.h"
#include "e2e/support/process_use.h"
#include "e2e/support/x_desktop.h"

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
// The pages each program touches are counted over this long, right after each state's window.
constexpr long kPagesWindowMs = 1000;

using bench::NowMs;
using bench::PauseMs;

struct Programs {
    e2e::Process& game;
    e2e::Process& mover;
    e2e::Process& idle;
    long roundMs;
    bool alpha;  // the movers as the game's windows are under a compositor
    // While the ball rests: the bare client that scrolls the scoreboard's band.
    e2e::Process* ticker = nullptr;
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

// Measures all three programs over one window of time, in rounds, while `during` drives the
// game (it is given the end of the window); prints the state's line. The state is driven for
// one second more, in which the pages are counted: clearing their marks would cost the programs
// in the window.
void Measure(const char* state, Programs programs, long windowMs,
             const std::function<void(long endMs)>& during) {
    std::vector<pid_t> pids{programs.game.pid(), programs.mover.pid(), programs.idle.pid()};
    if (programs.ticker) pids.push_back(programs.ticker->pid());
    std::vector<long> pages;
    const auto driveOnWhileCounting = [&](long endMs) {
        std::thread counter([&] {
            PauseMs(endMs - NowMs());
            pages = bench::TouchedPages(pids, kPagesWindowMs);
        });
        if (during) {
            during(endMs + kPagesWindowMs);
        } else {
            PauseMs(endMs + kPagesWindowMs - NowMs());
        }
        counter.join();
    };
    const bench::Window window =
        bench::MeasureSideBySide(pids, windowMs, programs.roundMs, driveOnWhileCounting);
    const e2e::ProcessUse now = e2e::ReadProcessUse(programs.game.pid());
    const auto& game = window.totals[0];
    const auto& mover = window.totals[1];
    const auto& idle = window.totals[2];
    if (!game.ok || !mover.ok || !idle.ok) {
        std::printf("%-16s (a program was not running)\n", state);
        return;
    }
    std::printf(
        "%-16s %7.3f %7.3f %6.2fx %6.2fx %7.3f %6.2fx %6.2fx %9.1f  %-30s %5.1f %5.1f  "
        "%ld/%ld/%ld\n",
        state, game.percentOfCore, mover.percentOfCore,
        Ratio(game.percentOfCore, mover.percentOfCore), bench::MedianRatio(window, 0, 1),
        idle.percentOfCore, Ratio(game.percentOfCore, idle.percentOfCore),
        bench::MedianRatio(window, 0, 2), game.WakeupsPerSecond(), WakeupsByThread(game).c_str(),
        now.rssKb / 1024.0, now.peakRssKb / 1024.0, pages[0], pages[1], pages[2]);
    if (programs.ticker && window.totals[3].ok) {
        const auto& ticker = window.totals[3];
        std::printf(
            "  beside it a bare client that scrolls the same band the same way: %.3f, "
            "%.2fx the idle peer (median %.2fx); the game %.2fx it (median %.2fx)\n",
            ticker.percentOfCore, Ratio(ticker.percentOfCore, idle.percentOfCore),
            bench::MedianRatio(window, 3, 2), Ratio(game.percentOfCore, ticker.percentOfCore),
            bench::MedianRatio(window, 0, 3));
    }
    std::fflush(stdout);
}

// Interrupted, the benchmark takes its X server with it; the programs on it then end as their
// connection goes, instead of running on unseen and loading the machine.
volatile std::sig_atomic_t serverToStop = -1;
// A program stopped for a while (the plain mover, during the drag beside the other mover)
// would not see its connection go: it is let go on too.
volatile std::sig_atomic_t stoppedProgram = -1;

void StopServerAndEnd(int signal) {
    if (serverToStop > 0) kill(static_cast<pid_t>(serverToStop), SIGTERM);
    if (stoppedProgram > 0) kill(static_cast<pid_t>(stoppedProgram), SIGCONT);
    _exit(128 + signal);
}

void StopServerOnInterrupt(pid_t server) {
    serverToStop = server;
    struct sigaction action {};
    action.sa_handler = StopServerAndEnd;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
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

// A peer of one state alone, started on the programs' core. Without it the state's line about
// it is left out, and the benchmark says so.
std::unique_ptr<e2e::Process> StartPeer(e2e::XDesktop& desktop, int core,
                                        std::vector<std::string> argv) {
    const std::string name = argv.front();
    auto peer = desktop.Launch(std::move(argv), {}, "state-peer.err");
    if (!peer->started() || !bench::PinToCore(peer->pid(), core)) {
        std::fprintf(stderr, "game_states: %s did not start on core %d; its line is left out\n",
                     name.c_str(), core);
        return nullptr;
    }
    PauseMs(500);
    return peer;
}

bool RunStates(e2e::XDesktop& desktop, Programs programs, long windowMs, int core) {
    e2e::GameDriver driver(desktop, kScreenWidth, kScreenHeight);
    if (!driver.WaitForTitle()) return Fail("no title");
    PauseMs(1000);
    Measure("title", programs, windowMs, nullptr);

    if (!driver.LeaveTitle()) return Fail("the title did not go");
    auto rest = driver.WaitForBallAtRest(60000);
    if (!rest) return Fail("the ball did not come to rest", &driver);
    auto ticker = StartPeer(desktop, core, {TICKER_PEER_PATH});
    PauseMs(500);
    Programs resting = programs;
    resting.ticker = ticker.get();
    Measure("rest", resting, windowMs, nullptr);
    ticker.reset();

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
    int step = 0;
    const auto dragAround = [&](long end) {
        for (; NowMs() < end; ++step) {
            const double angle = step * 0.06;
            desktop.MoveMouse(kScreenWidth / 3 + static_cast<int>(200 * std::cos(angle)),
                              kScreenHeight - 350 + static_cast<int>(200 * std::sin(angle)));
        }
    };
    Measure("drag", programs, windowMs, dragAround);
    // The drag once more, with the mover that takes in an event a frame, as the game does, in the
    // plain mover's place: that one is stopped meanwhile, so that the load stays the drag's.
    std::vector<std::string> readerArgv{REFERENCE_PATH, "1000000", "events"};
    if (programs.alpha) readerArgv.emplace_back("alpha");
    stoppedProgram = programs.mover.pid();
    kill(programs.mover.pid(), SIGSTOP);
    if (auto reader = StartPeer(desktop, core, readerArgv)) {
        Measure("drag, reader",
                Programs{programs.game, *reader, programs.idle, programs.roundMs, programs.alpha},
                windowMs, dragAround);
    }
    kill(programs.mover.pid(), SIGCONT);
    stoppedProgram = -1;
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
    const long seconds = argc > 1 ? std::atol(argv[1]) : 20;
    const long roundMs = argc > 2 ? std::atol(argv[2]) * 1000 : 2000;
    // "alpha": under a compositing manager, where the game's windows and the mover's have alpha.
    const bool alpha = argc > 3 && std::string(argv[3]) == "alpha";
    if (seconds <= 0 || roundMs <= 0 || roundMs > seconds * 1000 || (argc > 3 && !alpha)) {
        std::fprintf(stderr,
                     "usage: bench_game_states [seconds per state] [seconds per round] [alpha]\n");
        return 2;
    }
    e2e::XDesktop desktop(
        e2e::DesktopOptions{.width = kScreenWidth, .height = kScreenHeight, .compositor = alpha});
    if (!desktop.ok()) {
        std::fprintf(stderr, "game_states: %s\n", desktop.error().c_str());
        return 1;
    }
    StopServerOnInterrupt(desktop.ServerPid());
    const int core = bench::IdlestCore();
    auto game = desktop.Launch({TOSSAROO_BINARY});
    auto mover = desktop.Launch(alpha ? std::vector<std::string>{REFERENCE_PATH, "1000000", "alpha"}
                                      : std::vector<std::string>{REFERENCE_PATH, "1000000"},
                                {}, "mover.err");
    auto idle = desktop.Launch({IDLE_PEER_PATH}, {}, "idle.err");
    if (!game->started() || !mover->started() || !idle->started()) {
        std::fprintf(stderr, "game_states: a program did not start\n");
        return 1;
    }
    const bool pinned = bench::PinToCore(game->pid(), core) &&
                        bench::PinToCore(mover->pid(), core) && bench::PinToCore(idle->pid(), core);
    std::printf(
        "%s; %ld s per state in rounds of %ld s; %% of one core over all threads; the game, the "
        "mover "
        "and the idle peer %s%d; x: the game against the peer in the same window, over the "
        "whole window and the median of the rounds' ratios\n",
        alpha ? "under xcompmgr, with alpha" : "no compositor", seconds, roundMs / 1000,
        pinned ? "all on core " : "not pinned (could not) to core ", core);
    std::printf("%-16s %7s %7s %7s %7s %7s %7s %7s %9s  %-30s %5s %5s  %s\n", "state", "game",
                "mover", "ratio", "median", "idle", "ratio", "median", "wakeups/s",
                "game wake-ups/s by thread", "RSS", "peak", "pages in 1 s: game/mover/idle");
    const bool ran =
        RunStates(desktop, Programs{*game, *mover, *idle, roundMs, alpha}, seconds * 1000, core);
    if (!game->Running()) std::fprintf(stderr, "game_states: the game ended early\n");
    const e2e::ProcessUse end = e2e::ReadProcessUse(game->pid());
    const e2e::ProcessUse moverEnd = e2e::ReadProcessUse(mover->pid());
    std::printf("peak RSS from start to the end: game %.1f MB, bare mover %.1f MB\n",
                end.peakRssKb / 1024.0, moverEnd.peakRssKb / 1024.0);
    return ran ? 0 : 1;
}
