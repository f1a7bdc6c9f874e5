// Creating every picture, surface and font once at start-up, with the start values on the way.
#pragma once

#include "platform/types.h"

// The start-up loader: ball size, start values, tunables, the score file, then every surface.
void LoadGraphics();

// Steps of LoadGraphics.
void InitStartValues();
void InitTunables();
void LoadBallSheet();

// Size of the compose surface and the panel buffer.
inline constexpr int kComposeSize = 500;
