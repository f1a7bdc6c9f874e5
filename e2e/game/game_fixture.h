// The real game on a test desktop of its own: started with a fresh data folder, its windows
// found by name, the title left for play, the ball waited for on the floor.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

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
    virtual DesktopSpec DesktopToUse() const { return DesktopSpec{.width = 1024, .height = 768}; }

    void SetUp() override;

    XDesktop& Desk() { return *desktop_; }
    Process& Game() { return *game_; }

    std::optional<WindowInfo> BallWindow();
    std::optional<WindowInfo> NetWindow();
    bool BallWindowIs(int width, int height);
    // The title, centred on the work area (the whole screen here).
    WindowInfo WaitForTitle();
    // Leaves the title by a click on the middle of its play area.
    void ClickTitlePlayArea();
    bool NetAtHome();
    // Waits until the ball window has stood still at about ball size on the floor for half a
    // second. A ball also stands still in the net while a basket's swish plays, and that takes
    // longer on a busy machine.
    std::optional<WindowInfo> WaitForBallAtRest(int timeoutMs);

  private:
    std::unique_ptr<XDesktop> desktop_;
    std::unique_ptr<Process> game_;
};

void Pause(int ms);

}  // namespace e2e
