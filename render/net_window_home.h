// Where the net window stands: sized to the net picture, flush with the work area's right edge.
#pragma once

// Loads the net pictures, sizes the net window to them and moves it to its home rectangle.
void PlaceNetWindow();

// Moves the net window to its home rectangle: flush with the right edge of the work area,
// Court.netElevation above its bottom, at the size of the net picture.
void MoveNetWindowHome();
