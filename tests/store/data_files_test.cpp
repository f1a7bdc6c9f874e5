// The data-file service: where the folder is, exclusive use, and saves that are all or nothing.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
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

// Replace and Read open and close the file within each call, so they hold no lock in between. They
// fail while a test keeps its own handle to the same file.
class DataFilesTest : public StoreTest {
  protected:
    static bool Replace(const char* name, const Bytes& bytes) {
        platform::DataFileHandle file = platform::OpenDataFile(name);
        // The handle may be null when the file is held elsewhere or cannot be opened; the call is
        // then expected to return false, and tests rely on that.
        const bool replaced = platform::ReplaceDataFile(file, bytes);
        platform::CloseDataFile(file);
        return replaced;
    }
    static std::optional<Bytes> Read(const char* name) {
        platform::DataFileHandle file = platform::OpenDataFile(name);
        Bytes bytes;
        const bool read = platform::ReadDataFile(file, bytes);
        platform::CloseDataFile(file);
        // Keeps a file that cannot be read (nullopt) apart from an empty one (Bytes{}).
        return read ? std::optional(bytes) : std::nullopt;
    }
    // Everything in the folder (the data folder by default) but the lock files.
    std::vector<std::string> FolderContents(const std::string& sub = "") const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(DataDir() / sub)) {
            const std::string name = entry.path().filename().string();
            if (!name.ends_with(".lock")) names.push_back(name);
        }
        // Directory iteration has no set order, and the tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Changes environment variables and puts them back when it goes out of scope, so a failed
// assertion cannot leak them into later tests. A null value unsets the variable.
class Variables {
  public:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // Copied into a string at once, since setenv may invalidate the pointer getenv gave.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~Variables() {
        // Backwards, so that a variable set twice ends with its first value: with a changed to b
        // and then c, the saved a and b are restored as b, then a.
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
    // The order of choice: TOSSAROO_DATA_DIR as it stands unless empty, then XDG_DATA_HOME if it
    // is an absolute path, then HOME. The last two get subfolders added, and with none of them set
    // the path is empty.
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
        // Declared inside the loop, so each case starts from the real environment.
        Variables variables;
        variables.Set("TOSSAROO_DATA_DIR", c.dataDir);
        variables.Set("XDG_DATA_HOME", c.xdgDataHome);
        variables.Set("HOME", c.home);
        EXPECT_EQ(platform::DataFolderPath(), c.folder);
    }
}

TEST_F(DataFilesTest, MissingFolderIsCreated) {
    Variables variables;
    // Three levels below the data folder, so creating just the last one would not be enough.
    const std::string folder = (DataDir() / "deep" / "er" / "tossaroo").string();
    variables.Set("TOSSAROO_DATA_DIR", folder.c_str());
    ASSERT_TRUE(Replace("Serocs.dat", BytesOf("abc")));
    EXPECT_EQ(FileBytes("deep/er/tossaroo/Serocs.dat"), BytesOf("abc"));
}

TEST_F(DataFilesTest, OnlyPlainFileNamesAreOpened) {
    // A name with a slash or dots could lead out of the data folder; opening must fail before
    // anything is read or written.
    for (const char* name : {"", ".", "..", "../Serocs.dat", "sub/Serocs.dat"}) {
        EXPECT_EQ(platform::OpenDataFile(name), nullptr) << name;
    }
}

TEST_F(DataFilesTest, ReplaceLeavesExactlyTheBytes) {
    EXPECT_EQ(Read("Options.dat"), std::nullopt);  // missing
    ASSERT_TRUE(Replace("Options.dat", BytesOf("a much longer first content")));
    // Shorter than the first content, so leftover bytes of a file overwritten in place would show.
    ASSERT_TRUE(Replace("Options.dat", BytesOf("short")));
    EXPECT_EQ(Read("Options.dat"), BytesOf("short"));
    // Saving nothing is a valid save: it leaves an empty file, not a missing one.
    ASSERT_TRUE(Replace("Options.dat", {}));
    EXPECT_EQ(Read("Options.dat"), Bytes{});
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"Options.dat"});
}

TEST_F(DataFilesTest, SecondOpenInTheSameProcessFindsTheFileHeld) {
    platform::DataFileHandle first = platform::OpenDataFile("Serocs.dat");
    ASSERT_NE(first, nullptr);
    // Some file locks, such as those of fcntl, belong to the whole process and would let a second
    // open through, so this case needs its own check.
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
    // A save that puts a new file in the old one's place would lose a lock held on the old file
    // itself.
    EXPECT_EQ(platform::OpenDataFile("Serocs.dat"), nullptr);
    // Asked from another process as well, because bookkeeping inside this one could hide a lock
    // lost on disk.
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
    // The other process let go at the end of the block. Finding its bytes shows that the refused
    // save wrote nothing.
    EXPECT_EQ(Read("Serocs.dat"), BytesOf("theirs"));
}

// For every byte a save can stop at, the file holds the old bytes; the next save puts the
// new ones in place, and nothing else is left in the folder.
TEST_F(DataFilesTest, SaveInterruptedAtAnyByteLeavesTheOldFile) {
    // Both contents are 300 bytes long and differ at every position, so any mixture or cut shows.
    const Bytes old = BytesOf(std::string(300, 'o'));
    const Bytes fresh = BytesOf(std::string(200, 'n') + std::string(100, 'N'));
    for (Interruption how : {Interruption::Failure, Interruption::Crash}) {
        ASSERT_TRUE(Replace("Serocs.dat", old));
        // Runs to 301, past the last of the 300 bytes, so it also covers a save stopped when
        // everything is written but the old file is not yet replaced.
        for (std::size_t n = 0; n <= fresh.size() + 1; ++n) {
            InterruptSavesAfter(n, how);
            ASSERT_FALSE(Replace("Serocs.dat", fresh));
            // The setting outlasts the call, so it must be lifted before a save that is meant to
            // succeed.
            InterruptSavesAfter(std::nullopt);
            ASSERT_EQ(FileBytes("Serocs.dat"), old) << n;
        }
        ASSERT_TRUE(Replace("Serocs.dat", fresh));
        EXPECT_EQ(FileBytes("Serocs.dat"), fresh);
        // A crash leaves its temporary file; the next holder of the file clears it away.
        EXPECT_EQ(FolderContents(), std::vector<std::string>{"Serocs.dat"});
    }
}

// A copy of the game that really dies in the middle of a save: of the file itself, of a file
// that is a link, and of the copy kept of a damaged file. Every file stays whole.
TEST_F(DataFilesTest, ProcessDyingInASaveLeavesTheOldFile) {
    const Bytes old = BytesOf("the old contents of the file");
    const Bytes fresh = BytesOf("entirely new contents, longer than before");
    // Serocs.dat becomes a link into synced, with an earlier damaged copy beside its target. That
    // copy holds the fresh bytes, so a copy of the old ones landing there would show.
    std::filesystem::create_directories(DataDir() / "synced");
    PutFile("synced/Serocs.dat", old);
    std::filesystem::create_symlink("synced/Serocs.dat", PathOf("Serocs.dat"));
    PutFile("synced/Serocs.dat.damaged", fresh);
    ASSERT_TRUE(Replace("Options.dat", old));
    const struct {
        const char* what;
        std::function<void()> save;
        const char* file;
        // What the file must still hold after the child has died.
        Bytes whole;
    } cases[] = {
        {"a save", [&] { Replace("Options.dat", fresh); }, "Options.dat", old},
        {"a save through a link", [&] { Replace("Serocs.dat", fresh); }, "synced/Serocs.dat", old},
        {"keeping a copy",
         [&] {
             platform::DataFileHandle file = platform::OpenDataFile("Serocs.dat");
             platform::KeepDataFileCopy(file, ".damaged");
         },
         "synced/Serocs.dat.damaged", fresh},
    };
    for (const auto& c : cases) {
        // old is 28 bytes long and fresh 41, so these stop a save before the first byte, after it,
        // midway, at the end of either content and one past the longer.
        for (std::size_t n : {0u, 1u, 20u, 28u, 41u, 42u}) {
            // Each stop needs its own process, since the interruption ends the one it happens in.
            const pid_t child = fork();
            if (child == 0) {
                InterruptSavesAfter(n, Interruption::Exit);
                c.save();
                // Leaves without destructors or the rest of the test run, which belong to the
                // parent. The parent accepts only status 0, so 3 marks a save that ran to its end.
                std::_Exit(3);  // the save did not stop: wrong
            }
            int status = 0;
            // The files are looked at only once the child is gone, when it can no longer write or
            // hold a lock.
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.what << n;
            EXPECT_EQ(FileBytes(c.file), c.whole) << c.what << n;
            // A save that renamed its new file over the link would leave a plain file here.
            EXPECT_TRUE(std::filesystem::is_symlink(PathOf("Serocs.dat"))) << c.what << n;
        }
    }
    EXPECT_EQ(FileBytes("synced/Serocs.dat"), old);
}

// A data file whose name is a link is saved where the link leads; the link stays, and the
// temporary file of the save lies in the target's folder, never in the data folder.
TEST_F(DataFilesTest, SaveThroughALinkKeepsTheLink) {
    std::filesystem::create_directories(DataDir() / "synced" / "deeper");
    const std::filesystem::path synced = DataDir() / "synced";
    const struct {
        const char* what;
        // A relative link is read from the folder it lies in: synced/first leading to
        // deeper/second ends at synced/deeper/second.
        std::vector<std::pair<std::string, std::string>> links;  // (link, where it leads)
        const char* target;
    } cases[] = {
        {"a relative link", {{"Options.dat", "synced/options"}}, "synced/options"},
        {"an absolute link", {{"Options.dat", (synced / "abs").string()}}, "synced/abs"},
        {"a link to a file not made yet", {{"Options.dat", "synced/new"}}, "synced/new"},
        {"a link to a link",
         {{"Options.dat", "synced/first"}, {"synced/first", "deeper/second"}},
         "synced/deeper/second"},
    };
    for (const auto& c : cases) {
        for (const auto& [link, leadsTo] : c.links) {
            // Removes the link of the case before, not its target; create_symlink throws if the
            // name is taken.
            std::filesystem::remove(PathOf(link));
            std::filesystem::create_symlink(leadsTo, PathOf(link));
        }
        // In that one case the target stays missing, so the save itself has to create it where the
        // link leads.
        if (std::string(c.what) != "a link to a file not made yet")
            PutFile(c.target, BytesOf("old"));
        ASSERT_TRUE(Replace("Options.dat", BytesOf("new"))) << c.what;
        EXPECT_TRUE(std::filesystem::is_symlink(PathOf("Options.dat"))) << c.what;
        EXPECT_EQ(FileBytes(c.target), BytesOf("new")) << c.what;
        EXPECT_EQ(Read("Options.dat"), BytesOf("new")) << c.what;
        platform::DataFileHandle file = platform::OpenDataFile("Options.dat");
        // The path reported is where the bytes lie, not the name that was opened.
        EXPECT_EQ(platform::DataFilePath(file), PathOf(c.target).string()) << c.what;
        platform::CloseDataFile(file);
    }

    // A crash leaves the temporary file beside the target, and the next holder clears it.
    InterruptSavesAfter(2, Interruption::Crash);
    // Options.dat is still the chain of two links from the last case, so the temporary file
    // belongs beside the final target, in synced/deeper.
    ASSERT_FALSE(Replace("Options.dat", BytesOf("newer")));
    InterruptSavesAfter(std::nullopt);
    EXPECT_EQ(FolderContents().size(), 2u);                 // the link and the synced folder
    EXPECT_EQ(FolderContents("synced/deeper").size(), 2u);  // the target and the temporary
    ASSERT_TRUE(Replace("Options.dat", BytesOf("newest")));
    EXPECT_EQ(FolderContents("synced/deeper"), std::vector<std::string>{"second"});
}

TEST_F(DataFilesTest, LoopOfLinksIsNeverWritten) {
    // Each link leads to the other, so following them never reaches a file. The save must fail
    // without putting a file in the place of either link.
    std::filesystem::create_symlink("Loop.dat", PathOf("Options.dat"));
    std::filesystem::create_symlink("Options.dat", PathOf("Loop.dat"));
    EXPECT_FALSE(Replace("Options.dat", BytesOf("x")));
    EXPECT_EQ(Read("Options.dat"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf("Options.dat")));
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf("Loop.dat")));
}

// Permissions speak for the player even when the game runs as the superuser.
TEST_F(DataFilesTest, ReadOnlyFileIsNeverReplaced) {
    using std::filesystem::perms;
    const struct {
        const char* what;
        // The mode is that of the real file; for a link, its target decides.
        std::optional<perms> mode;  // nullopt: no such file
        bool throughLink;
        bool readOnly;
    } cases[] = {
        {"a read-only file", perms::owner_read | perms::group_read, false, true},
        {"a link to a read-only file", perms::owner_read, true, true},
        {"a writable file", perms::owner_read | perms::owner_write, false, false},
        {"no file yet", std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        // Clears the last case's file, link and target, so no permissions carry over.
        std::filesystem::remove(PathOf("Serocs.dat"));
        std::filesystem::remove(PathOf("target"));
        const std::string real = c.throughLink ? "target" : "Serocs.dat";
        if (c.throughLink) std::filesystem::create_symlink("target", PathOf("Serocs.dat"));
        if (c.mode) {
            PutFile(real, BytesOf("pinned"));
            // Set after writing, since an ordinary user could no longer write the file's contents.
            std::filesystem::permissions(PathOf(real), *c.mode);
        }
        const std::uint64_t inode = InodeOf(real);
        platform::DataFileHandle file = platform::OpenDataFile("Serocs.dat");
        // A file that does not exist counts as writable, or a first save could never happen.
        EXPECT_EQ(platform::DataFileReadOnly(file), c.readOnly) << c.what;
        EXPECT_EQ(platform::ReplaceDataFile(file, BytesOf("replaced")), !c.readOnly) << c.what;
        platform::CloseDataFile(file);
        if (c.readOnly) {
            EXPECT_EQ(FileBytes(real), BytesOf("pinned")) << c.what;
            // The same inode shows that the file was not swapped for a new one holding equal
            // bytes.
            EXPECT_EQ(InodeOf(real), inode) << c.what;
        } else {
            EXPECT_EQ(FileBytes(real), BytesOf("replaced")) << c.what;
        }
    }
}

// The copy kept of a file: its bytes and permissions, beside the file where it really lies,
// an earlier copy replaced; an interrupted copy leaves the earlier one whole.
TEST_F(DataFilesTest, KeptCopyHoldsTheFileAsItIs) {
    const Bytes damaged = BytesOf("damaged contents, kept for recovery");
    PutFile("Serocs.dat", damaged);
    // Group read is added so that the copy's permissions can be told from a plain owner-only file.
    std::filesystem::permissions(PathOf("Serocs.dat"), std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_write |
                                                           std::filesystem::perms::group_read);
    PutFile("Serocs.dat.damaged", BytesOf("earlier copy"));
    // One handle stays open through all the interruptions, so what the crashes leave lies there
    // until the file is next opened.
    platform::DataFileHandle file = platform::OpenDataFile("Serocs.dat");
    // The content is 35 bytes long, so n runs 0, 7, 14, 21, 28, 35, the last with every byte
    // written. Even values (0, 14, 28) fail and odd ones (7, 21, 35) crash.
    for (std::size_t n = 0; n <= damaged.size(); n += 7) {
        InterruptSavesAfter(n, n % 2 == 0 ? Interruption::Failure : Interruption::Crash);
        EXPECT_FALSE(platform::KeepDataFileCopy(file, ".damaged"));
        EXPECT_EQ(FileBytes("Serocs.dat.damaged"), BytesOf("earlier copy")) << n;
    }
    InterruptSavesAfter(std::nullopt);
    ASSERT_TRUE(platform::KeepDataFileCopy(file, ".damaged"));
    platform::CloseDataFile(file);
    EXPECT_EQ(FileBytes("Serocs.dat.damaged"), damaged);
    EXPECT_EQ(FileBytes("Serocs.dat"), damaged);
    EXPECT_EQ(std::filesystem::status(PathOf("Serocs.dat.damaged")).permissions(),
              std::filesystem::status(PathOf("Serocs.dat")).permissions());
    file = platform::OpenDataFile("Serocs.dat");  // clears what the crashes left
    platform::CloseDataFile(file);
    EXPECT_EQ(FolderContents(), (std::vector<std::string>{"Serocs.dat", "Serocs.dat.damaged"}));

    std::filesystem::create_directories(DataDir() / "synced");
    // The file moves into synced and a link takes its name, so the copy now has to appear in
    // synced.
    std::filesystem::rename(PathOf("Serocs.dat"), PathOf("synced/Serocs.dat"));
    std::filesystem::create_symlink("synced/Serocs.dat", PathOf("Serocs.dat"));
    file = platform::OpenDataFile("Serocs.dat");
    ASSERT_TRUE(platform::KeepDataFileCopy(file, ".damaged"));
    EXPECT_EQ(FileBytes("synced/Serocs.dat.damaged"), damaged);
    // Removed while the handle is open: the copy is made from what lies on disk at the time of the
    // call, not from anything read at opening.
    std::filesystem::remove(PathOf("synced/Serocs.dat"));
    EXPECT_FALSE(platform::KeepDataFileCopy(file, ".damaged")) << "nothing to keep";
    platform::CloseDataFile(file);
}

}  // namespace
