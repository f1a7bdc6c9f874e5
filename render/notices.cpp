// The notices the game shows the player, drawn on the ball window.
#include "state/notices.h"

#include "platform/types.h"
#include "render/primitives.h"

void ShowCouldNotOpenFile() {
    DrawLabel(5, 10, platform::MakeColor(0, 0, 0), "Could not open File");
}
