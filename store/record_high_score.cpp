// Entering a finished standard game's result into its high-score list.
#include "state/game.h"
#include "state/high_score_table.h"
#include "state/player.h"
#include "store/score_file.h"

namespace {

struct ListChoice {
    Player* entries = nullptr;
    bool lowerIsBetter = false;  // seconds to reach 21
};

ListChoice ListOfCurrentGame() {
    return {HighScoreList(Game.mode), Game.mode == kGameTo21};
}

}  // namespace

void RecordHighScore() {
    const ListChoice list = ListOfCurrentGame();
    if (list.entries == nullptr) return;
    const int result = Player1Name.Score;
    const auto beats = [&](int score) {
        return list.lowerIsBetter ? result < score : result > score;
    };
    if (!beats(list.entries[9].Score)) return;
    Game.newHighScore = 1;
    int place = 0;
    while (!beats(list.entries[place].Score)) ++place;  // ends at 9 at the latest
    for (int i = 8; i >= place; --i) list.entries[i + 1] = list.entries[i];
    list.entries[place] = Player1Name;
    WriteScoreFile();
}
