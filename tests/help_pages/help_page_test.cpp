// The help menu: its panel and topics, a topic chosen by height alone, the hand over a topic,
// and OK back to the main menu from anywhere across its band.
#include <string>

#include "tests/help_pages/help_fixture.h"

namespace help_test {
namespace {

// Drives the help menu with clicks, pointer moves and single messages, then reads back the page
// flags, the panel's pixels and the cursor. The numbers here are the top rows of the topic lines,
// used by the tests that look at the painting. The rows that answer a click are listed separately
// in the Bands cases, so a topic that moves needs both changed. ClickPanel is used where the page
// that follows should be painted too, Send where the state straight after one message matters.
constexpr int kTopicLines[] = {50, 100, 125, 150, 175, 200, 225};

TEST_F(HelpPagesTest, TheHelpMenuShowsItsHeadingTopicsAndOkButton) {
    OpenHelpPage();
    ASSERT_EQ(MenuState.helpPageOpen, 1);
    EXPECT_EQ(MenuState.mainMenuOpen, 0);
    EXPECT_EQ(platform::WindowRect(Windows.ball), (platform::Rect{100, 100, 405, 400}));
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 290, 40), platform::MakeColor(255, 255, 246));
    EXPECT_GT(CountWindowPixels({20, 10, 300, 48}, kHelpHeading), 0);
    for (const int lineY : kTopicLines) {
        EXPECT_GT(CountWindowPixels({10, lineY, 300, lineY + 17}, kHelpBody), 0) << lineY;
    }
    // The first topic's rows end at 67 (50 + 17) and the next topic starts at 100, so no body
    // colour may appear between them.
    EXPECT_EQ(CountWindowPixels({0, 67, 305, 98}, kHelpBody), 0) << "the empty band";
    EXPECT_GT(CountWindowPixels({143, 265, 170, 285}, kOkRaised), 0);
}

TEST_F(HelpPagesTest, EveryTopicIsUnderlinedAsALink) {
    OpenHelpPage();
    for (const int lineY : kTopicLines) {
        // An underline gives an unbroken run as long as its text, so 100 pixels can only come from
        // the line. The heading below must stay under 40, the length allowed to glyph strokes.
        EXPECT_GE(LongestRun(lineY, lineY + 18, kHelpBody), 100) << lineY;
    }
    EXPECT_LT(LongestRun(10, 45, kHelpHeading), 40) << "the heading is not underlined";
}

// The flag is held as a pointer to member, so one test body can check whichever page a height
// should open.
struct TopicCase {
    int y;
    std::int32_t MenuStateRecord::*opens;  // nullptr: nothing happens
};

class HelpTopics : public HelpPagesTest, public ::testing::WithParamInterface<TopicCase> {};

TEST_P(HelpTopics, ATopicIsChosenByHeightAloneAcrossThePanel) {
    const TopicCase& c = GetParam();
    OpenHelpPage();
    // The panel is 305 wide, so x 300 is still inside it.
    ClickPanel(300, c.y);  // far right of every topic's text
    if (c.opens == nullptr) {
        EXPECT_EQ(MenuState.helpPageOpen, 1);
        EXPECT_EQ(platform::WindowRect(Windows.ball).Height(), 300);
        return;
    }
    EXPECT_EQ(MenuState.helpPageOpen, 0);
    EXPECT_EQ(MenuState.*c.opens, 1);
    EXPECT_EQ(MenuState.menuOpen, 1);
    EXPECT_EQ(CursorShown(), "arrow");
}

// A topic answers from one row below its top to 14 below: for the line at 100, clicks at 101 and
// 114 open the page and 115 does nothing. The cases sit on these edges, and 260 and 295 are the
// rows just outside the OK band.
INSTANTIATE_TEST_SUITE_P(
    Bands, HelpTopics,
    ::testing::Values(TopicCase{50, nullptr}, TopicCase{51, &MenuStateRecord::helpPlayPageOpen},
                      TopicCase{64, &MenuStateRecord::helpPlayPageOpen}, TopicCase{65, nullptr},
                      TopicCase{76, nullptr}, TopicCase{89, nullptr},
                      TopicCase{101, &MenuStateRecord::helpShotPageOpen},
                      TopicCase{114, &MenuStateRecord::helpShotPageOpen}, TopicCase{115, nullptr},
                      TopicCase{126, &MenuStateRecord::helpInternetPageOpen},
                      TopicCase{139, &MenuStateRecord::helpInternetPageOpen},
                      TopicCase{151, &MenuStateRecord::helpOptionsPageOpen},
                      TopicCase{164, &MenuStateRecord::helpOptionsPageOpen},
                      TopicCase{176, &MenuStateRecord::helpDisplayPageOpen},
                      TopicCase{189, &MenuStateRecord::helpDisplayPageOpen},
                      TopicCase{201, &MenuStateRecord::helpShotZonePageOpen},
                      TopicCase{214, &MenuStateRecord::helpShotZonePageOpen},
                      TopicCase{226, &MenuStateRecord::aboutPageOpen},
                      TopicCase{239, &MenuStateRecord::aboutPageOpen}, TopicCase{240, nullptr},
                      TopicCase{260, nullptr}, TopicCase{295, nullptr}),
    [](const auto& info) { return "AtY" + std::to_string(info.param.y); });

TEST_F(HelpPagesTest, ThePointerShowsTheHandOverATopicAndTheArrowElsewhere) {
    // Checked first, so that a missing cursor resource stops the test here and is not mistaken for
    // a hover failure.
    ASSERT_NE(platform::LoadCursorResource("HARROW"), nullptr) << "the hand is built in";
    OpenHelpPage();
    MovePointer(150, 55);
    EXPECT_EQ(CursorShown(), "HARROW");
    MovePointer(150, 80);  // the empty band
    EXPECT_EQ(CursorShown(), "arrow");
    MovePointer(10, 230);
    EXPECT_EQ(CursorShown(), "HARROW");
    MovePointer(150, 270);  // the OK band is no link
    EXPECT_EQ(CursorShown(), "arrow");
    EXPECT_EQ(MenuState.linkHover, 0);
}

TEST_F(HelpPagesTest, TheHandIsShownOnceForEachMoveOverATopic) {
    OpenHelpPage();
    // Sent straight to the window to separate the two steps: the move over a topic sets linkHover,
    // and the next SetCursor shows the hand and clears it. A second SetCursor therefore finds no
    // mark.
    Send(platform::MessageType::MouseMove, 20, 105);
    EXPECT_EQ(MenuState.linkHover, 1);
    Send(platform::MessageType::SetCursor);
    EXPECT_EQ(MenuState.linkHover, 0);
    Send(platform::MessageType::SetCursor);  // no move since: the arrow
    EXPECT_EQ(CursorShown(), "arrow");
}

TEST_F(HelpPagesTest, OkAnywhereAcrossItsBandReturnsToTheMainMenu) {
    // The points are the first and last rows of the band, 261 and 294, near the left and right
    // edges, and one in the middle. The page is opened again each time because the click before
    // has left it.
    for (const auto& [x, y] : {std::pair{2, 261}, std::pair{302, 294}, std::pair{150, 275}}) {
        OpenHelpPage();
        ClickPanel(x, y);
        EXPECT_EQ(MenuState.helpPageOpen, 0) << x << "," << y;
        EXPECT_EQ(MenuState.mainMenuOpen, 1);
        EXPECT_EQ(platform::WindowRect(Windows.ball).Width(), 160) << "the main menu painted";
    }
}

TEST_F(HelpPagesTest, OkShowsThePressedButtonBeforeTheMainMenuPaints) {
    OpenHelpPage();
    const std::uint32_t before = vd::Now();
    // Send does not run the message loop afterwards as a longer wait would, so the pressed button
    // is still on the panel when the pixels are counted.
    Send(platform::MessageType::LeftDown, 150, 270);
    // The clock is read around a single message, so the time that passed was spent while handling
    // it.
    EXPECT_GE(vd::Now() - before, 200u);
    EXPECT_GT(CountWindowPixels({143, 265, 170, 285}, kOkPressed), 0);
    EXPECT_EQ(CountWindowPixels({143, 265, 170, 285}, kOkRaised), 0);
    EXPECT_EQ(CursorShown(), "arrow");
}

TEST_F(HelpPagesTest, ATopicOpensAfterAShortPause) {
    OpenHelpPage();
    const std::uint32_t before = vd::Now();
    Send(platform::MessageType::LeftDown, 150, 105);
    // The virtual clock moves only as the program waits, which lets the pause be compared exactly.
    EXPECT_EQ(vd::Now() - before, 50u);
    EXPECT_EQ(MenuState.helpShotPageOpen, 1);
}

TEST_F(HelpPagesTest, TheHelpMenuLetsKeysThrough) {
    OpenHelpPage();
    Send(platform::MessageType::KeyDown, 0, 0, platform::kKeyEscape);
    EXPECT_EQ(MenuState.helpPageOpen, 1) << "Escape is not handled on the help pages";
    EXPECT_EQ(MenuState.menuOpen, 1);
}

}  // namespace
}  // namespace help_test
