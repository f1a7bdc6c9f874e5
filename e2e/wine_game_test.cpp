// The Windows game under Wine on a real X server, played as a user plays it, and then the
// Linux game through the same steps: the title over the desktop, PLAY bringing the net home, a
// drag and throw, the main menu on a right click, RESUME, Escape quitting; both leave the same
// data files. The programs come from TOSSAROO_WINDOWS_EXE and TOSSAROO_LINUX_EXE, the Wine
// prefix from WINEPREFIX.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "e2e/support/game_driver.h"
#include "e2e/support/x_desktop.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kNetWidth = 162;
constexpr int kNetHeight = 372;
constexpr int kNetElevation = 205;
const e2e::Rgb kPanelFill{255, 255, 246};
using Sizes = e2e::GameDriver;
constexpr int kTitleWidth = Sizes::kTitleWidth, kTitleHeight = Sizes::kTitleHeight;
constexpr int kBallSize = Sizes::kBallSize;
constexpr int kPanelWidth = Sizes::kPanelWidth, kPanelHeight = Sizes::kPanelHeight;

void Pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

Bytes FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

Bytes StringBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Where the Windows game keeps its files: %APPDATA%\Tossaroo inside the prefix.
fs::path WindowsDataFolder(const fs::path& prefix) {
    std::error_code error;
    for (const auto& user : fs::directory_iterator(prefix / "drive_c" / "users", error)) {
        const fs::path folder = user.path() / "AppData" / "Roaming" / "Tossaroo";
        if (fs::exists(folder / "Options.dat", error)) return folder;
    }
    return {};
}

// The score file with the colours of its anonymous entries blanked: those are drawn at random
// when the file is made. The file holds the 30 names (20 bytes each), then per entry its score
// and its red, green and blue (5 bytes each).
Bytes WithoutRandomColours(Bytes scores) {
    constexpr std::size_t kEntries = 30, kNameBytes = 20, kNumbersAt = 600, kNumberBytes = 20;
    if (scores.size() < kNumbersAt + kEntries * kNumberBytes) return scores;
    for (std::size_t i = 0; i < kEntries; ++i) {
        if (std::string(scores.data() + i * kNameBytes, 9) != "Anonymous") continue;
        const auto colours = scores.begin() + static_cast<long>(kNumbersAt + i * kNumberBytes + 5);
        std::fill(colours, colours + 15, '-');
    }
    return scores;
}

// One program on the shared desktop, its windows found by their class.
struct Game {
    std::unique_ptr<e2e::Process> process;
    std::unique_ptr<e2e::GameDriver> driver;
};

class WineGameE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        windowsExe_ = Variable("TOSSAROO_WINDOWS_EXE");
        linuxExe_ = Variable("TOSSAROO_LINUX_EXE");
        prefix_ = Variable("WINEPREFIX");
        if (windowsExe_.empty() || prefix_.empty()) GTEST_SKIP() << "run by the Windows tests";
        desktop_ = std::make_unique<e2e::XDesktop>(e2e::DesktopOptions{
            .width = kScreenWidth, .height = kScreenHeight, .frameBufferFile = true});
        ASSERT_TRUE(desktop_->ok()) << desktop_->error();
    }

    e2e::XDesktop& Desk() { return *desktop_; }

    // The Windows program with its arguments under Wine. The prefix's desktop must start anew
    // on this display: Wine is first let wind down.
    // A program of the prefix started once the last one has wound down.
    e2e::ProcessOptions WindowsProgram(std::vector<std::string> arguments) {
        const std::string settle = "WINEPREFIX='" + prefix_ + "' wineserver -w";
        if (std::system(settle.c_str()) != 0) ADD_FAILURE() << "wineserver -w failed";
        return WindowsProgramBeside(windowsExe_, std::move(arguments));
    }

    // A program started while others of the prefix run (waiting for the prefix to wind down
    // would wait for them).
    e2e::ProcessOptions WindowsProgramBeside(const std::string& program,
                                             std::vector<std::string> arguments) {
        e2e::ProcessOptions launch;
        launch.argv = {"/usr/lib/wine/wine64", program};
        if (!fs::exists(launch.argv[0])) launch.argv[0] = "wine";
        launch.argv.insert(launch.argv.end(), arguments.begin(), arguments.end());
        launch.environment = {"DISPLAY=" + Desk().displayName(), "WINEPREFIX=" + prefix_,
                              "WINEDEBUG=-all", "WINEDLLOVERRIDES=mscoree,mshtml="};
        launch.removedEnvironment = {"TOSSAROO_DATA_DIR", "WAYLAND_DISPLAY"};
        launch.stderrPath = Desk().dir().File("wine-game.err");
        return launch;
    }

    Game StartWindowsGame() {
        e2e::ProcessOptions launch = WindowsProgram({});
        std::error_code ignored;
        for (const auto& user :
             fs::directory_iterator(fs::path(prefix_) / "drive_c" / "users", ignored))
            fs::remove_all(user.path() / "AppData" / "Roaming" / "Tossaroo", ignored);
        launch.pipeStdin = true;
        return Game{std::make_unique<e2e::Process>(launch), Driver({ExeName(), ExeName()})};
    }

    std::string ExeName() const { return fs::path(windowsExe_).filename().string(); }

    Game StartLinuxGame() { return Game{Desk().Launch({linuxExe_}), Driver({})}; }

    std::unique_ptr<e2e::GameDriver> Driver(e2e::GameWindowClass windowClass) {
        return std::make_unique<e2e::GameDriver>(Desk(), kScreenWidth, kScreenHeight, 1,
                                                 std::move(windowClass));
    }

    bool NetAtHome(const Game& game) {
        const auto net = game.driver->NetWindow();
        return net && net->mapped && net->x == kScreenWidth - kNetWidth &&
               net->y == kScreenHeight - kNetElevation - kNetHeight && net->width == kNetWidth &&
               net->height == kNetHeight;
    }

    // The title at its exact place, the artwork in it and the desktop through its clear pixels.
    void CheckTitle(const Game& game) {
        ASSERT_TRUE(Desk().WaitFor(
            [&] { return game.driver->BallWindowIs(kTitleWidth, kTitleHeight); }, 30000))
            << "no title";
        const e2e::WindowInfo title = *game.driver->BallWindow();
        EXPECT_EQ(title.x, kScreenWidth / 2 - kTitleWidth / 2);
        EXPECT_EQ(title.y, kScreenHeight / 2 - kTitleHeight / 2);
        EXPECT_TRUE(Desk().WaitFor([&] {
            return Desk().FramePixel(title.x + 2, title.y + 2) ==
                   e2e::RootPattern(title.x + 2, title.y + 2);
        })) << "the desktop does not show through the title's clear pixels";
        // The first frame of a fresh Wine desktop may reach the screen a little after the window.
        const auto artwork = [&] {
            int count = 0;
            for (int y = title.y; y < title.y + title.height; y += 9) {
                for (int x = title.x; x < title.x + title.width; x += 9) {
                    count += Desk().FramePixel(x, y) == e2e::RootPattern(x, y) ? 0 : 1;
                }
            }
            return count;
        };
        EXPECT_TRUE(Desk().WaitFor([&] { return artwork() > 50; }, 10000)) << "no artwork";
    }

    // Every step a player takes, from the title to Escape.
    void Play(Game& game) {
        ASSERT_TRUE(game.process->started());
        CheckTitle(game);
        if (HasFatalFailure()) return;
        const e2e::WindowInfo title = *game.driver->BallWindow();
        Desk().Click(title.x + 148, title.y + 115);
        ASSERT_TRUE(Desk().WaitFor([&] { return NetAtHome(game); }, 5000)) << "net not at home";

        auto rest = game.driver->WaitForBallAtRest(40000);
        ASSERT_TRUE(rest) << "the ball never came to rest on the floor";
        const auto thrown = game.driver->ThrowTowardTheShotZone(*rest);
        ASSERT_TRUE(thrown);
        EXPECT_GT(std::abs(thrown->y - rest->y), 100) << "the ball did not follow the drag";
        rest = game.driver->WaitForBallAtRest(40000);
        ASSERT_TRUE(rest) << "the thrown ball never came to rest on the floor";

        Desk().Click(rest->x + kBallSize / 2, rest->y + kBallSize / 2, 3);
        ASSERT_TRUE(Desk().WaitFor(
            [&] { return game.driver->BallWindowIs(kPanelWidth, kPanelHeight); }, 5000))
            << "no main menu";
        const e2e::WindowInfo panel = *game.driver->BallWindow();
        EXPECT_TRUE(Desk().WaitFor(
            [&] { return Desk().FramePixel(panel.x + 150, panel.y + 5) == kPanelFill; }));

        Desk().Click(panel.x + 60, panel.y + 260);  // RESUME
        ASSERT_TRUE(
            Desk().WaitFor([&] { return game.driver->BallWindow()->width < kPanelWidth; }, 5000));
        EXPECT_TRUE(Desk().WaitFor([&] { return NetAtHome(game); }, 5000));
        Pause(400);
        // Without a window manager Wine leaves the X keyboard focus where it was, so the key
        // goes to the window under the pointer, and Windows hands it to the game's focus.
        Desk().MoveMouse(kScreenWidth - kNetWidth + 80,
                         kScreenHeight - kNetElevation - kNetHeight + 30);
        Pause(100);
        Desk().Key(XK_Escape);
        const auto status = game.process->Wait(10000);
        ASSERT_TRUE(status) << "Escape did not end the game";
        EXPECT_EQ(*status, 0);
    }

    std::string windowsExe_, linuxExe_, prefix_;
    std::unique_ptr<e2e::XDesktop> desktop_;
};

TEST_F(WineGameE2E, PlaysLikeTheLinuxGameAndWritesTheSameFiles) {
    Game windows = StartWindowsGame();
    Play(windows);
    if (HasFatalFailure()) return;
    const fs::path folder = WindowsDataFolder(prefix_);
    ASSERT_FALSE(folder.empty()) << "no Options.dat in the prefix's application data";
    const Bytes windowsOptions = FileBytes(folder / "Options.dat");
    const Bytes windowsScores = FileBytes(folder / "Serocs.dat");
    EXPECT_EQ(windowsOptions.size(), 118u);
    EXPECT_EQ(windowsScores.size(), 1200u);

    if (linuxExe_.empty()) return;
    Game linux = StartLinuxGame();
    Play(linux);
    if (HasFatalFailure()) return;
    EXPECT_EQ(windowsOptions, FileBytes(fs::path(Desk().DataDir()) / "Options.dat"));
    EXPECT_EQ(WithoutRandomColours(windowsScores),
              WithoutRandomColours(FileBytes(fs::path(Desk().DataDir()) / "Serocs.dat")));
}

// A hidden game comes back by its hide key typed while the keyboard is elsewhere (the key goes
// to the game, not there), and by starting the game again on the same data folder, which tells
// the running copy to show itself and ends at once.
TEST_F(WineGameE2E, TheHiddenGameComesBackByItsHideKeyOrASecondStart) {
    Game game = StartWindowsGame();
    CheckTitle(game);
    if (HasFatalFailure()) return;
    const e2e::WindowInfo title = *game.driver->BallWindow();
    Desk().Click(title.x + 148, title.y + 115);
    ASSERT_TRUE(Desk().WaitFor([&] { return NetAtHome(game); }, 5000)) << "net not at home";
    const auto hidden = [&] {
        const auto net = game.driver->NetWindow();
        const auto ball = game.driver->BallWindow();
        return (!net || !net->mapped) && ball && ball->width <= 1 && ball->height <= 1;
    };
    // A click on the net gives the game the keyboard, as a player would.
    const auto hideFromTheNet = [&] {
        Desk().Click(kScreenWidth - kNetWidth + 80,
                     kScreenHeight - kNetElevation - kNetHeight + 30);
        Pause(300);
        Desk().Key(XK_h);
        return Desk().WaitFor(hidden, 5000);
    };
    ASSERT_TRUE(hideFromTheNet()) << "the hide key did not hide";
    // Wine hands hot keys over only while one of its own programs has the keyboard: Wine's
    // notepad, then, given it by a click.
    e2e::Process editor(WindowsProgramBeside("notepad", {}));
    const auto editorWindow = [&] {
        for (const e2e::WindowInfo& window : Desk().WindowsOfClass("notepad.exe", "notepad.exe")) {
            if (window.mapped && window.width > 100) return std::optional(window);
        }
        return std::optional<e2e::WindowInfo>();
    };
    ASSERT_TRUE(Desk().WaitFor([&] { return editorWindow().has_value(); }, 30000)) << "no editor";
    const e2e::WindowInfo typing = *editorWindow();
    Desk().Click(typing.x + typing.width / 2, typing.y + typing.height / 2);
    Pause(500);
    Desk().Key(XK_h);
    EXPECT_TRUE(Desk().WaitFor([&] { return NetAtHome(game); }, 5000))
        << "the hide key did not bring the game back";
    editor.Stop();

    ASSERT_TRUE(hideFromTheNet()) << "the hide key did not hide again";
    e2e::ProcessOptions again = WindowsProgramBeside(windowsExe_, {});
    again.pipeStdout = true;
    e2e::Process second(again);
    EXPECT_EQ(second.Wait(30000), 0) << "the second copy did not end at once";
    EXPECT_EQ(second.ReadAll(1000),
              "Tossaroo is already running; it has been brought to the front.\r\n");
    EXPECT_TRUE(Desk().WaitFor([&] { return NetAtHome(game); }, 5000))
        << "the running copy did not show itself";
    EXPECT_TRUE(game.process->Running());
}

// The answers to the command line of a program of the desktop: in its output where that was
// redirected (a pipe here), in a message box where it leads nowhere (its output and error
// closed, as a program started from Explorer has them); the normal start is another test's.
TEST_F(WineGameE2E, AnswersItsCommandLineInItsOutputOrInAMessageBox) {
    e2e::ProcessOptions help = WindowsProgram({"--help"});
    help.pipeStdout = true;
    e2e::Process helped(help);
    const std::string output = helped.ReadAll(30000);
    EXPECT_TRUE(output.starts_with("Usage: tossaroo [--help | --version]\r\n")) << output;
    EXPECT_NE(output.find("in %APPDATA%\\Tossaroo.\r\n"), std::string::npos) << output;
    EXPECT_EQ(helped.Wait(10000), 0);

    e2e::ProcessOptions refusal = WindowsProgram({"--court"});
    e2e::Process refused(refusal);
    EXPECT_EQ(refused.Wait(30000), 2);
    EXPECT_EQ(FileBytes(refusal.stderrPath),
              StringBytes("tossaroo: unknown option '--court'\r\n"
                          "Try 'tossaroo --help' for more information.\r\n"));

    e2e::ProcessOptions version = WindowsProgram({"--version"});
    version.argv.insert(version.argv.begin(), {"/bin/sh", "-c", "exec \"$@\" >&- 2>&-", "sh"});
    e2e::Process boxed(version);
    // Wine may keep an unmapped window of that name beside the box it shows.
    const auto shownBox = [&]() -> std::optional<e2e::WindowInfo> {
        for (const e2e::WindowInfo& window : Desk().WindowsOfClass(ExeName(), ExeName())) {
            if (window.mapped && window.name == "Tossaroo") return window;
        }
        return std::nullopt;
    };
    ASSERT_TRUE(Desk().WaitFor([&] { return shownBox().has_value(); }, 30000)) << "no message box";
    const e2e::WindowInfo box = *shownBox();
    EXPECT_TRUE(boxed.Running()) << "the box waits for its OK";
    // Enter presses OK once the box has the keyboard: without a window manager that is once
    // the pointer is over it, and a box just shown may not have taken it yet.
    Desk().MoveMouse(box.x + box.width / 2, box.y + box.height / 2);
    std::optional<int> status;
    for (int attempt = 0; attempt < 5 && !status; ++attempt) {
        Pause(300);
        Desk().Key(XK_Return);
        status = boxed.Wait(2000);
    }
    EXPECT_EQ(status, 0);
}

}  // namespace
