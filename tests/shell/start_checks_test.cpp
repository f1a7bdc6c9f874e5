// The checks before the game plays: a copy already running on the same data folder is asked to
// come to the front instead, and a desktop smaller than 800 x 600 is refused with a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/message_box.h"
#include "shell/start_checks.h"
#include "tests/support/test_support.h"

namespace vd = platform::virtual_desktop;

namespace {

// A screen just large enough to hold the work area (and at least 320 x 240).
vd::DesktopSetup DesktopWith(const platform::Rect& workArea) {
    vd::DesktopSetup setup;
    // The screen is sized by the edges of the work area, not by its width: {200, 0, 1000, 600} is
    // 800 wide but needs a screen of 1000.
    setup.screenWidth = std::max(workArea.right, 320);
    setup.screenHeight = std::max(workArea.bottom, 240);
    setup.workArea = workArea;
    return setup;
}

struct AreaCase {
    const char* name;
    platform::Rect workArea;
    bool plays;
};

class WorkAreaCheck : public harness::DesktopTest, public ::testing::WithParamInterface<AreaCase> {
  protected:
    // googletest sets the parameter before it creates the fixture, so the desktop can already
    // depend on the case.
    vd::DesktopSetup Desktop() const override { return DesktopWith(GetParam().workArea); }
};

TEST_P(WorkAreaCheck, BelowEightHundredBySixHundredTheGameSaysSoAndEnds) {
    testing::internal::CaptureStderr();
    const auto status = CheckBeforePlaying();
    // The capture is ended before the early return below. Left open, it would make the next case
    // fail, since googletest allows one capture of a stream at a time.
    const std::string said = testing::internal::GetCapturedStderr();
    if (GetParam().plays) {
        // An empty result means that play may go on; a value is the exit status to end with.
        EXPECT_FALSE(status);
        EXPECT_TRUE(vd::MessageBoxes().empty());
        EXPECT_EQ(said, "");
        return;
    }
    // A fatal check, because reading an empty optional on the next line would be undefined. The
    // count of boxes is asserted before front() for the same reason.
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 1);
    ASSERT_EQ(vd::MessageBoxes().size(), 1u);
    const vd::MessageBoxRecord& box = vd::MessageBoxes().front();
    const platform::Rect& area = GetParam().workArea;
    // The message names the work area and not the screen: a panel that leaves {0, 30, 1024, 620}
    // is reported as 1024 x 590.
    const std::string size = std::to_string(area.Width()) + " x " + std::to_string(area.Height());
    EXPECT_EQ(box.text,
              "Tossaroo needs a desktop of at least\n800 x 600 pixels; this one has " + size + ".");
    EXPECT_EQ(box.caption, "Tossaroo");
    EXPECT_EQ(box.icon, static_cast<int>(platform::MessageBoxIcon::Stop));
    EXPECT_NE(said.find(size), std::string::npos) << said;
}

// The limit itself is enough: 800 x 600 plays, while one column or one row less does not.
// PanelOnTheLeft has its right edge at 1000 but is judged by its width of 800.
INSTANTIATE_TEST_SUITE_P(Areas, WorkAreaCheck,
                         ::testing::Values(AreaCase{"TinyScreen", {0, 0, 320, 240}, false},
                                           AreaCase{"SmallScreen", {0, 0, 640, 480}, false},
                                           AreaCase{"OneColumnShort", {0, 0, 799, 600}, false},
                                           AreaCase{"OneRowShort", {0, 0, 800, 599}, false},
                                           AreaCase{
                                               "PanelLeavesTooLittle", {0, 30, 1024, 620}, false},
                                           AreaCase{"JustEnough", {0, 0, 800, 600}, true},
                                           AreaCase{"PanelOnTheLeft", {200, 0, 1000, 600}, true},
                                           AreaCase{"Usual", {0, 0, 1024, 740}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClaimCase {
    const char* name;
    platform::CopyClaim claim;
    std::optional<int> status;
    const char* output;  // on standard output
    const char* error;   // a part of what standard error says
};

class CopyCheck : public harness::DesktopTest, public ::testing::WithParamInterface<ClaimCase> {
  protected:
    // The copy that hands over says so, whatever the size of the desktop.
    vd::DesktopSetup Desktop() const override { return DesktopWith({0, 0, 640, 480}); }
};

TEST_P(CopyCheck, ACopyAlreadyOnTheDataFolderIsAskedToComeToTheFront) {
    const ClaimCase& c = GetParam();
    // The claim must be in place before the check, which asks for it while it runs.
    vd::SetDataFolderClaim(c.claim);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const auto status = CheckBeforePlaying();
    const std::string output = testing::internal::GetCapturedStdout();
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(output, c.output);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    // The desktop is too small in each case, but the box about it appears just for the copy that
    // got the folder. This holds the order of the checks: the claim first, the size after it.
    EXPECT_EQ(vd::MessageBoxes().empty(), c.claim != platform::CopyClaim::Claimed);
}

// OnlyCopy and OtherSilent both end with 1 but for different reasons, the small desktop and the
// copy that did not answer, so the error text has to tell them apart. Handing over to a copy that
// came to the front counts as success, 0.
INSTANTIATE_TEST_SUITE_P(
    Claims, CopyCheck,
    ::testing::Values(
        ClaimCase{"OnlyCopy", platform::CopyClaim::Claimed, 1, "", "at least 800 x 600"},
        ClaimCase{"OtherShown", platform::CopyClaim::OtherShown, 0,
                  "Tossaroo is already running; it has been brought to the front.\n", ""},
        ClaimCase{"OtherSilent", platform::CopyClaim::OtherSilent, 1, "",
                  "is already running with the data folder"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
