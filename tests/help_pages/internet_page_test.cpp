// The internet page: its panel, its rows and the gaps between them, the pages each link opens,
// and LAST MENU back to the main menu.
#include <cctype>
#include <string>

#include "menu/menu_frame.h"
#include "platform/surface.h"
#include "render/primitives.h"
#include "render/site_address.h"
#include "tests/help_pages/help_fixture.h"

namespace help_test {
namespace {

// Exercises the internet page: how its rows are painted, which heights answer a click, which
// address each link opens and how LAST MENU leads back. This helper builds the expected address,
// the site address alone for an empty page name and otherwise with "/" and the name added. The
// link tests compare it with the list of opened pages that the virtual desktop keeps, and count
// plays of the button sound to tell a link from a dead row. Looks are checked against the
// program's own bitmaps and label drawing, not against stored pictures.
std::string SitePage(std::string_view page) {
    std::string address(kSiteAddress);
    if (!page.empty()) address += "/" + std::string(page);
    return address;
}

TEST_F(HelpPagesTest, TheInternetPageShowsFiveRowsOnItsPanel) {
    OpenInternetPage();
    ASSERT_EQ(MenuState.internetPageOpen, 1);
    EXPECT_EQ(MenuState.mainMenuOpen, 0);
    EXPECT_EQ(platform::WindowRect(Windows.ball), (platform::Rect{100, 100, 410, 355}));
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 300, 5), platform::MakeColor(255, 255, 246));
    for (const int labelY : {20, 100, 140, 180, 220}) {
        EXPECT_GT(CountWindowPixels({50, labelY, 305, labelY + 16}, kLabelBlack), 0)
            << "label at y " << labelY;
        EXPECT_EQ(CountWindowPixels({0, 0, 310, 255}, kHighlightColor), 0);
    }
    // The rows are 40 apart, but the one between the labels at 20 and 100 is left blank.
    EXPECT_EQ(CountWindowPixels({50, 50, 305, 86}, kLabelBlack), 0) << "the empty row";
    // The comparison needs the picture itself, so it is left out when the bitmap is not loaded.
    if (Surfaces.buttonUpBitmap) {
        platform::SurfaceHandle button = platform::CreateMemorySurface();
        platform::SelectBitmap(button, Surfaces.buttonUpBitmap);
        for (const int buttonY : {10, 90, 130, 170, 210}) {
            // The buttons are drawn with their corner at x 10, so panel pixel (27, buttonY + 17)
            // is pixel (17, 17) of the picture.
            EXPECT_EQ(vd::WindowPixel(Windows.ball, 27, buttonY + 17),
                      platform::GetPixel(button, 17, 17));
        }
        platform::DeleteSurface(button);
    }
}

TEST_F(HelpPagesTest, TheVisitLabelNamesTheSiteHostInCapitals) {
    OpenInternetPage();
    std::string label = "VISIT ";
    for (const char c : SiteHostName()) {
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF, which a plain char can hold.
        label += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // The expected label drawn in the empty row must look exactly like the visit row.
    DrawLabel(kLabelX, 60, kLabelBlack, label);
    int differences = 0, inked = 0;
    // Both strips start 5 rows above their label: 95 for the visit row at 100, 55 for the copy
    // drawn at 60. The columns start at 45, to the right of the pixel column where the buttons are
    // sampled.
    for (int y = 0; y < 25; ++y) {
        for (int x = 45; x < 310; ++x) {
            const platform::Color shown = vd::WindowPixel(Windows.ball, x, 95 + y);
            differences += shown != vd::WindowPixel(Windows.ball, x, 55 + y) ? 1 : 0;
            inked += shown == kLabelBlack ? 1 : 0;
        }
    }
    // Two blank strips would also match, so some label pixels must be present for the comparison
    // to mean anything.
    EXPECT_GT(inked, 0);
    EXPECT_EQ(differences, 0);
}

// For a row that opens nothing, labelY is 0 and is not read, because the test returns before the
// label checks.
struct LinkCase {
    int y;
    const char* opens;  // the page name; "" the home page; nullptr: nothing happens
    int labelY;
};

class InternetRows : public HelpPagesTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(InternetRows, ALinkRowOpensItsPageAndTheInternetPageStays) {
    const LinkCase& c = GetParam();
    OpenInternetPage();
    const int soundsBefore = TimesPlayed("BUTTON");
    ClickPanel(309, c.y);  // the whole width counts
    EXPECT_EQ(MenuState.internetPageOpen, 1);
    EXPECT_EQ(MenuState.mainMenuOpen, 0);
    EXPECT_EQ(MenuState.menuOpen, 1);
    // A dead row must leave no trace: no page opened and no button sound. The page flags were
    // already checked above for both kinds of row.
    if (c.opens == nullptr) {
        EXPECT_TRUE(vd::PagesOpened().empty());
        EXPECT_EQ(TimesPlayed("BUTTON"), soundsBefore);
        return;
    }
    // An assertion that stops the test, because the next line reads the first entry and there must
    // be one.
    ASSERT_EQ(vd::PagesOpened().size(), 1u);
    EXPECT_EQ(vd::PagesOpened()[0], SitePage(c.opens));
    EXPECT_TRUE(SoundExists("BUTTON"));
    EXPECT_EQ(TimesPlayed("BUTTON"), soundsBefore + 1);
    // The posted paint has drawn the page again without the highlight.
    EXPECT_EQ(CountWindowPixels({50, c.labelY, 310, c.labelY + 16}, kHighlightColor), 0);
    EXPECT_GT(CountWindowPixels({50, c.labelY, 310, c.labelY + 16}, kLabelBlack), 0);
}

// A link answers from one row below its button's top to 34 below: with the button at 10, clicks at
// 11 and 44 open the page, while 10 and 45 do nothing. Rows 70 and 90 cover the blank row and the
// edge before the visit link.
INSTANTIATE_TEST_SUITE_P(
    Rows, InternetRows,
    ::testing::Values(LinkCase{10, nullptr, 0}, LinkCase{11, "HighScor.htm", 20},
                      LinkCase{44, "HighScor.htm", 20}, LinkCase{45, nullptr, 0},
                      LinkCase{70, nullptr, 0}, LinkCase{90, nullptr, 0}, LinkCase{91, "", 100},
                      LinkCase{124, "", 100}, LinkCase{125, nullptr, 0}, LinkCase{130, nullptr, 0},
                      LinkCase{131, "Transfer.htm", 140}, LinkCase{164, "Transfer.htm", 140},
                      LinkCase{165, nullptr, 0}, LinkCase{170, nullptr, 0},
                      LinkCase{171, "FeedTop.htm", 180}, LinkCase{204, "FeedTop.htm", 180},
                      LinkCase{205, nullptr, 0}, LinkCase{210, nullptr, 0},
                      LinkCase{245, nullptr, 0}),
    [](const auto& info) { return "AtY" + std::to_string(info.param.y); });

TEST_F(HelpPagesTest, AClickOnALinkShowsTheHighlightAndThePressedButtonFirst) {
    OpenInternetPage();
    Send(platform::MessageType::LeftDown, 60, 180);  // the paint it posts is not handled yet
    EXPECT_GT(CountWindowPixels({50, 180, 310, 196}, kHighlightColor), 0);
    if (Surfaces.buttonDownBitmap) {
        platform::SurfaceHandle button = platform::CreateMemorySurface();
        platform::SelectBitmap(button, Surfaces.buttonDownBitmap);
        // The same sample point as for the raised buttons: the row's button starts at 170, so its
        // row 17 is panel row 187.
        EXPECT_EQ(vd::WindowPixel(Windows.ball, 27, 187), platform::GetPixel(button, 17, 17));
        platform::DeleteSurface(button);
    }
    EXPECT_EQ(vd::PagesOpened().size(), 1u);
}

class LastMenuRows : public HelpPagesTest, public ::testing::WithParamInterface<int> {};

TEST_P(LastMenuRows, LastMenuReturnsToTheMainMenu) {
    OpenInternetPage();
    ClickPanel(2, GetParam());
    EXPECT_EQ(MenuState.internetPageOpen, 0);
    EXPECT_EQ(MenuState.mainMenuOpen, 1);
    EXPECT_EQ(MenuState.menuOpen, 1);
    EXPECT_TRUE(vd::PagesOpened().empty());
    // The internet page is 310 wide, so a width of 160 shows that the main menu has been painted
    // and not merely marked open.
    EXPECT_EQ(platform::WindowRect(Windows.ball).Width(), 160) << "the main menu painted";
    EXPECT_EQ(platform::WindowRect(Windows.ball).Height(), 300);
}

// The first row, a middle one and the last row of the band for the button at 210. The rows just
// outside, 210 and 245, are among the dead rows of the link cases.
INSTANTIATE_TEST_SUITE_P(Rows, LastMenuRows, ::testing::Values(211, 230, 244),
                         [](const auto& info) { return "AtY" + std::to_string(info.param); });

}  // namespace
}  // namespace help_test
