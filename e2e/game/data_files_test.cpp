// The game's data files, on the real program: files held by another program at start-up, a
// damaged score file, odd characters in it, a short options file, files that are links and a
// read-only options file. Nothing the player saved is ever lost.
#include <X11/keysym.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "e2e/game/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using e2e::Pause;

constexpr int kScoreFactor = 7;
constexpr int kMenuWidth = 160;
constexpr int kMenuHeight = 300;
constexpr int kHighScoresWidth = 500;
constexpr int kHighScoresHeight = 400;

std::string Field5(int value) {
    char field[8];
    std::snprintf(field, sizeof field, "%05d", value);
    return field;
}

// A score file of the game's layout whose 30 entries are all different from the defaults.
std::string SavedScoreFile() {
    std::string names, numbers;
    for (int list = 0; list < 3; ++list) {
        for (int i = 0; i < 10; ++i) {
            std::string name = "Keeper " + std::to_string(list) + "-" + std::to_string(i);
            name.resize(20, '\0');
            names += name;
            const int score = list == 1 ? 40 + 9 * i : 60 - 5 * i;
            numbers += Field5(score * kScoreFactor) + Field5(10 + i) + Field5(200) + Field5(90);
        }
    }
    return names + numbers;
}

// An options file as the game makes it, with values that are not the start values.
std::string SavedOptionsFile() {
    return std::string("Pinned Name         ") + "00010" + "00020" + "00030" +
           "Second Pinned       " + "00040" + "00050" + "00060" + "00000" + "00000" +
           std::string("q\0\0\0\0", 5) + "009.5" + "reserved-13-b" + std::string(15, '\0');
}

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The files of a folder whose names start with a dot and hold ".tmp": unfinished saves.
int TemporaryFiles(const std::string& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        count += name.starts_with('.') && name.find(".tmp") != std::string::npos ? 1 : 0;
    }
    return count;
}

// Another program holding a data file's lock, as another copy of the game would.
class HeldLock {
  public:
    explicit HeldLock(const std::string& path)
        : fd_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        held_ = fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldLock() { Release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool held() const { return held_; }
    void Release() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

  private:
    int fd_ = -1;
    bool held_ = false;
};

class DataFilesE2E : public e2e::GameE2E {
  protected:
    bool LaunchAtSetUp() const override { return false; }

    std::string DataPath(const std::string& name) { return Desk().DataDir() + "/" + name; }
    std::string ErrorOutput() { return Contents(Desk().dir().File("program.err")); }
    bool ErrorOutputHas(const std::string& text, int timeoutMs = 3000) {
        return Desk().WaitFor([&] { return ErrorOutput().find(text) != std::string::npos; },
                              timeoutMs);
    }

    // Dark pixels where "Could not open File" begins on the title, left of the artwork.
    int NoticePixels() {
        const e2e::WindowInfo title = WaitForTitle();
        int dark = 0;
        for (int y = title.y + 10; y < title.y + 28; ++y) {
            for (int x = title.x + 5; x < title.x + 23; ++x) {
                const e2e::Rgb pixel = Desk().Pixel(x, y);
                dark += pixel.r < 40 && pixel.g < 40 && pixel.b < 40 ? 1 : 0;
            }
        }
        return dark;
    }

    // Leaves the title for play and quits with Escape, which saves the options.
    void PlayAndQuitWithEscape() {
        ClickTitlePlayArea();
        ASSERT_TRUE(Desk().WaitFor([&] { return NetAtHome(); }, 3000)) << "no play";
        Pause(200);
        Desk().Key(XK_Escape);
        const auto status = Game().Wait(5000);
        ASSERT_TRUE(status) << "Escape did not end the game";
        EXPECT_EQ(*status, 0);
    }

    // From play: the main menu by a right click on the net.
    e2e::WindowInfo OpenMainMenu() {
        const e2e::DesktopOptions screen = DesktopToUse();
        Desk().Click(screen.width - kNetWidth + 80, screen.height - kNetElevation - kNetHeight + 30,
                     3);
        EXPECT_TRUE(Desk().WaitFor([&] { return BallWindowIs(kMenuWidth, kMenuHeight); }, 3000));
        Pause(100);
        return BallWindow().value_or(e2e::WindowInfo{});
    }

    // From the main menu: the high-score page, Reset, Yes, and back with OK.
    void ResetTheHighScores(const e2e::WindowInfo& menu) {
        Desk().Click(menu.x + 60, menu.y + 150);  // HIGH SCORES
        ASSERT_TRUE(
            Desk().WaitFor([&] { return BallWindowIs(kHighScoresWidth, kHighScoresHeight); }));
        Pause(200);
        const e2e::WindowInfo page = *BallWindow();
        Desk().Click(page.x + 250, page.y + 375);  // Reset
        Pause(200);
        Desk().Click(page.x + 200, page.y + 215);  // Yes
        Pause(300);
        Desk().Click(page.x + 100, page.y + 375);  // OK
        ASSERT_TRUE(Desk().WaitFor([&] { return BallWindowIs(kMenuWidth, kMenuHeight); }));
        Pause(300);
    }

    void QuitFromTheMenu(const e2e::WindowInfo& menu) {
        Desk().Click(menu.x + 60, menu.y + 220);
        const auto status = Game().Wait(5000);
        ASSERT_TRUE(status) << "QUIT did not end the game";
        EXPECT_EQ(*status, 0);
    }
};

// Both files held at start-up: once they are free again, neither QUIT nor Reset writes the
// lists and options the game never read over the player's.
TEST_F(DataFilesE2E, FilesHeldAtStartUpAreNeverOverwritten) {
    const std::string options = SavedOptionsFile(), scores = SavedScoreFile();
    Put(DataPath("Options.dat"), options);
    Put(DataPath("Serocs.dat"), scores);
    HeldLock optionsLock(DataPath(".Options.dat.lock")), scoresLock(DataPath(".Serocs.dat.lock"));
    ASSERT_TRUE(optionsLock.held() && scoresLock.held());

    LaunchGame();
    WaitForTitle();
    EXPECT_TRUE(ErrorOutputHas("Options.dat cannot be opened")) << ErrorOutput();
    EXPECT_TRUE(ErrorOutputHas("Serocs.dat cannot be opened")) << ErrorOutput();
    EXPECT_TRUE(Desk().WaitFor([&] { return NoticePixels() > 20; })) << "no notice on the title";
    optionsLock.Release();
    scoresLock.Release();

    ClickTitlePlayArea();
    ASSERT_TRUE(Desk().WaitFor([&] { return NetAtHome(); }, 3000));
    Pause(200);
    const e2e::WindowInfo menu = OpenMainMenu();
    ResetTheHighScores(menu);
    QuitFromTheMenu(menu);

    EXPECT_EQ(Contents(DataPath("Options.dat")), options);
    EXPECT_EQ(Contents(DataPath("Serocs.dat")), scores);
}

// A score file one byte short is replaced by the default lists, but only once it is kept
// beside itself (an older damaged copy gives way).
TEST_F(DataFilesE2E, DamagedScoreFileIsKeptBesideItself) {
    const std::string damaged = SavedScoreFile().substr(0, 1199);
    Put(DataPath("Serocs.dat"), damaged);
    Put(DataPath("Serocs.dat.damaged"), "an older damaged copy");

    LaunchGame();
    WaitForTitle();
    EXPECT_TRUE(ErrorOutputHas("Serocs.dat is damaged")) << ErrorOutput();
    EXPECT_EQ(Contents(DataPath("Serocs.dat.damaged")), damaged);
    const std::string replaced = Contents(DataPath("Serocs.dat"));
    EXPECT_EQ(replaced.size(), 1200u);
    EXPECT_EQ(replaced.substr(0, 11), "Rim Rattler");
    EXPECT_NE(ErrorOutput().find(DataPath("Serocs.dat.damaged")), std::string::npos)
        << "the line names the copy: " << ErrorOutput();
}

// A colour "0025x", a score written "   35" and a score "00a35" are read by their leading
// digits: the file is sound, kept whole, and nothing is reported.
TEST_F(DataFilesE2E, OddCharactersInTheScoreFileKeepEveryEntry) {
    std::string scores = SavedScoreFile();
    scores.replace(605, 5, "0025x");
    scores.replace(700, 5, "   35");
    scores.replace(720, 5, "00a35");
    Put(DataPath("Serocs.dat"), scores);

    LaunchGame();
    WaitForTitle();
    Pause(300);
    EXPECT_EQ(NoticePixels(), 0) << "a notice on the title";
    PlayAndQuitWithEscape();
    EXPECT_EQ(Contents(DataPath("Serocs.dat")), scores);
    EXPECT_FALSE(fs::exists(DataPath("Serocs.dat.damaged")));
    EXPECT_EQ(ErrorOutput().find("Serocs.dat"), std::string::npos) << ErrorOutput();
}

// An options file one reserved byte short still holds every value: they are read, and the
// save on quitting completes the file.
TEST_F(DataFilesE2E, ShortOptionsFileKeepsEveryValue) {
    const std::string shortFile = SavedOptionsFile().substr(0, 102);
    Put(DataPath("Options.dat"), shortFile);

    LaunchGame();
    WaitForTitle();
    EXPECT_EQ(Contents(DataPath("Options.dat")), shortFile) << "reading never writes";
    PlayAndQuitWithEscape();
    EXPECT_EQ(Contents(DataPath("Options.dat")), shortFile + std::string(1, '\0'));
}

// Both files are links into another folder (a synced one, say): the saves write where the
// links point, and the links stay.
TEST_F(DataFilesE2E, LinkedFilesStayLinks) {
    const std::string synced = Desk().dir().File("synced");
    fs::create_directories(synced);
    const std::string shortOptions = SavedOptionsFile().substr(0, 102);
    const std::string damagedScores = SavedScoreFile().substr(0, 1199);
    Put(synced + "/Options.dat", shortOptions);
    Put(synced + "/Serocs.dat", damagedScores);
    fs::create_symlink("../synced/Options.dat", DataPath("Options.dat"));
    fs::create_symlink(synced + "/Serocs.dat", DataPath("Serocs.dat"));

    LaunchGame();
    WaitForTitle();
    EXPECT_TRUE(ErrorOutputHas("Serocs.dat is damaged")) << ErrorOutput();
    PlayAndQuitWithEscape();

    EXPECT_TRUE(fs::is_symlink(DataPath("Options.dat")));
    EXPECT_TRUE(fs::is_symlink(DataPath("Serocs.dat")));
    EXPECT_EQ(Contents(synced + "/Options.dat"), shortOptions + std::string(1, '\0'));
    EXPECT_EQ(Contents(synced + "/Serocs.dat").substr(0, 11), "Rim Rattler");
    EXPECT_EQ(Contents(synced + "/Serocs.dat.damaged"), damagedScores);
    EXPECT_EQ(TemporaryFiles(synced), 0);
    EXPECT_EQ(TemporaryFiles(Desk().DataDir()), 0);
}

// A player pins the options with a read-only file: quitting does not replace it, and says so.
TEST_F(DataFilesE2E, ReadOnlyOptionsFileIsNotReplaced) {
    const std::string options = SavedOptionsFile();
    Put(DataPath("Options.dat"), options);
    fs::permissions(DataPath("Options.dat"), fs::perms::owner_read | fs::perms::group_read);
    struct stat before {};
    ASSERT_EQ(stat(DataPath("Options.dat").c_str(), &before), 0);

    LaunchGame();
    PlayAndQuitWithEscape();
    struct stat after {};
    ASSERT_EQ(stat(DataPath("Options.dat").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(Contents(DataPath("Options.dat")), options);
    EXPECT_TRUE(ErrorOutputHas("Options.dat is read-only")) << ErrorOutput();
}

}  // namespace
