// The words of the games pages, letter for letter: each page's texts compared with the same
// texts drawn alone at their places, in their colours and faces.
#include <vector>

#include "tests/games_pages/games_pages_fixture.h"

namespace games_pages_test {
namespace {

// Checks the words on the games pages by comparing pixels. Each test brings a page up through the
// fixture, then hands TextPixelsAmiss an area of the panel and the texts expected in it, each with
// its place, colour, face and words; the result has to be 0. The menu pages are written out as
// separate tests, while the intro and game over pages run one body over a table of cases. Those
// bodies write the case into the global game records before the page paints, because the words
// shown depend on them.
constexpr platform::Color kYellow = kCaptionYellow;

// The labels stand right of the round buttons and inside the panel's frame.
TEST_F(GamesPagesTest, TheGamesMenuNamesItsFourRows) {
    OpenGamesPage();
    EXPECT_EQ(
        TextPixelsAmiss({46, 5, 170, 170}, {{50, 20, kLabelBlack, TextFace::Label, "STANDARD"},
                                            {50, 60, kLabelBlack, TextFace::Label, "2 PLAYER"},
                                            {50, 100, kLabelBlack, TextFace::Label, "CUSTOMIZE"},
                                            {50, 140, kLabelBlack, TextFace::Label, "LAST MENU"}}),
        0);
}

TEST_F(GamesPagesTest, TheGameTypesNameTheirRowsInScreenOrder) {
    OpenGameTypePage();
    // The rows stand 40 apart, at 20, 60, 100 and 140 as on the games menu, but the compared area
    // reaches to 215 instead of 170.
    EXPECT_EQ(TextPixelsAmiss({46, 5, 215, 170},
                              {{50, 20, kLabelBlack, TextFace::Label, "2 MIN CLOCK"},
                               {50, 60, kLabelBlack, TextFace::Label, "CONSECUTIVE SHOTS"},
                               {50, 100, kLabelBlack, TextFace::Label, "GAME TO 21"},
                               {50, 140, kLabelBlack, TextFace::Label, "LAST MENU"}}),
              0);
}

TEST_F(GamesPagesTest, TheChosenRowIsWrittenAgainInTheHighlightColour) {
    // Set before the click, so it is already in force when the button message is handled.
    Options.promptForName = 1;
    OpenGameTypePage();
    Send(platform::MessageType::LeftDown, 60, 60);
    // The highlighted copy is expected at (50, 60), exactly where the black label of that row
    // stands.
    EXPECT_EQ(TextPixelsAmiss({46, 5, 215, 170},
                              {{50, 60, kHighlightColor, TextFace::Label, "CONSECUTIVE SHOTS"}}),
              0);
}

// One game's intro page: the two lines that change with the mode. The GO! caption is the same for
// the four modes, so the test body adds it.
struct IntroTextCase {
    int mode;
    ShownText first;
    ShownText second;
};

class GameIntroTexts : public GamesPagesTest,
                       public ::testing::WithParamInterface<IntroTextCase> {};

TEST_P(GameIntroTexts, EachGameIsIntroducedInItsOwnWords) {
    const IntroTextCase& c = GetParam();
    OpenMainMenuBeside(100, 100);
    // The page is reached by changing flags, not by clicks. The main menu's flag is cleared first,
    // so only the intro page is marked open when the paint comes.
    MenuState.mainMenuOpen = 0;
    MenuState.gameIntroPageOpen = 1;
    Game.mode = c.mode;
    // The paint is only posted here; RunFor gives it time to be handled before the pixels are
    // read.
    PostPagePaint();
    RunFor(100);
    EXPECT_EQ(TextPixelsAmiss({5, 5, 280, 105},
                              {c.first, c.second, {123, 75, kYellow, TextFace::Caption, "GO!"}}),
              0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, GameIntroTexts,
    ::testing::Values(IntroTextCase{1,
                                    {15, 10, kDarkGreen, TextFace::Bold, "Make as many points as"},
                                    {25, 35, kDarkGreen, TextFace::Bold, "you can in 2 minutes!"}},
                      IntroTextCase{2,
                                    {15, 10, kDarkGreen, TextFace::Bold, "Score 21 points or more"},
                                    {25, 35, kDarkGreen, TextFace::Bold, "as fast as you can!"}},
                      IntroTextCase{3,
                                    {15, 10, kDarkGreen, TextFace::Bold, "Make as many shots in"},
                                    {25, 35, kDarkGreen, TextFace::Bold, "a row as you can!"}},
                      IntroTextCase{
                          4,
                          {20, 10, kDarkGreen, TextFace::Bold, "Top of Scoreboard shows"},
                          {15, 35, kDarkGreen, TextFace::Bold, "which PLAYER is shooting!"}}),
    [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

constexpr ShownText kGameOver{40, 10, kMagenta, TextFace::Large, "GAME OVER!"};
constexpr ShownText kCongratulations{10, 50, kDarkGreen, TextFace::Bold,
                                     "Congradulations you made"};
constexpr ShownText kHighScoreList{25, 70, kDarkGreen, TextFace::Bold, "The HIGH SCORE list!"};
constexpr ShownText kOk{123, 115, kYellow, TextFace::Caption, "OK"};

// The texts are the whole list expected for that ending, so a text left out of a case is one that
// the page should not show.
struct GameOverTextCase {
    const char* what;
    int mode;
    int newHighScore;
    std::vector<ShownText> texts;
};

class GameOverTexts : public GamesPagesTest,
                      public ::testing::WithParamInterface<GameOverTextCase> {};

TEST_P(GameOverTexts, EachGameEndIsAnnouncedInItsOwnWords) {
    const GameOverTextCase& c = GetParam();
    EnterPlay();
    SetName(Player1Name, "Ann");
    SetName(Player2Name, "Bob");
    // Equal scores make the two player case a tie. The expected name there is Bob, so a tie goes
    // to the second player.
    Player1Name.Score = 12;
    Player2Name.Score = 12;
    Game.mode = c.mode;
    // The high score mark is set by hand, so a case can ask for either outcome with the same score
    // of 12.
    Game.newHighScore = c.newHighScore;
    EndGame();
    EXPECT_EQ(TextPixelsAmiss({5, 5, 275, 145}, c.texts), 0);
}

// The two congratulation lines follow the high score mark, and mode 3 has no GAME OVER! line: with
// the mark it shows the two lines and OK, without it OK alone. The tests are named by index
// because the descriptions hold blanks and commas, which test names cannot.
INSTANTIATE_TEST_SUITE_P(
    Games, GameOverTexts,
    ::testing::Values(
        GameOverTextCase{"clock", 1, 0, {kGameOver, kOk}},
        GameOverTextCase{
            "clock, high score", 1, 1, {kGameOver, kCongratulations, kHighScoreList, kOk}},
        GameOverTextCase{
            "game to 21, high score", 2, 1, {kGameOver, kCongratulations, kHighScoreList, kOk}},
        GameOverTextCase{"streak in the list", 3, 1, {kCongratulations, kHighScoreList, kOk}},
        GameOverTextCase{"streak not in the list", 3, 0, {kOk}},
        GameOverTextCase{"two players, a tie",
                         4,
                         0,
                         {kGameOver,
                          {10, 50, kDarkGreen, TextFace::Bold, "And the WINNER IS..."},
                          {10, 70, kDarkRed, TextFace::Bold, "Bob"},
                          kOk}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace games_pages_test
