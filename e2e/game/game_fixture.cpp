// The fixture of the game's end-to-end tests.
#include "e2e/game/game_fixture.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

void Pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void GameE2E::SetUp() {
    desktop_ = std::make_unique<XDesktop>(DesktopToUse());
    ASSERT_TRUE(desktop_->ok()) << desktop_->error();
    if (LaunchAtSetUp()) LaunchGame();
}

void GameE2E::LaunchGame() {
    std::vector<std::string> environment;
    if (ScaleToUse() != 1) environment.push_back("TOSSAROO_SCALE=" + std::to_string(ScaleToUse()));
    game_ = desktop_->Launch({TOSSAROO_BINARY}, environment);
    ASSERT_TRUE(game_->started());
}

std::optional<WindowInfo> GameE2E::BallWindow() {
    return Desk().WindowNamed("tossaroo", "Tossaroo", "Tossaroo");
}

std::optional<WindowInfo> GameE2E::NetWindow() {
    return Desk().WindowNamed("tossaroo", "Tossaroo", "Tossaroo Net");
}

bool GameE2E::BallWindowIs(int width, int height) {
    const auto ball = BallWindow();
    const int n = ScaleToUse();
    return ball && ball->mapped && ball->width == width * n && ball->height == height * n;
}

WindowInfo GameE2E::WaitForTitle() {
    EXPECT_TRUE(Desk().WaitFor([&] { return BallWindowIs(kTitleWidth, kTitleHeight); }, 5000))
        << "no title";
    return BallWindow().value_or(WindowInfo{});
}

void GameE2E::ClickTitlePlayArea() {
    const WindowInfo title = WaitForTitle();
    Desk().Click(title.x + 148 * ScaleToUse(), title.y + 115 * ScaleToUse());
}

bool GameE2E::NetAtHome() {
    const auto net = NetWindow();
    const int n = ScaleToUse();
    return net && net->mapped && net->x == (DesktopWidth() - kNetWidth) * n &&
           net->y == (DesktopHeight() - kNetElevation - kNetHeight) * n &&
           net->width == kNetWidth * n && net->height == kNetHeight * n;
}

std::optional<WindowInfo> GameE2E::WaitForBallAtRest(int timeoutMs) {
    const int floor = DesktopToUse().height, n = ScaleToUse();
    std::optional<WindowInfo> last;
    int stillFor = 0;
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        const auto ball = BallWindow();
        const bool same = ball && last && ball->x == last->x && ball->y == last->y &&
                          ball->width == last->width && ball->height == last->height;
        stillFor = same ? stillFor + 100 : 0;
        // A ball that came to rest keeps the window of its last tiny move.
        const bool onTheFloor = ball && std::abs(ball->y + ball->height - floor) <= 5 * n;
        if (stillFor >= 500 && onTheFloor && ball->width <= (kBallSize + 4) * n &&
            ball->height <= (kBallSize + 4) * n) {
            return ball;
        }
        last = ball;
        Pause(100);
    }
    return std::nullopt;
}

std::optional<WindowInfo> GameE2E::ThrowBall(const WindowInfo& rest) {
    const int grabX = rest.x + kBallSize / 2, grabY = rest.y + kBallSize / 2;
    Desk().MoveMouse(grabX, grabY);
    Pause(50);
    Desk().Drag(grabX, grabY, 300, 400, 12);
    Pause(100);
    return BallWindow();
}

}  // namespace e2e
