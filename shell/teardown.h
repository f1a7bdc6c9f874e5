// Releasing every drawing object when the ball window is destroyed, and ending the loop.
#pragma once

// Deletes every bitmap, font and surface the game created and posts the quit message (0).
void TearDownGame();
