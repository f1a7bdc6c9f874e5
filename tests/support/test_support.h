// The test harness: runs a program on the virtual desktop in the test's own process and steps
// it pass by pass on the virtual clock.
//
// Use:
//   using namespace platform::virtual_desktop;
//   class ThrowTest : public harness::DesktopTest {};
//   TEST_F(ThrowTest, BallFlies) {
//       ASSERT_TRUE(Start({[] { return GameStart(); }, [] { return GameLoopPass(); }}));
//       ScheduleDrag(Now() + 10, {60, 420}, {300, 200}, 200);
//       RunFor(1000);
//       EXPECT_EQ(Pixel(900, 300), ...);
//   }
//
// Every test starts on a fresh desktop (Desktop() gives its size, work area and start tick)
// with TOSSAROO_DATA_DIR set to a fresh temporary folder, removed after the test. A failed test
// leaves a PNG of the screen in <build>/test-screens/<suite>.<test>.png.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/types.h"
#include "platform/virtual/virtual_desktop.h"

namespace harness {

// A program as the harness drives it: start() runs its start-up and returns false when the
// program ended there already; pass() runs one pass of its main loop and returns false once
// the program has ended.
struct Program {
    std::function<bool()> start;
    std::function<bool()> pass;
};

class DesktopTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The desktop of every test of the fixture; override for another screen or start tick.
    virtual platform::virtual_desktop::DesktopSetup Desktop() const { return {}; }

    // Starts the program; true when it is running afterwards.
    bool Start(Program program);
    bool Running() const { return running_; }
    // Runs passes until the clock moved ms on or the program ended; a program waiting with
    // nothing to do stops waiting at that point. True while the program still runs.
    bool RunFor(std::uint32_t ms);
    // Runs passes until the predicate holds (checked before every pass), the clock moved maxMs
    // on or the program ended. Returns the predicate's last value.
    bool RunUntil(const std::function<bool()>& predicate, std::uint32_t maxMs);
    // Passes run since the start, e.g. to tell a program that spins from one that waits.
    std::uint64_t Passes() const { return passes_; }

    // The composed screen's colour at (x, y).
    static platform::Color Pixel(int x, int y);
    // Saves the composed screen as <build>/test-screens/<name>.png and returns the path.
    static std::string SaveScreen(const std::string& name);
    // The temporary data folder of this test (also in TOSSAROO_DATA_DIR).
    const std::filesystem::path& DataDir() const { return dataDir_; }

  private:
    void Pass();

    Program program_;
    bool running_ = false;
    std::uint64_t passes_ = 0;
    int passesStill_ = 0;  // passes in a row that left the clock where it was
    std::filesystem::path dataDir_;
    std::optional<std::string> previousDataDir_;
};

}  // namespace harness
