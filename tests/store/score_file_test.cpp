// The score file: its exact bytes, reading it back, and what damaged or missing files become.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "state/random.h"
#include "store/default_lists.h"
#include "store/score_file.h"
#include "tests/store/store_fixture.h"

namespace {

using store_test::Bytes;
using store_test::BytesOf;
using store_test::Field5;
using store_test::StoreTest;

struct Entry {
    std::string name;
    int score, red, green, blue;
};

// The default lists as the game describes them; anonymous colours come from the generator.
std::vector<std::vector<Entry>> DefaultLists(std::uint32_t seed) {
    std::vector<std::vector<Entry>> lists = {{{"Rim Rattler         ", 41, 255, 55, 55},
                                              {"Pure Swishery", 31, 255, 55, 255},
                                              {"Rookie", 23, 155, 155, 55},
                                              {"The Sneak[QX]", 14, 255, 55, 55},
                                              {"Backboard Bandit", 11, 155, 155, 155}},
                                             {{"Big Bomb            ", 56, 55, 255, 55},
                                              {"IRONCAT {QZ}", 66, 255, 255, 55},
                                              {"Funky Bear[Z3H]", 83, 255, 255, 255},
                                              {"Swoosh Magician", 98, 55, 255, 55},
                                              {"Flip n Flop", 115, 155, 255, 55}},
                                             {{"...ZOOMER...        ", 9, 55, 55, 255},
                                              {"Colossus[PQW]", 8, 55, 255, 255},
                                              {"Dunk Tank", 8, 55, 255, 255},
                                              {"Granny Shooter", 8, 55, 55, 255},
                                              {"Catch me Late", 3, 255, 55, 155}}};
    SeedRandom(seed);
    const int anonymousScores[3] = {5, 600, 2};
    for (int i = 5; i < 10; ++i) {
        for (int list = 0; list < 3; ++list) {
            Entry entry{"Anonymous", anonymousScores[list], 0, 0, 0};
            entry.red = RandomValue() % 255;
            entry.green = RandomValue() % 255;
            entry.blue = RandomValue() % 255;
            lists[static_cast<std::size_t>(list)].push_back(entry);
        }
    }
    return lists;
}

Bytes FileOf(const std::vector<std::vector<Entry>>& lists) {
    std::string text;
    for (const auto& list : lists) {
        for (const Entry& entry : list) {
            std::string field = entry.name.substr(0, 20);
            field.resize(20, '\0');  // the zero that ends a shorter name, then zero filler
            text += field;
        }
    }
    for (const auto& list : lists) {
        for (const Entry& entry : list) {
            text += Field5(entry.score * kScoreFactor) + Field5(entry.red) + Field5(entry.green) +
                    Field5(entry.blue);
        }
    }
    return BytesOf(text);
}

class ScoreFileTest : public StoreTest {
  protected:
    static Bytes SoundFile() {
        SeedRandom(77);
        FillDefaultLists();
        std::snprintf(HighScoreTable.shotsList[4].Name, 24, "%s", "Exactly Twenty Chars");
        HighScoreTable.clockList[0].Score = 123;
        return ScoreFileBytes();
    }
    // The lists hold the defaults that the generator gives for this seed.
    static bool ListsAreDefaults(std::uint32_t seed) {
        return ScoreFileBytes() == FileOf(DefaultLists(seed));
    }
};

TEST_F(ScoreFileTest, MissingFileIsCreatedWithTheDefaultLists) {
    SeedRandom(5);
    ReadScoreFile();
    const Bytes expected = FileOf(DefaultLists(5));
    ASSERT_EQ(expected.size(), kScoreFileSize);
    EXPECT_EQ(FileBytes(kScoreFileName), expected);
    EXPECT_TRUE(ListsAreDefaults(5));
    EXPECT_STREQ(HighScoreTable.clockList[0].Name, "Rim Rattler         ");
    EXPECT_EQ(HighScoreTable.to21List[9].Score, 600);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(ScoreFileTest, SoundFileIsReadBackWhole) {
    const Bytes file = SoundFile();
    PutFile(kScoreFileName, file);
    ResetAllRecords();
    ReadScoreFile();
    EXPECT_STREQ(HighScoreTable.shotsList[4].Name, "Exactly Twenty Chars");  // no zero in the file
    EXPECT_EQ(HighScoreTable.clockList[0].Score, 123);
    EXPECT_EQ(ScoreFileBytes(), file);
    EXPECT_EQ(FileBytes(kScoreFileName), file);  // reading never writes
}

TEST_F(ScoreFileTest, NameIsTakenUpToItsZeroWhateverFollows) {
    Bytes file = SoundFile();
    std::memcpy(file.data() + 20, "Short\0garbage!!!!!!!", 20);  // clock list, entry 1
    PutFile(kScoreFileName, file);
    ReadScoreFile();
    EXPECT_STREQ(HighScoreTable.clockList[1].Name, "Short");
    EXPECT_EQ(HighScoreTable.clockList[1].Name[6], 0);
}

TEST_F(ScoreFileTest, DamagedFilesAreReplacedByTheDefaults) {
    const Bytes sound = SoundFile();
    const struct {
        const char* what;
        std::size_t offset;  // where the damage goes; for a short file, its length
        const char* bytes;   // nullptr: the file is cut at offset
    } cases[] = {
        {"a score not a multiple of the factor", 600 + 20 * 13, "00001"},
        {"the last score not a multiple of the factor", 1180, "00008"},
        {"a score with a sign", 600, "-0007"},
        {"a score with blanks", 800, "  014"},
        {"a colour that is not digits", 1000 + 5, "12a45"},
        {"the last colour byte not a digit", 1199, "x"},
        {"an empty file", 0, nullptr},
        {"a file one byte short", 1199, nullptr},
        {"only the names", 600, nullptr},
    };
    for (const auto& c : cases) {
        Bytes file = sound;
        if (c.bytes == nullptr) {
            file.resize(c.offset);
        } else {
            std::memcpy(file.data() + c.offset, c.bytes, std::strlen(c.bytes));
        }
        PutFile(kScoreFileName, file);
        SeedRandom(9);
        ReadScoreFile();
        EXPECT_TRUE(ListsAreDefaults(9)) << c.what;
        EXPECT_EQ(FileBytes(kScoreFileName), FileOf(DefaultLists(9))) << c.what;
    }
}

TEST_F(ScoreFileTest, GarbageOfAnyLengthNeverCrashesAndEndsInDefaults) {
    SeedRandom(3);
    for (std::size_t length : {1u, 7u, 599u, 1200u, 5000u}) {
        Bytes garbage(length);
        for (std::size_t i = 0; i < length; ++i)
            garbage[i] = static_cast<std::uint8_t>(i * 37 + 11);
        PutFile(kScoreFileName, garbage);
        SeedRandom(4);
        ReadScoreFile();
        EXPECT_TRUE(ListsAreDefaults(4)) << length;
    }
}

// A save writes 1200 bytes at the start and, like the game always did, keeps what follows.
TEST_F(ScoreFileTest, LongerFileKeepsItsBytesBeyondTheLists) {
    Bytes file = SoundFile();
    const Bytes extra = BytesOf("kept beyond the lists");
    file.insert(file.end(), extra.begin(), extra.end());
    PutFile(kScoreFileName, file);
    ReadScoreFile();
    HighScoreTable.clockList[3].Score = 20;
    WriteScoreFile();
    Bytes expected = ScoreFileBytes();
    expected.insert(expected.end(), extra.begin(), extra.end());
    EXPECT_EQ(FileBytes(kScoreFileName), expected);
}

TEST_F(ScoreFileTest, TooLargeScoreIsStoredAsTheLargestTheFieldHolds) {
    FillDefaultLists();
    HighScoreTable.shotsList[0].Score = 50000;
    WriteScoreFile();
    ResetAllRecords();
    ReadScoreFile();
    EXPECT_EQ(HighScoreTable.shotsList[0].Score, kLargestStoredScore);
    EXPECT_EQ(HighScoreTable.shotsList[1].Score, 8);  // the file stayed sound
}

TEST_F(ScoreFileTest, ResetReplacesAGoodFileByTheDefaults) {
    PutFile(kScoreFileName, SoundFile());
    ReadScoreFile();
    SeedRandom(21);
    ResetScoreFile();
    EXPECT_TRUE(ListsAreDefaults(21));
    EXPECT_EQ(FileBytes(kScoreFileName), FileOf(DefaultLists(21)));
}

TEST_F(ScoreFileTest, UncreatableDataFolderPlaysOnWithTheListsInMemory) {
    UseUncreatableDataFolder();
    SeedRandom(8);
    ReadScoreFile();
    EXPECT_TRUE(ListsAreDefaults(8));
    EXPECT_TRUE(NoticeShown());

    HighScoreTable.clockList[0].Score = 77;
    const Bytes lists = ScoreFileBytes();
    WriteScoreFile();
    EXPECT_EQ(ScoreFileBytes(), lists);  // nothing in memory lost
}

// At start-up the lists are read before anything is drawn; a notice then has nowhere to go.
TEST_F(ScoreFileTest, NoticeWithoutABallWindowIsHarmless) {
    platform::DestroyWindow(Windows.ball);
    Windows.ball = nullptr;
    UseUncreatableDataFolder();
    SeedRandom(8);
    ReadScoreFile();
    WriteScoreFile();
    EXPECT_TRUE(ListsAreDefaults(8));
}

TEST_F(ScoreFileTest, FailedSaveShowsTheNoticeAndKeepsTheFile) {
    const Bytes file = SoundFile();
    PutFile(kScoreFileName, file);
    ReadScoreFile();
    platform::data_files_testing::InterruptSavesAfter(0);
    HighScoreTable.to21List[0].Score = 40;
    const Bytes lists = ScoreFileBytes();
    WriteScoreFile();
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(FileBytes(kScoreFileName), file);
    EXPECT_EQ(ScoreFileBytes(), lists);
}

// The file is written but can never be read again: the reset must end, with the defaults.
TEST_F(ScoreFileTest, ResetEndsWhenTheFileCannotBeReadBack) {
    platform::data_files_testing::RefuseReads(true);
    SeedRandom(2);
    ReadScoreFile();  // missing: the reset writes it, and reading it back fails
    EXPECT_TRUE(ListsAreDefaults(2));
    platform::data_files_testing::RefuseReads(false);
    EXPECT_EQ(FileBytes(kScoreFileName), FileOf(DefaultLists(2)));
}

TEST_F(ScoreFileTest, FileHeldByAnotherCopyIsNeitherReadNorOverwritten) {
    const Bytes file = SoundFile();
    PutFile(kScoreFileName, file);
    platform::data_files_testing::HeldByAnotherProcess other(kScoreFileName);
    ASSERT_TRUE(other.Held());

    SeedRandom(6);
    ReadScoreFile();
    EXPECT_TRUE(ListsAreDefaults(6));
    EXPECT_TRUE(NoticeShown());
    HighScoreTable.clockList[0].Score = 99;
    const Bytes lists = ScoreFileBytes();
    WriteScoreFile();
    EXPECT_EQ(ScoreFileBytes(), lists);
    SeedRandom(6);
    ResetScoreFile();
    EXPECT_TRUE(ListsAreDefaults(6));
    EXPECT_EQ(FileBytes(kScoreFileName), file);
}

TEST_F(ScoreFileTest, FileIsReadOnceTheOtherCopyLetsGo) {
    const Bytes file = SoundFile();
    PutFile(kScoreFileName, file);
    {
        platform::data_files_testing::HeldByAnotherProcess other(kScoreFileName);
        ASSERT_TRUE(other.Held());
    }
    ResetAllRecords();
    ReadScoreFile();
    EXPECT_EQ(ScoreFileBytes(), file);
}

}  // namespace
