// The consecutive-shots and two-player games: a shot tracked from the shooting area to the
// basket, settled by a basket or a miss; the streak and its high score; the turns.
#include "platform/surface.h"
#include "render/ticker.h"
#include "rules/game_rules.h"
#include "state/records.h"
#include "tests/rules/rules_fixture.h"

namespace rules_test {
namespace {

class ShotGameTest : public RulesTest {
  protected:
    void StartShotGame(int mode) {
        Game.mode = mode;
        Game.shooter = 1;
        Player1Name.Score = Player2Name.Score = 0;
    }
    // The ball is taken into the shooting area and thrown to near the basket.
    static void ShootFromTheArea() {
        BallInShootingArea();
        CheckGameRules();
        BallAt(Court.right - 200, 300);
        CheckGameRules();
    }
    // The shot drops through the hoop.
    static void Basket() {
        Game.basketMade = 1;
        CheckGameRules();
    }
    // The ball comes back to the shooting area without a basket.
    static void Miss() {
        BallInShootingArea();
        CheckGameRules();
    }
    static void SetShotsList(int score) {
        for (Player& entry : HighScoreTable.shotsList) entry.Score = score;
    }
};

TEST_F(ShotGameTest, AShotIsPendingOnlyAfterTheBallWentFromTheAreaToNearTheBasket) {
    StartShotGame(3);
    BallAt(Court.right - 200, 300);
    CheckGameRules();
    EXPECT_EQ(Game.shotPending, 0) << "not thrown from the shooting area";

    BallInShootingArea();
    CheckGameRules();
    EXPECT_EQ(Game.inZone, 1);
    BallAt(Court.right - 200, 300);
    CheckGameRules();
    EXPECT_EQ(Game.shotPending, 1);
    EXPECT_EQ(Game.inZone, 0);
}

struct ReachCase {
    int mode;
    int distanceFromRight;
    bool pending;
};

class ShotReach : public ShotGameTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ShotReach, TheBasketIsWithin240PixelsForStreaksAnd250ForTwoPlayers) {
    StartShotGame(GetParam().mode);
    BallInShootingArea();
    CheckGameRules();
    BallAt(Court.right - GetParam().distanceFromRight, 300);
    CheckGameRules();
    EXPECT_EQ(Game.shotPending, GetParam().pending ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Reach, ShotReach,
                         ::testing::Values(ReachCase{3, 239, true}, ReachCase{3, 240, false},
                                           ReachCase{3, 245, false}, ReachCase{4, 245, true},
                                           ReachCase{4, 249, true}, ReachCase{4, 250, false}));

TEST_F(ShotGameTest, EveryCountingBasketAddsOneToTheStreak) {
    StartShotGame(3);
    ReleaseThreePointer();
    ShootFromTheArea();
    Basket();
    ReleaseTwoPointer();
    ShootFromTheArea();
    Basket();
    EXPECT_EQ(Player1Name.Score, 2);
    EXPECT_EQ(Game.inZone + Game.shotPending + Game.basketMade + Game.shotMissed, 0);
}

class ShortStreak : public ShotGameTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShortStreak, AStreakOfOneOrTwoIsNotOfferedToTheList) {
    StartShotGame(3);
    SetShotsList(0);  // the list would take anything
    Player1Name.Score = GetParam();
    ShootFromTheArea();
    Miss();
    EXPECT_EQ(Player1Name.Score, 0);
    EXPECT_EQ(Game.newHighScore, 0);
    EXPECT_EQ(HighScoreTable.shotsList[0].Score, 0);
    ExpectPlayGoesOn();
}

INSTANTIATE_TEST_SUITE_P(Streaks, ShortStreak, ::testing::Values(1, 2));

TEST_F(ShotGameTest, AStreakThatDoesNotEnterTheListOnlyStartsAgain) {
    StartShotGame(3);
    SetShotsList(8);
    Player1Name.Score = 3;
    ShootFromTheArea();
    Miss();
    EXPECT_EQ(Player1Name.Score, 0);
    EXPECT_EQ(Game.newHighScore, 0);
    ExpectPlayGoesOn();
    EXPECT_EQ(Game.mode, 3);
}

TEST_F(ShotGameTest, AStreakThatEntersTheListEndsWithTheGameOverPage) {
    StartShotGame(3);  // the default list ends in streaks of 2
    Player1Name.Score = 3;
    ShootFromTheArea();
    Miss();
    ExpectGameOverHandOver();
    EXPECT_EQ(Game.newHighScore, 1);
    EXPECT_EQ(HighScoreTable.shotsList[5].Score, 3);  // below the existing 3
    EXPECT_EQ(Player1Name.Score, 0);
}

TEST_F(ShotGameTest, ABasketFromOutsideTheAreaEndsTheStreak) {
    StartShotGame(3);
    SetShotsList(50);
    Player1Name.Score = 4;
    ReleaseOutside();
    ShootFromTheArea();
    Basket();
    EXPECT_EQ(Player1Name.Score, 0);
}

TEST_F(ShotGameTest, ABallBackInTheAreaWhileAShotIsPendingIsOneMiss) {
    StartShotGame(4);
    ShootFromTheArea();
    ASSERT_EQ(Game.shotPending, 1);
    // Back in the area without a basket: a miss, settled once however long the ball stays.
    Miss();
    EXPECT_EQ(Game.shooter, 2);
    Miss();
    EXPECT_EQ(Game.shooter, 2);
}

// The ticker strip (rows 25 to 39 of the digits surface) as it stands.
std::vector<platform::Color> TickerStrip() {
    std::vector<platform::Color> strip;
    for (int y = 25; y < 40; ++y) {
        for (int x = 0; x < 500; ++x) strip.push_back(platform::GetPixel(Surfaces.digitsDc, x, y));
    }
    return strip;
}

std::vector<platform::Color> StripOfMessage(int number) {
    platform::FillRect(Surfaces.digitsDc, {0, 25, 500, 40}, platform::MakeColor(0, 0, 0));
    LoadTickerMessage(number);
    return TickerStrip();
}

TEST_F(ShotGameTest, AStreakOneShortOfTheBestShowsTheNervousMessage) {
    StartShotGame(3);
    HighScoreTable.shotsList[0].Score = 9;
    Player1Name.Score = 7;
    ReleaseTwoPointer();
    ShootFromTheArea();
    vd::AdvanceClock(100);  // the ticker takes a request only between its steps
    Basket();
    EXPECT_EQ(Player1Name.Score, 8);
    const std::vector<platform::Color> shown = TickerStrip();
    EXPECT_EQ(shown, StripOfMessage(13));
    if (StripOfMessage(13) != StripOfMessage(5)) {
        EXPECT_NE(shown, StripOfMessage(5));
    }
}

TEST_F(ShotGameTest, TheShooterKeepsTheTurnAfterEachBasket) {
    StartShotGame(4);
    ReleaseTwoPointer();
    ShootFromTheArea();
    Basket();
    ReleaseThreePointer();
    ShootFromTheArea();
    Basket();
    EXPECT_EQ(Game.shooter, 1);
    EXPECT_EQ(Player1Name.Score, 5);
    EXPECT_EQ(Player2Name.Score, 0);
}

TEST_F(ShotGameTest, AMissPassesTheTurnAndTheOtherPlayerScoresForThemselves) {
    StartShotGame(4);
    ShootFromTheArea();
    Miss();
    EXPECT_EQ(Game.shooter, 2);
    ReleaseTwoPointer();
    ShootFromTheArea();
    Basket();
    EXPECT_EQ(Player2Name.Score, 2);
    EXPECT_EQ(Player1Name.Score, 0);
    ShootFromTheArea();
    Miss();
    EXPECT_EQ(Game.shooter, 1);
}

TEST_F(ShotGameTest, AShortThrowThatNeverNearsTheBasketPassesNoTurn) {
    StartShotGame(4);
    BallInShootingArea();
    CheckGameRules();
    BallAt(Court.right - 260, 300);  // thrown, but not within 250 pixels of the right edge
    CheckGameRules();
    Miss();
    EXPECT_EQ(Game.shooter, 1);
    EXPECT_EQ(Game.shotPending, 0);
}

TEST_F(ShotGameTest, TheTwoPlayerGameEndsWhenAPlayerReachesTheScoreLimit) {
    StartShotGame(4);
    Game.scoreLimit = 4;
    Game.shooter = 2;
    Player2Name.Score = 2;
    ReleaseTwoPointer();
    ShootFromTheArea();
    Basket();
    EXPECT_EQ(Player2Name.Score, 4);
    ExpectGameOverHandOver();
    EXPECT_EQ(Game.newHighScore, 0);  // two-player games keep no high scores
}

}  // namespace
}  // namespace rules_test
