// The game intro: its centred panel, the two lines of each game, GO!, and the click that
// starts the game from fresh scores and the standard settings.
#include "tests/games_pages/games_pages_fixture.h"

namespace games_pages_test {
namespace {

// The work area is 1024 x 740: the intro stands at (512 - 142, 370 - 55).
constexpr platform::Rect kIntroRect{370, 315, 655, 425};

class GameIntroTest : public GamesPagesTest {
  protected:
    // The intro of the mode, opened as the game-type and name pages open it.
    void OpenIntro(int mode) {
        OpenMainMenuBeside(100, 100);
        MenuState.mainMenuOpen = 0;
        MenuState.gameIntroPageOpen = 1;
        Game.mode = mode;
        PostPagePaint();
        RunFor(100);
    }
};

struct IntroCase {
    int mode;
    int firstX, secondX;  // both lines start near these columns
};

class GameIntroLines : public GameIntroTest, public ::testing::WithParamInterface<IntroCase> {};

TEST_P(GameIntroLines, EachGameIsDescribedInTwoDarkGreenLines) {
    const IntroCase& c = GetParam();
    OpenIntro(c.mode);
    EXPECT_EQ(platform::WindowRect(Windows.ball), kIntroRect);
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 0, 50), platform::MakeColor(120, 24, 24));
    EXPECT_GT(CountWindowPixels({c.firstX, 10, 285, 32}, kDarkGreen), 20);
    EXPECT_EQ(CountWindowPixels({0, 10, c.firstX, 32}, kDarkGreen), 0);
    EXPECT_GT(CountWindowPixels({c.secondX, 35, 285, 57}, kDarkGreen), 20);
    EXPECT_EQ(CountWindowPixels({0, 35, c.secondX, 57}, kDarkGreen), 0);
    EXPECT_TRUE(RedButtonShownAt(90, 70));
    EXPECT_GT(CountWindowPixels({123, 75, 175, 95}, kCaptionYellow), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, GameIntroLines,
                         ::testing::Values(IntroCase{1, 15, 25}, IntroCase{2, 15, 25},
                                           IntroCase{3, 15, 25}, IntroCase{4, 20, 15}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(GameIntroTest, TheTwoPlayerLinesAreNotTheClockGamesLines) {
    OpenIntro(1);
    const int clockWidth = RightMostPixel({0, 35, 285, 57}, kDarkGreen);
    OpenIntro(4);
    // "which PLAYER is shooting!" is four characters longer than "you can in 2 minutes!".
    EXPECT_GT(RightMostPixel({0, 35, 285, 57}, kDarkGreen), clockWidth);
}

TEST_F(GameIntroTest, GoStartsTheChosenGameFromFreshScoresAndTheStandardSettings) {
    OpenIntro(2);
    Player1Name.Score = 17;
    Player2Name.Score = 9;
    Game.clock = 300;
    Game.newHighScore = 1;
    Tunables.gravity = Tunables.gravitySetting = Tunables.gravityDefault * 2;
    Tunables.ballSpeed = Tunables.ballSpeedSetting = 500;
    Court.netElevation = 100;
    ClickPanel(140, 90, 700);
    EXPECT_EQ(MenuState.menuOpen, 0);
    EXPECT_EQ(MenuState.mainMenuOpen, 1);
    EXPECT_EQ(MenuState.gameIntroPageOpen, 0);
    EXPECT_EQ(Game.mode, 2);
    EXPECT_EQ(Player1Name.Score, 0);
    EXPECT_EQ(Player2Name.Score, 0);
    EXPECT_LE(Game.clock, 1) << "the clock restarted";
    EXPECT_EQ(Game.newHighScore, 0);
    EXPECT_EQ(Tunables.gravity, Tunables.gravityDefault);
    EXPECT_EQ(Tunables.ballSpeed, Tunables.ballSpeedDefault);
    EXPECT_EQ(Court.netElevation, static_cast<int>(Tunables.netHeightDefault));
    EXPECT_EQ(Ball.vx0, -400.0f) << "a fresh ball from the middle of the screen";
    EXPECT_TRUE(platform::WindowIsVisible(Windows.net));
}

TEST_F(GameIntroTest, ATopRowClickOrAKeyLeavesTheIntroOpen) {
    OpenIntro(1);
    ClickPanel(140, 0);
    vd::ScheduleKey(vd::Now() + 10, platform::kKeyEscape);
    vd::ScheduleKey(vd::Now() + 20, platform::kKeyF12);
    RunFor(200);
    EXPECT_EQ(MenuState.menuOpen, 1);
    EXPECT_EQ(MenuState.gameIntroPageOpen, 1);
    EXPECT_EQ(platform::WindowRect(Windows.ball), kIntroRect);
}

TEST_F(GameIntroTest, AClickOnTheLastRowOfThePageStillStarts) {
    OpenIntro(3);
    ClickPanel(5, 109, 700);
    EXPECT_EQ(MenuState.menuOpen, 0);
    EXPECT_EQ(Game.mode, 3);
}

// 200 ms keep the page on screen, then placing the ball anew takes its own 200 ms.
TEST_F(GameIntroTest, TheClickWaitsBeforeTheGameStarts) {
    OpenIntro(2);
    const std::uint32_t took = PressAndTime(140, 40);
    EXPECT_GE(took, 400u);
    EXPECT_LT(took, 420u);
    EXPECT_EQ(MenuState.menuOpen, 0);
}

// The whole road a player takes: GAMES, STANDARD, 2 MIN CLOCK with names not asked for, GO!.
TEST_F(GamesPagesTest, AClockGameStartsFromTheMainMenuInFourClicks) {
    Options.promptForName = 0;
    Game.shooter = 2;
    Player1Name.Score = 30;
    OpenGameTypePage();
    ClickPanel(60, 20, 800);
    ASSERT_EQ(MenuState.gameIntroPageOpen, 1);
    ClickPanel(140, 80, 700);
    EXPECT_EQ(MenuState.menuOpen, 0);
    EXPECT_EQ(Game.mode, 1);
    EXPECT_EQ(Game.shooter, 1);
    EXPECT_EQ(Player1Name.Score, 0);
}

}  // namespace
}  // namespace games_pages_test
