// The real game on a test desktop: starting it, finding its windows, leaving the title, and
// reading whether the net window shows its scoreboard.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "e2e/support/x_desktop.h"

namespace e2e {

inline constexpr int kTitleWidth = 546;
inline constexpr int kTitleHeight = 181;
inline constexpr int kNetWidth = 162;
inline constexpr int kNetHeight = 372;
inline constexpr int kNetElevation = 205;
inline constexpr int kBallSize = 51;
inline constexpr int kPanelWidth = 160;
inline constexpr int kPanelHeight = 300;
inline constexpr Rgb kPanelFill{255, 255, 246};

void Pause(int ms);

class GameDesktop {
  public:
    // The desktop alone; Launch starts the game on it.
    explicit GameDesktop(const DesktopSpec& setup);
    bool ok() const { return desktop_->ok(); }
    const std::string& error() const { return desktop_->error(); }
    XDesktop& Desk() { return *desktop_; }
    int width() const { return setup_.width; }
    int height() const { return setup_.height; }

    std::unique_ptr<Process> Launch(const std::string& stderrName = "game.err",
                                    std::vector<std::string> environment = {});

    std::optional<WindowInfo> BallWindow();
    std::optional<WindowInfo> NetWindow();
    bool BallWindowIs(int width, int height);
    // The title, centred on the work area (the whole screen unless a test sets one).
    std::optional<WindowInfo> WaitForTitle(int timeoutMs = 10000);
    // Leaves the title by a click on the middle of its play area.
    bool ClickTitlePlayArea();
    // The net window mapped at its home rectangle on a work area of the whole screen.
    bool NetAtHome();
    bool NetHidden();
    // Waits until the ball window has stood still at about ball size on the floor for half a
    // second. A ball also stands still in the net while a basket's swish plays, and that takes
    // longer on a busy machine.
    std::optional<WindowInfo> WaitForBallAtRest(int timeoutMs);
    // The main menu, opened by a right click on the net window.
    std::optional<WindowInfo> OpenMenuFromNet();

    // True when the net window stands at home and every pixel of its scoreboard that the game
    // does not draw over (the frame, the labels, the dark panel between) shows the net picture
    // on the screen. Empty reasons mean it does; otherwise they say what the screen showed.
    std::string BoardMismatch();
    bool WaitForBoard(int timeoutMs, std::string* lastMismatch = nullptr);

    // Leaves a picture of the screen in the build's test-screens folder.
    void SaveScreen(const std::string& name);

  private:
    DesktopSpec setup_;
    std::unique_ptr<XDesktop> desktop_;
};

// One game on a plain 1024 x 768 desktop for each test; the screen is kept when a test fails.
class GameE2E : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    virtual DesktopSpec Desktop() const { return DesktopSpec{.width = 1024, .height = 768}; }
    XDesktop& Desk() { return game_->Desk(); }
    GameDesktop& Game() { return *game_; }

    std::unique_ptr<GameDesktop> game_;
    std::unique_ptr<Process> process_;
};

// The name of the running test, for pictures of its screen.
std::string CurrentTestName();

}  // namespace e2e
