// The data-file service: where the folder is, exclusive use, and saves that are all or nothing.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/data_files.h"
#include "tests/store/store_fixture.h"

namespace {

using platform::data_files_testing::HeldByAnotherProcess;
using platform::data_files_testing::Interruption;
using platform::data_files_testing::InterruptSavesAfter;
using store_test::Bytes;
using store_test::BytesOf;
using store_test::StoreTest;

class DataFilesTest : public StoreTest {
  protected:
    static bool Replace(const char* name, const Bytes& bytes) {
        platform::DataFileHandle file = platform::OpenDataFile(name);
        const bool replaced = platform::ReplaceDataFile(file, bytes);
        platform::CloseDataFile(file);
        return replaced;
    }
    static std::optional<Bytes> Read(const char* name) {
        platform::DataFileHandle file = platform::OpenDataFile(name);
        Bytes bytes;
        const bool read = platform::ReadDataFile(file, bytes);
        platform::CloseDataFile(file);
        return read ? std::optional(bytes) : std::nullopt;
    }
    // Everything in the data folder but the lock files.
    std::vector<std::string> FolderContents() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(DataDir())) {
            const std::string name = entry.path().filename().string();
            if (!name.ends_with(".lock")) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

class Variables {
  public:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~Variables() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DataFilesTest, FolderComesFromTheEnvironment) {
    const struct {
        const char* dataDir;
        const char* xdgDataHome;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/games/data", "/xdg", "/home/p", "/games/data"},
        {"", "/xdg", "/home/p", "/xdg/tossaroo"},
        {nullptr, "/xdg", "/home/p", "/xdg/tossaroo"},
        {nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/tossaroo"},
        {nullptr, "", "/home/p", "/home/p/.local/share/tossaroo"},
        {nullptr, nullptr, "/home/p", "/home/p/.local/share/tossaroo"},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        Variables variables;
        variables.Set("TOSSAROO_DATA_DIR", c.dataDir);
        variables.Set("XDG_DATA_HOME", c.xdgDataHome);
        variables.Set("HOME", c.home);
        EXPECT_EQ(platform::DataFolderPath(), c.folder);
    }
}

TEST_F(DataFilesTest, MissingFolderIsCreated) {
    Variables variables;
    const std::string folder = (DataDir() / "deep" / "er" / "tossaroo").string();
    variables.Set("TOSSAROO_DATA_DIR", folder.c_str());
    ASSERT_TRUE(Replace("Serocs.dat", BytesOf("abc")));
    EXPECT_EQ(FileBytes("deep/er/tossaroo/Serocs.dat"), BytesOf("abc"));
}

TEST_F(DataFilesTest, OnlyPlainFileNamesAreOpened) {
    for (const char* name : {"", ".", "..", "../Serocs.dat", "sub/Serocs.dat"}) {
        EXPECT_EQ(platform::OpenDataFile(name), nullptr) << name;
    }
}

TEST_F(DataFilesTest, ReplaceLeavesExactlyTheBytes) {
    EXPECT_EQ(Read("Options.dat"), std::nullopt);  // missing
    ASSERT_TRUE(Replace("Options.dat", BytesOf("a much longer first content")));
    ASSERT_TRUE(Replace("Options.dat", BytesOf("short")));
    EXPECT_EQ(Read("Options.dat"), BytesOf("short"));
    ASSERT_TRUE(Replace("Options.dat", {}));
    EXPECT_EQ(Read("Options.dat"), Bytes{});
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"Options.dat"});
}

TEST_F(DataFilesTest, SecondOpenInTheSameProcessFindsTheFileHeld) {
    platform::DataFileHandle first = platform::OpenDataFile("Serocs.dat");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(platform::OpenDataFile("Serocs.dat"), nullptr);
    platform::DataFileHandle other = platform::OpenDataFile("Options.dat");
    EXPECT_NE(other, nullptr);  // each file is held on its own
    platform::CloseDataFile(other);
    platform::CloseDataFile(first);
    platform::DataFileHandle again = platform::OpenDataFile("Serocs.dat");
    EXPECT_NE(again, nullptr);
    platform::CloseDataFile(again);
}

TEST_F(DataFilesTest, LockOutlivesTheSavesOfItsHolder) {
    platform::DataFileHandle file = platform::OpenDataFile("Serocs.dat");
    ASSERT_TRUE(platform::ReplaceDataFile(file, BytesOf("one")));
    ASSERT_TRUE(platform::ReplaceDataFile(file, BytesOf("two")));
    EXPECT_EQ(platform::OpenDataFile("Serocs.dat"), nullptr);
    HeldByAnotherProcess other("Serocs.dat");
    EXPECT_FALSE(other.Held());
    platform::CloseDataFile(file);
}

TEST_F(DataFilesTest, AnotherProcessHoldingTheFileKeepsUsOut) {
    PutFile("Serocs.dat", BytesOf("theirs"));
    {
        HeldByAnotherProcess other("Serocs.dat");
        ASSERT_TRUE(other.Held());
        EXPECT_EQ(platform::OpenDataFile("Serocs.dat"), nullptr);
        EXPECT_EQ(Read("Serocs.dat"), std::nullopt);
        EXPECT_FALSE(Replace("Serocs.dat", BytesOf("ours")));
    }
    EXPECT_EQ(Read("Serocs.dat"), BytesOf("theirs"));
}

// For every byte a save can stop at, the file holds the old bytes; the next save puts the
// new ones in place, and nothing else is left in the folder.
TEST_F(DataFilesTest, SaveInterruptedAtAnyByteLeavesTheOldFile) {
    const Bytes old = BytesOf(std::string(300, 'o'));
    const Bytes fresh = BytesOf(std::string(200, 'n') + std::string(100, 'N'));
    for (Interruption how : {Interruption::Failure, Interruption::Crash}) {
        ASSERT_TRUE(Replace("Serocs.dat", old));
        for (std::size_t n = 0; n <= fresh.size() + 1; ++n) {
            InterruptSavesAfter(n, how);
            ASSERT_FALSE(Replace("Serocs.dat", fresh));
            InterruptSavesAfter(std::nullopt);
            ASSERT_EQ(FileBytes("Serocs.dat"), old) << n;
        }
        ASSERT_TRUE(Replace("Serocs.dat", fresh));
        EXPECT_EQ(FileBytes("Serocs.dat"), fresh);
        // A crash leaves its temporary file; the next holder of the file clears it away.
        EXPECT_EQ(FolderContents(), std::vector<std::string>{"Serocs.dat"});
    }
}

// A copy of the game that really dies in the middle of a save.
TEST_F(DataFilesTest, ProcessDyingInASaveLeavesTheOldFile) {
    const Bytes old = BytesOf("the old contents of the file");
    const Bytes fresh = BytesOf("entirely new contents, longer than before");
    ASSERT_TRUE(Replace("Options.dat", old));
    for (std::size_t n : {0u, 1u, 20u, 41u, 42u}) {
        const pid_t child = fork();
        if (child == 0) {
            InterruptSavesAfter(n, Interruption::Exit);
            Replace("Options.dat", fresh);
            std::_Exit(3);  // the save did not stop: wrong
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << n;
        EXPECT_EQ(Read("Options.dat"), old) << n;
    }
}

}  // namespace
