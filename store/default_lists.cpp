// The default high-score lists: five named entries per list, then five anonymous ones.
#include "store/default_lists.h"

#include <algorithm>
#include <cstring>

#include "state/high_score_table.h"
#include "state/random.h"

namespace {

// Fills the three lists of HighScoreTable with starting entries, overwriting whatever they held.
// FillDefaultLists copies the fixed tables into entries 0 to 4 through SetEntry, then has
// SetAnonymousEntry add random colours for entries 5 to 9. Those colours come from the shared
// generator, so they depend on its state at the call.
struct DefaultEntry {
    const char* name;
    int score;
    int red, green, blue;
};

constexpr DefaultEntry kClockEntries[5] = {
    {"Rim Rattler         ", 41, 255, 55, 55},
    {"Pure Swishery", 31, 255, 55, 255},
    {"Rookie", 23, 155, 155, 55},
    {"The Sneak[QX]", 14, 255, 55, 55},
    {"Backboard Bandit", 11, 155, 155, 155},
};
constexpr DefaultEntry kTo21Entries[5] = {
    {"Big Bomb            ", 56, 55, 255, 55}, {"IRONCAT {QZ}", 66, 255, 255, 55},
    {"Funky Bear[Z3H]", 83, 255, 255, 255},    {"Swoosh Magician", 98, 55, 255, 55},
    {"Flip n Flop", 115, 155, 255, 55},
};
constexpr DefaultEntry kShotsEntries[5] = {
    {"...ZOOMER...        ", 9, 55, 55, 255}, {"Colossus[PQW]", 8, 55, 255, 255},
    {"Dunk Tank", 8, 55, 255, 255},           {"Granny Shooter", 8, 55, 55, 255},
    {"Catch me Late", 3, 255, 55, 155},
};
constexpr const char* kAnonymous = "Anonymous";
// The anonymous scores must not beat the last named ones, or the lists would lose their best-first
// order: 5 is below 11, 600 seconds is slower than 115, and 2 is below 3.
constexpr int kClockAnonymousScore = 5;
constexpr int kTo21AnonymousSeconds = 600;
constexpr int kShotsAnonymousScore = 2;

void SetEntry(Player& entry, const DefaultEntry& value) {
    // Clearing all 24 bytes first supplies the terminating zero, since at most 20 characters are
    // copied after it.
    std::memset(entry.Name, 0, sizeof entry.Name);
    std::memcpy(entry.Name, value.name, std::min<std::size_t>(std::strlen(value.name), 20));
    entry.Score = value.score;
    entry.ColorR = value.red;
    entry.ColorG = value.green;
    entry.ColorB = value.blue;
}

// An anonymous entry: its three colour components are drawn red, green, blue in that order.
void SetAnonymousEntry(Player& entry, int score) {
    // The remainder gives 0 to 254. After SeedRandom(1) the first value is 16838, which makes this
    // red 8.
    const int red = RandomValue() % 255;
    const int green = RandomValue() % 255;
    const int blue = RandomValue() % 255;
    SetEntry(entry, {kAnonymous, score, red, green, blue});
}

}  // namespace

void FillDefaultLists() {
    for (int i = 0; i < 5; ++i) {
        SetEntry(HighScoreTable.clockList[i], kClockEntries[i]);
        SetEntry(HighScoreTable.to21List[i], kTo21Entries[i]);
        SetEntry(HighScoreTable.shotsList[i], kShotsEntries[i]);
    }
    // Each pass draws nine random values, clock list first; reordering these calls changes the
    // colours a given seed produces.
    for (int i = 5; i < 10; ++i) {
        SetAnonymousEntry(HighScoreTable.clockList[i], kClockAnonymousScore);
        SetAnonymousEntry(HighScoreTable.to21List[i], kTo21AnonymousSeconds);
        SetAnonymousEntry(HighScoreTable.shotsList[i], kShotsAnonymousScore);
    }
}
