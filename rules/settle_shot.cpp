// Settling a shot: the points of a basket in free play and the timed games, the streak of the
// consecutive-shots game, the turn of the two-player game.
#include "rules/settle_shot.h"

#include "physics/basket.h"
#include "render/net_window.h"
#include "render/ticker.h"
#include "rules/menu_handover.h"
#include "state/game_sound.h"
#include "state/records.h"
#include "store/score_file.h"

namespace {

constexpr int kAllNetMessage = 12;
constexpr int kOneAwayMessage = 13;

// Free shooting, the two-minute clock and the game to 21: points by the release point.
void SettleScoredShot() {
    const int points = ReleasePoints();
    if (points == 0) return;
    Player1Name.Score += points;
    DrawScoreboard();
    if (points == 2 || Ball.touched == 1) return;
    // A clean three-pointer: nothing but net.
    if (Game.mode != kFreeShooting) PlayGameSound("CHEER");
    Ball.bounceMute = 3;
    TickerStep(kAllNetMessage);
}

void ClearShotTracking() {
    Game.inZone = Game.shotMissed = Game.basketMade = Game.shotPending = 0;
}

void SettleStreakShot() {
    if (Game.basketMade == 1 && ReleaseCounts()) {
        Player1Name.Score += 1;
        DrawScoreboard();
        if (HighScoreTable.shotsList[0].Score == Player1Name.Score + 1) {
            TickerStep(kOneAwayMessage);
        }
    } else {
        Game.shotMissed = 1;
    }
    if (Game.shotMissed == 1) {
        if (Player1Name.Score > 2) {
            RecordHighScore();
            if (Game.newHighScore == 1) {
                PlayGameSound("WHISTLE");
                GameOverHandOver();
            }
        }
        Player1Name.Score = 0;
        DrawScoreboard();
    }
    ClearShotTracking();
}

void SettleTwoPlayerShot() {
    if (Game.basketMade == 1 && ReleaseCounts()) {
        Player& shooter = Game.shooter == 1 ? Player1Name : Player2Name;
        shooter.Score += ReleasePoints();
        if (Player1Name.Score >= Game.scoreLimit || Player2Name.Score >= Game.scoreLimit) {
            PlayGameSound("WHISTLE");
            GameOverHandOver();
        }
        DrawScoreboard();
    } else {
        Game.shotMissed = 1;
    }
    if (Game.shotMissed == 1) {
        Game.shooter = Game.shooter == 1 ? 2 : 1;
        DrawScoreboard();
    }
    ClearShotTracking();
}

}  // namespace

void SettleShot() {
    switch (Game.mode) {
        case kShotsInARow:
            SettleStreakShot();
            break;
        case kTwoPlayers:
            SettleTwoPlayerShot();
            break;
        default:
            SettleScoredShot();
            break;
    }
}

void SettlePendingShot() {
    if (IsShotTrackingGame(Game.mode) && Game.shotPending == 1) SettleShot();
}
