// The game's own saves, interrupted at every byte: the old file stays whole.
#include <gtest/gtest.h>

#include "state/records.h"
#include "store/options_file.h"
#include "store/score_file.h"
#include "tests/store/store_fixture.h"

namespace {

using platform::data_files_testing::Interruption;
using platform::data_files_testing::InterruptSavesAfter;
using store_test::Bytes;
using store_test::StoreTest;

class InterruptedSaveTest : public StoreTest {};

TEST_F(InterruptedSaveTest, HighScoreSaveNeverLeavesAHalfFile) {
    ReadScoreFile();
    const Bytes old = FileBytes(kScoreFileName);
    Game.mode = 1;
    Player1Name.Score = 50;
    InterruptSavesAfter(0);
    RecordHighScore();  // the list in memory changes, the save fails
    ASSERT_EQ(HighScoreTable.clockList[0].Score, 50);
    for (std::size_t n = 0; n <= kScoreFileSize; ++n) {
        InterruptSavesAfter(n, n % 2 == 0 ? Interruption::Failure : Interruption::Crash);
        WriteScoreFile();
        ASSERT_EQ(FileBytes(kScoreFileName), old) << n;
    }
    InterruptSavesAfter(std::nullopt);
    WriteScoreFile();
    ResetAllRecords();
    ReadScoreFile();
    EXPECT_EQ(HighScoreTable.clockList[0].Score, 50);
}

// Keeping a damaged file's copy, stopped at any byte: the damaged file and the earlier copy
// stay whole, and the damaged file is not replaced without its copy.
TEST_F(InterruptedSaveTest, KeepingADamagedFileNeverLeavesAHalfFile) {
    const Bytes damaged(700, '7');
    const Bytes earlier(900, 'e');
    PutFile(kScoreFileName, damaged);
    PutFile("Serocs.dat.damaged", earlier);
    for (std::size_t n = 0; n <= damaged.size(); n += 3) {
        InterruptSavesAfter(n, n % 2 == 0 ? Interruption::Failure : Interruption::Crash);
        Files = {};
        ReadScoreFile();
        ASSERT_EQ(FileBytes(kScoreFileName), damaged) << n;
        ASSERT_EQ(FileBytes("Serocs.dat.damaged"), earlier) << n;
    }
    InterruptSavesAfter(std::nullopt);
    Files = {};
    ReadScoreFile();
    EXPECT_EQ(FileBytes("Serocs.dat.damaged"), damaged);
    EXPECT_EQ(FileBytes(kScoreFileName), ScoreFileBytes());
}

TEST_F(InterruptedSaveTest, OptionsSaveNeverLeavesAHalfFile) {
    ReadOptionsFile();
    const Bytes old = FileBytes(kOptionsFileName);
    Options.mouseSensitivity = 9.5f;
    for (std::size_t n = 0; n <= kOptionsCreatedSize; ++n) {
        InterruptSavesAfter(n, n % 2 == 0 ? Interruption::Failure : Interruption::Crash);
        WriteOptionsFile();
        InterruptSavesAfter(std::nullopt);
        ASSERT_EQ(FileBytes(kOptionsFileName), old) << n;
    }
    WriteOptionsFile();
    Options.mouseSensitivity = 6.0f;
    ReadOptionsFile();
    EXPECT_FLOAT_EQ(Options.mouseSensitivity, 9.5f);
}

}  // namespace
