// What the player does to the ball in play: grab, drag, throw, the release onto the rim, the
// hide key, opening the menu and quitting by key.
#pragma once

#include <cstdint>

// Left button down on the ball: it is held from now on.
void GrabBall();
// One frame of a held ball: the window follows the cursor; the last five places are kept.
void DragStep();
// Lets go of the ball with the speed the last four drag intervals give.
void ThrowBall();
// A release with a rim point inside the ball: the ball reappears beside the net and drops.
void EjectFromRim();
// True when the typed character (the low byte of code) is the hide key, letters in either case.
bool IsHideKey(std::uint32_t code);
// Hides the whole game at once, or brings it back. While it is hidden the hide key reaches
// the game from any window.
void ToggleHidden();
// A later copy of the game asked this one to come back: a hidden game shows itself, and the
// windows come in front of every other with the keyboard.
void ComeToFront();
// Menu mode, from a right click on the ball window or (fromNetWindow) on the net window.
void OpenMenu(bool fromNetWindow);
// Escape or F12 in the ball window: close the game and save the options.
void QuitByKey();
