// The data-file service on Windows: the folder from the environment, names in any script.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/data_files.h"
#include "tests/support/environment.h"
#include "tests/support/test_support.h"

namespace {

// Exercises the data-file service with the environment variables changed under it. The service has
// to see each change at its next call, since the tests set a variable and ask for the folder
// straight away. The tests that change variables set them back at the end, because the environment
// belongs to the whole process.
class WindowsDataFolderTest : public harness::DesktopTest {};

TEST_F(WindowsDataFolderTest, FolderComesFromTheEnvironment) {
    const struct {
        const char* dataDir;
        const char* appData;
        const char* folder;
    } cases[] = {
        {"D:\\games\\data", "C:\\Users\\p\\AppData\\Roaming", "D:\\games\\data"},
        {nullptr, "C:\\Users\\p\\AppData\\Roaming", "C:\\Users\\p\\AppData\\Roaming\\Tossaroo"},
        {"", "C:\\Users\\p\\AppData\\Roaming", "C:\\Users\\p\\AppData\\Roaming\\Tossaroo"},
    };
    // Copied into a string, because the pointer from getenv may no longer hold once the variable
    // is changed. An absent variable becomes an empty string and is handed back as null below.
    const std::string appData = std::getenv("APPDATA") ? std::getenv("APPDATA") : "";
    for (const auto& c : cases) {
        harness::SetVariable("TOSSAROO_DATA_DIR", c.dataDir);
        harness::SetVariable("APPDATA", c.appData);
        EXPECT_EQ(platform::DataFolderPath(), c.folder);
    }
    harness::SetVariable("APPDATA", appData.empty() ? nullptr : appData.c_str());
    harness::SetVariable("TOSSAROO_DATA_DIR", DataDir());
}

// A user name outside any one code page: the folder and the files still work.
TEST_F(WindowsDataFolderTest, FoldersWithAnyNameHoldTheFiles) {
    const std::string folder = DataDir().string() + "\\Jos\xC3\xA9 \xCE\xA3\xCF\x84\xCE\xB1";
    harness::SetVariable("TOSSAROO_DATA_DIR", folder.c_str());
    // Nothing here creates this folder, so opening the file has to.
    EXPECT_EQ(platform::DataFolderPath(), folder);
    platform::DataFileHandle file = platform::OpenDataFile("Serocs.dat");
    ASSERT_NE(file, nullptr);
    const std::vector<std::uint8_t> bytes{'s', 'c', 'o', 'r', 'e'};
    EXPECT_TRUE(platform::ReplaceDataFile(file, bytes));
    std::vector<std::uint8_t> read;
    EXPECT_TRUE(platform::ReadDataFile(file, read));
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(platform::OpenDataFile("Serocs.dat"), nullptr) << "held while open";
    platform::CloseDataFile(file);
    // The same name in wide characters, looked up without the service: it is found only if the
    // UTF-8 bytes were converted properly, not read in some code page.
    const std::filesystem::path wide =
        std::filesystem::path(DataDir()) / L"Jos\u00e9 \u03a3\u03c4\u03b1";
    EXPECT_TRUE(std::filesystem::exists(wide / L"Serocs.dat"));
    harness::SetVariable("TOSSAROO_DATA_DIR", DataDir());
}

TEST_F(WindowsDataFolderTest, NamesWithFolderSeparatorsOrDrivesAreRefused) {
    for (const char* name : {"", ".", "..", "..\\Serocs.dat", "sub/Serocs.dat", "C:Serocs.dat"}) {
        EXPECT_EQ(platform::OpenDataFile(name), nullptr) << name;
    }
}

}  // namespace
