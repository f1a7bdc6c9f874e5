// The high-score page's list: the list picture in the panel buffer and the pieces of its rows.
#pragma once

#include <string>
#include <vector>

// One piece of text of a list row, at its x position.
struct ListPiece {
    int x;
    std::string text;
    bool operator==(const ListPiece&) const = default;
};

// The score of a row as the list shows it: a count at x 390 for the two-minute clock (1) and
// the shots in a row (3); minutes and seconds for the game to 21 (2).
std::vector<ListPiece> ScorePieces(int category, int score);
// The hint line above the list of the category.
ListPiece ListHint(int category);
// Draws the list of MenuState.highScoreCategory into the panel buffer: the hint, then the ten
// rows, each in its entry's own colour.
void DrawListPicture();
