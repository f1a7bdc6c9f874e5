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
    const DesktopSpec screen = DesktopToUse();
    driver_ = std::make_unique<GameDriver>(*desktop_, screen.width, screen.height, ScaleToUse());
}

std::optional<WindowInfo> GameE2E::BallWindow() {
    return driver_->BallWindow();
}

std::optional<WindowInfo> GameE2E::NetWindow() {
    return driver_->NetWindow();
}

bool GameE2E::BallWindowIs(int width, int height) {
    return driver_->BallWindowIs(width, height);
}

WindowInfo GameE2E::WaitForTitle() {
    const auto title = driver_->WaitForTitle();
    EXPECT_TRUE(title) << "no title";
    return title.value_or(WindowInfo{});
}

void GameE2E::ClickTitlePlayArea() {
    driver_->ClickTitle(WaitForTitle());
}

bool GameE2E::NetAtHome() {
    const auto net = NetWindow();
    const int n = ScaleToUse();
    return net && net->mapped && net->x == (DesktopWidth() - kNetWidth) * n &&
           net->y == (DesktopHeight() - kNetElevation - kNetHeight) * n &&
           net->width == kNetWidth * n && net->height == kNetHeight * n;
}

std::optional<WindowInfo> GameE2E::WaitForBallAtRest(int timeoutMs) {
    return driver_->WaitForBallAtRest(timeoutMs);
}

std::optional<WindowInfo> GameE2E::ThrowBall(const WindowInfo& rest) {
    return driver_->ThrowTowardTheShotZone(rest);
}

}  // namespace e2e
