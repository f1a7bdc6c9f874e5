// Leaving the menu for play: the panel turns back into the ball, thrown from mid-screen.
#pragma once

void ResumePlay();
