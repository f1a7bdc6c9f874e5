// The main menu: where its panel opens, what it shows, its rows and the gaps between them,
// the click feedback, RESUME, QUIT, Escape, and closing the game while the menu is open.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "menu/menu_frame.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/surface.h"
#include "store/options_file.h"
#include "tests/menu/menu_fixture.h"

namespace menu_test {
namespace {

// Opens the main menu over a game in play and checks it through window pixels, state flags, played
// sounds and the options file. A test first sets the state it needs, then calls
// OpenMainMenuBeside, which enters play, places the ball and runs 50 ms so that the menu has
// painted. Input then takes one of two routes: scheduled on the virtual desktop and worked off by
// RunFor, or handed by Send straight to the window procedure. The placement and row tables feed
// parameterised tests, which start from a new fixture for each case.
struct PlacementCase {
    const char* what;
    int ballX, ballY;
    int panelX, panelY;  // expected; (33, 44) is the position left from before
};

class MainMenuPlacement : public MenuTest, public ::testing::WithParamInterface<PlacementCase> {};

// The work area is 1024 x 740: the centre lines are x 512 and y 370.
TEST_P(MainMenuPlacement, ThePanelOpensBesideTheBallTowardsTheMiddle) {
    const PlacementCase& c = GetParam();
    // Has to be set before the menu opens: a ball exactly on either centre line counts as neither
    // side, and then both coordinates stay as they were, not just the one on the line.
    MenuState.panelX = 33;
    MenuState.panelY = 44;
    OpenMainMenuBeside(c.ballX, c.ballY);
    EXPECT_EQ(MenuState.panelX, c.panelX);
    EXPECT_EQ(MenuState.panelY, c.panelY);
    EXPECT_EQ(platform::WindowRect(Windows.ball),
              (platform::Rect{c.panelX, c.panelY, c.panelX + 160, c.panelY + 300}));
}

// Left of and above the centre lines the panel's corner goes to the ball; otherwise its far edge
// does: (600, 500) gives 600 - 160 = 440 and 500 - 300 = 200. Limits come after that: 900 - 160 =
// 740 is cut to 714, and a y of 4 is raised to 10. Cases are named by index because the
// descriptions hold spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Quadrants, MainMenuPlacement,
    ::testing::Values(PlacementCase{"top left", 100, 100, 100, 100},
                      PlacementCase{"bottom right", 600, 500, 440, 200},
                      PlacementCase{"bottom left", 100, 500, 100, 200},
                      PlacementCase{"top right", 600, 100, 440, 100},
                      PlacementCase{"on the vertical centre line", 512, 100, 33, 44},
                      PlacementCase{"on the horizontal centre line", 100, 370, 33, 44},
                      PlacementCase{"near the top", 100, 4, 100, 10},
                      PlacementCase{"near the top on the right", 600, 0, 440, 10},
                      PlacementCase{"near the right edge", 900, 100, 714, 100},
                      PlacementCase{"bottom right corner", 1000, 650, 714, 350}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(MenuTest, TheMainMenuShowsSevenButtonsAndItsLabelsOnThePanel) {
    OpenMainMenuBeside(100, 100);
    // The points at x 0 and x 4 lie on two differently coloured bands of the left edge; the third
    // lies on the panel's fill, clear of the labels.
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 0, 150), platform::MakeColor(120, 24, 24));
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 4, 150), platform::MakeColor(24, 24, 24));
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 150, 5), platform::MakeColor(255, 255, 246));
    for (int row = 0; row < 7; ++row) {
        EXPECT_GT(CountWindowPixels({50, 20 + 40 * row, 150, 36 + 40 * row}, kLabelBlack), 0)
            << "label of row " << row;
    }
    // Compared only when the bitmap was loaded. Panel point (27, 27) matches bitmap point (17, 17)
    // when the button is drawn unscaled at (10, 10), and each further row lies 40 lower, so row 6
    // is read at y 267.
    if (Surfaces.buttonUpBitmap) {
        platform::SurfaceHandle button = platform::CreateMemorySurface();
        platform::SelectBitmap(button, Surfaces.buttonUpBitmap);
        for (int row = 0; row < 7; ++row) {
            EXPECT_EQ(vd::WindowPixel(Windows.ball, 27, 27 + 40 * row),
                      platform::GetPixel(button, 17, 17));
        }
        platform::DeleteSurface(button);
    }
}

struct RowCase {
    int y;
    // A pointer to the page flag the row should set, so that one test body can check every page.
    std::int32_t MenuStateRecord::*opens;  // nullptr: a gap, nothing happens
    int labelY;
};

class MainMenuRows : public MenuTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(MainMenuRows, TheRowIsChosenByHeightAloneAndTheGapsDoNothing) {
    const RowCase& c = GetParam();
    OpenMainMenuBeside(100, 100);
    // Taken after the menu has opened, so that only the time spent handling the click is measured.
    const std::uint32_t before = vd::Now();
    // Handed straight to the window procedure, so the highlight is still there to see before
    // the next page answers its posted paint.
    Send(platform::MessageType::LeftDown, 159, c.y);  // the right-hand edge of the panel counts
    if (c.opens == nullptr) {
        EXPECT_EQ(MenuState.mainMenuOpen, 1);
        EXPECT_EQ(TimesPlayed("BUTTON"), 0);
        EXPECT_EQ(CountWindowPixels({0, 0, 160, 300}, kHighlightColor), 0);
        return;
    }
    // Choosing a row swaps the main page's flag for another page's flag, while menuOpen stays set
    // because the game is still in the menu.
    EXPECT_EQ(MenuState.*c.opens, 1);
    EXPECT_EQ(MenuState.mainMenuOpen, 0);
    EXPECT_EQ(MenuState.menuOpen, 1);
    EXPECT_GE(vd::Now() - before, 400u) << "the feedback and the page switch pause";
    EXPECT_GT(CountWindowPixels({50, c.labelY, 160, c.labelY + 16}, kHighlightColor), 0);
    // TimesPlayed compares names only; this shows that the name counted is that of a real sound
    // resource.
    EXPECT_TRUE(SoundExists("BUTTON"));
    EXPECT_EQ(TimesPlayed("BUTTON"), 1);
}

// The cases sit on the edges of the rows: 44 still opens the games page, 45 and 50 fall in the
// gap, and 51 opens the options. The lower rows reach further, 131 to 169 and 171 to 209, leaving
// single-pixel gaps at 170 and 210. The last two heights lie below the QUIT and RESUME labels,
// which start at 220 and 260.
INSTANTIATE_TEST_SUITE_P(
    Rows, MainMenuRows,
    ::testing::Values(RowCase{11, &MenuStateRecord::gamesPageOpen, 20},
                      RowCase{44, &MenuStateRecord::gamesPageOpen, 20}, RowCase{45, nullptr, 0},
                      RowCase{50, nullptr, 0}, RowCase{51, &MenuStateRecord::optionsPageOpen, 60},
                      RowCase{84, &MenuStateRecord::optionsPageOpen, 60},
                      RowCase{91, &MenuStateRecord::internetPageOpen, 100},
                      RowCase{124, &MenuStateRecord::internetPageOpen, 100},
                      RowCase{131, &MenuStateRecord::highScoresPageOpen, 140},
                      RowCase{169, &MenuStateRecord::highScoresPageOpen, 140},
                      RowCase{170, nullptr, 0}, RowCase{171, &MenuStateRecord::helpPageOpen, 180},
                      RowCase{209, &MenuStateRecord::helpPageOpen, 180}, RowCase{210, nullptr, 0},
                      RowCase{245, nullptr, 0}, RowCase{285, nullptr, 0}),
    [](const auto& info) { return "AtY" + std::to_string(info.param.y); });

TEST_F(MenuTest, HighScoresOpensOnTheFirstList) {
    // Any category but 1 will do here: it shows that opening the page resets the choice.
    MenuState.highScoreCategory = 3;
    OpenMainMenuBeside(100, 100);
    ClickPanel(60, 140);
    EXPECT_EQ(MenuState.highScoresPageOpen, 1);
    EXPECT_EQ(MenuState.highScoreCategory, 1);
}

TEST_F(MenuTest, ResumeThrowsAFreshBallAndKeepsTheGame) {
    Game.mode = 1;
    Game.clock = 42;
    OpenMainMenuBeside(100, 100);
    ClickPanel(60, 260, 700);
    EXPECT_EQ(MenuState.menuOpen, 0);
    // Stays 1 after play has resumed, so menuOpen is the flag that tells whether the menu is up.
    EXPECT_EQ(MenuState.mainMenuOpen, 1);
    EXPECT_EQ(Ball.x0, static_cast<float>(Court.right / 2));
    EXPECT_EQ(Ball.vx0, -400.0f);
    EXPECT_TRUE(platform::WindowIsVisible(Windows.net));
    // Not an exact match, since the game clock may move on while the click is being run.
    EXPECT_GE(Game.clock, 42);
    EXPECT_EQ(Game.mode, 1);
}

TEST_F(MenuTest, QuitEndsTheProgramAndSavesTheOptions) {
    OpenMainMenuBeside(100, 100);
    // Start-up made the file already: only an option changed since then shows the save.
    Options.hideKey[0] = 'z';
    ClickPanel(60, 220);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(std::filesystem::exists(DataDir() / kOptionsFileName));
    std::ifstream saved(DataDir() / kOptionsFileName, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(saved)), {});
    // An assertion, so that a file cut short ends the test before a byte in it is indexed.
    ASSERT_GE(bytes.size(), kOptionsSavedSize);
    EXPECT_EQ(bytes[80], 'z') << "the hide key as it stood when QUIT was clicked";
    EXPECT_TRUE(SoundExists("BUTTON"));
    EXPECT_EQ(TimesPlayed("BUTTON"), 1);
}

TEST_F(MenuTest, ACloseRequestWhileTheMenuIsOpenEndsTheProgramAsQuitDoes) {
    OpenMainMenuBeside(100, 100);
    // With the earlier file gone, finding one afterwards proves that closing wrote it.
    std::filesystem::remove(DataDir() / kOptionsFileName);
    vd::ScheduleClose(vd::Now() + 10, Windows.ball);
    RunFor(200);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(std::filesystem::exists(DataDir() / kOptionsFileName));
}

TEST_F(MenuTest, EscapeOrF12OnTheMainMenuResumesPlay) {
    // The second round opens the menu again from the play that the first one resumed, so both keys
    // are tried within one running game.
    for (std::uint32_t key : {platform::kKeyEscape, platform::kKeyF12}) {
        OpenMainMenuBeside(100, 100);
        vd::ScheduleKey(vd::Now() + 10, key);
        RunFor(400);
        EXPECT_EQ(MenuState.menuOpen, 0) << key;
        EXPECT_EQ(Ball.vx0, -400.0f) << key;
        EXPECT_TRUE(Running());
    }
}

TEST_F(MenuTest, TheMainMenuShowsTheArrowCursor) {
    OpenMainMenuBeside(100, 100);
    // Another cursor is put in place first; otherwise an arrow left from before would pass the
    // check.
    platform::SetCursor(platform::LoadCursorResource("TOSSAROO"));
    Send(platform::MessageType::SetCursor);
    EXPECT_EQ(vd::CursorName(platform::CurrentCursor()), "arrow");
}

}  // namespace
}  // namespace menu_test
