// The fixture of the game's own tests: a freshly loaded game started on the virtual desktop.
#pragma once

#include <gtest/gtest.h>

#include "platform/window.h"
#include "render/net_window_home.h"
#include "shell/startup.h"
#include "state/records.h"
#include "tests/support/test_support.h"

namespace harness {

class GameTest : public DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        ResetAllRecords();
        ASSERT_TRUE(Start({StartGame, RunMainLoopPass}));
    }

    // Leaves the title for play as a click on it does, without the click: play mode, the
    // net window at home, the keyboard with the ball window.
    static void EnterPlay() {
        MenuState.menuOpen = 0;
        MenuState.titlePageOpen = 0;
        MenuState.mainMenuOpen = 1;
        platform::ShowWindow(Windows.net, platform::ShowCommand::ShowNoActivate);
        MoveNetWindowHome();
        platform::SetFocus(Windows.ball);
    }
};

}  // namespace harness
