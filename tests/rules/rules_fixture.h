// The fixture of the rules tests: the game started on the virtual desktop and put into play,
// with helpers that move the ball through the shot zone and read the hand-over to the menu.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/messages.h"
#include "platform/resources.h"
#include "platform/virtual/virtual_desktop.h"
#include "platform/window.h"
#include "shell/startup.h"
#include "state/records.h"
#include "tests/support/game_test.h"

namespace rules_test {

namespace vd = platform::virtual_desktop;

class RulesTest : public harness::GameTest {
  protected:
    void SetUp() override {
        harness::GameTest::SetUp();
        EnterPlay();
    }

    // Ball places that the shot tracking reads (the ball window's top-left corner).
    static void BallInShootingArea() { Ball.winX = 200, Ball.winY = Court.bottom - 100; }
    static void BallAt(int x, int y) { Ball.winX = x, Ball.winY = y; }
    // Release points: inside the area behind the blue line, inside it before the line, outside.
    static void ReleaseThreePointer() { Ball.releaseX = Court.threePointX, Ball.releaseY = 100; }
    static void ReleaseTwoPointer() { Ball.releaseX = Court.closeLineX - 10, Ball.releaseY = 100; }
    static void ReleaseOutside() { Ball.releaseX = Court.closeLineX + 200, Ball.releaseY = 100; }

    static bool SoundExists(const std::string& name) {
        return static_cast<bool>(platform::FindResource(name, platform::ResourceKind::Sound));
    }
    static int TimesPlayed(const std::string& name) {
        int count = 0;
        for (const auto& sound : vd::SoundsPlayed()) count += sound.name == name ? 1 : 0;
        return count;
    }
    // Takes the waiting messages off the queue; true when one is a paint of the ball window.
    // (A paint made from an update region would come back until handled: it is validated.)
    static bool PaintWaitsForBallWindow() {
        platform::Message message;
        for (int taken = 0; taken < 100 && platform::PeekMessage(message); ++taken) {
            if (!platform::GetMessage(message)) return false;
            if (message.type != platform::MessageType::Paint) continue;
            if (message.window == Windows.ball) return true;
            platform::ValidateWindow(message.window);
        }
        return false;
    }

    // The menu opened on the game-over page, with the whistle blown.
    static void ExpectGameOverHandOver() {
        EXPECT_EQ(MenuState.menuOpen, 1);
        EXPECT_EQ(MenuState.gameOverPageOpen, 1);
        EXPECT_EQ(MenuState.mainMenuOpen, 0);
        EXPECT_EQ(MenuState.restoreBallSquare, 1);
        EXPECT_FALSE(platform::WindowIsVisible(Windows.net));
        EXPECT_TRUE(PaintWaitsForBallWindow());
        EXPECT_TRUE(SoundExists("WHISTLE"));
        EXPECT_EQ(TimesPlayed("WHISTLE"), 1);
    }
    static void ExpectPlayGoesOn() {
        EXPECT_EQ(MenuState.menuOpen, 0);
        EXPECT_EQ(MenuState.gameOverPageOpen, 0);
        EXPECT_TRUE(platform::WindowIsVisible(Windows.net));
        EXPECT_EQ(TimesPlayed("WHISTLE"), 0);
    }
};

}  // namespace rules_test
