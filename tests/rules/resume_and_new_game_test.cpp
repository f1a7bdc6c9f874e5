// Back to play from the menu with a fresh ball from mid-screen, a new standard game with the
// default settings, and a game paused while the menu is open.
#include "platform/clock.h"
#include "platform/surface.h"
#include "render/ball_sprite.h"
#include "rules/resume_play.h"
#include "rules/standard_game.h"
#include "shell/ball_input.h"
#include "tests/rules/rules_fixture.h"

namespace rules_test {
namespace {

// The menu as a right click leaves it: the net hidden, the picture sources borrowed.
void OpenMenuState() {
    MenuState.menuOpen = 1;
    MenuState.mainMenuOpen = 1;
    platform::ShowWindow(Windows.net, platform::ShowCommand::Hide);
    // Both contexts hold menu pictures from here on, so the later checks of their bitmaps fail
    // unless ResumePlay selects the play pictures again.
    platform::SelectBitmap(Surfaces.spriteDcA, Surfaces.buttonDownBitmap);
    platform::SelectBitmap(Surfaces.spriteDcB, Surfaces.lightsBitmap);
    platform::MoveWindow(Windows.ball, 100, 100, 160, 300, true);
}

TEST_F(RulesTest, ResumePlayThrowsAFreshBallFromTheMiddleOfTheScreen) {
    OpenMenuState();
    Court.netElevation = 150;  // as the customize page may leave it
    const std::uint32_t before = platform::TickCount();

    ResumePlay();

    EXPECT_GE(platform::TickCount() - before, 200u) << "the desktop gets time to repaint";
    const int x = Court.right / 2, y = Court.bottom / 2 + 100;
    EXPECT_EQ(platform::WindowRect(Windows.ball),
              (platform::Rect{x, y, x + Ball.size, y + Ball.size}));
    // A negative vx0 throws left, away from the net at the right edge. Gravity is negative too, so
    // the positive vy0 points up.
    EXPECT_EQ(Ball.vx0, -400.0f);
    EXPECT_EQ(Ball.vy0, 500.0f);
    EXPECT_EQ(Ball.x0, static_cast<float>(x));
    // The launch height counts up from the bottom of the court, while y counts down from the top:
    // with a bottom of 740, y is 470 and y0 is 270.
    EXPECT_EQ(Ball.y0, static_cast<float>(Court.bottom - y));
    EXPECT_EQ(Ball.atRest, 0);
    EXPECT_EQ(MenuState.menuOpen, 0);
    EXPECT_EQ(MenuState.restoreBallSquare, 1);
    // ResumePlay clears menuOpen but leaves mainMenuOpen set, so mainMenuOpen alone does not mean
    // that the menu is showing.
    EXPECT_EQ(MenuState.mainMenuOpen, 1);
    EXPECT_TRUE(platform::WindowIsVisible(Windows.net));
    EXPECT_EQ(platform::FocusWindow(), Windows.ball);
    EXPECT_EQ(platform::SelectedBitmap(Surfaces.spriteDcA), Surfaces.swishBackBitmap);
    EXPECT_EQ(platform::SelectedBitmap(Surfaces.spriteDcB), Surfaces.netFramesMaskBitmap);
    // An elevation of 150, not the start value of 205, shows that the rim follows the current
    // setting: 150 - 234 puts points 1 and 2 at netHeight - 84, and point 3 lies 6 higher.
    EXPECT_EQ(Court.rimPoints[1].y, 150 + Court.netHeight - 234);
    EXPECT_EQ(Court.rimPoints[2].y, 150 + Court.netHeight - 234);
    EXPECT_EQ(Court.rimPoints[3].y, 150 + Court.netHeight - 228);
}

// The screen under the ball at its new place becomes the saved ball background, and the net
// window's rim area the clean background of the swish; what the surfaces held before is gone.
TEST_F(RulesTest, ResumePlayTakesTheBackgroundsFromTheScreen) {
    OpenMenuState();
    const platform::Color stale = platform::MakeColor(10, 200, 30);
    platform::FillRect(Surfaces.ballBackDc, {0, 0, Ball.size, Ball.size}, stale);
    // OpenMenuState left the button picture in this context. Unless the swish background is
    // selected first, the stale colour lands in the wrong bitmap and the check below proves
    // nothing.
    platform::SelectBitmap(Surfaces.spriteDcA, Surfaces.swishBackBitmap);
    platform::FillRect(Surfaces.spriteDcA, {0, 0, 95, 125}, stale);

    ResumePlay();

    for (const platform::Point p : {platform::Point{0, 0}, platform::Point{Ball.size - 1, 7}}) {
        EXPECT_NE(platform::GetPixel(Surfaces.ballBackDc, p.x, p.y), stale) << p.x;
    }
    // Opposite corners of the 95 x 125 area: a copy too small to cover it leaves the stale colour
    // at the far one.
    for (const platform::Point p : {platform::Point{0, 0}, platform::Point{94, 124}}) {
        EXPECT_NE(platform::GetPixel(Surfaces.spriteDcA, p.x, p.y), stale) << p.x;
    }
}

TEST_F(RulesTest, ResumePlayKeepsTheGameScoresAndClock) {
    Game.mode = 1;
    Game.clock = 57;
    Player1Name.Score = 12;
    OpenMenuState();
    ResumePlay();
    EXPECT_EQ(Game.mode, 1);
    EXPECT_EQ(Game.clock, 57);
    EXPECT_EQ(Player1Name.Score, 12);
}

// Every setting of the customize page moved away from its default.
void CustomizeEverything() {
    // The value in use and the stored setting are moved together, so a reset that restores just
    // one of the two is noticed.
    Tunables.gravity = Tunables.gravitySetting = Tunables.gravityMax;
    Tunables.wind = Tunables.windSetting = -80.0f;
    Tunables.ballSizeTarget = 90;
    Tunables.ballSizeSetting = 90.0f;
    RescaleBallSheet();
    Court.netElevation = 100;
    Tunables.netHeightSetting = 100.0f;
    Tunables.shotZoneSetting = 350.0f;
    Court.closeLineX = 350;
    Court.threePointX = 200;
    Court.zoneTop = Court.bottom - 200;
    Tunables.ballSpeed = Tunables.ballSpeedSetting = 2400.0f;
    Options.mouseSensitivity = Options.mouseSensitivityInUse = 3.5f;
}

TEST_F(RulesTest, AStandardGameRestoresTheSixSettingsButNotTheSensitivity) {
    CustomizeEverything();
    Game.mode = 2;
    Game.shooter = 2;
    Game.clock = 77;
    Game.newHighScore = 1;
    Player1Name.Score = 9;
    Player2Name.Score = 4;
    Game.inZone = Game.shotPending = Game.basketMade = Game.shotMissed = 1;
    OpenMenuState();

    StartStandardGame();

    EXPECT_EQ(Tunables.gravity, Tunables.gravityDefault);
    EXPECT_EQ(Tunables.gravitySetting, Tunables.gravityDefault);
    EXPECT_EQ(Tunables.wind, 1.0f);
    EXPECT_EQ(Tunables.windSetting, 1.0f);
    EXPECT_EQ(Tunables.ballSizeSetting, 51.0f);
    EXPECT_EQ(Tunables.ballSizeTarget, 51);
    EXPECT_EQ(Ball.size, 51);
    EXPECT_EQ(Ball.grabOffset, 13);
    EXPECT_EQ(Ball.radius, 25);
    EXPECT_EQ(Tunables.netHeightSetting, 205.0f);
    EXPECT_EQ(Court.netElevation, 205);
    EXPECT_EQ(Tunables.shotZoneSetting, Tunables.shotZoneDefault);
    // The zone hangs on the right and bottom edges: a 1024 x 740 court gives 474 and 324 here, and
    // a zoneTop of 370.
    EXPECT_EQ(Court.closeLineX, Court.right - 550);
    EXPECT_EQ(Court.threePointX, Court.right - 700);
    EXPECT_EQ(Court.zoneTop, Court.bottom - 370);
    EXPECT_EQ(Tunables.ballSpeed, 1400.0f);
    EXPECT_EQ(Tunables.ballSpeedSetting, 1400.0f);
    EXPECT_EQ(Options.mouseSensitivity, 3.5f);
    EXPECT_EQ(Options.mouseSensitivityInUse, 3.5f);

    EXPECT_EQ(Game.mode, 2) << "the menu chose the game";
    EXPECT_EQ(Game.shooter, 2);
    EXPECT_EQ(Game.clock, 0);
    EXPECT_EQ(Game.newHighScore, 0);
    EXPECT_EQ(Player1Name.Score, 0);
    EXPECT_EQ(Player2Name.Score, 0);
    EXPECT_EQ(Game.inZone + Game.shotPending + Game.basketMade + Game.shotMissed, 0);
    EXPECT_EQ(MenuState.menuOpen, 0) << "and play resumes";
    // The rim must be placed after the elevation is back at 205. Placed before, it would still
    // follow the customized 100 and lie 105 lower.
    EXPECT_EQ(Court.rimPoints[1].y, 205 + Court.netHeight - 234);
}

TEST_F(RulesTest, TheMenuPausesTheTwoMinuteClock) {
    Game.mode = 1;
    Game.clock = 0;
    Game.secondTick = platform::TickCount();
    // Half a second beyond the third tick, so the exact moment of a frame does not change the
    // count.
    RunFor(3500);
    ASSERT_EQ(Game.clock, 3);

    OpenMenu(false);
    RunFor(5000);
    EXPECT_EQ(Game.clock, 3) << "the clock stands still while the menu is open";

    ResumePlay();
    RunFor(30);
    // More than five seconds have passed since the last tick, yet the clock goes from 3 to 4 and
    // not to 8. The next second is then measured from this frame: about 930 ms later it is still
    // 4, and 200 ms after that it is 5. Were the tick moved on by just one second, the following
    // frames would catch up on the pause.
    EXPECT_EQ(Game.clock, 4) << "the first frame after the pause counts one second at once";
    RunFor(900);
    EXPECT_EQ(Game.clock, 4);
    RunFor(200);
    EXPECT_EQ(Game.clock, 5);
}

}  // namespace
}  // namespace rules_test
