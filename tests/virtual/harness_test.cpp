// The harness itself, driving a tiny program with the game's main-loop shape: one message per
// pass, then a paced frame while playing or a blocking wait while idle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "platform/virtual/virtual_desktop.h"
#include "platform/window.h"
#include "tests/support/test_support.h"

namespace {

using namespace platform;
namespace vd = platform::virtual_desktop;

// The tiny program: a square that plays (15 ms frames) until Space makes it idle, and quits on
// Escape through Close and Destroy.
struct TinyProgram {
    // Plain functions stand in for the program, so what they share is static and outlives each
    // test; Start resets it. After Destroy the handle still holds its old value, which lets a test
    // ask WindowExists about it.
    static inline WindowHandle window = nullptr;
    static inline bool idle = false;
    static inline int frames = 0;

    static std::intptr_t Proc(WindowHandle w, const Message& m) {
        // Escape only posts Close. The default handling then destroys the window, Destroy posts
        // Quit, and GetMessage returning false ends Pass, so the program leaves over several
        // passes.
        if (m.type == MessageType::KeyDown && m.code == kKeyEscape)
            PostMessage(w, MessageType::Close);
        if (m.type == MessageType::Char && m.code == ' ') idle = true;
        if (m.type == MessageType::Destroy) PostQuitMessage(0);
        return DefaultWindowProc(w, m);
    }

    static bool Start() {
        idle = false;
        frames = 0;
        if (!StartPlatform() || !RegisterWindowClass({"Tiny", Proc, ""})) return false;
        window = CreateWindow({"Tiny", "Tiny", 100, 100, 20, 20});
        ShowWindow(window, ShowCommand::Show);
        SurfaceHandle s = GetWindowSurface(window);
        FillRect(s, {0, 0, 20, 20}, MakeColor(255, 0, 0));
        ReleaseWindowSurface(window, s);
        return true;
    }

    static bool Pass() {
        Message m;
        if (PeekMessage(m)) {
            if (!GetMessage(m)) return false;
            DispatchMessage(m);
        }
        // This is checked after the dispatch, so the pass that reads the Space goes straight into
        // the wait and adds no frame.
        if (idle) {
            WaitForMessage();
        } else {
            ++frames;
            Sleep(15);
        }
        return true;
    }

    static harness::Program Make() { return {Start, Pass}; }
};

class HarnessTest : public harness::DesktopTest {};

TEST_F(HarnessTest, RunForStepsThePlayingProgramOnTheClock) {
    ASSERT_TRUE(Start(TinyProgram::Make()));
    const std::uint32_t start = vd::Now();
    EXPECT_TRUE(RunFor(100));
    // Frames start at 0, 15, ... 90 ms. The one started at 90 is still inside the run and ends at
    // 105, which makes seven.
    EXPECT_EQ(vd::Now() - start, 105u);  // the pass under way finishes its frame
    EXPECT_EQ(TinyProgram::frames, 7);
    // The window covers 100 to 120 on both axes, so 105 is red and 95 is bare desktop.
    EXPECT_EQ(Pixel(105, 105), MakeColor(255, 0, 0));
    EXPECT_EQ(Pixel(95, 95), vd::DefaultWallpaper(95, 95));
}

TEST_F(HarnessTest, AWaitingProgramStopsWaitingAtTheEndOfTheRun) {
    ASSERT_TRUE(Start(TinyProgram::Make()));
    // The Space falls within the first run, so the program is already waiting when the second one
    // begins.
    vd::ScheduleText(vd::Now() + 30, " ");
    ASSERT_TRUE(RunFor(100));
    const std::uint64_t passes = Passes();
    const std::uint32_t before = vd::Now();
    EXPECT_TRUE(RunFor(10000));
    // The wait has no input to wake it, so the limit must cut it off at exactly 10000 ms, within
    // two passes.
    EXPECT_EQ(vd::Now() - before, 10000u);
    EXPECT_LE(Passes() - passes, 2u);
    EXPECT_TRUE(vd::WaitHitLimit());
}

TEST_F(HarnessTest, TheProgramEndsOnEscape) {
    ASSERT_TRUE(Start(TinyProgram::Make()));
    const std::uint32_t start = vd::Now();
    vd::ScheduleKey(start + 50, kKeyEscape, 27);
    EXPECT_FALSE(RunFor(1000));
    EXPECT_FALSE(Running());
    // The bound is loose because the key, the close and the quit are read in separate passes, each
    // playing pass costing 15 ms.
    EXPECT_LT(vd::Now() - start, 200u);
    EXPECT_FALSE(WindowExists(TinyProgram::window));
}

TEST_F(HarnessTest, RunUntilStopsWhenThePredicateHolds) {
    ASSERT_TRUE(Start(TinyProgram::Make()));
    // An exact count of 10 shows that no further frame runs once the predicate holds.
    EXPECT_TRUE(RunUntil([] { return TinyProgram::frames >= 10; }, 1000));
    EXPECT_EQ(TinyProgram::frames, 10);
    EXPECT_FALSE(RunUntil([] { return false; }, 60));
}

TEST_F(HarnessTest, ASpinningProgramStillSeesTimePass) {
    // This program neither sleeps nor waits, so only the harness can move the clock. Three
    // milliseconds must take at least 3000 passes, about a thousand for each.
    ASSERT_TRUE(Start({[] { return true; }, [] { return true; }}));
    const std::uint32_t start = vd::Now();
    EXPECT_TRUE(RunFor(3));
    EXPECT_EQ(vd::Now() - start, 3u);
    EXPECT_GE(Passes(), 3000u);
}

TEST_F(HarnessTest, EachTestHasItsOwnDataFolder) {
    const char* variable = std::getenv("TOSSAROO_DATA_DIR");
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(std::filesystem::path(variable), DataDir());
    EXPECT_TRUE(std::filesystem::is_directory(DataDir()));
    EXPECT_TRUE(std::filesystem::is_empty(DataDir()));
}

TEST_F(HarnessTest, SavesTheScreenIntoTheBuildTree) {
    const std::string path = SaveScreen("harness-screen");
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::exists(path));
    // The picture is removed again so that repeated runs leave nothing behind.
    std::filesystem::remove(path);
}

}  // namespace
