// The ball sprite: composing, drawing and presenting one frame of the moving ball window,
// the resting ball, the rotation frames and re-scaling the ball pictures.
#pragma once

#include <cstdint>

// Grows the ball window over the old and new ball squares, wipes the old ball in the compose
// surface and saves the background under the new square.
void ComposeBallMove();
// Draws the current rotation frame through its mask into the compose surface.
void DrawBallSprite();
// Copies the composed rectangle to the ball window.
void PresentBallFrame();
// Puts the ball window on the ball square and draws the ball directly over the desktop.
void DrawBallAtRest();
// Turns the ball by one rotation frame when it has travelled and enough time has passed since
// the last turn; frameStartTick is the tick the frame step read at its start.
void SelectRotationFrame(std::uint32_t frameStartTick);
// The first frame start tick at which SelectRotationFrame would turn the ball, or
// now + kNothingDueMs when the ball has not travelled far enough to turn at all.
std::uint32_t RotationNextDueTick(std::uint32_t now);
// Rebuilds the ball pictures at the size Tunables.ballSizeTarget.
void RescaleBallSheet();
