// The notices the game shows the player, drawn on the ball window.
#include "state/notices.h"

#include "render/palette.h"
#include "render/primitives.h"

void ShowCouldNotOpenFile() {
    DrawLabel(5, 10, kLabelBlack, "Could not open File");
}
