// Start-up on the virtual desktop: start values, the two windows, the title, the error box.
#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "render/net_window_home.h"
#include "shell/ball_input.h"
#include "shell/startup.h"
#include "state/records.h"
#include "store/options_file.h"
#include "tests/support/test_support.h"

namespace vd = platform::virtual_desktop;

namespace {

// Hands the harness the start and a single pass of the main loop, so that a test can run the loop
// for a set time and count its passes.
harness::Program TheGame() {
    return {StartGame, RunMainLoopPass};
}

class StartupTest : public harness::DesktopTest {
  protected:
    void SetUp() override {
        harness::DesktopTest::SetUp();
        // The records are globals that outlive a test, so without this a test would start with the
        // values the last one left.
        ResetAllRecords();
    }
};

// A work area with the values expected from it. They hang together: gravity is -9.8 times the
// scale, vx 9.3 times and vy 9.5 times, so a scale of 85 gives -833, 790.5 and 807.5. The scales
// match a twelfth of the right edge without its fraction, 1024 / 12 giving 85 and 800 / 12 giving
// 66.
struct StartValueCase {
    const char* name;
    platform::Rect workArea;
    float pixelsPerMetre, gravity, vx, vy;
    int closeLineX, threePointX, zoneTop;
    float netHeightMax;
};

class StartValuesTest : public StartupTest, public ::testing::WithParamInterface<StartValueCase> {
  protected:
    vd::DesktopSetup Desktop() const override {
        vd::DesktopSetup setup;
        setup.screenWidth = GetParam().workArea.right;
        // The screen is 28 pixels taller than the work area, so start values taken from the screen
        // height instead would not match.
        setup.screenHeight = GetParam().workArea.bottom + 28;
        setup.workArea = GetParam().workArea;
        return setup;
    }
};

TEST_P(StartValuesTest, FollowTheWorkArea) {
    const StartValueCase& c = GetParam();
    ASSERT_TRUE(Start(TheGame()));
    EXPECT_EQ(Court.right, c.workArea.right);
    EXPECT_EQ(Court.bottom, c.workArea.bottom);
    EXPECT_FLOAT_EQ(Court.pixelsPerMetre, c.pixelsPerMetre);
    EXPECT_NEAR(Tunables.gravity, c.gravity, 0.001);
    EXPECT_NEAR(Ball.vx0, c.vx, 0.001);
    EXPECT_NEAR(Ball.vy0, c.vy, 0.001);
    // The current speed starts as a copy of the launch speed.
    EXPECT_EQ(Ball.vx, Ball.vx0);
    EXPECT_EQ(Ball.vy, Ball.vy0);
    EXPECT_EQ(Court.closeLineX, c.closeLineX);
    EXPECT_EQ(Court.threePointX, c.threePointX);
    EXPECT_EQ(Court.zoneTop, c.zoneTop);
    EXPECT_FLOAT_EQ(Tunables.netHeightMax, c.netHeightMax);
    EXPECT_FLOAT_EQ(Tunables.gravityDefault, Tunables.gravity);
    // Gravity is negative, so gravityMax means the strongest pull and is the lower number: with
    // -833 the range runs from -1666 to -208.25.
    EXPECT_FLOAT_EQ(Tunables.gravityMax, 2 * Tunables.gravity);
    EXPECT_FLOAT_EQ(Tunables.gravityMin, Tunables.gravity / 4);
    EXPECT_FLOAT_EQ(Tunables.shotZoneMax, static_cast<float>(c.workArea.right - 300));
    EXPECT_EQ(platform::WindowRect(Windows.net).right, c.workArea.right);
}

INSTANTIATE_TEST_SUITE_P(
    WorkAreas, StartValuesTest,
    ::testing::Values(
        StartValueCase{"Small", {0, 0, 800, 600}, 66, -646.8f, 613.8f, 627.0f, 250, 100, 230, 228},
        StartValueCase{"Wide", {0, 0, 1024, 740}, 85, -833.0f, 790.5f, 807.5f, 474, 324, 370, 368},
        // Only the right and bottom edges count, wherever the work area starts.
        StartValueCase{
            "Shifted", {60, 30, 1024, 740}, 85, -833.0f, 790.5f, 807.5f, 474, 324, 370, 368}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, SetsTheFixedStartValues) {
    ASSERT_TRUE(Start(TheGame()));
    EXPECT_EQ(Ball.size, 51);
    EXPECT_EQ(Ball.radius, 25);
    EXPECT_EQ(Ball.grabOffset, 13);
    EXPECT_EQ(Ball.winX, 280);
    EXPECT_EQ(Ball.winY, 133);
    EXPECT_EQ(Ball.prevWinX, 280);
    EXPECT_EQ(Ball.prevWinY, 133);
    EXPECT_FLOAT_EQ(Ball.x, 280.0f);
    EXPECT_FLOAT_EQ(Ball.frameX, 280.0f);
    EXPECT_FLOAT_EQ(Ball.y0, 133.0f);
    EXPECT_FLOAT_EQ(Ball.drag, 0.6f);
    // Holds because no virtual time passes between the moment Start sets the launch time and this
    // check.
    EXPECT_EQ(Ball.t0x, vd::Now());
    EXPECT_EQ(Court.netElevation, 205);
    EXPECT_EQ(Court.lineWidth, 5);
    EXPECT_FLOAT_EQ(Tunables.netHeightMin, 68.0f);
    EXPECT_FLOAT_EQ(Tunables.ballSpeed, 1400.0f);
    EXPECT_FLOAT_EQ(Tunables.ballSizeMax, 101.0f);
    EXPECT_FLOAT_EQ(Options.mouseSensitivityMax, 12.0f);
    EXPECT_FLOAT_EQ(Options.mouseSensitivityMin, 1.0f);
    // Eleven steps over eight pictures: frames 6 and 7 are each shown for two steps, and the last
    // step goes back to frame 0.
    const int expectedFrames[11] = {0, 1, 2, 3, 4, 5, 6, 6, 7, 7, 0};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Surfaces.swishFrameTable[i], expectedFrames[i]) << i;
}

TEST_F(StartupTest, PlacesTheRimByTheNetWindow) {
    ASSERT_TRUE(Start(TheGame()));
    const int netLeft = Court.right - Court.netWidth;
    // The top edge of the net window, counted up from the bottom of the court. The rim points
    // count the same way, so - 234 means 234 pixels below that edge; at the start elevation of 205
    // this is netHeight - 29.
    const int top = Court.netElevation + Court.netHeight;
    EXPECT_EQ(Court.rimPoints[1].x, netLeft + 47);
    EXPECT_EQ(Court.rimPoints[1].y, top - 234);
    EXPECT_EQ(Court.rimPoints[2].x, netLeft + 127);
    EXPECT_EQ(Court.rimPoints[2].y, top - 234);
    // The third point lies 17 pixels right of the second and 6 higher.
    EXPECT_EQ(Court.rimPoints[3].x, netLeft + 144);
    EXPECT_EQ(Court.rimPoints[3].y, top - 228);
}

TEST_F(StartupTest, CreatesBothWindowsWithTheNetWindowHidden) {
    ASSERT_TRUE(Start(TheGame()));
    // Fatal checks, since the lines below use both handles.
    ASSERT_NE(Windows.ball, nullptr);
    ASSERT_NE(Windows.net, nullptr);
    EXPECT_NE(Windows.instance, nullptr);
    EXPECT_EQ(vd::WindowTitle(Windows.ball), "Tossaroo");
    EXPECT_EQ(vd::WindowTitle(Windows.net), "Tossaroo Net");
    EXPECT_TRUE(platform::WindowIsVisible(Windows.ball));
    EXPECT_FALSE(platform::WindowIsVisible(Windows.net));
    EXPECT_EQ(platform::FocusWindow(), Windows.ball);
    // Placed once with the load-time elevation of 300, before the start values.
    EXPECT_EQ(platform::WindowRect(Windows.net),
              (platform::Rect{Court.right - Court.netWidth, Court.bottom - 300 - Court.netHeight,
                              Court.right, Court.bottom - 300}));
}

TEST_F(StartupTest, NetHomeIsFlushWithTheRightEdge) {
    ASSERT_TRUE(Start(TheGame()));
    // Start left the window at the elevation of 300, so the rectangle can match 150 just when
    // MoveNetWindowHome reads the current value.
    Court.netElevation = 150;
    MoveNetWindowHome();
    EXPECT_EQ(platform::WindowRect(Windows.net),
              (platform::Rect{Court.right - Court.netWidth, Court.bottom - 150 - Court.netHeight,
                              Court.right, Court.bottom - 150}));
}

TEST_F(StartupTest, SetsThePlayerDefaults) {
    ASSERT_TRUE(Start(TheGame()));
    for (const Player* player : {&Player1Name, &Player2Name}) {
        EXPECT_EQ(player->Name[20], 0);
        // A length of exactly 20 shows that the name is filled up with blanks and not cut short by
        // an earlier terminator.
        EXPECT_EQ(std::strlen(player->Name), 20u);
    }
    // No options file yet: the defaults stand, and the new file is made from them.
    EXPECT_STREQ(Player1Name.Name, "Player 1            ");
    EXPECT_STREQ(Player2Name.Name, "Player 2            ");
    for (const Player* player : {&Player1Name, &Player2Name}) {
        EXPECT_EQ(player->Score, 0);
        EXPECT_EQ(player->ColorR, 100);
        EXPECT_EQ(player->ColorG, 220);
        EXPECT_EQ(player->ColorB, 100);
    }
    EXPECT_EQ(EditPlayer.Score, 0);
    // The player being edited starts as a copy of player 1.
    EXPECT_STREQ(EditPlayer.Name, Player1Name.Name);
    EXPECT_EQ(EditPlayer.ColorG, Player1Name.ColorG);
    EXPECT_FLOAT_EQ(Options.mouseSensitivity, 6.0f);
    EXPECT_FLOAT_EQ(Options.mouseSensitivityInUse, Options.mouseSensitivity);
}

TEST_F(StartupTest, SavedOptionsReplaceTheDefaultsBeforeThrowsUseThem) {
    // The name is written at its full 20 characters, as the records keep it; strcpy adds the
    // terminator at index 20.
    std::strcpy(Player1Name.Name, "Ann                 ");
    Player1Name.ColorR = 12;
    Options.mouseSensitivity = 9.5f;
    // The bytes are made from the records just changed, so this has to come before the reset
    // below.
    const std::vector<std::uint8_t> bytes = OptionsFileBytes({}, 1);
    // The stream is a temporary: it closes at the end of this statement, so the file is complete
    // before Start reads it.
    std::ofstream(DataDir() / kOptionsFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Puts the defaults back in memory, so that Ann, 12 and 9.5 can reach the checks just through
    // the file.
    ResetAllRecords();

    ASSERT_TRUE(Start(TheGame()));
    EXPECT_STREQ(Player1Name.Name, "Ann                 ");
    EXPECT_EQ(Player1Name.ColorR, 12);
    EXPECT_FLOAT_EQ(Options.mouseSensitivity, 9.5f);
    // The copies in use, here and in EditPlayer, have to be made after the file is read; made
    // earlier, they would hold 6.0 and Player 1.
    EXPECT_FLOAT_EQ(Options.mouseSensitivityInUse, 9.5f);
    EXPECT_STREQ(EditPlayer.Name, "Ann                 ");
    EXPECT_EQ(EditPlayer.ColorR, 12);
}

TEST_F(StartupTest, EndsInMenuModeOnTheTitlePage) {
    ASSERT_TRUE(Start(TheGame()));
    EXPECT_EQ(MenuState.menuOpen, 1);
    EXPECT_EQ(MenuState.titlePageOpen, 1);
    EXPECT_EQ(MenuState.mainMenuOpen, 0);
    EXPECT_EQ(MenuState.restoreBallSquare, 0);
    EXPECT_TRUE(platform::UpdateRect(Windows.ball).IsEmpty());
}

TEST_F(StartupTest, RefusedWindowClassShowsErrorOneOnce) {
    vd::RefuseWindowClasses(true);
    EXPECT_FALSE(Start(TheGame()));
    // Start gives up at the first refusal, so there is one box although the game has two windows.
    ASSERT_EQ(vd::MessageBoxes().size(), 1u);
    EXPECT_EQ(vd::MessageBoxes()[0].text, "Error 1!");
    EXPECT_EQ(vd::MessageBoxes()[0].caption, "Tossaroo");
    EXPECT_EQ(vd::MessageBoxes()[0].icon, static_cast<int>(platform::MessageBoxIcon::Stop));
    EXPECT_TRUE(vd::Windows().empty());
    ResetAllRecords();
    // The refusal is still in force, so this takes the failing path through the whole program,
    // which ends with status 0 all the same.
    EXPECT_EQ(GameMain(), 0);
}

TEST_F(StartupTest, DestroyingTheBallWindowReleasesEverythingAndQuits) {
    ASSERT_TRUE(Start(TheGame()));
    MenuState.menuOpen = 0;  // the play-mode path of the close request
    Game.hidden = 1;         // nothing else runs meanwhile
    // The close is due 5 ms ahead, so it arrives while the loop is running. RunFor returns false
    // once the loop has ended.
    vd::ScheduleClose(vd::Now() + 5, Windows.ball);
    EXPECT_FALSE(RunFor(100));
    EXPECT_EQ(QuitCode(), 0);
    // The handles are not just released but set to null, checked here on a sample of contexts,
    // bitmaps and fonts.
    EXPECT_EQ(Surfaces.composeDc, nullptr);
    EXPECT_EQ(Surfaces.panelBitmap, nullptr);
    EXPECT_EQ(Surfaces.netDc, nullptr);
    EXPECT_EQ(Surfaces.fontLarge, nullptr);
}

TEST_F(StartupTest, QuitMessageEndsTheLoopInMenuMode) {
    ASSERT_TRUE(Start(TheGame()));
    ASSERT_EQ(MenuState.menuOpen, 1);
    // A code other than the usual 0 shows that the value is passed on from the quit message.
    platform::PostQuitMessage(3);
    EXPECT_FALSE(RunFor(50));
    EXPECT_EQ(QuitCode(), 3);
}

TEST_F(StartupTest, TitlePageWaitsInsteadOfSpinning) {
    ASSERT_TRUE(Start(TheGame()));
    EXPECT_TRUE(RunFor(2000));
    // A loop that waits for messages makes a handful of passes in two seconds; one that polls
    // would make far more.
    EXPECT_LT(Passes(), 10u);
    EXPECT_EQ(MenuState.menuOpen, 1);
}

TEST_F(StartupTest, GameHiddenByTheKeyWaitsInsteadOfSpinning) {
    ASSERT_TRUE(Start(TheGame()));
    MenuState.menuOpen = 0;
    ToggleHidden();
    ASSERT_EQ(Game.hidden, 1);
    // The hidden ball window asks to be repainted, and nothing answers that while hidden.
    ASSERT_FALSE(platform::UpdateRect(Windows.ball).IsEmpty());
    // Passes counts from the start of the program, so just the difference belongs to the hidden
    // time. If the wait took the open repaint request for new work, it would return at once in
    // each pass.
    const std::uint64_t before = Passes();
    EXPECT_TRUE(RunFor(2000));
    EXPECT_LT(Passes() - before, 10u);
    // The request is kept for the frame step, which redraws a resting ball from it on return.
    EXPECT_FALSE(platform::UpdateRect(Windows.ball).IsEmpty());
}

TEST_F(StartupTest, HiddenGameWaitsInsteadOfSpinning) {
    ASSERT_TRUE(Start(TheGame()));
    MenuState.menuOpen = 0;
    // Set directly instead of through ToggleHidden, so this covers the wait without the repaint
    // request that the key leaves behind.
    Game.hidden = 1;
    EXPECT_TRUE(RunFor(2000));
    EXPECT_LT(Passes(), 10u);
    EXPECT_TRUE(vd::WaitHitLimit());
}

}  // namespace
