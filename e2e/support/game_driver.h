// Drives the real game on a test desktop the way a player does, through XTest: the title, a
// ball at rest, throws, the menu, the high-score page and the hide key.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "e2e/support/x_desktop.h"

namespace e2e {

// The WM_CLASS of the game's windows: the Linux game's, or the Windows game's under Wine,
// which names them after its program file.
struct GameWindowClass {
    std::string instance = "tossaroo";
    std::string klass = "Tossaroo";
};

class GameDriver {
  public:
    // The game plays on the whole screen of the desktop (no panels), its pixels enlarged scale
    // times; sizes and places given to the driver are the game's own, before enlarging.
    GameDriver(XDesktop& desktop, int screenWidth, int screenHeight, int scale = 1,
               GameWindowClass windowClass = {})
        : desktop_(desktop),
          screenWidth_(screenWidth),
          screenHeight_(screenHeight),
          scale_(scale),
          windowClass_(std::move(windowClass)) {}

    static constexpr int kBallSize = 51;
    static constexpr int kTitleWidth = 546, kTitleHeight = 181;
    static constexpr int kPanelWidth = 160, kPanelHeight = 300;

    std::optional<WindowInfo> BallWindow();
    std::optional<WindowInfo> NetWindow();
    bool BallWindowIs(int width, int height);

    // The title, centred on the screen; nothing when it did not come.
    std::optional<WindowInfo> WaitForTitle(int timeoutMs = 5000);
    // A click on the middle of the title's play area.
    void ClickTitle(const WindowInfo& title);
    // Leaves the title by that click; true once the title has gone.
    bool LeaveTitle();
    // Waits until the ball has lain still on the floor for half a second.
    std::optional<WindowInfo> WaitForBallAtRest(int timeoutMs);
    // Grabs the ball in the middle and drags it by (dx, dy) over the given time, then lets go.
    void Throw(const WindowInfo& ball, int dx, int dy, int ms = 120);
    // Grabs the resting ball in its middle and throws it with a real drag toward (300, 400) on
    // the screen; the ball window just after the release.
    std::optional<WindowInfo> ThrowTowardTheShotZone(const WindowInfo& rest);
    // Presses on the ball and keeps it held (Release(1) lets it go).
    void Grab(const WindowInfo& ball);
    // A right click on the resting ball; the main menu panel, or nothing.
    std::optional<WindowInfo> OpenMainMenu(const WindowInfo& ball);
    // From the main menu, the high-score page (a panel wider than the main menu).
    bool OpenHighScores(const WindowInfo& panel);

  private:
    XDesktop& desktop_;
    int screenWidth_;
    int screenHeight_;
    int scale_;
    GameWindowClass windowClass_;
};

}  // namespace e2e
