// The rules of the games: when each game ends, the shot tracking of the streak and
// two-player games, and the hand-over to the game-over page.
#include "rules/game_rules.h"

#include "rules/menu_handover.h"
#include "rules/settle_shot.h"
#include "state/game_sound.h"
#include "state/records.h"
#include "store/score_file.h"

namespace {

constexpr int kClockGameSeconds = 120;
// A shot still moving sideways when the two minutes are up may finish within this grace.
constexpr int kClockGraceSeconds = 125;
constexpr int kTo21Points = 21;
constexpr int kTo21LongestSeconds = 1200;
// Only games to 21 faster than this are offered to the high-score list.
constexpr int kTo21RecordLimit = 600;

bool ClockGameOver() {
    if (Game.clock <= kClockGameSeconds) return false;
    const bool shotStillMoving = Ball.vx != 0.0f && Ball.held == 0;
    return !shotStillMoving || Game.clock > kClockGraceSeconds;
}

void CheckClockGame() {
    if (!ClockGameOver()) return;
    PlayGameSound("WHISTLE");
    Game.clock = 0;
    RecordHighScore();
    GameOverHandOver();
}

bool GameTo21Over() {
    return Player1Name.Score >= kTo21Points || Game.clock > kTo21LongestSeconds;
}

void CheckGameTo21() {
    if (!GameTo21Over()) return;
    PlayGameSound("WHISTLE");
    // The result of this game is the time it took.
    Player1Name.Score = Game.clock;
    if (Game.clock < kTo21RecordLimit) RecordHighScore();
    GameOverHandOver();
}

bool BallInShootingArea() {
    return Ball.winY > Court.zoneTop && Ball.winX < Court.closeLineX;
}

bool EnteringShootingArea() {
    return BallInShootingArea() && Game.inZone == 0;
}

bool ReachingBasket(int reachOfBasket) {
    return Ball.winX > Court.right - reachOfBasket && Game.inZone == 1;
}

// A shot is under way once the ball has gone from the shooting area to within reach of the
// basket; it is settled by a basket, or as a miss when the ball comes back to the area.
void TrackShot(int reachOfBasket) {
    if (EnteringShootingArea()) {
        if (Game.shotPending == 1) SettleShot();
        Game.inZone = 1;
        Game.shotMissed = Game.basketMade = Game.shotPending = 0;
    }
    if (ReachingBasket(reachOfBasket)) {
        Game.shotPending = 1;
        Game.inZone = 0;
    }
    if (Game.basketMade == 1) SettleShot();
}

bool ShotTrackingWaiting(int reachOfBasket) {
    return EnteringShootingArea() || ReachingBasket(reachOfBasket) || Game.basketMade == 1;
}

constexpr int kShotsInARowReach = 240;
constexpr int kTwoPlayersReach = 250;

}  // namespace

void CheckGameRules() {
    switch (Game.mode) {
        case kClockGame:
            CheckClockGame();
            break;
        case kGameTo21:
            CheckGameTo21();
            break;
        case kShotsInARow:
            TrackShot(kShotsInARowReach);
            break;
        case kTwoPlayers:
            TrackShot(kTwoPlayersReach);
            break;
        default:
            break;
    }
}

bool GameRulesWaiting() {
    switch (Game.mode) {
        case kClockGame:
            return ClockGameOver();
        case kGameTo21:
            return GameTo21Over();
        case kShotsInARow:
            return ShotTrackingWaiting(kShotsInARowReach);
        case kTwoPlayers:
            return ShotTrackingWaiting(kTwoPlayersReach);
        default:
            return false;
    }
}
