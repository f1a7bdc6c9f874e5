// The fixture of the game's end-to-end tests.
#include "e2e/game/game_fixture.h"

#include <chrono>
#include <thread>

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
    game_ = desktop_->Launch({TOSSAROO_BINARY});
    ASSERT_TRUE(game_->started());
    const DesktopSpec screen = DesktopToUse();
    driver_ = std::make_unique<GameDriver>(*desktop_, screen.width, screen.height);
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
    const DesktopSpec screen = DesktopToUse();
    return net && net->mapped && net->x == screen.width - kNetWidth &&
           net->y == screen.height - kNetElevation - kNetHeight && net->width == kNetWidth &&
           net->height == kNetHeight;
}

std::optional<WindowInfo> GameE2E::WaitForBallAtRest(int timeoutMs) {
    return driver_->WaitForBallAtRest(timeoutMs);
}

}  // namespace e2e
