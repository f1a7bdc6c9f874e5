// Every shared record of the game, and putting them all back to their load values.
#pragma once

#include "shell/ball.h"
#include "shell/court.h"
#include "shell/files.h"
#include "shell/game.h"
#include "shell/game_windows.h"
#include "shell/high_score_table.h"
#include "shell/menu_state.h"
#include "shell/options.h"
#include "shell/player.h"
#include "shell/surfaces.h"
#include "shell/ticker.h"
#include "shell/tunables.h"

// Puts every record back to the values it holds when the program starts, so that each test
// begins from a freshly loaded program. Handles are forgotten, not released.
void ResetAllRecords();
