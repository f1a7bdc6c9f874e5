// The shot-zone marks: where the zone's lines cross the held ball, strips of their colours.
#pragma once

#include "platform/types.h"

// The colours of the shot-zone marks.
inline constexpr platform::Color kZoneRed = platform::MakeColor(200, 24, 24);
inline constexpr platform::Color kZoneBlue = platform::MakeColor(24, 24, 200);

// Paints the shot-zone marks over the held ball in the compose surface.
void DrawZoneLines();
