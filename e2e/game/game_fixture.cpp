// The fixture of the game's end-to-end tests.
#include "e2e/game/game_fixture.h"

#include <chrono>
#include <thread>

#include "e2e/support/ball_at_rest.h"

namespace e2e {

void Pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void GameE2E::SetUp() {
    desktop_ = std::make_unique<XDesktop>(DesktopToUse());
    ASSERT_TRUE(desktop_->ok()) << desktop_->error();
    game_ = desktop_->Launch({TOSSAROO_BINARY});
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
    return ball && ball->mapped && ball->width == width && ball->height == height;
}

WindowInfo GameE2E::WaitForTitle() {
    EXPECT_TRUE(Desk().WaitFor([&] { return BallWindowIs(kTitleWidth, kTitleHeight); }, 5000))
        << "no title";
    return BallWindow().value_or(WindowInfo{});
}

void GameE2E::ClickTitlePlayArea() {
    const WindowInfo title = WaitForTitle();
    Desk().Click(title.x + 148, title.y + 115);
}

bool GameE2E::NetAtHome() {
    const auto net = NetWindow();
    const DesktopSpec screen = DesktopToUse();
    return net && net->mapped && net->x == screen.width - kNetWidth &&
           net->y == screen.height - kNetElevation - kNetHeight && net->width == kNetWidth &&
           net->height == kNetHeight;
}

std::optional<WindowInfo> GameE2E::WaitForBallAtRest(int timeoutMs) {
    return e2e::WaitForBallAtRest(
        {[this] { return BallWindow(); }, DesktopToUse().height, kBallSize}, timeoutMs);
}

}  // namespace e2e
