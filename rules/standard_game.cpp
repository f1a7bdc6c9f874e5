// Starting a new game: scores, clock and the six settings back to their defaults.
#include "rules/standard_game.h"

#include "render/ball_sprite.h"
#include "rules/resume_play.h"
#include "state/records.h"
#include "state/shot_zone.h"

namespace {

// Every setting of the customize page back to its default, in use and on its slider. The
// mouse sensitivity is the player's option and stays.
void RestoreDefaultSettings() {
    Tunables.gravity = Tunables.gravitySetting = Tunables.gravityDefault;
    Tunables.wind = Tunables.windSetting = Tunables.windDefault;

    Tunables.ballSizeSetting = Tunables.ballSizeDefault;
    Tunables.ballSizeTarget = static_cast<int>(Tunables.ballSizeDefault);
    RescaleBallSheet();

    Tunables.netHeightSetting = Tunables.netHeightDefault;
    Court.netElevation = static_cast<int>(Tunables.netHeightDefault);

    PlaceDefaultShotZone();
    Tunables.shotZoneSetting = Tunables.shotZoneDefault;

    Tunables.ballSpeedSetting = Tunables.ballSpeed = Tunables.ballSpeedDefault;
}

}  // namespace

void StartStandardGame() {
    Game.newHighScore = 0;
    Player1Name.Score = 0;
    Game.clock = 0;
    Player2Name.Score = 0;
    RestoreDefaultSettings();
    Game.inZone = Game.shotMissed = Game.basketMade = Game.shotPending = 0;
    ResumePlay();
}
