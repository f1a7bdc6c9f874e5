// The ends of the two-minute clock and the game to 21: the grace for a rolling shot, the 21
// points, the 1201 s stop, and which results are offered to the high-score lists.
#include <cstring>

#include "rules/game_rules.h"
#include "tests/rules/rules_fixture.h"

namespace rules_test {
namespace {

// One state of the game at the moment of the check. The cases fix two limits: from 121 s the game
// ends if the ball has no sideways speed or is held, and from 126 s it ends in spite of a moving
// ball.
struct ClockCase {
    const char* what;
    int clock;
    float ballVx;
    int held;
    bool ends;
};

class ClockGameEnd : public RulesTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockGameEnd, EndsAfterTwoMinutesWithGraceForAShotMovingSideways) {
    const ClockCase& c = GetParam();
    Game.mode = 1;
    Game.clock = c.clock;
    Ball.vx = c.ballVx;
    Ball.held = c.held;
    Player1Name.Score = 45;  // better than the default list's best, 41

    // The rules are called once and no frames run, so the clock cannot move on from the value of
    // the case.
    CheckGameRules();

    if (c.ends) {
        ExpectGameOverHandOver();
        // This game clears its clock when it ends, unlike the game to 21, which leaves it for the
        // game-over page.
        EXPECT_EQ(Game.clock, 0);
        EXPECT_EQ(Game.newHighScore, 1);
        EXPECT_EQ(HighScoreTable.clockList[0].Score, 45);
        // Names are padded with blanks to 20 characters, so just the first eight are compared.
        EXPECT_EQ(std::strncmp(HighScoreTable.clockList[0].Name, "Player 1", 8), 0);
    } else {
        ExpectPlayGoesOn();
        EXPECT_EQ(Game.clock, c.clock);
        EXPECT_EQ(Game.newHighScore, 0);
        EXPECT_EQ(HighScoreTable.clockList[0].Score, 41);
    }
}

// Tests are named by index because the descriptions contain spaces, which googletest does not
// accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Grace, ClockGameEnd,
    ::testing::Values(ClockCase{"two minutes not yet over", 120, 0.0f, 0, false},
                      ClockCase{"ball lying still at 121 s", 121, 0.0f, 0, true},
                      ClockCase{"shot flying right at 121 s", 121, 350.0f, 0, false},
                      ClockCase{"shot rolling left at 125 s", 125, -200.0f, 0, false},
                      ClockCase{"ball held at 121 s", 121, 350.0f, 1, true},
                      ClockCase{"grace over at 126 s", 126, 350.0f, 0, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(RulesTest, ClockGameOffersEveryResultButOnlyABetterOneEntersTheList) {
    Game.mode = 1;
    Game.clock = 121;
    Ball.vx = 0.0f;
    Player1Name.Score = 5;  // equal to the list's last entry: does not enter
    CheckGameRules();
    ExpectGameOverHandOver();
    EXPECT_EQ(Game.newHighScore, 0);
    EXPECT_EQ(HighScoreTable.clockList[9].Score, 5);
    // The score is 5 whether or not the tie entered, so it takes the name to show that the old
    // entry kept its place.
    EXPECT_EQ(std::strncmp(HighScoreTable.clockList[9].Name, "Anonymous", 9), 0);
}

// Ending and entering the list are separate results: a game can end on points or time and still
// not be offered.
struct To21Case {
    const char* what;
    int score;
    int clock;
    bool ends;
    bool entersList;
};

class GameTo21End : public RulesTest, public ::testing::WithParamInterface<To21Case> {};

TEST_P(GameTo21End, EndsAt21PointsOrAfter1200SecondsWithTheTimeAsResult) {
    const To21Case& c = GetParam();
    Game.mode = 2;
    Game.clock = c.clock;
    Player1Name.Score = c.score;
    // A list that would take any time under 900 s, so that only the rules decide what is offered.
    for (Player& entry : HighScoreTable.to21List) entry.Score = 900;

    CheckGameRules();

    if (!c.ends) {
        ExpectPlayGoesOn();
        EXPECT_EQ(Player1Name.Score, c.score);
        return;
    }
    ExpectGameOverHandOver();
    // The seconds replace the points as the result: 21 points in 95 s leave a score of 95, and in
    // this list the lower number wins.
    EXPECT_EQ(Player1Name.Score, c.clock);
    EXPECT_EQ(Game.clock, c.clock);  // the game-over page shows and clears it
    EXPECT_EQ(Game.newHighScore, c.entersList ? 1 : 0);
    EXPECT_EQ(HighScoreTable.to21List[0].Score, c.entersList ? c.clock : 900);
}

// The pairs 1200 and 1201 s, and 599 and 600 s, sit on either side of a limit. A time of 600 would
// beat the 900 in the list, so the unchanged 900 shows that the result was never offered.
INSTANTIATE_TEST_SUITE_P(
    Ends, GameTo21End,
    ::testing::Values(To21Case{"20 points, clock at 1200 s", 20, 1200, false, false},
                      To21Case{"21 points in 95 s", 21, 95, true, true},
                      To21Case{"a three-pointer from 19", 22, 300, true, true},
                      To21Case{"21 points in 599 s", 21, 599, true, true},
                      To21Case{"21 points in 600 s is not offered", 21, 600, true, false},
                      To21Case{"stopped at 1201 s", 5, 1201, true, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Clock and score lie far beyond the limits of the other games, so just the mode can keep this one
// going.
TEST_F(RulesTest, FreeShootingNeverEnds) {
    Game.mode = 0;
    Game.clock = 5000;
    Player1Name.Score = 99;
    CheckGameRules();
    ExpectPlayGoesOn();
}

// ExpectGameOverHandOver demands one whistle, so the page flag is checked directly here.
TEST_F(RulesTest, WhistleIsSilentWithSoundOffAndTheGameStillEnds) {
    Options.sound = 0;
    Game.mode = 2;
    Game.clock = 80;
    Player1Name.Score = 21;
    CheckGameRules();
    EXPECT_EQ(MenuState.gameOverPageOpen, 1);
    EXPECT_EQ(TimesPlayed("WHISTLE"), 0);
}

}  // namespace
}  // namespace rules_test
