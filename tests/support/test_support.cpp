// The test harness: the fixture that resets the desktop, gives each test a data folder, steps
// the program on the virtual clock and keeps a picture of the screen of a failed test.
#include "tests/support/test_support.h"

#include <cstdlib>
#include <iostream>

#include "platform/clock.h"
#include "tests/support/environment.h"

namespace harness {

namespace vd = platform::virtual_desktop;

namespace {

constexpr const char* kDataDirVariable = "TOSSAROO_DATA_DIR";
// A program that runs this many passes without the clock moving is spinning; time passes for
// it as it would on a real desktop, one millisecond per so many passes.
constexpr int kPassesPerSpinMillisecond = 1000;

bool ClockBefore(std::uint32_t end) {
    return static_cast<std::int32_t>(end - vd::Now()) > 0;
}

std::filesystem::path MakeDataFolder() {
    std::filesystem::path folder = MakeTemporaryFolder("tossaroo-test-");
    if (folder.empty()) ADD_FAILURE() << "cannot create a temporary data folder";
    return folder;
}

std::string FileNameOf(std::string name) {
    for (char& c : name) {
        if (c == '/' || c == '\\' || c == ' ') c = '_';
    }
    return name;
}

}  // namespace

void DesktopTest::SetUp() {
    vd::Reset(Desktop());
    if (const char* previous = std::getenv(kDataDirVariable)) previousDataDir_ = previous;
    dataDir_ = MakeDataFolder();
    SetVariable(kDataDirVariable, dataDir_);
}

void DesktopTest::TearDown() {
    if (HasFailure()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string path =
            SaveScreen(FileNameOf(std::string(info->test_suite_name()) + "." + info->name()));
        std::cerr << "The screen at the failure: " << path << "\n";
    }
    SetVariable(kDataDirVariable, previousDataDir_ ? previousDataDir_->c_str() : nullptr);
    std::error_code ignored;
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ignored);
}

bool DesktopTest::Start(Program program) {
    program_ = std::move(program);
    passes_ = 0;
    passesStill_ = 0;
    running_ = program_.start ? program_.start() : true;
    return running_;
}

void DesktopTest::Pass() {
    const std::uint32_t before = vd::Now();
    running_ = program_.pass && program_.pass();
    ++passes_;
    if (vd::Now() != before) {
        passesStill_ = 0;
    } else if (++passesStill_ >= kPassesPerSpinMillisecond) {
        passesStill_ = 0;
        vd::AdvanceClock(1);
    }
}

bool DesktopTest::RunFor(std::uint32_t ms) {
    const std::uint32_t end = vd::Now() + ms;
    vd::SetWaitLimit(end);
    while (running_ && ClockBefore(end)) Pass();
    return running_;
}

bool DesktopTest::RunUntil(const std::function<bool()>& predicate, std::uint32_t maxMs) {
    const std::uint32_t end = vd::Now() + maxMs;
    vd::SetWaitLimit(end);
    while (!predicate() && running_ && ClockBefore(end)) Pass();
    return predicate();
}

platform::Color DesktopTest::Pixel(int x, int y) {
    return vd::ScreenPixel(x, y);
}

std::string DesktopTest::SaveScreen(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(TOSSAROO_BUILD_DIR) / "test-screens";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (folder / (name + ".png")).string();
    return vd::SaveScreenPng(path) ? path : std::string();
}

}  // namespace harness
