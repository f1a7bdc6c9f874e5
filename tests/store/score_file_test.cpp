// The score file: its exact bytes, reading it back, and what damaged or missing files become.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "state/random.h"
#include "state/records.h"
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

// Number fields are read by their leading digits, with blanks and a sign before them; names
// and colours are taken as they are. None of these makes the file damaged: every entry stays.
TEST_F(ScoreFileTest, FieldsAreReadByTheirLeadingDigits) {
    const struct {
        const char* what;
        std::size_t offset;
        const char* bytes;
        int Player::*field;
        int value;
    } cases[] = {
        {"a colour with a letter after its digits", 600 + 5, "0025x", &Player::ColorR, 25},
        {"a score written with leading blanks", 600 + 20 * 5, "   70", &Player::Score, 10},
        {"a score with a letter among its digits", 600 + 20 * 6, "00a35", &Player::Score, 0},
        {"a score with a plus sign", 600 + 20 * 7, "+0021", &Player::Score, 3},
        {"a score with a minus sign", 600 + 20 * 8, "-0007", &Player::Score, -1},
        {"a colour of letters alone", 600 + 20 * 9 + 15, "abcde", &Player::ColorB, 0},
        {"a colour beyond 255", 600 + 20 * 2 + 10, "99999", &Player::ColorG, 99999},
    };
    Bytes file = SoundFile();
    for (const auto& c : cases) std::memcpy(file.data() + c.offset, c.bytes, 5);
    std::memcpy(file.data() + 40, "\x01\xff odd name \x7f", 13);  // clock entry 2's name
    PutFile(kScoreFileName, file);
    ResetAllRecords();
    ReadScoreFile();

    for (const auto& c : cases) {
        const int entry = static_cast<int>((c.offset - 600) / 20);
        EXPECT_EQ(HighScoreTable.clockList[entry].*c.field, c.value) << c.what;
    }
    EXPECT_STREQ(HighScoreTable.clockList[2].Name, "\x01\xff odd name \x7f");
    EXPECT_EQ(HighScoreTable.clockList[0].Score, 123);  // the entries around them stay
    EXPECT_EQ(HighScoreTable.clockList[1].Score, 31);
    EXPECT_STREQ(HighScoreTable.shotsList[4].Name, "Exactly Twenty Chars");
    EXPECT_EQ(FileBytes(kScoreFileName), file);
    EXPECT_FALSE(Exists("Serocs.dat.damaged"));
    EXPECT_EQ(ErrorOutput(), "");
    EXPECT_FALSE(NoticeShown());
}

// A damaged file (a stored score that is not a multiple of the factor, or too few bytes for
// the lists) is kept beside itself before the default lists replace it.
TEST_F(ScoreFileTest, DamagedFileIsKeptBesideItselfAndReplacedByTheDefaults) {
    const Bytes sound = SoundFile();
    const struct {
        const char* what;
        std::size_t offset;  // where the damage goes; for a short file, its length
        const char* bytes;   // nullptr: the file is cut at offset
    } cases[] = {
        {"a score not a multiple of the factor", 600 + 20 * 13, "00001"},
        {"the last score not a multiple of the factor", 1180, "00008"},
        {"a score of blanks and digits not a multiple", 800, "   15"},
        {"an empty file", 0, nullptr},
        {"a file one byte short", 1199, nullptr},
        {"only the names", 600, nullptr},
    };
    PutFile("Serocs.dat.damaged", BytesOf("an older damaged copy"));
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
        EXPECT_EQ(FileBytes("Serocs.dat.damaged"), file) << c.what;
        const std::string said = ErrorOutput();
        EXPECT_EQ(said, PathOf(kScoreFileName).string() + " is damaged: it is kept as " +
                            PathOf("Serocs.dat.damaged").string() +
                            ", and the high scores start afresh.\n")
            << c.what;
    }
    EXPECT_FALSE(NoticeShown());  // the game goes on with its files sound
}

// A damaged file that cannot be kept aside stays as it is: the game plays with the default
// lists and writes nothing over it, by a high score or by Reset.
TEST_F(ScoreFileTest, DamagedFileThatCannotBeKeptIsLeftAsItIs) {
    Bytes file = SoundFile();
    file.resize(1199);
    const struct {
        const char* what;
        bool readOnly;  // otherwise the copy fails (a full disk)
        const char* said;
    } cases[] = {
        {"read-only", true, " is damaged, and it is read-only: the game leaves it as it is.\n"},
        {"no room for a copy", false,
         " is damaged, and no copy of it could be kept: the game leaves it as it is.\n"},
    };
    for (const auto& c : cases) {
        Files = {};
        OpenBallWindow();
        PutFile(kScoreFileName, file);
        if (c.readOnly) MakeReadOnly(kScoreFileName);
        if (!c.readOnly) platform::data_files_testing::InterruptSavesAfter(10);
        SeedRandom(4);
        ReadScoreFile();
        platform::data_files_testing::InterruptSavesAfter(std::nullopt);
        EXPECT_TRUE(ListsAreDefaults(4)) << c.what;
        EXPECT_TRUE(NoticeShown()) << c.what;
        EXPECT_EQ(ErrorOutput(), PathOf(kScoreFileName).string() + c.said);

        HighScoreTable.clockList[0].Score = 70;
        WriteScoreFile();
        ResetScoreFile();
        EXPECT_EQ(FileBytes(kScoreFileName), file) << c.what;
        EXPECT_FALSE(Exists("Serocs.dat.damaged")) << c.what;
        RemoveFile(kScoreFileName);
    }
}

TEST_F(ScoreFileTest, GarbageOfAnyLengthNeverCrashes) {
    for (std::size_t length : {1u, 7u, 599u, 1200u, 5000u}) {
        Bytes garbage(length);
        for (std::size_t i = 0; i < length; ++i)
            garbage[i] = static_cast<std::uint8_t>(i * 37 + 11);
        PutFile(kScoreFileName, garbage);
        SeedRandom(4);
        ReadScoreFile();
        if (length < kScoreFileSize) {
            EXPECT_TRUE(ListsAreDefaults(4)) << length;
            EXPECT_EQ(FileBytes("Serocs.dat.damaged"), garbage) << length;
        } else {
            EXPECT_EQ(FileBytes(kScoreFileName), garbage) << "read as it is: " << length;
        }
        for (const Player& entry : HighScoreTable.clockList) EXPECT_EQ(entry.Name[20], 0);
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

// A file the game could not read at start-up (held by another program, or unreadable) keeps
// its lists even once it is free again: no high score and no Reset writes the default lists
// over it. The player is told once; the first full read makes the file the game's again.
TEST_F(ScoreFileTest, FileThatCouldNotBeReadIsNeverWrittenOver) {
    const Bytes file = SoundFile();
    for (bool held : {true, false}) {
        Files = {};
        OpenBallWindow();
        PutFile(kScoreFileName, file);
        SeedRandom(6);
        ASSERT_TRUE(WhileUnusable(kScoreFileName, held, [] { ReadScoreFile(); }));
        EXPECT_TRUE(ListsAreDefaults(6)) << held;
        EXPECT_TRUE(NoticeShown()) << held;
        const std::string said = ErrorOutput();
        EXPECT_EQ(LinesOf(said), 1) << said;
        EXPECT_NE(said.find(PathOf(kScoreFileName).string() + " cannot be opened"),
                  std::string::npos)
            << said;

        OpenBallWindow();
        Game.mode = 1;
        Player1Name.Score = 99;
        RecordHighScore();
        EXPECT_EQ(HighScoreTable.clockList[0].Score, 99) << "kept in memory";
        ResetScoreFile();
        EXPECT_EQ(FileBytes(kScoreFileName), file) << held;
        EXPECT_FALSE(NoticeShown()) << "told once";
        EXPECT_EQ(ErrorOutput(), "");

        ReadScoreFile();  // as the high-score page does after a reset
        EXPECT_EQ(ScoreFileBytes(), file);
        HighScoreTable.clockList[0].Score = 130;
        WriteScoreFile();
        EXPECT_EQ(FileBytes(kScoreFileName), ScoreFileBytes()) << "the file is the game's again";
    }
}

TEST_F(ScoreFileTest, ReadOnlyFileIsNotReplaced) {
    const Bytes file = SoundFile();
    PutFile(kScoreFileName, file);
    MakeReadOnly(kScoreFileName);
    const std::uint64_t inode = InodeOf(kScoreFileName);
    ReadScoreFile();
    EXPECT_EQ(ScoreFileBytes(), file);
    HighScoreTable.to21List[0].Score = 40;
    WriteScoreFile();
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(ErrorOutput(),
              PathOf(kScoreFileName).string() + " is read-only, so it was not saved.\n");
    EXPECT_EQ(FileBytes(kScoreFileName), file);
    EXPECT_EQ(InodeOf(kScoreFileName), inode);
    EXPECT_EQ(HighScoreTable.to21List[0].Score, 40);
}

// Wine makes no symbolic links (CreateSymbolicLinkW does nothing there): Linux alone.
#if !defined(_WIN32)
// A score file that is a link into another folder is read and saved there, and stays a link;
// a damaged one is kept beside the file the link leads to.
TEST_F(ScoreFileTest, LinkedFileIsSavedWhereTheLinkLeads) {
    const std::filesystem::path elsewhere = DataDir() / "synced";
    std::filesystem::create_directories(elsewhere);
    PutFile("synced/Serocs.dat", SoundFile());
    std::filesystem::create_symlink("synced/Serocs.dat", PathOf(kScoreFileName));
    ResetAllRecords();
    ReadScoreFile();
    EXPECT_EQ(HighScoreTable.clockList[0].Score, 123);
    HighScoreTable.clockList[0].Score = 124;
    WriteScoreFile();
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf(kScoreFileName)));
    EXPECT_EQ(FileBytes("synced/Serocs.dat"), ScoreFileBytes());

    Bytes damaged = ScoreFileBytes();
    damaged.resize(700);
    PutFile("synced/Serocs.dat", damaged);
    SeedRandom(3);
    ReadScoreFile();
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf(kScoreFileName)));
    EXPECT_EQ(FileBytes("synced/Serocs.dat"), FileOf(DefaultLists(3)));
    EXPECT_EQ(FileBytes("synced/Serocs.dat.damaged"), damaged);
    EXPECT_FALSE(Exists("Serocs.dat.damaged"));
    EXPECT_NE(ErrorOutput().find((elsewhere / "Serocs.dat.damaged").string()), std::string::npos);
}
#endif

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
