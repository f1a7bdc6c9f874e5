// The pages of round buttons in rows below the main menu: their panel, which row a click
// chose, and the chosen row's feedback.
#pragma once

#include <span>
#include <string_view>

// Moves the panel into place and draws the background, then one raised button and one black
// label per row.
void PaintRoundButtonPage(int width, int height, std::span<const char* const> labels);
// The row whose height range holds y (row k spans y 11 + 40k to 44 + 40k, inclusive); -1 for
// a click between rows, above the first or below the last.
int RoundButtonRowAt(int y, int rowCount);
// The chosen row's label in the highlight colour, then its button pressed with the sound.
void PressRoundButtonRow(int row, std::string_view label);
