// How often the real game wakes in each state, counted over 5 s in all its threads (voluntary
// context switches, so the counts hold on a busy machine): an idle game sleeps, a resting ball
// wakes only for its ticker and clock, a flying ball for its frames, the high-score page for
// its list's steps, and no thread but the main one wakes while no sound plays.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "e2e/game/game_fixture.h"
#include "e2e/support/process_use.h"

namespace {

using e2e::GameE2E;
using e2e::Pause;

constexpr int kWindowMs = 5000;

class GameWakeups : public GameE2E {
  protected:
    // The wake-ups of every thread of the game over the next 5 s; printed, for the record.
    e2e::UseBetween Count(const char* state) {
        const e2e::ProcessUse before = e2e::ReadProcessUse(Game().pid());
        Pause(kWindowMs);
        const e2e::UseBetween use = e2e::Between(before, e2e::ReadProcessUse(Game().pid()));
        EXPECT_TRUE(use.ok) << "the game is not running";
        std::printf("wake-ups over %d s, %s: %s\n", kWindowMs / 1000, state, Describe(use).c_str());
        return use;
    }

    static long long MainThread(const e2e::UseBetween& use) {
        return use.threads.empty() ? 0 : use.threads.front().count;
    }

    static long long OtherThreads(const e2e::UseBetween& use) {
        return use.totalWakeups - MainThread(use);
    }

    static std::string Describe(const e2e::UseBetween& use) {
        std::string text;
        for (const auto& thread : use.threads) {
            text += thread.name + " " + std::to_string(thread.count) + "; ";
        }
        return text;
    }
};

constexpr long long kIdleLimit = kWindowMs / 2000;  // 0.5 a second
constexpr long long kRestLimit = 21 * kWindowMs / 1000;
constexpr long long kFlightMainLimit = 68 * kWindowMs / 1000;
constexpr long long kHighScoresLimit = 40 * kWindowMs / 1000;

TEST_F(GameWakeups, IdleStatesSleepAndARestingBallWakesOnlyForItsSteps) {
    ASSERT_TRUE(Driver().WaitForTitle());
    Pause(500);
    const auto title = Count("title");
    EXPECT_LE(title.totalWakeups, kIdleLimit) << "title: " << Describe(title);

    ASSERT_TRUE(Driver().LeaveTitle());
    auto rest = Driver().WaitForBallAtRest(60000);
    ASSERT_TRUE(rest) << "the ball never came to rest";
    Pause(300);  // the last bounce's sound fades
    const auto resting = Count("rest");
    EXPECT_LE(resting.totalWakeups, kRestLimit) << "at rest: " << Describe(resting);
    EXPECT_EQ(OtherThreads(resting), 0) << "no sound plays: " << Describe(resting);

    Desk().Key(XK_h);
    Pause(300);
    const auto hidden = Count("hidden");
    EXPECT_LE(hidden.totalWakeups, kIdleLimit) << "hidden: " << Describe(hidden);
    Desk().Key(XK_h);
    Pause(300);

    const auto panel = Driver().OpenMainMenu(*rest);
    ASSERT_TRUE(panel) << "no main menu";
    Pause(500);  // the menu's button sound is not played by a right click; nothing fades
    const auto menu = Count("main menu");
    EXPECT_LE(menu.totalWakeups, kIdleLimit) << "main menu: " << Describe(menu);

    // The page's list moves every 30 ms: one wake-up a step, its rows sent without waiting for
    // the server to read them.
    ASSERT_TRUE(Driver().OpenHighScores(*panel)) << "no high-score page";
    Pause(500);
    const auto scores = Count("high-score page");
    EXPECT_LE(scores.totalWakeups, kHighScoresLimit) << "high-score page: " << Describe(scores);
}

TEST_F(GameWakeups, AFlyingBallWakesOnlyForItsFrames) {
    ASSERT_TRUE(Driver().LeaveTitle());
    // The count covers flight only if the ball still moves when it ends. A throw the busy
    // machine sent unevenly can land early: that count says nothing, and the ball is thrown
    // again.
    constexpr int kAttempts = 3;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        const auto rest = Driver().WaitForBallAtRest(60000);
        ASSERT_TRUE(rest) << "the ball never came to rest";
        // A hard throw upward and across: it flies and bounces for longer than the count takes.
        Driver().Throw(*rest, 60, -500, 60);
        Pause(100);
        const auto flight = Count("flight");
        const auto later = Driver().BallWindow();
        Pause(200);
        const auto moved = Driver().BallWindow();
        ASSERT_TRUE(later && moved);
        if (later->x == moved->x && later->y == moved->y) continue;  // came to rest
        EXPECT_LE(MainThread(flight), kFlightMainLimit) << "in flight: " << Describe(flight);
        EXPECT_GE(MainThread(flight), kFlightMainLimit / 2) << "frames ran: " << Describe(flight);
        return;
    }
    FAIL() << "the ball came to rest during the count in each of " << kAttempts << " throws";
}

}  // namespace
