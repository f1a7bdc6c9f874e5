// The game types: the panel, the rows in their screen order against the modes they set, the
// name prompt or the intro next, each with its pause, and the way back to the games menu.
#include "menu/menu_frame.h"
#include "tests/games_pages/games_pages_fixture.h"

namespace games_pages_test {
namespace {

TEST_F(GamesPagesTest, TheGameTypesShowFourRowsOnA220By175Panel) {
    OpenGameTypePage();
    EXPECT_EQ(platform::WindowRect(Windows.ball), (platform::Rect{100, 100, 320, 275}));
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 219, 100), platform::MakeColor(120, 24, 24));
    for (int row = 0; row < 4; ++row) {
        EXPECT_GT(CountWindowPixels({50, 20 + 40 * row, 215, 36 + 40 * row}, kLabelBlack), 0)
            << "label of row " << row;
    }
    // "CONSECUTIVE SHOTS" is the widest label and still ends inside the panel's frame.
    EXPECT_LT(RightMostPixel({50, 60, 220, 76}, kLabelBlack), 215);
}

struct TypeRowCase {
    const char* what;
    int y;
    int prompt;
    int mode;                              // 0: no game chosen
    std::int32_t MenuStateRecord::*opens;  // nullptr: nothing happens
    std::uint32_t pauseMs;                 // the feedback's 300 ms and the switch's own pause
};

class GameTypeRows : public GamesPagesTest, public ::testing::WithParamInterface<TypeRowCase> {};

TEST_P(GameTypeRows, EachRowSetsItsModeAndOpensTheNamePageOrTheIntro) {
    const TypeRowCase& c = GetParam();
    Options.promptForName = c.prompt;
    OpenGameTypePage();
    Game.mode = 0;
    const std::uint32_t took = PressAndTime(200, c.y);
    EXPECT_EQ(Game.mode, c.mode);
    if (c.opens == nullptr) {
        EXPECT_EQ(MenuState.gameTypePageOpen, 1);
        EXPECT_EQ(took, 0u);
        return;
    }
    EXPECT_EQ(MenuState.*c.opens, 1);
    EXPECT_EQ(MenuState.gameTypePageOpen, 0);
    EXPECT_EQ(MenuState.playerNamePageOpen + MenuState.gameIntroPageOpen + MenuState.gamesPageOpen,
              1);
    EXPECT_GE(took, c.pauseMs);
    EXPECT_LT(took, c.pauseMs + 20);
}

constexpr auto kNames = &MenuStateRecord::playerNamePageOpen;
constexpr auto kIntro = &MenuStateRecord::gameIntroPageOpen;
constexpr auto kGames = &MenuStateRecord::gamesPageOpen;

INSTANTIATE_TEST_SUITE_P(
    Rows, GameTypeRows,
    ::testing::Values(TypeRowCase{"clock, names asked", 11, 1, 1, kNames, 400},
                      TypeRowCase{"clock, no names", 44, 0, 1, kIntro, 500},
                      TypeRowCase{"gap", 45, 1, 0, nullptr, 0},
                      TypeRowCase{"shots, names asked", 51, 1, 3, kNames, 500},
                      TypeRowCase{"shots, no names", 84, 0, 3, kIntro, 500},
                      TypeRowCase{"game to 21, names asked", 91, 1, 2, kNames, 400},
                      TypeRowCase{"game to 21, no names", 124, 0, 2, kIntro, 500},
                      TypeRowCase{"last menu", 131, 1, 0, kGames, 400},
                      TypeRowCase{"last menu, bottom", 164, 0, 0, kGames, 400},
                      TypeRowCase{"below the rows", 165, 1, 0, nullptr, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(GamesPagesTest, GameTo21WithoutNamesGoesStraightToItsIntroOnTheMiddleOfTheScreen) {
    Options.promptForName = 0;
    OpenGameTypePage();
    ClickPanel(60, 100, 800);
    EXPECT_EQ(Game.mode, 2);
    EXPECT_EQ(MenuState.gameIntroPageOpen, 1);
    // The intro painted after the mode was set: it describes the game to 21.
    EXPECT_EQ(platform::WindowRect(Windows.ball), (platform::Rect{370, 315, 655, 425}));
    EXPECT_GT(CountWindowPixels({15, 10, 285, 32}, kDarkGreen), 0);
}

TEST_F(GamesPagesTest, LastMenuOnTheGameTypesGoesBackToTheGamesMenu) {
    OpenGameTypePage();
    ClickPanel(60, 140);
    EXPECT_EQ(MenuState.gamesPageOpen, 1);
    EXPECT_EQ(platform::WindowRect(Windows.ball), (platform::Rect{100, 100, 275, 275}));
}

}  // namespace
}  // namespace games_pages_test
