// Flicks thrown as players throw them: the hand moves on steadily, stops and lets go at once,
// and the ball must leave at the speed the throw rule gives for the hand's speed.
#include <gtest/gtest.h>

#include <iostream>
#include <numeric>
#include <sstream>

#include "e2e/game/ball_flight.h"
#include "e2e/game/game_fixture.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// While held, the ball square's corner stands this far left of and above the hand.
constexpr int kGrabOffset = 51 / 2 - 12;
// The throw rule: speed = sensitivity x (work-area width / 12, in whole pixels) x hand speed.
constexpr double kSensitivity = 6.0;  // the default
constexpr double kPixelsPerMetre = kWidth / 12;
constexpr double kGravity = 9.8 * kPixelsPerMetre;

// Level and to the left at 1.2 pixels per ms, clear of the net, the walls and the floor.
const e2e::FlickPath kFlick{.fromX = 560, .fromY = 200, .toX = 272, .toY = 200, .durationMs = 240};
constexpr int kFlicks = 6;
constexpr int kMostAttempts = 12;
// A flick this process could not send at its pace (the machine was busy) is not counted.
constexpr int kLongestSteadyGapMs = 8;
constexpr double kLeastMeanPercent = 65.0;

// Pixels per second for a hand moving at so many pixels per millisecond.
double FullSpeed() {
    const double handSpeed = static_cast<double>(kFlick.fromX - kFlick.toX) / kFlick.durationMs;
    return kSensitivity * kPixelsPerMetre * handSpeed;
}

class FlickE2E : public e2e::GameE2E {
  protected:
    e2e::DesktopOptions DesktopToUse() const override {
        return e2e::DesktopOptions{.width = kWidth, .height = kHeight};
    }

    bool HeldAtFlickStart() {
        const auto ball = BallWindow();
        return ball && ball->x == kFlick.fromX - kGrabOffset &&
               ball->y == kFlick.fromY - kGrabOffset && ball->width == kBallSize &&
               ball->height == kBallSize;
    }

    // Presses on the ball at (x, y) and brings the hand to the start of the flick, where it
    // holds still long enough for the throw's samples to forget the way there. False when the
    // ball did not come along (the press missed it); the button is then let go.
    bool GrabAt(int x, int y) {
        Desk().MoveMouse(x, y);
        Desk().Press(1);
        constexpr int kSteps = 10;
        for (int i = 1; i <= kSteps; ++i) {
            Desk().MoveMouse(x + (kFlick.fromX - x) * i / kSteps,
                             y + (kFlick.fromY - y) * i / kSteps);
        }
        if (!Desk().WaitFor([&] { return HeldAtFlickStart(); }, 1000)) {
            Desk().Release(1);
            return false;
        }
        e2e::Pause(150);
        return true;
    }

    // Catches the ball thrown last in the air where it was last seen, or else on the floor.
    bool GrabBall(const e2e::Placement* flying) {
        const int middle = kBallSize / 2;
        if (flying && GrabAt(flying->x + middle, flying->y + middle)) return true;
        const auto rest = WaitForBallAtRest(30000);
        return rest && GrabAt(rest->x + rest->width - kBallSize + middle,
                              rest->y + rest->height - kBallSize + middle);
    }
};

std::string List(const std::vector<double>& percents) {
    std::ostringstream text;
    text.precision(3);
    for (double p : percents) text << p << " ";
    return text.str();
}

TEST_F(FlickE2E, AFlickThatStopsAsTheButtonGoesUpLeavesAtTheSpeedOfTheHand) {
    ClickTitlePlayArea();
    ASSERT_TRUE(Desk().WaitFor([&] { return NetAtHome(); }, 3000)) << "net window not at home";
    e2e::WindowMoves moves(Desk().displayName(), BallWindow()->id);
    ASSERT_TRUE(moves.ok());
    const e2e::LevelThrowRule rule{.startTop = kFlick.fromY - kGrabOffset, .gravity = kGravity};

    e2e::Placement lastSeen;
    bool seenFlying = false;
    std::vector<double> percents;
    for (int attempt = 0; attempt < kMostAttempts && percents.size() < kFlicks; ++attempt) {
        ASSERT_TRUE(GrabBall(seenFlying ? &lastSeen : nullptr)) << "the ball could not be grabbed";
        moves.Take();
        const int longestGap = Desk().Flick(kFlick);
        e2e::Pause(500);
        const std::vector<e2e::Placement> seen = moves.Take();
        seenFlying = !seen.empty();
        if (seenFlying) lastSeen = e2e::NewSquareMovingLeftAndDown(seen.back(), kBallSize);
        const auto launch = e2e::FitLevelThrow(seen, rule);
        const double percent = launch ? -100.0 * launch->speed / FullSpeed() : 0.0;
        std::cout << "flick " << attempt + 1 << ": launch " << percent << " % of the hand's speed"
                  << (launch ? ", released at column " + std::to_string(launch->startX) : "")
                  << " (the hand let go over column " << kFlick.toX - kGrabOffset
                  << "), longest gap between motions " << longestGap << " ms\n";
        if (longestGap <= kLongestSteadyGapMs) percents.push_back(percent);
    }
    ASSERT_EQ(percents.size(), static_cast<std::size_t>(kFlicks))
        << "too few flicks went at an even pace: " << List(percents);
    const double mean = std::accumulate(percents.begin(), percents.end(), 0.0) / kFlicks;
    std::cout << "launch speeds, % of the full speed: " << List(percents) << "(mean " << mean
              << ")\n";
    EXPECT_GE(mean, kLeastMeanPercent) << List(percents);
}

}  // namespace
