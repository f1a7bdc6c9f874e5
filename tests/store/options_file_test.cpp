// The options file: its exact bytes on the first run and after saves, and reading it back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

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

TEST_F(OptionsFileTest, GarbageIsSurvivedWithValuesTheGameCanUse) {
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
}

TEST_F(OptionsFileTest, ShortFileIsMadeAnewFromTheValuesInMemory) {
    for (std::size_t length : {0u, 50u, 102u}) {
        PutFile(kOptionsFileName, BytesOf(FirstRunText("009.0").substr(0, length)));
        SetStartUpValues();
        ReadOptionsFile();
        EXPECT_EQ(FileBytes(kOptionsFileName),
                  BytesOf(FirstRunText("006.0") + std::string(15, '\0')))
            << length;
        EXPECT_FLOAT_EQ(Options.mouseSensitivity, 6.0f);
    }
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

TEST_F(OptionsFileTest, FileHeldByAnotherCopyIsNeitherReadNorOverwritten) {
    Bytes file = BytesOf(FirstRunText("003.0") + std::string(15, '\0'));
    std::memcpy(file.data(), "Held By The Other   ", 20);
    PutFile(kOptionsFileName, file);
    platform::data_files_testing::HeldByAnotherProcess other(kOptionsFileName);
    ASSERT_TRUE(other.Held());
    ReadOptionsFile();
    EXPECT_STREQ(Player1Name.Name, "Player 1            ");
    EXPECT_FLOAT_EQ(Options.mouseSensitivity, 6.0f);
    WriteOptionsFile();
    EXPECT_EQ(FileBytes(kOptionsFileName), file);
}

}  // namespace
