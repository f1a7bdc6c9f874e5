// The help text pages and the about page: their text on the help panel, OK back to the help
// menu from anywhere across its band, and clicks elsewhere that do nothing.
#include <string>

#include "menu/menu_frame.h"
#include "menu/menu_mode.h"
#include "menu/page_blocks.h"
#include "tests/help_pages/help_fixture.h"

namespace help_test {
namespace {

// Runs the six help text pages and the about page through the same checks, then tests the cursor,
// the repaint requests and the panel's placing one by one. A case names the click height that
// opens the page from the help menu, the flag that marks it open and the rows where text must end.
// A lastLineY of 0 selects the about page's own checks, and an emptyTop of 0 skips the check for a
// gap. Pages are opened by way of the help menu, so what that menu painted and placed is there
// beforehand and must be replaced or kept as each test says.
struct TextPageCase {
    const char* what;
    int topicY;
    std::int32_t MenuStateRecord::*flag;
    int lastLineY;           // the body text's last line; 0 for the about page
    int emptyTop, emptyBot;  // rows without text below a line (exclusive bottom); 0: none
};

class HelpTextPages : public HelpPagesTest, public ::testing::WithParamInterface<TextPageCase> {
  protected:
    // The click height must lie in the topic's band on the help menu: 55, for example, falls in
    // the first topic's rows 51 to 64.
    void OpenTextPage() {
        OpenHelpPage();
        ClickPanel(150, GetParam().topicY);
    }
};

TEST_P(HelpTextPages, ThePageShowsItsTextOnTheHelpPanel) {
    const TextPageCase& c = GetParam();
    OpenTextPage();
    ASSERT_EQ(MenuState.*c.flag, 1);
    EXPECT_EQ(platform::WindowRect(Windows.ball), (platform::Rect{100, 100, 405, 400}));
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 290, 250), platform::MakeColor(255, 255, 246));
    EXPECT_GT(CountWindowPixels({143, 265, 170, 285}, kOkRaised), 0);
    // The about page is written in the label colour and has no body text, so the line checks
    // further down would fail for it.
    if (c.lastLineY == 0) {
        EXPECT_GT(CountWindowPixels({10, 10, 170, 45}, kLabelBlack), 0) << "the name";
        EXPECT_GT(CountWindowPixels({175, 20, 240, 37}, kLabelBlack), 0) << "the version";
        EXPECT_EQ(CountWindowPixels({0, 0, 305, 300}, kHelpBody), 0);
        return;
    }
    EXPECT_GT(CountWindowPixels({7, 5, 300, 22}, kHelpBody), 0) << "the first line";
    EXPECT_GT(CountWindowPixels({7, c.lastLineY, 300, c.lastLineY + 17}, kHelpBody), 0);
    // Text may fill 17 rows from the top of the last line, and one row is left uncounted. For the
    // play page, text is looked for in rows 243 to 259 and forbidden from 261 down.
    EXPECT_EQ(CountWindowPixels({0, c.lastLineY + 18, 305, 300}, kHelpBody), 0);
    if (c.emptyTop != 0) {
        // Only the display page gives a gap: rows 135 to 144 must be blank, as the bottom is
        // exclusive.
        EXPECT_EQ(CountWindowPixels({0, c.emptyTop, 305, c.emptyBot}, kHelpBody), 0);
    }
    EXPECT_EQ(CountWindowPixels({0, 0, 305, 300}, kHelpHeading), 0) << "no help menu left";
    EXPECT_LT(LongestRun(0, 255, kHelpBody), 40) << "body text is not underlined";
}

TEST_P(HelpTextPages, OnlyTheOkBandLeavesThePage) {
    const TextPageCase& c = GetParam();
    OpenTextPage();
    // Rows 260 and 295 lie just outside the OK band. The topic's own height is tried as well, to
    // show that the help menu no longer answers under the text page.
    for (const auto& [x, y] : {std::pair{150, 150}, std::pair{150, 260}, std::pair{150, 295},
                               std::pair{150, c.topicY}}) {
        ClickPanel(x, y);
        EXPECT_EQ(MenuState.*c.flag, 1) << x << "," << y;
        EXPECT_EQ(MenuState.helpPageOpen, 0);
    }
    ClickPanel(303, 261);  // far right of the button picture
    EXPECT_EQ(MenuState.*c.flag, 0);
    EXPECT_EQ(MenuState.helpPageOpen, 1);
    EXPECT_GT(CountWindowPixels({20, 10, 300, 48}, kHelpHeading), 0) << "the help menu painted";
}

INSTANTIATE_TEST_SUITE_P(
    Pages, HelpTextPages,
    ::testing::Values(
        TextPageCase{"play", 55, &MenuStateRecord::helpPlayPageOpen, 243, 0, 0},
        TextPageCase{"shot", 105, &MenuStateRecord::helpShotPageOpen, 221, 0, 0},
        TextPageCase{"internet", 130, &MenuStateRecord::helpInternetPageOpen, 103, 0, 0},
        TextPageCase{"options", 155, &MenuStateRecord::helpOptionsPageOpen, 201, 0, 0},
        TextPageCase{"display", 180, &MenuStateRecord::helpDisplayPageOpen, 229, 135, 145},
        TextPageCase{"shot zone", 205, &MenuStateRecord::helpShotZonePageOpen, 145, 0, 0},
        TextPageCase{"about", 230, &MenuStateRecord::aboutPageOpen, 0, 0, 0}),
    [](const auto& info) { return "Page" + std::to_string(info.index); });

TEST_F(HelpPagesTest, OkOnATextPageShowsThePressedButtonAndClearsEveryTextPage) {
    OpenHelpPage();
    ClickPanel(150, 180);
    // Set by hand, since a click opens just one page. OK has to clear both flags, or the about
    // page would stay open behind the help menu.
    MenuState.aboutPageOpen = 1;  // two pages at once: both are left
    const std::uint32_t before = vd::Now();
    Send(platform::MessageType::LeftDown, 150, 280);
    EXPECT_GE(vd::Now() - before, 200u);
    EXPECT_GT(CountWindowPixels({143, 265, 170, 285}, kOkPressed), 0);
    EXPECT_EQ(MenuState.helpDisplayPageOpen, 0);
    EXPECT_EQ(MenuState.aboutPageOpen, 0);
    EXPECT_EQ(MenuState.helpPageOpen, 1);
    EXPECT_EQ(CursorShown(), "arrow");
}

TEST_F(HelpPagesTest, TwoTextPagesAtOnceArePaintedInTheirFixedOrder) {
    // A named object lives until the test ends, so it covers the paint below, where two page flags
    // are set at once.
    const menu_mode_testing::StrayPagesAllowed twoPages;
    OpenHelpPage();
    ClickPanel(150, 55);
    ASSERT_EQ(MenuState.helpPlayPageOpen, 1);
    MenuState.aboutPageOpen = 1;  // the about page comes last and is what stays on the panel
    Send(platform::MessageType::Paint);
    EXPECT_GT(CountWindowPixels({10, 10, 170, 45}, kLabelBlack), 0);
    // No body colour may be left, so painting the about page has to cover the play page's text
    // completely.
    EXPECT_EQ(CountWindowPixels({0, 0, 305, 300}, kHelpBody), 0);
}

TEST_F(HelpPagesTest, ATextPageShowsTheHandOnlyWhileAMoveOverATopicIsUnanswered) {
    OpenHelpPage();
    ClickPanel(150, 130);
    ASSERT_EQ(MenuState.helpInternetPageOpen, 1);
    // Setting the mark by hand stands for a move whose SetCursor had not arrived when the page
    // changed. The first SetCursor uses it up, and the second shows the arrow.
    MenuState.linkHover = 1;  // a hand asked for on the help menu, not yet shown
    Send(platform::MessageType::SetCursor);
    EXPECT_EQ(CursorShown(), "HARROW");
    EXPECT_EQ(MenuState.linkHover, 0);
    Send(platform::MessageType::SetCursor);
    EXPECT_EQ(CursorShown(), "arrow");
    MenuState.linkHover = 1;
    Send(platform::MessageType::MouseMove, 150, 130);
    EXPECT_EQ(MenuState.linkHover, 0) << "a move on a text page clears the marker";
}

// The help menu asks for a repaint when it places the panel; a text page takes the panel as it
// stands and asks for none.
TEST_F(HelpPagesTest, OnlyTheHelpMenuAsksForARepaintWhenItPlacesThePanel) {
    OpenHelpPage();
    ClickPanel(150, 155);
    ASSERT_EQ(MenuState.helpOptionsPageOpen, 1);
    platform::Message paint;
    paint.window = Windows.ball;
    paint.type = platform::MessageType::Paint;
    // Clears the area waiting for a repaint, so whatever UpdateRect reports afterwards was asked
    // for by the block just called. The text page must go first, because the help menu's call
    // leaves the whole panel marked.
    platform::ValidateWindow(Windows.ball);
    ASSERT_TRUE(HelpTextPageBlock(paint));
    EXPECT_TRUE(platform::UpdateRect(Windows.ball).IsEmpty()) << "text page";
    ASSERT_TRUE(HelpPageBlock(paint));
    EXPECT_EQ(platform::UpdateRect(Windows.ball), (platform::Rect{0, 0, 305, 300})) << "menu";
}

TEST_F(HelpPagesTest, ATextPageShowsTheArrowEvenWhereTheHelpMenuHadATopic) {
    OpenHelpPage();
    ClickPanel(150, 55);
    ASSERT_EQ(MenuState.helpPlayPageOpen, 1);
    // Row 105 lies in the second topic's band (101 to 114) on the help menu, so a hover check left
    // running there would show the hand.
    MovePointer(150, 105);
    EXPECT_EQ(CursorShown(), "arrow");
    EXPECT_EQ(MenuState.linkHover, 0);
}

TEST_F(HelpPagesTest, ATextPageKeepsThePanelWhereTheHelpMenuPutIt) {
    OpenHelpPage();
    const std::uint64_t movesBefore = vd::WindowMoveCount();
    ClickPanel(150, 205);
    EXPECT_EQ(platform::WindowRect(Windows.ball), (platform::Rect{100, 100, 405, 400}));
    // The rectangle is the same before and after, so it cannot show whether the page placed the
    // panel; the move counter can.
    EXPECT_GE(vd::WindowMoveCount(), movesBefore + 1);
}

}  // namespace
}  // namespace help_test
