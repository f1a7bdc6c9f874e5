// Creating every picture, surface and font once at start-up, with the start values on the way.
#pragma once

#include "platform/types.h"

// The loader's first steps: the ball size, the start values (fonts and the generator's seed
// with them) and the settings' defaults and ranges. Start-up reads the score file after them.
void LoadStartValues();
// Every picture and surface the game draws with, once the score file has been read.
void LoadGraphics();

// Steps of LoadStartValues and LoadGraphics.
void InitStartValues();
void InitTunables();
void LoadBallSheet();

// Size of the compose surface and the panel buffer.
inline constexpr int kComposeSize = 500;
