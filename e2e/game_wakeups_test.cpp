// How often the real game wakes in each state, counted over 5 s in all its threads (voluntary
// context switches, so the counts hold on a busy machine): an idle game sleeps, a resting ball
// wakes only for its ticker and clock, a flying ball for its frames, and no thread but the
// main one wakes while no sound plays.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "e2e/support/game_driver.h"
#include "e2e/support/process_use.h"
#include "e2e/support/x_desktop.h"

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kWindowMs = 5000;

void Pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class GameWakeups : public ::testing::Test {
  protected:
    void SetUp() override {
        desktop_ = std::make_unique<e2e::XDesktop>(
            e2e::DesktopSpec{.width = kScreenWidth, .height = kScreenHeight});
        ASSERT_TRUE(desktop_->ok()) << desktop_->error();
        game_ = desktop_->Launch({TOSSAROO_BINARY});
        ASSERT_TRUE(game_->started());
        driver_ = std::make_unique<e2e::GameDriver>(*desktop_, kScreenWidth, kScreenHeight);
    }

    // The wake-ups of every thread of the game over the next 5 s.
    e2e::UseBetween Count() {
        const e2e::ProcessUse before = e2e::ReadProcessUse(game_->pid());
        Pause(kWindowMs);
        const e2e::UseBetween use = e2e::Between(before, e2e::ReadProcessUse(game_->pid()));
        EXPECT_TRUE(use.ok) << "the game is not running";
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

    std::unique_ptr<e2e::XDesktop> desktop_;
    std::unique_ptr<e2e::Process> game_;
    std::unique_ptr<e2e::GameDriver> driver_;
};

constexpr long long kIdleLimit = kWindowMs / 2000;  // 0.5 a second
constexpr long long kRestLimit = 21 * kWindowMs / 1000;
constexpr long long kFlightMainLimit = 68 * kWindowMs / 1000;

TEST_F(GameWakeups, IdleStatesSleepAndARestingBallWakesOnlyForItsSteps) {
    ASSERT_TRUE(driver_->WaitForTitle());
    Pause(500);
    const auto title = Count();
    EXPECT_LE(title.totalWakeups, kIdleLimit) << "title: " << Describe(title);

    ASSERT_TRUE(driver_->LeaveTitle());
    auto rest = driver_->WaitForBallAtRest(60000);
    ASSERT_TRUE(rest) << "the ball never came to rest";
    Pause(300);  // the last bounce's sound fades
    const auto resting = Count();
    EXPECT_LE(resting.totalWakeups, kRestLimit) << "at rest: " << Describe(resting);
    EXPECT_EQ(OtherThreads(resting), 0) << "no sound plays: " << Describe(resting);

    desktop_->Key(XK_h);
    Pause(300);
    const auto hidden = Count();
    EXPECT_LE(hidden.totalWakeups, kIdleLimit) << "hidden: " << Describe(hidden);
    desktop_->Key(XK_h);
    Pause(300);

    const auto panel = driver_->OpenMainMenu(*rest);
    ASSERT_TRUE(panel) << "no main menu";
    Pause(500);  // the menu's button sound is not played by a right click; nothing fades
    const auto menu = Count();
    EXPECT_LE(menu.totalWakeups, kIdleLimit) << "main menu: " << Describe(menu);
}

TEST_F(GameWakeups, AFlyingBallWakesOnlyForItsFrames) {
    ASSERT_TRUE(driver_->LeaveTitle());
    const auto rest = driver_->WaitForBallAtRest(60000);
    ASSERT_TRUE(rest) << "the ball never came to rest";
    // A hard throw upward and across: it flies and bounces for longer than the count takes.
    driver_->Throw(*rest, 60, -500, 60);
    Pause(100);
    const auto flight = Count();
    const auto ball = driver_->BallWindow();
    ASSERT_TRUE(ball);
    EXPECT_LE(MainThread(flight), kFlightMainLimit) << "in flight: " << Describe(flight);
    EXPECT_GE(MainThread(flight), kFlightMainLimit / 2) << "frames ran: " << Describe(flight);
    // The count covered flight only if the ball still moves.
    const auto later = driver_->BallWindow();
    Pause(200);
    const auto moved = driver_->BallWindow();
    EXPECT_TRUE(later && moved && (later->x != moved->x || later->y != moved->y))
        << "the ball came to rest during the count";
}

}  // namespace
