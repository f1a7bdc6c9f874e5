// The games menu: its panel, its four rows and the gaps between them, the pauses of each
// choice, the shooter of a standard game and the pointer it leaves alone.
#include "menu/menu_frame.h"
#include "platform/cursor.h"
#include "tests/games_pages/games_pages_fixture.h"

namespace games_pages_test {
namespace {

// Right and bottom are exclusive, so a corner at (100, 100) and a side of 175 give {100, 100, 275,
// 275}. Label tops lie 40 apart: 20, 60, 100 and 140.
TEST_F(GamesPagesTest, TheGamesMenuShowsFourRowsOnA175SquarePanel) {
    OpenGamesPage();
    EXPECT_EQ(MenuState.gamesPageOpen, 1);
    EXPECT_EQ(MenuState.mainMenuOpen, 0);
    EXPECT_EQ(platform::WindowRect(Windows.ball), (platform::Rect{100, 100, 275, 275}));
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 0, 100), platform::MakeColor(120, 24, 24));
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 169, 5), kPanelFill);
    for (int row = 0; row < 4; ++row) {
        EXPECT_GT(CountWindowPixels({50, 20 + 40 * row, 170, 36 + 40 * row}, kLabelBlack), 0)
            << "label of row " << row;
    }
    // The highlight marks a chosen row, so a freshly opened menu must hold none of it.
    EXPECT_EQ(CountWindowPixels({0, 0, 175, 175}, kHighlightColor), 0);
}

// One press and its expected outcome. The member pointer lets a single test body read whichever
// page flag the row should raise; labelY is the top of that row's 16-pixel label and goes unused
// when opens is null.
struct GamesRowCase {
    int y;
    std::int32_t MenuStateRecord::*opens;  // nullptr: between rows, nothing happens
    int labelY;
    std::uint32_t pauseMs;  // the feedback's 300 ms and the switch's own pause
};

class GamesPageRows : public GamesPagesTest, public ::testing::WithParamInterface<GamesRowCase> {};

TEST_P(GamesPageRows, ARowIsChosenByHeightAloneWithItsOwnPause) {
    const GamesRowCase& c = GetParam();
    OpenGamesPage();
    // Cleared first, so that the mode checked at the end can only come from this press.
    Game.mode = 0;
    // The count is taken after the menu is open, because reaching it already took a click on the
    // main menu.
    const int soundsBefore = TimesPlayed("BUTTON");
    const std::uint32_t took = PressAndTime(170, c.y);  // the right-hand edge counts
    // A press in a gap must return without any pause, so the virtual clock stands still and the
    // elapsed time is exactly 0.
    if (c.opens == nullptr) {
        EXPECT_EQ(MenuState.gamesPageOpen, 1);
        EXPECT_EQ(took, 0u);
        EXPECT_EQ(TimesPlayed("BUTTON"), soundsBefore);
        EXPECT_EQ(CountWindowPixels({0, 0, 175, 175}, kHighlightColor), 0);
        return;
    }
    EXPECT_EQ(MenuState.*c.opens, 1);
    EXPECT_EQ(MenuState.gamesPageOpen, 0);
    EXPECT_EQ(MenuState.menuOpen, 1);
    EXPECT_GE(took, c.pauseMs);
    EXPECT_LT(took, c.pauseMs + 20);
    // The press goes straight to the window procedure and nothing runs afterwards, so the window
    // still holds the old page with its chosen label highlighted.
    EXPECT_GT(CountWindowPixels({50, c.labelY, 175, c.labelY + 16}, kHighlightColor), 0);
    EXPECT_TRUE(SoundExists("BUTTON"));
    EXPECT_EQ(TimesPlayed("BUTTON"), soundsBefore + 1);
    // Only the two-player row chooses a game here.
    EXPECT_EQ(Game.mode, c.opens == &MenuStateRecord::scoreLimitPageOpen ? 4 : 0);
}

// The heights probe both edges of each row: row n reacts from 11 + 40n to 44 + 40n, so 10, 45 and
// 165 fall outside. Each y may appear only once, since it forms the test's name and gtest rejects
// duplicates.
INSTANTIATE_TEST_SUITE_P(
    Rows, GamesPageRows,
    ::testing::Values(GamesRowCase{10, nullptr, 0, 0},
                      GamesRowCase{11, &MenuStateRecord::gameTypePageOpen, 20, 400},
                      GamesRowCase{44, &MenuStateRecord::gameTypePageOpen, 20, 400},
                      GamesRowCase{45, nullptr, 0, 0}, GamesRowCase{50, nullptr, 0, 0},
                      GamesRowCase{51, &MenuStateRecord::scoreLimitPageOpen, 60, 300},
                      GamesRowCase{84, &MenuStateRecord::scoreLimitPageOpen, 60, 300},
                      GamesRowCase{91, &MenuStateRecord::customizePageOpen, 100, 600},
                      GamesRowCase{124, &MenuStateRecord::customizePageOpen, 100, 600},
                      GamesRowCase{131, &MenuStateRecord::mainMenuOpen, 140, 400},
                      GamesRowCase{164, &MenuStateRecord::mainMenuOpen, 140, 400},
                      GamesRowCase{165, nullptr, 0, 0}),
    [](const auto& info) { return "AtY" + std::to_string(info.param.y); });

// The shooter is set before the menus are walked, so the click on STANDARD has a 2 to replace. The
// panel then widens from 175 to 220 with its corner unmoved.
TEST_F(GamesPagesTest, StandardMakesPlayerOneTheShooterAfterATwoPlayerGame) {
    Game.shooter = 2;
    OpenGameTypePage();
    EXPECT_EQ(Game.shooter, 1);
    EXPECT_EQ(MenuState.gameTypePageOpen, 1);
    EXPECT_EQ(platform::WindowRect(Windows.ball), (platform::Rect{100, 100, 320, 275}));
}

// Both marks start at the opposite of what is expected, so neither check can pass by leftover
// state. Height 100 lies in the third row, 91 to 124.
TEST_F(GamesPagesTest, CustomizeOpensWithTheBallSizeMarkClearedAndTheFirstMoveSkipped) {
    OpenGamesPage();
    MenuState.ballSizeChanged = 1;
    MenuState.skipSliderMove = 0;
    PressAndTime(60, 100);
    EXPECT_EQ(MenuState.customizePageOpen, 1);
    EXPECT_EQ(MenuState.ballSizeChanged, 0);
    EXPECT_EQ(MenuState.skipSliderMove, 1);
}

TEST_F(GamesPagesTest, LastMenuGoesBackToTheMainMenuAtTheSamePlace) {
    OpenGamesPage();
    ClickPanel(60, 140);
    EXPECT_EQ(MenuState.mainMenuOpen, 1);
    EXPECT_EQ(MenuState.gamesPageOpen, 0);
    EXPECT_EQ(platform::WindowRect(Windows.ball), (platform::Rect{100, 100, 260, 400}));
}

TEST_F(GamesPagesTest, TheGamesMenuLeavesThePointerAndTheKeysAlone) {
    OpenGamesPage();
    // A pointer other than the arrow is set first; otherwise a page that switched to the arrow
    // would go unnoticed.
    platform::SetCursor(platform::LoadCursorResource("TOSSAROO"));
    Send(platform::MessageType::SetCursor);
    EXPECT_NE(vd::CursorName(platform::CurrentCursor()), "arrow");
    vd::ScheduleKey(vd::Now() + 10, platform::kKeyEscape);
    RunFor(200);
    EXPECT_EQ(MenuState.gamesPageOpen, 1);
    EXPECT_EQ(MenuState.menuOpen, 1);
}

struct PressedButtonCase {
    bool gameTypes;  // the game types' page, else the games menu
    int row;
};

class PressedRoundButton : public GamesPagesTest,
                           public ::testing::WithParamInterface<PressedButtonCase> {};

// Until the next page paints, the chosen row's button shows pressed and every other row's
// raised.
TEST_P(PressedRoundButton, TheChosenRowsButtonShowsPressed) {
    const PressedButtonCase& c = GetParam();
    // With names asked for, the three game rows of the game types lead to the name page instead of
    // the intro.
    Options.promptForName = 1;
    if (c.gameTypes) {
        OpenGameTypePage();
    } else {
        OpenGamesPage();
    }
    // Sent directly, without running the game on, so the pressed picture is still there to
    // compare. Row 2 is pressed at y = 100, and its button is looked for at (10, 90).
    Send(platform::MessageType::LeftDown, 60, 20 + 40 * c.row);
    for (int row = 0; row < 4; ++row) {
        EXPECT_TRUE(PictureShownAt(
            row == c.row ? Surfaces.buttonDownBitmap : Surfaces.buttonUpBitmap, 10, 10 + 40 * row))
            << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PressedRoundButton,
                         ::testing::Values(PressedButtonCase{false, 0}, PressedButtonCase{false, 1},
                                           PressedButtonCase{false, 2}, PressedButtonCase{false, 3},
                                           PressedButtonCase{true, 0}, PressedButtonCase{true, 1},
                                           PressedButtonCase{true, 2}, PressedButtonCase{true, 3}),
                         [](const auto& info) {
                             // The page is part of the name because both pages use rows 0 to 3,
                             // and the row alone would repeat.
                             return std::string(info.param.gameTypes ? "GameTypes" : "Games") +
                                    "Row" + std::to_string(info.param.row);
                         });

}  // namespace
}  // namespace games_pages_test
