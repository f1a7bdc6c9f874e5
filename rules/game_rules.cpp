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

void CheckClockGame() {
    if (Game.clock <= kClockGameSeconds) return;
    const bool shotStillMoving = Ball.vx != 0.0f && Ball.held == 0;
    if (shotStillMoving && Game.clock <= kClockGraceSeconds) return;
    PlayGameSound("WHISTLE");
    Game.clock = 0;
    RecordHighScore();
    GameOverHandOver();
}

void CheckGameTo21() {
    if (Player1Name.Score < kTo21Points && Game.clock <= kTo21LongestSeconds) return;
    PlayGameSound("WHISTLE");
    // The result of this game is the time it took.
    Player1Name.Score = Game.clock;
    if (Game.clock < kTo21RecordLimit) RecordHighScore();
    GameOverHandOver();
}

bool BallInShootingArea() {
    return Ball.winY > Court.zoneTop && Ball.winX < Court.closeLineX;
}

// A shot is under way once the ball has gone from the shooting area to within reach of the
// basket; it is settled by a basket, or as a miss when the ball comes back to the area.
void TrackShot(int reachOfBasket) {
    if (BallInShootingArea() && Game.inZone == 0) {
        if (Game.shotPending == 1) SettleShot();
        Game.inZone = 1;
        Game.shotMissed = Game.basketMade = Game.shotPending = 0;
    }
    if (Ball.winX > Court.right - reachOfBasket && Game.inZone == 1) {
        Game.shotPending = 1;
        Game.inZone = 0;
    }
    if (Game.basketMade == 1) SettleShot();
}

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
            TrackShot(240);
            break;
        case kTwoPlayers:
            TrackShot(250);
            break;
        default:
            break;
    }
}
