// Driving the real game through XTest: each step waits for what the screen shows after it.
#include "e2e/support/game_driver.h"

#include <time.h>

#include <cstdlib>

namespace e2e {

namespace {

// Finds the game's windows by class and title, sends pointer input through the desktop, and polls
// until a window's size or place shows that the step took effect. The size of the ball window
// tells the state: one size is the title, another the main menu, and about ball size on the floor
// is a ball at rest. The usual path is LeaveTitle, WaitForBallAtRest, then a throw or the menu. A
// WindowInfo passed in is a snapshot, so the pointer goes to where the window was when it was
// read.
void PauseMs(int ms) {
    const timespec pause{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
}

constexpr int kPollMs = 100;
constexpr int kStillMs = 500;

}  // namespace

std::optional<WindowInfo> GameDriver::BallWindow() {
    return desktop_.WindowNamed(windowClass_.instance, windowClass_.klass, "Tossaroo");
}

std::optional<WindowInfo> GameDriver::NetWindow() {
    return desktop_.WindowNamed(windowClass_.instance, windowClass_.klass, "Tossaroo Net");
}

bool GameDriver::BallWindowIs(int width, int height) {
    const auto ball = BallWindow();
    return ball && ball->mapped && ball->width == width * scale_ && ball->height == height * scale_;
}

std::optional<WindowInfo> GameDriver::WaitForTitle(int timeoutMs) {
    if (!desktop_.WaitFor([&] { return BallWindowIs(kTitleWidth, kTitleHeight); }, timeoutMs)) {
        return std::nullopt;
    }
    // The window is looked up a second time after the match, so the result can still be empty if
    // it went away in between.
    return BallWindow();
}

void GameDriver::ClickTitle(const WindowInfo& title) {
    desktop_.Click(title.x + 148 * scale_, title.y + 115 * scale_);
}

bool GameDriver::LeaveTitle() {
    const auto title = WaitForTitle();
    if (!title) return false;
    ClickTitle(*title);
    // BallWindowIs is also false for a missing or unmapped window, so either counts as the title
    // being gone.
    return desktop_.WaitFor([&] { return !BallWindowIs(kTitleWidth, kTitleHeight); }, 3000);
}

// A ball that came to rest keeps the window of its last tiny move, so a few pixels more than
// the ball are allowed. A ball also stands still in the net while a basket's swish plays.
std::optional<WindowInfo> GameDriver::WaitForBallAtRest(int timeoutMs) {
    std::optional<WindowInfo> last;
    int stillFor = 0;
    for (int waited = 0; waited < timeoutMs; waited += kPollMs) {
        const auto ball = BallWindow();
        const bool same = ball && last && ball->x == last->x && ball->y == last->y &&
                          ball->width == last->width && ball->height == last->height;
        // Each equal pair of readings adds 100 ms, so 500 takes six equal readings in a row; a
        // move, a resize or a lost window starts the count again.
        stillFor = same ? stillFor + kPollMs : 0;
        const bool onTheFloor =
            ball && std::abs(ball->y + ball->height - screenHeight_) <= 5 * scale_;
        if (stillFor >= kStillMs && onTheFloor && ball->width <= (kBallSize + 4) * scale_ &&
            ball->height <= (kBallSize + 4) * scale_) {
            return ball;
        }
        last = ball;
        PauseMs(kPollMs);
    }
    return std::nullopt;
}

void GameDriver::Grab(const WindowInfo& ball) {
    // The ball lies in the window's lower right corner when the window is a little larger.
    const int x = ball.x + ball.width - kBallSize / 2 - 1;
    // Measured back from the far edge: a window 55 high at y 100 gives 100 + 55 - 25 - 1 = 129,
    // the middle of the ball's rows 104 to 154.
    const int y = ball.y + ball.height - kBallSize / 2 - 1;
    desktop_.MoveMouse(x, y);
    PauseMs(30);
    desktop_.Press(1);
}

void GameDriver::Throw(const WindowInfo& ball, int dx, int dy, int ms) {
    Grab(ball);
    const int x = ball.x + ball.width - kBallSize / 2 - 1;
    const int y = ball.y + ball.height - kBallSize / 2 - 1;
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        // Each point is worked out from the start, so rounding does not add up: dx 100 gives 12,
        // 25, 37 and so on, and the eighth step lands on exactly 100.
        desktop_.MoveMouse(x + dx * i / kSteps, y + dy * i / kSteps);
        PauseMs(ms / kSteps);
    }
    desktop_.Release(1);
}

std::optional<WindowInfo> GameDriver::ThrowTowardTheShotZone(const WindowInfo& rest) {
    const int grabX = rest.x + kBallSize / 2, grabY = rest.y + kBallSize / 2;
    desktop_.MoveMouse(grabX, grabY);
    PauseMs(50);
    desktop_.Drag(grabX, grabY, 300, 400, 12);
    PauseMs(100);
    return BallWindow();
}

std::optional<WindowInfo> GameDriver::OpenMainMenu(const WindowInfo& ball) {
    desktop_.Click(ball.x + ball.width - kBallSize / 2 - 1,
                   ball.y + ball.height - kBallSize / 2 - 1, 3);
    if (!desktop_.WaitFor([&] { return BallWindowIs(kPanelWidth, kPanelHeight); }, 3000)) {
        return std::nullopt;
    }
    PauseMs(200);
    return BallWindow();
}

bool GameDriver::OpenHighScores(const WindowInfo& panel) {
    desktop_.Click(panel.x + 60, panel.y + 140);
    return desktop_.WaitFor(
        [&] {
            const auto page = BallWindow();
            return page && page->mapped && page->width > kPanelWidth;
        },
        3000);
}

}  // namespace e2e
