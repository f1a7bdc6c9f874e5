// Starting on a real desktop and without one: the missing display, the missing sound device,
// missing fonts, and the work area the desktop reports.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/probe_fixture.h"

namespace e2e {
namespace {

// Starts the probe where something is missing or the work area is unusual, and checks its exit
// status, its ready line or how it carries on. The display test runs the process directly, because
// ProbeTest::SetUp needs a desktop and a ready line. The sound and font fixtures instead override
// ProbeEnvironment to write a configuration file and point the library at it before launch.
// Complaints are measured by counting lines in the probe's error output.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts newline characters, so empty text gives 0 and a last line without its newline is not
// counted.
int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(StartTest, WithoutADisplayOneLineNamesDisplayAndTheExitStatusIsOne) {
    TempDir dir;
    struct Case {
        const char* what;
        std::vector<std::string> environment;
        std::vector<std::string> removed;
    };
    const Case cases[] = {
        {"DISPLAY unset", {}, {"DISPLAY"}},
        {"DISPLAY naming no server", {"DISPLAY=:65000"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProcessOptions setup;
        setup.argv = {PROBE_PATH};
        setup.environment = c.environment;
        setup.removedEnvironment = c.removed;
        setup.environment.push_back("TOSSAROO_DATA_DIR=" + dir.path());
        setup.stderrPath = dir.File("err");
        Process probe(setup);
        // A probe still running after ten seconds gives no status; -1 then fails the comparison
        // instead of an empty optional being read.
        EXPECT_EQ(probe.Wait(10000).value_or(-1), 1);
        const std::string err = ReadFile(dir.File("err"));
        EXPECT_EQ(LineCount(err), 1) << err;
        EXPECT_NE(err.find("DISPLAY"), std::string::npos) << err;
    }
}

class StartOnDesktopTest : public ProbeTest {
  protected:
    void SetUp() override {
        // The probe reads the work area at start, so it is published before.
        desktopReady = true;
        ProbeTest::SetUp();
    }
    bool desktopReady = false;
};

TEST_P(StartOnDesktopTest, WorkAreaIsTheDesktopsWithinThePrimaryMonitor) {
    // Openbox publishes the whole screen (no panels); without a manager there is no
    // _NET_WORKAREA and the monitor counts.
    EXPECT_EQ(probe->readyLine(), "ready workarea 0 0 800 600 screen 800 600");
    desktop->SetWorkArea(0, 0, 800, 560);
    // A new probe is needed for each work area, as the one already running read its area when it
    // started.
    ProbeSession second(*desktop);
    ASSERT_TRUE(second.ready());
    // Under a window manager only readiness is checked: _NET_WORKAREA is the manager's property,
    // and it may replace the value set here.
    if (GetParam() == DesktopKind::Bare) {
        EXPECT_EQ(second.readyLine(), "ready workarea 0 0 800 560 screen 800 600");
    }
    // This area runs from -100 to 1900 across and from 40 to 440 down. Cut to the 800 x 600
    // monitor, it leaves 0 to 800 and 40 to 440. The ready line therefore gives left, top, right
    // and bottom: its last number is 440, not the height 400.
    desktop->SetWorkArea(-100, 40, 2000, 400);
    ProbeSession third(*desktop);
    ASSERT_TRUE(third.ready());
    if (GetParam() == DesktopKind::Bare) {
        EXPECT_EQ(third.readyLine(), "ready workarea 0 40 800 440 screen 800 600")
            << "clipped to the monitor";
    }
}

// A sound system whose default device names a sound card that is not there.
class WithoutSoundTest : public ProbeTest {
  protected:
    std::vector<std::string> ProbeEnvironment() override {
        // The temporary stream closes the file at the end of the statement, so it is complete
        // before the probe is launched.
        std::ofstream(desktop->dir().File("missing-card.conf"))
            << "pcm.!default { type hw card 99 }\n";
        return {"ALSA_CONFIG_PATH=" + desktop->dir().File("missing-card.conf")};
    }
};

TEST_P(WithoutSoundTest, SoundsAreSilentWithOneLineOfExplanation) {
    ASSERT_TRUE(probe->Command("sound"));
    // The second sound must fail quietly: the line count below allows one message for both
    // attempts.
    ASSERT_TRUE(probe->Command("sound"));
    ASSERT_TRUE(probe->Command("move 200 200"));
    // The disc's blue centre is 25 pixels in from the window's corner, so a move to (200, 200)
    // puts it at (225, 225).
    EXPECT_TRUE(desktop->WaitForPixel(225, 225, kDiscBlue)) << "the probe goes on";
    const std::string err = probe->ErrorOutput();
    EXPECT_EQ(LineCount(err), 1) << err;
}

// A sound system with no device in it: the library loads, the device does not open.
class WithoutSoundDeviceTest : public ProbeTest {
  protected:
    std::vector<std::string> ProbeEnvironment() override {
        // The file replaces ALSA's usual configuration and defines nothing, so the name of the
        // default device cannot be resolved.
        std::ofstream(desktop->dir().File("no-devices.conf")) << "\n";
        return {"ALSA_CONFIG_PATH=" + desktop->dir().File("no-devices.conf")};
    }
};

TEST_P(WithoutSoundDeviceTest, NothingKeepsLookingForADevice) {
    ASSERT_TRUE(probe->Command("sound"));
    ASSERT_TRUE(probe->Command("sound"));
    EXPECT_EQ(LineCount(probe->ErrorOutput()), 1) << probe->ErrorOutput();
    // Nothing is left running beside the probe after the failed attempt.
    const auto tasks =
        std::filesystem::path("/proc") / std::to_string(probe->process().pid()) / "task";
    // On Linux, /proc/<pid>/task has one directory per thread, and its comm file holds the
    // thread's name. The names are gathered so that a failure can say which thread was left.
    std::vector<std::string> threads;
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        threads.push_back(name);
    }
    // The one thread allowed is the main one; a helper still retrying the device would be a
    // second.
    EXPECT_EQ(threads.size(), 1u) << "threads: " << testing::PrintToString(threads);
}

class WithoutFontsTest : public ProbeTest {
  protected:
    std::vector<std::string> ProbeEnvironment() override {
        // The only font directory listed is one this fixture does not create, and the cache is
        // kept in the test's own directory, so fonts known to the system's cache do not come into
        // play.
        std::ofstream(desktop->dir().File("fonts.conf"))
            << "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">"
               "<fontconfig><dir>"
            << desktop->dir().File("no-fonts") << "</dir><cachedir>"
            << desktop->dir().File("font-cache") << "</cachedir></fontconfig>\n";
        return {"FONTCONFIG_FILE=" + desktop->dir().File("fonts.conf")};
    }
};

TEST_P(WithoutFontsTest, TextFallsBackWithoutAnyCrash) {
    ASSERT_TRUE(probe->Command("text 300 300"));
    // The same background point as in the services test, 195 across and 2 down from the line's
    // corner; it shows that the line is drawn even with no font to be found.
    EXPECT_TRUE(desktop->WaitForPixel(495, 302, Rgb{255, 255, 255}));
    ASSERT_TRUE(probe->Command("move 200 200"));
    // The move has been answered by now, so the probe outlived drawing the text and still takes
    // commands.
    EXPECT_TRUE(probe->process().Running());
    // An upper bound: silence passes too, but a message for every drawing would not stay within it
    // for long.
    EXPECT_LE(LineCount(probe->ErrorOutput()), 2) << probe->ErrorOutput();
}

// The bare desktop checks the exact areas set by the test, while the managed one checks the area
// its manager publishes.
INSTANTIATE_TEST_SUITE_P(Desktops, StartOnDesktopTest,
                         testing::Values(DesktopKind::Bare, DesktopKind::WindowManager),
                         DesktopName);
INSTANTIATE_TEST_SUITE_P(Desktops, WithoutSoundTest, testing::Values(DesktopKind::Bare),
                         DesktopName);
INSTANTIATE_TEST_SUITE_P(Desktops, WithoutSoundDeviceTest, testing::Values(DesktopKind::Bare),
                         DesktopName);
INSTANTIATE_TEST_SUITE_P(Desktops, WithoutFontsTest, testing::Values(DesktopKind::Bare),
                         DesktopName);

}  // namespace
}  // namespace e2e
