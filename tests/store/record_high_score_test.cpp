// Entering a finished game's result into its high-score list.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "store/score_file.h"
#include "tests/store/store_fixture.h"

namespace {

using store_test::StoreTest;

class RecordHighScoreTest : public StoreTest {
  protected:
    // Every mode other than 1 and 2 gets the shots list, so callers pass 1 to 3 only.
    static Player* List(int mode) {
        return mode == 1   ? HighScoreTable.clockList
               : mode == 2 ? HighScoreTable.to21List
                           : HighScoreTable.shotsList;
    }
    // Needs ten scores. The numbered names tell the prepared entries apart from the one that is
    // inserted.
    static void SetScores(int mode, const std::vector<int>& scores) {
        for (int i = 0; i < 10; ++i) {
            Player& entry = List(mode)[i];
            std::snprintf(entry.Name, sizeof entry.Name, "entry %d", i);
            entry.Score = scores[static_cast<std::size_t>(i)];
        }
    }
    static std::vector<int> Scores(int mode) {
        std::vector<int> scores;
        for (int i = 0; i < 10; ++i) scores.push_back(List(mode)[i].Score);
        return scores;
    }
    // Clears the flag before recording, or a 1 left by an earlier case would fail the next case
    // whose result does not enter.
    static void Finish(int mode, int result) {
        Game.mode = mode;
        Game.newHighScore = 0;
        Player1Name.Score = result;
        RecordHighScore();
    }
};

// Each list runs from best to worst: in modes 1 and 3 the higher score is better, in mode 2 the
// lower one.
const std::vector<int> kClockDefaults = {41, 31, 23, 14, 11, 5, 5, 5, 5, 5};
const std::vector<int> kTo21Defaults = {56, 66, 83, 98, 115, 600, 600, 600, 600, 600};
const std::vector<int> kShotsDefaults = {9, 8, 8, 8, 3, 2, 2, 2, 2, 2};

// A tie goes below the equal scores already there: 23 in the clock list passes 41, 31 and 23 and
// lands at index 3. A result equal to the last entry, such as 5 there or 600 in mode 2, therefore
// does not enter.
TEST_F(RecordHighScoreTest, InsertsBelowEqualScoresAndDropsTheLast) {
    const struct {
        int mode;
        std::vector<int> before;
        int result;
        int place;  // -1: does not enter
    } cases[] = {
        {1, kClockDefaults, 6, 5},  {1, kClockDefaults, 5, -1},  {1, kClockDefaults, 23, 3},
        {1, kClockDefaults, 42, 0}, {2, kTo21Defaults, 55, 0},   {2, kTo21Defaults, 56, 1},
        {2, kTo21Defaults, 599, 5}, {2, kTo21Defaults, 600, -1}, {2, kTo21Defaults, 601, -1},
        {3, kShotsDefaults, 9, 1},  {3, kShotsDefaults, 3, 5},   {3, kShotsDefaults, 2, -1},
    };
    for (const auto& c : cases) {
        SetScores(c.mode, c.before);
        Finish(c.mode, c.result);
        std::vector<int> expected = c.before;
        // Inserting and then dropping the last keeps ten entries; a result that does not enter
        // must leave the list as it was.
        if (c.place >= 0) {
            expected.insert(expected.begin() + c.place, c.result);
            expected.pop_back();
        }
        EXPECT_EQ(Scores(c.mode), expected) << "mode " << c.mode << " result " << c.result;
        EXPECT_EQ(Game.newHighScore, c.place >= 0 ? 1 : 0);
        if (c.place >= 0) {
            EXPECT_STREQ(List(c.mode)[c.place].Name, Player1Name.Name);
            // The entry that was there moved down one place with its name.
            if (c.place < 9) {
                EXPECT_EQ(List(c.mode)[c.place + 1].Score, c.before[c.place]);
            }
        }
    }
}

TEST_F(RecordHighScoreTest, EntryCarriesPlayerOnesNameAndColourAndIsSaved) {
    SetScores(1, kClockDefaults);
    std::snprintf(Player1Name.Name, sizeof Player1Name.Name, "%s", "Twenty Characters!!!");
    Player1Name.ColorR = 1;
    Player1Name.ColorG = 2;
    Player1Name.ColorB = 3;
    // 30 falls between 31 and 23, hence index 2 below.
    Finish(1, 30);
    const Player& entry = HighScoreTable.clockList[2];
    EXPECT_STREQ(entry.Name, "Twenty Characters!!!");
    EXPECT_EQ(entry.Score, 30);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<int>{entry.ColorR, entry.ColorG, entry.ColorB}),
              (std::vector<int>{1, 2, 3}));
    // Nothing here calls WriteScoreFile, so the matching bytes show that RecordHighScore saves the
    // lists itself.
    EXPECT_EQ(FileBytes(kScoreFileName), ScoreFileBytes());
}

TEST_F(RecordHighScoreTest, OtherModesNeverChangeAList) {
    for (int mode : {0, 4}) {
        SetScores(1, kClockDefaults);
        SetScores(2, kTo21Defaults);
        SetScores(3, kShotsDefaults);
        const HighScoreTableRecord before = HighScoreTable;
        // 1000 would take first place in the clock and shots lists, so a mode wrongly treated as 1
        // or 3 would show up in the comparison.
        Finish(mode, 1000);
        EXPECT_EQ(std::memcmp(&before, &HighScoreTable, sizeof before), 0) << mode;
        EXPECT_EQ(Game.newHighScore, 0);
        EXPECT_FALSE(Exists(kScoreFileName));
    }
}

}  // namespace
