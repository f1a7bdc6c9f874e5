// The game-over page: what it shows for each game, the winner of a two-player game, the
// result it clears, and the click back to play in free shooting or in the streak game.
#include "platform/cursor.h"
#include "platform/font.h"
#include "tests/games_pages/games_pages_fixture.h"

namespace games_pages_test {
namespace {

// The work area is 1024 x 740: the page stands at (512 - 140, 370 - 75).
constexpr platform::Rect kGameOverRect{372, 295, 652, 445};
// Where the page's texts fall: the heading, the first and the second line below it.
constexpr platform::Rect kHeading{40, 10, 275, 50};
constexpr platform::Rect kFirstLine{10, 50, 275, 70};
constexpr platform::Rect kSecondLine{10, 72, 275, 94};

class GameOverTest : public GamesPagesTest {
  protected:
    void SetUp() override {
        GamesPagesTest::SetUp();
        EnterPlay();
    }
};

struct ShownCase {
    const char* what;
    int mode;
    int newHighScore;
    bool gameOver;       // "GAME OVER!" in magenta
    bool congratulated;  // the two dark-green lines
    bool winnerLines;    // "And the WINNER IS..." and a name in dark red
};

class GameOverShows : public GameOverTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(GameOverShows, EachGameEndShowsItsOwnLinesAndTheOkButton) {
    const ShownCase& c = GetParam();
    Game.mode = c.mode;
    Game.newHighScore = c.newHighScore;
    Player1Name.Score = 12;
    EndGame();
    EXPECT_EQ(platform::WindowRect(Windows.ball), kGameOverRect);
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 0, 75), platform::MakeColor(120, 24, 24));
    EXPECT_EQ(CountWindowPixels(kHeading, kMagenta) > 0, c.gameOver);
    EXPECT_EQ(CountWindowPixels(kSecondLine, kDarkGreen) > 0, c.congratulated);
    EXPECT_EQ(CountWindowPixels(kSecondLine, kDarkRed) > 0, c.winnerLines);
    EXPECT_EQ(CountWindowPixels(kFirstLine, kDarkGreen) > 0, c.congratulated || c.winnerLines);
    EXPECT_TRUE(RedButtonShownAt(90, 110));
    EXPECT_GT(CountWindowPixels({123, 115, 160, 135}, kCaptionYellow), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Games, GameOverShows,
    ::testing::Values(ShownCase{"clock, no high score", 1, 0, true, false, false},
                      ShownCase{"clock, new high score", 1, 1, true, true, false},
                      ShownCase{"game to 21, no high score", 2, 0, true, false, false},
                      ShownCase{"game to 21, new high score", 2, 1, true, true, false},
                      ShownCase{"streak in the list", 3, 1, false, true, false},
                      ShownCase{"two players", 4, 0, true, false, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct WinnerCase {
    const char* what;
    int score1, score2;
    bool playerOneWins;
};

class TwoPlayerWinner : public GameOverTest, public ::testing::WithParamInterface<WinnerCase> {};

// Player 1 is "Ann", player 2 has a name of all 20 characters: the red line's length tells
// whose name is shown.
TEST_P(TwoPlayerWinner, PlayerOneIsNamedOnlyWithStrictlyMorePoints) {
    const WinnerCase& c = GetParam();
    SetName(Player1Name, "Ann");
    SetName(Player2Name, "WWWWWWWWWWWWWWWWWWWW");
    Game.mode = 4;
    Player1Name.Score = c.score1;
    Player2Name.Score = c.score2;
    EndGame();
    const int charWidth = platform::FontAverageCharWidth(Surfaces.fontBold);
    const int nameEnd = RightMostPixel(kSecondLine, kDarkRed);
    ASSERT_GE(nameEnd, 10);
    if (c.playerOneWins) {
        EXPECT_LT(nameEnd, 10 + 3 * charWidth);
    } else {
        // All twenty characters are drawn: the last one lies past nineteen cells.
        EXPECT_GE(nameEnd, 10 + 19 * charWidth);
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, TwoPlayerWinner,
                         ::testing::Values(WinnerCase{"player 1 ahead", 21, 18, true},
                                           WinnerCase{"player 2 ahead", 16, 22, false},
                                           WinnerCase{"a tie goes to player 2", 21, 21, false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(GameOverTest, ThePaintTakesTheResultAndClearsIt) {
    Game.mode = 2;
    Game.clock = 95;
    Player1Name.Score = 95;
    Player2Name.Score = 4;
    Game.newHighScore = 1;
    EndGame();
    EXPECT_EQ(Game.clock, 0);
    EXPECT_EQ(Player1Name.Score, 0);
    EXPECT_EQ(Player2Name.Score, 0);
    EXPECT_EQ(Game.newHighScore, 0);
    EXPECT_EQ(MenuState.gameOverPageOpen, 1);
}

// A two-minute game ended by the rules themselves, the page painted by the menu.
TEST_F(GameOverTest, AClockGameThatEntersTheListIsCongratulated) {
    Game.mode = 1;
    Game.clock = 121;
    Ball.vx = 0.0f;
    Player1Name.Score = 45;  // better than the default list's best
    CheckGameRules();
    RunFor(100);
    EXPECT_EQ(platform::WindowRect(Windows.ball), kGameOverRect);
    EXPECT_GT(CountWindowPixels(kHeading, kMagenta), 0);
    EXPECT_GT(CountWindowPixels(kSecondLine, kDarkGreen), 0);
    EXPECT_EQ(HighScoreTable.clockList[0].Score, 45);
}

struct LeaveCase {
    int mode;
    int modeAfter;
};

class GameOverLeaves : public GameOverTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(GameOverLeaves, TheClickResumesPlayInFreeShootingExceptTheStreakGame) {
    const LeaveCase& c = GetParam();
    Game.mode = c.mode;
    Game.newHighScore = 1;
    EndGame();
    ClickPanel(200, 1, 700);
    EXPECT_EQ(MenuState.menuOpen, 0);
    EXPECT_EQ(MenuState.gameOverPageOpen, 0);
    EXPECT_EQ(MenuState.mainMenuOpen, 1) << "a right click on the net reopens the main menu";
    EXPECT_EQ(Game.mode, c.modeAfter);
    EXPECT_TRUE(platform::WindowIsVisible(Windows.net));
    EXPECT_EQ(Ball.vx0, -400.0f) << "a fresh ball from the middle of the screen";
}

INSTANTIATE_TEST_SUITE_P(Modes, GameOverLeaves,
                         ::testing::Values(LeaveCase{1, 0}, LeaveCase{2, 0}, LeaveCase{3, 3},
                                           LeaveCase{4, 0}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(GameOverTest, ATopRowClickOrAKeyLeavesThePageOpen) {
    Game.mode = 1;
    EndGame();
    ClickPanel(200, 0);
    vd::ScheduleKey(vd::Now() + 10, platform::kKeyEscape);
    vd::ScheduleKey(vd::Now() + 20, platform::kKeyF12);
    RunFor(200);
    EXPECT_EQ(MenuState.menuOpen, 1);
    EXPECT_EQ(MenuState.gameOverPageOpen, 1);
    EXPECT_EQ(Game.mode, 1);
    EXPECT_TRUE(Running());
}

TEST_F(GameOverTest, ThePageShowsTheArrowPointer) {
    Game.mode = 1;
    EndGame();
    platform::SetCursor(platform::LoadCursorResource("TOSSAROO"));
    Send(platform::MessageType::SetCursor);
    EXPECT_EQ(vd::CursorName(platform::CurrentCursor()), "arrow");
}

// The click itself brings the arrow back, before the 200 ms that keep the page on screen and
// the 200 ms in which the ball is placed anew.
TEST_F(GameOverTest, TheClickShowsTheArrowAndWaitsBeforePlayResumes) {
    Game.mode = 1;
    EndGame();
    platform::SetCursor(platform::LoadCursorResource("TOSSAROO"));
    const std::uint32_t took = PressAndTime(200, 40);
    EXPECT_EQ(vd::CursorName(platform::CurrentCursor()), "arrow");
    EXPECT_GE(took, 400u);
    EXPECT_LT(took, 420u);
    EXPECT_EQ(MenuState.menuOpen, 0);
}

}  // namespace
}  // namespace games_pages_test
