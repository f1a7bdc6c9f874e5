// Creating every picture, surface and font once at start-up, with the start values on the way.
#pragma once

#include "platform/types.h"

// The start-up loader: ball size, start values, tunables, the score file, then every surface.
void LoadGraphics();

// Steps of LoadGraphics.
void InitStartValues();
void InitTunables();
void LoadBallSheet();

// The colours of the shot-zone marks.
inline constexpr platform::Color kZoneRed = platform::MakeColor(200, 24, 24);
inline constexpr platform::Color kZoneBlue = platform::MakeColor(24, 24, 200);

// Size of the compose surface and the panel buffer.
inline constexpr int kComposeSize = 500;
