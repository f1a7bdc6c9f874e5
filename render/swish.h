// The swish: the ball dropping through the swinging net after a basket, then a fresh start below.
#pragma once

// Blocks for eleven frames of 50 ms; leaves the ball at rest just below the net.
void PlaySwishAnimation();

// Saves the clean rim-and-net area of the net window (95 x 125 at (40, 238)) as the swish
// background; called right after the net window was put back and before anything overlaps it.
void CaptureSwishBackground();
