// The installed game started as a desktop starts it: the command of its menu entry, found in
// the installed program folder (bin, or games for the Debian package), shows the title over
// the desktop. The install tests name the tree (TOSSAROO_INSTALL_ROOT, the staging folder,
// TOSSAROO_INSTALL_PREFIX and TOSSAROO_INSTALL_KIND, "install" or "package"); the screen is
// kept as a screenshot in <build>/test-screens/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "e2e/support/screen_capture.h"
#include "e2e/support/x_desktop.h"

namespace {

// A screenshot's size for software centres (16:9).
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr int kTitleWidth = 546;
constexpr int kTitleHeight = 181;

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The words of the Exec line of the entry's [Desktop Entry] group (the game's needs no quoting).
std::vector<std::string> ExecOf(const std::string& entryPath) {
    std::ifstream entry(entryPath);
    std::string line, group;
    while (std::getline(entry, line)) {
        if (line.starts_with("[")) group = line;
        if (group != "[Desktop Entry]" || !line.starts_with("Exec=")) continue;
        std::istringstream words(line.substr(5));
        std::vector<std::string> command;
        for (std::string word; words >> word;) command.push_back(word);
        return command;
    }
    return {};
}

TEST(InstalledGame, StartsFromItsMenuEntryAndShowsTheTitle) {
    const std::string root = Setting("TOSSAROO_INSTALL_ROOT");
    const std::string prefix = Setting("TOSSAROO_INSTALL_PREFIX");
    ASSERT_FALSE(root.empty() || prefix.empty()) << "name the installed tree";
    std::vector<std::string> command =
        ExecOf(root + prefix + "/share/applications/" TOSSAROO_APP_ID ".desktop");
    ASSERT_FALSE(command.empty()) << "no Exec line in the menu entry";
    // The desktop finds the program on its PATH, which holds the prefix's bin folder, and on
    // Debian /usr/games.
    ASSERT_EQ(command[0].find('/'), std::string::npos) << command[0];
    const char* folder = Setting("TOSSAROO_INSTALL_KIND") == "package" ? "/games/" : "/bin/";
    command[0] = root + prefix + folder + command[0];

    e2e::XDesktop desktop({.width = kScreenWidth, .height = kScreenHeight});
    ASSERT_TRUE(desktop.ok()) << desktop.error();
    const std::unique_ptr<e2e::Process> game = desktop.Launch(command);
    ASSERT_TRUE(game->started());
    const auto title = [&] { return desktop.WindowNamed("tossaroo", "Tossaroo", "Tossaroo"); };
    ASSERT_TRUE(desktop.WaitFor(
        [&] {
            const auto w = title();
            return w && w->mapped && w->width == kTitleWidth && w->height == kTitleHeight;
        },
        10000))
        << "no title";
    const e2e::WindowInfo shown = *title();
    EXPECT_EQ(shown.x, kScreenWidth / 2 - kTitleWidth / 2);
    EXPECT_EQ(shown.y, kScreenHeight / 2 - kTitleHeight / 2);
    // The artwork shows in the window, and the desktop through its clear corner.
    int artwork = 0;
    for (int y = shown.y; y < shown.y + shown.height; y += 9) {
        for (int x = shown.x; x < shown.x + shown.width; x += 9) {
            artwork += desktop.Pixel(x, y) == e2e::RootPattern(x, y) ? 0 : 1;
        }
    }
    EXPECT_GT(artwork, 50);
    EXPECT_EQ(desktop.Pixel(shown.x + 2, shown.y + 2), e2e::RootPattern(shown.x + 2, shown.y + 2));
    const std::string name = Setting("TOSSAROO_SCREENSHOT_NAME");
    if (!name.empty()) {
        EXPECT_TRUE(e2e::SaveScreenPng(desktop.display(),
                                       TOSSAROO_BUILD_DIR "/test-screens/" + name + ".png"));
    }
    EXPECT_TRUE(game->Running());
}

}  // namespace
