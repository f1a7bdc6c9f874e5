// The options file: its exact bytes on the first run and after saves, and reading it back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "state/records.h"
#include "store/options_file.h"
#include "tests/store/store_fixture.h"

namespace {

using store_test::Bytes;
using store_test::BytesOf;
using store_test::StoreTest;

// The file a first run leaves with the start-up values, sensitivity field aside.
std::string FirstRunText(const std::string& sensitivity) {
    return std::string("Player 1            ") + "00100" + "00220" + "00100" +
           "Player 2            " + "00100" + "00220" + "00100" + "00001" + "00001" +
           std::string("h\0\0\0\0", 5) + sensitivity + std::string(13, '\0');
}

class OptionsFileTest : public StoreTest {};

TEST_F(OptionsFileTest, FirstRunCreatesTheFileFromTheStartUpValues) {
    ReadOptionsFile();
    const std::string expected = FirstRunText("006.0") + std::string(15, '\0');
    ASSERT_EQ(expected.size(), kOptionsCreatedSize);
    EXPECT_EQ(FileBytes(kOptionsFileName), BytesOf(expected));
    // Read back unchanged.
    EXPECT_STREQ(Player1Name.Name, "Player 1            ");
    EXPECT_STREQ(Player2Name.Name, "Player 2            ");
    EXPECT_EQ(Player2Name.ColorG, 220);
    EXPECT_EQ(Options.sound, 1);
    EXPECT_EQ(Options.promptForName, 1);
    EXPECT_STREQ(Options.hideKey, "h");
    EXPECT_FLOAT_EQ(Options.mouseSensitivity, 6.0f);
}

TEST_F(OptionsFileTest, SensitivityIsStoredTruncatedToTenths) {
    const struct {
        float value;
        const char* field;
        float readBack;
    } cases[] = {{12.0f, "012.0", 12.0f}, {1.0f, "001.0", 1.0f}, {7.25f, "007.2", 7.2f}};
    for (const auto& c : cases) {
        ReadOptionsFile();
        Options.mouseSensitivity = c.value;
        WriteOptionsFile();
        const Bytes file = FileBytes(kOptionsFileName);
        EXPECT_EQ(file, BytesOf(FirstRunText(c.field) + std::string(15, '\0'))) << c.value;
        Options.mouseSensitivity = 6.0f;
        ReadOptionsFile();
        EXPECT_FLOAT_EQ(Options.mouseSensitivity, c.readBack);
    }
}

TEST_F(OptionsFileTest, HideKeyIsItsByteAndFourZeros) {
    ReadOptionsFile();
    Options.hideKey[0] = 'x';
    WriteOptionsFile();
    Bytes file = FileBytes(kOptionsFileName);
    EXPECT_EQ(Bytes(file.begin() + 80, file.begin() + 85), BytesOf(std::string("x\0\0\0\0", 5)));
    std::memcpy(file.data() + 80, "qrstu", 5);
    PutFile(kOptionsFileName, file);
    ReadOptionsFile();
    EXPECT_STREQ(Options.hideKey, "q");
}

TEST_F(OptionsFileTest, EverySaveKeepsTheReservedBytesAndTheTail) {
    Bytes file = BytesOf(FirstRunText("006.0") + "reserved tail!!");
    const std::string reserved = "thirteen byte";
    std::memcpy(file.data() + 90, reserved.data(), 13);
    const Bytes beyond = BytesOf("and more beyond");
    file.insert(file.end(), beyond.begin(), beyond.end());
    PutFile(kOptionsFileName, file);

    ReadOptionsFile();
    std::snprintf(Player2Name.Name, sizeof Player2Name.Name, "%-20s", "Somebody Else");
    Options.sound = 0;
    WriteOptionsFile();
    WriteOptionsFile();
    const Bytes saved = FileBytes(kOptionsFileName);
    ASSERT_EQ(saved.size(), file.size());
    EXPECT_EQ(Bytes(saved.begin() + 35, saved.begin() + 55), BytesOf("Somebody Else       "));
    EXPECT_EQ(Bytes(saved.begin() + 70, saved.begin() + 75), BytesOf("00000"));
    EXPECT_EQ(Bytes(saved.begin() + 90, saved.end()), Bytes(file.begin() + 90, file.end()));
}

TEST_F(OptionsFileTest, NamesKeepTheirTerminatingZeroWhateverTheFileHolds) {
    Bytes file = BytesOf(FirstRunText("006.0"));
    std::memset(file.data(), 'A', 20);
    PutFile(kOptionsFileName, file);
    ReadOptionsFile();
    EXPECT_EQ(std::string(Player1Name.Name), std::string(20, 'A'));
}

// Values the game cannot use are mended, and the file counts as damaged: a copy is kept
// beside it before the next save writes the mended values.
TEST_F(OptionsFileTest, GarbageIsMendedAndTheFileKeptBesideItself) {
    Bytes file(kOptionsCreatedSize);
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 91 + 5);
    std::memcpy(file.data() + 20, "99999", 5);  // a colour beyond 255
    std::memcpy(file.data() + 85, "-40.0", 5);  // a sensitivity below the slider
    PutFile(kOptionsFileName, file);
    ReadOptionsFile();
    EXPECT_EQ(Player1Name.ColorR, 255);
    EXPECT_GE(Player1Name.ColorG, 0);
    EXPECT_LE(Player1Name.ColorG, 255);
    EXPECT_FLOAT_EQ(Options.mouseSensitivity, 1.0f);
    EXPECT_EQ(Player1Name.Name[20], 0);
    EXPECT_EQ(FileBytes(kOptionsFileName), file);  // reading never writes a readable file
    EXPECT_EQ(FileBytes("Options.dat.damaged"), file);
    EXPECT_EQ(ErrorOutput(), PathOf(kOptionsFileName).string() + " is damaged: it is kept as " +
                                 PathOf("Options.dat.damaged").string() +
                                 ", and the values the game cannot use are mended.\n");
    WriteOptionsFile();
    EXPECT_EQ(FileBytes(kOptionsFileName), OptionsFileBytes(file, 0));
}

// Sound values, as the game writes them, are no damage, whatever else the file holds.
TEST_F(OptionsFileTest, ValuesAtTheEndsOfTheirRangesAreNoDamage) {
    Bytes file = BytesOf(FirstRunText("012.0") + "odd tail bytes!");
    std::memcpy(file.data() + 20, "00255", 5);
    std::memcpy(file.data() + 60, "00000", 5);
    std::memcpy(file.data() + 70, "00007", 5);  // a sound flag other than 0 and 1 is taken
    PutFile(kOptionsFileName, file);
    ReadOptionsFile();
    EXPECT_EQ(Options.sound, 7);
    EXPECT_FALSE(Exists("Options.dat.damaged"));
    EXPECT_EQ(ErrorOutput(), "");
}

// A damaged file that cannot be kept aside is never written over with the mended values.
TEST_F(OptionsFileTest, DamagedFileThatCannotBeKeptIsLeftAsItIs) {
    Bytes file = BytesOf(FirstRunText("000.0") + std::string(15, '\0'));
    for (bool readOnly : {true, false}) {
        Files = {};
        PutFile(kOptionsFileName, file);
        if (readOnly) MakeReadOnly(kOptionsFileName);
        if (!readOnly) platform::data_files_testing::InterruptSavesAfter(3);
        ReadOptionsFile();
        platform::data_files_testing::InterruptSavesAfter(std::nullopt);
        EXPECT_FLOAT_EQ(Options.mouseSensitivity, 1.0f) << readOnly;
        EXPECT_NE(ErrorOutput().find(" is damaged, and "), std::string::npos) << readOnly;
        WriteOptionsFile();
        EXPECT_EQ(FileBytes(kOptionsFileName), file) << readOnly;
        EXPECT_FALSE(Exists("Options.dat.damaged")) << readOnly;
        RemoveFile(kOptionsFileName);
    }
}

// A short file gives every whole field it holds; the others keep their start values, and the
// next save completes the file, keeping every whole field's bytes.
TEST_F(OptionsFileTest, ShortFileGivesEveryWholeFieldItHolds) {
    std::string full = FirstRunText("009.5");
    full.replace(0, 20, "Saved One           ");
    full.replace(25, 5, "00033");
    full.replace(35, 20, "Saved Two           ");
    full.replace(70, 5, "00000");
    full[80] = 'q';
    full.replace(90, 13, "reserved-13-b");
    const struct {
        std::size_t length;
        const char* name1;
        int green1;
        const char* name2;
        int sound;
        char hideKey;
        float sensitivity;
        std::size_t kept;  // the bytes the save leaves as they were
    } cases[] = {
        {0, "Player 1            ", 220, "Player 2            ", 1, 'h', 6.0f, 0},
        {19, "Player 1            ", 220, "Player 2            ", 1, 'h', 6.0f, 0},
        {29, "Saved One           ", 220, "Player 2            ", 1, 'h', 6.0f, 25},
        {30, "Saved One           ", 33, "Player 2            ", 1, 'h', 6.0f, 30},
        {50, "Saved One           ", 33, "Player 2            ", 1, 'h', 6.0f, 35},
        {84, "Saved One           ", 33, "Saved Two           ", 0, 'h', 6.0f, 80},
        {90, "Saved One           ", 33, "Saved Two           ", 0, 'q', 9.5f, 90},
        {102, "Saved One           ", 33, "Saved Two           ", 0, 'q', 9.5f, 102},
    };
    for (const auto& c : cases) {
        const std::string text = full.substr(0, c.length);
        PutFile(kOptionsFileName, BytesOf(text));
        SetStartUpValues();
        Options = {};
        Options.mouseSensitivity = 6.0f;
        ReadOptionsFile();
        EXPECT_EQ(FileBytes(kOptionsFileName), BytesOf(text)) << "reading never writes";
        EXPECT_STREQ(Player1Name.Name, c.name1) << c.length;
        EXPECT_EQ(Player1Name.ColorG, c.green1) << c.length;
        EXPECT_STREQ(Player2Name.Name, c.name2) << c.length;
        EXPECT_EQ(Options.sound, c.sound) << c.length;
        EXPECT_EQ(Options.hideKey[0], c.hideKey) << c.length;
        EXPECT_FLOAT_EQ(Options.mouseSensitivity, c.sensitivity) << c.length;

        WriteOptionsFile();
        const Bytes saved = FileBytes(kOptionsFileName);
        ASSERT_EQ(saved.size(), kOptionsSavedSize) << c.length;
        EXPECT_EQ(Bytes(saved.begin(), saved.begin() + static_cast<long>(c.kept)),
                  BytesOf(text.substr(0, c.kept)))
            << c.length;
        // The completed file reads back to the same values.
        SetStartUpValues();
        ParseOptionsFile(saved);
        EXPECT_STREQ(Player1Name.Name, c.name1) << c.length;
        EXPECT_EQ(Options.hideKey[0], c.hideKey) << c.length;
    }
    EXPECT_FALSE(Exists("Options.dat.damaged"));
    EXPECT_EQ(ErrorOutput(), "");
}

TEST_F(OptionsFileTest, FileWithoutItsTailIsRead) {
    PutFile(kOptionsFileName, BytesOf(FirstRunText("011.5")));  // 103 bytes
    ReadOptionsFile();
    EXPECT_FLOAT_EQ(Options.mouseSensitivity, 11.5f);
    WriteOptionsFile();
    EXPECT_EQ(FileBytes(kOptionsFileName).size(), kOptionsSavedSize);
}

TEST_F(OptionsFileTest, UnusableFileLeavesTheStartUpValuesAlone) {
    const auto check = [&](const char* what) {
        EXPECT_STREQ(Player1Name.Name, "Player 1            ") << what;
        EXPECT_EQ(Player1Name.ColorG, 220) << what;
        EXPECT_FLOAT_EQ(Options.mouseSensitivity, 6.0f) << what;
        EXPECT_STREQ(Options.hideKey, "h") << what;
    };
    platform::data_files_testing::InterruptSavesAfter(0);  // nothing can be created
    ReadOptionsFile();
    check("a file that cannot be created");
    EXPECT_FALSE(Exists(kOptionsFileName));
    platform::data_files_testing::InterruptSavesAfter(std::nullopt);

    UseUncreatableDataFolder();
    ReadOptionsFile();
    check("a data folder that cannot be created");
    WriteOptionsFile();
    check("a save into it");
}

// A file held by another program at start-up (or unreadable) keeps the player's options even
// once it is free again: quitting does not write the start values over it. The player is told
// on the title.
TEST_F(OptionsFileTest, FileThatCouldNotBeReadIsNeverWrittenOver) {
    Bytes file = BytesOf(FirstRunText("003.0") + std::string(15, '\0'));
    std::memcpy(file.data(), "Held By The Other   ", 20);
    for (bool held : {true, false}) {
        Files = {};
        OpenBallWindow();
        PutFile(kOptionsFileName, file);
        ASSERT_TRUE(WhileUnusable(kOptionsFileName, held, [] { ReadOptionsFile(); }));
        EXPECT_STREQ(Player1Name.Name, "Player 1            ");
        EXPECT_FLOAT_EQ(Options.mouseSensitivity, 6.0f);
        const std::string said = ErrorOutput();
        EXPECT_EQ(said, PathOf(kOptionsFileName).string() +
                            " cannot be opened (another program is using it, or it cannot be "
                            "read): the game leaves it as it is and saves nothing to it.\n");
        EXPECT_FALSE(NoticeShown()) << "the title is not there yet";
        ShowOptionsFileNotice();
        EXPECT_TRUE(NoticeShown());

        WriteOptionsFile();
        EXPECT_EQ(FileBytes(kOptionsFileName), file) << held;
        EXPECT_EQ(ErrorOutput(), "");
    }
}

TEST_F(OptionsFileTest, NoNoticeForAFileThatWasRead) {
    ReadOptionsFile();
    ShowOptionsFileNotice();
    EXPECT_FALSE(NoticeShown());
}

// A player pins the options with a read-only file: saves leave it alone, and say so.
TEST_F(OptionsFileTest, ReadOnlyFileIsNotReplaced) {
    const Bytes file = BytesOf(FirstRunText("004.0") + std::string(15, '\0'));
    PutFile(kOptionsFileName, file);
    MakeReadOnly(kOptionsFileName);
    const std::uint64_t inode = InodeOf(kOptionsFileName);
    ReadOptionsFile();
    EXPECT_FLOAT_EQ(Options.mouseSensitivity, 4.0f);
    Options.mouseSensitivity = 8.0f;
    WriteOptionsFile();
    EXPECT_EQ(FileBytes(kOptionsFileName), file);
    EXPECT_EQ(InodeOf(kOptionsFileName), inode);
    EXPECT_EQ(ErrorOutput(),
              PathOf(kOptionsFileName).string() + " is read-only, so it was not saved.\n");
}

// Wine makes no symbolic links (CreateSymbolicLinkW does nothing there): Linux alone.
#if !defined(_WIN32)
// An options file that is a link (into a synced folder, say, by a relative link) is read and
// saved where the link leads, and stays a link.
TEST_F(OptionsFileTest, LinkedFileIsSavedWhereTheLinkLeads) {
    std::filesystem::create_directories(DataDir() / "synced");
    PutFile("synced/options", BytesOf(FirstRunText("005.0")));
    std::filesystem::create_symlink("synced/options", PathOf(kOptionsFileName));
    ReadOptionsFile();
    EXPECT_FLOAT_EQ(Options.mouseSensitivity, 5.0f);
    Options.mouseSensitivity = 7.0f;
    WriteOptionsFile();
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf(kOptionsFileName)));
    EXPECT_EQ(FileBytes("synced/options"), BytesOf(FirstRunText("007.0")));
}
#endif

}  // namespace
