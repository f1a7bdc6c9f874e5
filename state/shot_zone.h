// The shot zone's three lines on the court: the red line (Court.closeLineX), the top line
// (Court.zoneTop) and the blue three-point line (Court.threePointX), 150 pixels left of the red.
#pragma once

// At window creation: the red line 550 pixels left of the work area's right edge, the top line
// 400 pixels above its bottom.
void PlaceFirstShotZone();
// The default zone of the start values and of every new game: the top line 370 pixels up.
void PlaceDefaultShotZone();
// The zone of the SHOT ZONE slider: the red line at column zone and the top line 370 pixels up
// at the default zone, rising and falling with the zone's width.
void PlaceShotZone(float zone);
