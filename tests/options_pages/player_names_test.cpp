// The pages around the name entry: the player name page before a standard game, the score
// limit of the two-player game and the two-player names page, and where each leads.
#include <cstdio>
#include <vector>

#include "tests/options_pages/name_pages_fixture.h"

namespace name_pages_test {
namespace {

using PlayerNamesTest = NamePagesTest;

// Follows the pages on either side of the name entry and checks where each button or key leads. A
// standard game goes through the player name page, a two-player game through the score limit and
// then, if names are prompted for, the page with both names. Leaving the name entry by its OK
// button returns to the page it was opened from, while Enter in a two-player game leads to the
// player name page. Game.mode and Game.shooter carry the choice of game and of the player being
// edited from page to page.
constexpr platform::Color kBestScorerBlue = platform::MakeColor(12, 12, 192);

struct BestScorerCase {
    int labelY;  // of the game type row
    int mode;
};

class PlayerNamePage : public PlayerNamesTest,
                       public ::testing::WithParamInterface<BestScorerCase> {};

// The top names of all three lists are emptied and only the one for the chosen game is filled, so
// blue pixels can appear only if the page reads the right list.
TEST_P(PlayerNamePage, ShowsPlayer1AndTheBestScorerOfTheChosenGame) {
    const BestScorerCase& c = GetParam();
    HighScoreTable.clockList[0].Name[0] = '\0';
    HighScoreTable.to21List[0].Name[0] = '\0';
    HighScoreTable.shotsList[0].Name[0] = '\0';
    // Mode 1 reads the clock list, mode 2 the list to 21, and mode 3 falls through to the shots
    // list.
    Player& best = c.mode == 1   ? HighScoreTable.clockList[0]
                   : c.mode == 2 ? HighScoreTable.to21List[0]
                                 : HighScoreTable.shotsList[0];
    std::snprintf(best.Name, sizeof best.Name, "%s", "Top Gun");
    ChooseStandardGame(c.labelY);
    ASSERT_EQ(MenuState.playerNamePageOpen, 1);
    EXPECT_EQ(Game.mode, c.mode);
    EXPECT_TRUE(PanelIs(240, 180));
    EXPECT_GT(CountWindowPixels({15, 20, 230, 36}, kLabelBlack), 0);
    EXPECT_GT(CountWindowPixels({15, 50, 230, 66}, PlayerColour(Player1Name)), 0);
    EXPECT_GT(CountWindowPixels({15, 110, 230, 126}, kBestScorerBlue), 0);
    EXPECT_GT(CountWindowPixels({68, 145, 90, 161}, kCaptionYellow), 0) << "OK";
    EXPECT_GT(CountWindowPixels({143, 145, 200, 161}, kCaptionYellow), 0) << "Change";
}

// The rows on the page do not follow the mode numbers: the label at 60 starts mode 3 and the one
// at 100 mode 2.
INSTANTIATE_TEST_SUITE_P(GameTypes, PlayerNamePage,
                         ::testing::Values(BestScorerCase{20, 1}, BestScorerCase{60, 3},
                                           BestScorerCase{100, 2}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

// Player 1 edited in a two-player game and left with Enter: the names but no best scorer.
TEST_F(PlayerNamesTest, PlayerNamePageNamesNoBestScorerOutsideTheStandardGames) {
    // Every list gets a top name, so the missing blue line cannot be explained by an empty table.
    for (Player* best : {&HighScoreTable.clockList[0], &HighScoreTable.to21List[0],
                         &HighScoreTable.shotsList[0]}) {
        std::snprintf(best->Name, sizeof best->Name, "%s", "Top Gun");
    }
    OpenTwoPlayerNames();
    ClickPanel(250, 60);
    // Enter, not the OK button, is what leads to the player name page here; OK would return to the
    // page with both names.
    Press(platform::kKeyEnter, '\r', 400);
    ASSERT_EQ(MenuState.playerNamePageOpen, 1);
    EXPECT_EQ(Game.shooter, 1);
    EXPECT_EQ(Game.mode, 4);
    EXPECT_GT(CountWindowPixels({15, 80, 230, 96}, kLabelBlack), 0);
    EXPECT_EQ(CountWindowPixels({15, 110, 230, 126}, kBestScorerBlue), 0);
}

TEST_F(PlayerNamesTest, PlayerNamePageOkLeadsToTheGameIntroduction) {
    ChooseStandardGame(100);
    const std::uint32_t before = vd::Now();
    ClickPanel(40, 150, 400);
    EXPECT_GE(vd::Now() - before, 200u);
    EXPECT_EQ(MenuState.playerNamePageOpen, 0);
    EXPECT_EQ(MenuState.gameIntroPageOpen, 1);
}

// The points lie between the two buttons, below OK, above OK and right of Change. All three flags
// are checked after each click, so taking either button by mistake would show.
TEST_F(PlayerNamesTest, ClicksBesideThePlayerNameButtonsDoNothing) {
    ChooseStandardGame(20);
    for (platform::Point at : {platform::Point{125, 150}, platform::Point{60, 172},
                               platform::Point{60, 140}, platform::Point{220, 150}}) {
        ClickPanel(at.x, at.y, 300);
        EXPECT_EQ(MenuState.playerNamePageOpen, 1) << at.x << "," << at.y;
        EXPECT_EQ(MenuState.nameEntryPageOpen, 0) << at.x << "," << at.y;
        EXPECT_EQ(MenuState.gameIntroPageOpen, 0) << at.x << "," << at.y;
    }
}

// The stored name fills 20 characters, so "Ace" is followed by 17 blanks. In a standard game the
// OK of the name entry returns here, and the page must be painted with the new name.
TEST_F(PlayerNamesTest, ANameEnteredBeforeAStandardGameShowsOnThePlayerNamePage) {
    OpenNameEntryForPlayer1();
    Type("Ace");
    ClickPanel(150, 220, 400);
    EXPECT_EQ(NameOf(Player1Name), Padded("Ace"));
    EXPECT_EQ(MenuState.playerNamePageOpen, 1);
    EXPECT_TRUE(PanelIs(240, 180));
    EXPECT_GT(CountWindowPixels({15, 50, 230, 66}, PlayerColour(Player1Name)), 0);
}

// The limit is set before the page opens and must survive the opening. Its place of 110.6 is cut
// to 110, so a knob at 111 has to look different.
TEST_F(PlayerNamesTest, TheScoreLimitKnobStandsWhereTheLimitPutsIt) {
    Game.scoreLimit = 60;  // 110.6
    ChooseTwoPlayerGame();
    EXPECT_TRUE(SliderKnobAt(40, 75, 110));
    EXPECT_FALSE(SliderKnobAt(40, 75, 111)) << "one pixel on shows";
}

// 21 is split into two cells 16 pixels wide, the tens at x 82 and the ones at x 101, with 3
// columns left free between them.
TEST_F(PlayerNamesTest, TheScoreLimitPageShowsTheDefaultOf21) {
    ChooseTwoPlayerGame();
    ASSERT_EQ(MenuState.scoreLimitPageOpen, 1);
    EXPECT_EQ(Game.mode, 4);
    EXPECT_TRUE(PanelIs(200, 155));
    EXPECT_TRUE(ShowsDigit(82, 43, 2));
    EXPECT_TRUE(ShowsDigit(101, 43, 1));
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 81, 41), kLabelBlack) << "the box";
    EXPECT_GT(CountWindowPixels({90, 115, 110, 131}, kCaptionYellow), 0) << "OK";
}

struct LimitCase {
    int fromX, toX, y;
    int limit;
};

class ScoreLimitSlider : public PlayerNamesTest, public ::testing::WithParamInterface<LimitCase> {};

// Both cells are checked for small limits too: a limit of 2 shows 0 and 2, so the tens are never
// left blank.
TEST_P(ScoreLimitSlider, SetsTheLimitAndItsTwoDigits) {
    const LimitCase& c = GetParam();
    ChooseTwoPlayerGame();
    DragOnPanel({c.fromX, c.y}, {c.toX, c.y});
    EXPECT_EQ(Game.scoreLimit, c.limit);
    EXPECT_TRUE(ShowsDigit(82, 43, c.limit / 10));
    EXPECT_TRUE(ShowsDigit(101, 43, c.limit % 10));
}

// On the track the limit is x - 50, so x 52 gives 2 and x 148 gives 98. Rows 76 and 98 count, 75
// and 99 do not, and a drag that stays right of the track, from 149 to 170, leaves the default of
// 21.
INSTANTIATE_TEST_SUITE_P(Drags, ScoreLimitSlider,
                         ::testing::Values(LimitCase{80, 52, 80, 2}, LimitCase{80, 148, 98, 98},
                                           LimitCase{80, 100, 76, 50}, LimitCase{80, 60, 87, 10},
                                           LimitCase{80, 148, 75, 21}, LimitCase{80, 148, 99, 21},
                                           LimitCase{149, 170, 80, 21}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The flag expected to be set is named by a pointer to member, so one test body can check a
// different page for each case.
struct ScoreLimitOkCase {
    int prompt;
    std::int32_t MenuStateRecord::*opens;
};

class ScoreLimitOk : public PlayerNamesTest,
                     public ::testing::WithParamInterface<ScoreLimitOkCase> {};

TEST_P(ScoreLimitOk, LeadsToTheNamesOnlyWhenTheyArePromptedFor) {
    Options.promptForName = GetParam().prompt;
    ChooseTwoPlayerGame();
    const std::uint32_t before = vd::Now();
    ClickPanel(5, 130, 400);  // OK is found by height alone
    EXPECT_GE(vd::Now() - before, 200u);
    EXPECT_EQ(MenuState.scoreLimitPageOpen, 0);
    // Member access binds tighter than .*, so this reads the flag of MenuState that the
    // parameter's opens selects.
    EXPECT_EQ(MenuState.*GetParam().opens, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Prompt, ScoreLimitOk,
    ::testing::Values(ScoreLimitOkCase{1, &MenuStateRecord::twoPlayerNamesPageOpen},
                      ScoreLimitOkCase{0, &MenuStateRecord::gameIntroPageOpen}),
    [](const auto& info) { return "Prompt" + std::to_string(info.param.prompt); });

using TwoPlayerNamesTest = PlayerNamesTest;

// The colours are set before the page opens because each name is painted in its player's own
// colour.
TEST_F(TwoPlayerNamesTest, ShowsBothNamesInTheirColours) {
    Player2Name.ColorR = 200;
    Player2Name.ColorG = 20;
    Player2Name.ColorB = 20;
    OpenTwoPlayerNames();
    EXPECT_TRUE(PanelIs(310, 195));
    EXPECT_GT(CountWindowPixels({15, 50, 200, 66}, PlayerColour(Player1Name)), 0);
    EXPECT_GT(CountWindowPixels({15, 110, 200, 126}, PlayerColour(Player2Name)), 0);
    EXPECT_GT(CountWindowPixels({15, 20, 300, 36}, kLabelBlack), 0);
    EXPECT_GT(CountWindowPixels({15, 80, 300, 96}, kLabelBlack), 0);
    // The two Change captions stand at 50 and 110 and OK at 155; the area is wide enough to hold
    // either kind.
    for (int y : {50, 110, 155}) {
        EXPECT_GT(CountWindowPixels({140, y, 290, y + 16}, kCaptionYellow), 0) << y;
    }
}

TEST_F(TwoPlayerNamesTest, ChangeForPlayer2EditsPlayer2InPlayer2sColourAndOkComesBack) {
    Player2Name.ColorR = 200;
    Player2Name.ColorG = 20;
    Player2Name.ColorB = 40;
    OpenTwoPlayerNames();
    ClickPanel(250, 120);
    ASSERT_EQ(MenuState.nameEntryPageOpen, 1);
    EXPECT_EQ(MenuState.twoPlayerNamesPageOpen, 0);
    EXPECT_EQ(Game.shooter, 2);
    // The name entry works on EditPlayer, which must have taken over player 2's colour on opening.
    // Comparing vectors checks all three parts at once.
    EXPECT_EQ((std::vector{EditPlayer.ColorR, EditPlayer.ColorG, EditPlayer.ColorB}),
              (std::vector{200, 20, 40}));
    Type("Bob");
    ClickPanel(150, 220, 400);
    EXPECT_EQ(NameOf(Player2Name), Padded("Bob"));
    // Player 1 must keep the default name, which shows that the edit was stored by Game.shooter
    // and not always in the first player.
    EXPECT_EQ(NameOf(Player1Name), Padded("Player 1"));
    EXPECT_EQ(MenuState.twoPlayerNamesPageOpen, 1);
    EXPECT_EQ(Game.shooter, 2) << "the game begins with the turn of the player edited last";
    EXPECT_TRUE(PanelIs(310, 195));
}

// The same edit of player 1 returns to the player name page in a standard game, so here the kind
// of game has to decide the way back.
TEST_F(TwoPlayerNamesTest, ChangeForPlayer1InATwoPlayerGameComesBackToBothNames) {
    OpenTwoPlayerNames();
    ClickPanel(250, 60);
    ASSERT_EQ(MenuState.nameEntryPageOpen, 1);
    EXPECT_EQ(Game.shooter, 1);
    Type("Ann");
    ClickPanel(150, 220, 400);
    EXPECT_EQ(NameOf(Player1Name), Padded("Ann"));
    EXPECT_EQ(MenuState.twoPlayerNamesPageOpen, 1);
    EXPECT_EQ(MenuState.playerNamePageOpen, 0);
}

TEST_F(TwoPlayerNamesTest, EnterForPlayer2StoresItAndShowsThePlayerNamePageWithButtonsOnly) {
    OpenTwoPlayerNames();
    ClickPanel(250, 120);
    Type("Cy");
    Press(platform::kKeyEnter, '\r', 400);
    EXPECT_EQ(NameOf(Player2Name), Padded("Cy"));
    EXPECT_EQ(MenuState.playerNamePageOpen, 1);
    EXPECT_EQ(MenuState.twoPlayerNamesPageOpen, 0);
    EXPECT_TRUE(PanelIs(240, 180));
    // The area stops at row 135, above the buttons that start at 145, so their captions play no
    // part in the count.
    EXPECT_EQ(CountWindowPixels({5, 5, 235, 135}, kLabelBlack), 0) << "no name lines";
    EXPECT_GT(CountWindowPixels({68, 145, 90, 161}, kCaptionYellow), 0);
}

TEST_F(TwoPlayerNamesTest, OkLeadsToTheGameIntroduction) {
    OpenTwoPlayerNames();
    // These points lie left of the first Change, between the two Change buttons and left of OK.
    for (platform::Point at :
         {platform::Point{205, 60}, platform::Point{250, 90}, platform::Point{105, 160}}) {
        ClickPanel(at.x, at.y, 300);
        EXPECT_EQ(MenuState.twoPlayerNamesPageOpen, 1) << "beside the buttons";
    }
    const std::uint32_t before = vd::Now();
    ClickPanel(150, 165, 400);
    EXPECT_GE(vd::Now() - before, 200u);
    EXPECT_EQ(MenuState.twoPlayerNamesPageOpen, 0);
    EXPECT_EQ(MenuState.gameIntroPageOpen, 1);
}

}  // namespace
}  // namespace name_pages_test
