// Starting a new game: scores, clock and the six settings back to their defaults.
#pragma once

void StartStandardGame();
