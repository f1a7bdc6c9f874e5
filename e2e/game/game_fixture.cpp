// The fixture of the game's end-to-end tests.
#include "e2e/game/game_fixture.h"

#include "e2e/game/screen_pictures.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

// Runs the game on a desktop made for the test and answers questions about its windows. SetUp
// opens the desktop, then LaunchGame starts the process and builds the driver; the window queries,
// the title click and the throw go through that driver, so they need a successful LaunchGame
// first. Places are worked out in desktop pixels and multiplied by ScaleToUse() last.
void Pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void GameE2E::SetUp() {
    desktop_ = std::make_unique<XDesktop>(DesktopToUse());
    ASSERT_TRUE(desktop_->ok()) << desktop_->error();
    if (LaunchAtSetUp()) LaunchGame();
}

void GameE2E::TearDown() {
    // TearDown also runs after SetUp failed, so the desktop may be missing or broken here, with no
    // screen to save.
    if (!HasFailure() || !desktop_ || !desktop_->ok()) return;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Names of parameterized tests contain slashes, which would make folders in the file's path:
    // "Locks/HideKeyAnywhere" becomes "Locks_HideKeyAnywhere".
    for (char& c : name) c = c == '/' ? '_' : c;
    SaveTestScreen(*desktop_, name);
}

void GameE2E::LaunchGame() {
    // The old copy must go before the new one starts: a second start on the same data folder hands
    // over to the running copy and ends.
    game_.reset();
    std::vector<std::string> environment;
    if (ScaleToUse() != 1) environment.push_back("TOSSAROO_SCALE=" + std::to_string(ScaleToUse()));
    game_ = desktop_->Launch(CommandToUse(), environment);
    ASSERT_TRUE(game_->started());
    const DesktopOptions screen = DesktopToUse();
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
    // At 1024 x 768 and scale 1 home is x = 1024 - 162 = 862, y = 768 - 205 - 372 = 191.
    return net && net->mapped && net->x == (DesktopWidth() - kNetWidth) * n &&
           net->y == (DesktopHeight() - kNetElevation - kNetHeight) * n &&
           net->width == kNetWidth * n && net->height == kNetHeight * n;
}

bool GameE2E::NetHidden() {
    const auto net = NetWindow();
    return !net || !net->mapped;
}

std::optional<WindowInfo> GameE2E::OpenMenuFromNet() {
    const int n = ScaleToUse();
    Desk().Click((DesktopWidth() - kNetWidth + 80) * n,
                 (DesktopHeight() - kNetElevation - kNetHeight + 30) * n, 3);
    if (!Desk().WaitFor([&] { return BallWindowIs(160, 300); }, 5000)) return std::nullopt;
    const auto panel = BallWindow();
    // The menu shows in the ball window, whose size can change before its content is painted, so a
    // pixel of the panel is awaited too.
    if (!Desk().WaitForPixel(panel->x + 150 * n, panel->y + 5 * n, Rgb{255, 255, 246}, 5000)) {
        return std::nullopt;
    }
    return panel;
}

std::string GameE2E::BoardMismatch() {
    if (!NetAtHome()) return "the net window is not at home";
    const int n = ScaleToUse();
    return ScoreboardMismatch(Desk(), (DesktopWidth() - kNetWidth) * n,
                              (DesktopHeight() - kNetElevation - kNetHeight) * n, n);
}

bool GameE2E::WaitForBoard(int timeoutMs, std::string* lastMismatch) {
    std::string mismatch;
    const bool shown = Desk().WaitFor(
        [&] {
            // Overwritten at each look, so after a timeout the caller gets the latest reason, and
            // after success an empty one.
            mismatch = BoardMismatch();
            return mismatch.empty();
        },
        timeoutMs);
    if (lastMismatch) *lastMismatch = mismatch;
    return shown;
}

std::optional<WindowInfo> GameE2E::WaitForBallAtRest(int timeoutMs) {
    return driver_->WaitForBallAtRest(timeoutMs);
}

std::optional<WindowInfo> GameE2E::ThrowBall(const WindowInfo& rest) {
    return driver_->ThrowTowardTheShotZone(rest);
}

}  // namespace e2e
