// The fixture of the game's end-to-end tests.
#include "e2e/game/game_fixture.h"

#include <chrono>
#include <cstdlib>
#include <thread>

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
    const int floor = DesktopToUse().height;
    std::optional<WindowInfo> last;
    int stillFor = 0;
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        const auto ball = BallWindow();
        const bool same = ball && last && ball->x == last->x && ball->y == last->y &&
                          ball->width == last->width && ball->height == last->height;
        stillFor = same ? stillFor + 100 : 0;
        // A ball that came to rest keeps the window of its last tiny move.
        const bool onTheFloor = ball && std::abs(ball->y + ball->height - floor) <= 5;
        if (stillFor >= 500 && onTheFloor && ball->width <= kBallSize + 4 &&
            ball->height <= kBallSize + 4) {
            return ball;
        }
        last = ball;
        Pause(100);
    }
    return std::nullopt;
}

}  // namespace e2e
