// The real game on a test desktop of its own: started with a fresh data folder, its windows
// found by name, the title left for play, the ball waited for on the floor. Sizes and places
// are the game's own (desktop pixels); a screen at scale N shows them N times larger.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "e2e/support/game_driver.h"
#include "e2e/support/x_desktop.h"

namespace e2e {

class GameE2E : public ::testing::Test {
  protected:
    static constexpr int kTitleWidth = 546;
    static constexpr int kTitleHeight = 181;
    static constexpr int kNetWidth = 162;
    static constexpr int kNetHeight = 372;
    static constexpr int kNetElevation = 205;
    static constexpr int kBallSize = 51;

    // The desktop the game runs on; the game's own tests play on 1024 x 768.
    virtual DesktopOptions DesktopToUse() const {
        return DesktopOptions{.width = 1024, .height = 768};
    }
    // The scale the game is given (TOSSAROO_SCALE) and the size of its desktop.
    virtual int ScaleToUse() const { return 1; }
    int DesktopWidth() const { return DesktopToUse().width / ScaleToUse(); }
    int DesktopHeight() const { return DesktopToUse().height / ScaleToUse(); }
    // The command that starts the game: the program itself unless a test puts it somewhere.
    virtual std::vector<std::string> CommandToUse() const { return {TOSSAROO_BINARY}; }
    // False for tests that prepare the data folder first and then call LaunchGame.
    virtual bool LaunchAtSetUp() const { return true; }

    void SetUp() override;
    // A failed test leaves its screen in <build>/test-screens/<suite>.<test>.png.
    void TearDown() override;
    // Starts the game (again: a copy started before is stopped first).
    void LaunchGame();

    XDesktop& Desk() { return *desktop_; }
    Process& Game() { return *game_; }
    GameDriver& Driver() { return *driver_; }

    std::optional<WindowInfo> BallWindow();
    std::optional<WindowInfo> NetWindow();
    // The ball window is mapped with this size in desktop pixels.
    bool BallWindowIs(int width, int height);
    // The title, centred on the work area (the whole screen here).
    WindowInfo WaitForTitle();
    // Leaves the title by a click on the middle of its play area.
    void ClickTitlePlayArea();
    bool NetAtHome();
    bool NetHidden();
    // The main menu, opened by a right click on the net; nothing when it did not come.
    std::optional<WindowInfo> OpenMenuFromNet();
    // The net stands at home showing its scoreboard (ScoreboardMismatch): empty when it does,
    // otherwise what is wrong; and the wait until it does, with the last answer.
    std::string BoardMismatch();
    bool WaitForBoard(int timeoutMs, std::string* lastMismatch = nullptr);
    // Waits until the ball window has stood still at about ball size on the floor for half a
    // second. A ball also stands still in the net while a basket's swish plays, and that takes
    // longer on a busy machine.
    std::optional<WindowInfo> WaitForBallAtRest(int timeoutMs);
    // Grabs the resting ball in its middle and throws it with a real drag toward (300, 400);
    // the ball window just after the release.
    std::optional<WindowInfo> ThrowBall(const WindowInfo& rest);

  private:
    std::unique_ptr<XDesktop> desktop_;
    std::unique_ptr<Process> game_;
    std::unique_ptr<GameDriver> driver_;
};

void Pause(int ms);

}  // namespace e2e
