// Every shared record of the game, and putting them all back to their load values.
#pragma once

#include "state/ball.h"
#include "state/court.h"
#include "state/files.h"
#include "state/game.h"
#include "state/game_windows.h"
#include "state/high_score_table.h"
#include "state/menu_state.h"
#include "state/options.h"
#include "state/player.h"
#include "state/surfaces.h"
#include "state/ticker.h"
#include "state/tunables.h"

// Puts every record back to the values it holds when the program starts, so that each test
// begins from a freshly loaded program. Handles are forgotten, not released.
void ResetAllRecords();
