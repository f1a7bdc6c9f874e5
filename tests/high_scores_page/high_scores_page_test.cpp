// The high-score page: where it opens and what it shows, the rising and scrolling list, the
// automatic change of category, the category buttons, OK, Transfer and the reset with its box.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "render/site_address.h"
#include "store/score_file.h"
#include "tests/high_scores_page/high_scores_fixture.h"

namespace high_scores_test {
namespace {

// The page's background colour. Tests count it exactly as well as sampling it, so a stray drawn
// pixel in an area that should be empty makes them fail.
constexpr platform::Color kBlack = platform::MakeColor(0, 0, 0);

// Checks the page from its edge inwards. The window is 500 wide, so column 499 - i on the right
// mirrors column i on the left, and both must have the same outline colour.
TEST_F(HighScoresPageTest, OpensInTheMiddleOfTheWorkAreaWithTheClockList) {
    OpenHighScoresPage();
    EXPECT_EQ(platform::WindowRect(Windows.ball), kPageRect);
    EXPECT_EQ(MenuState.highScoreCategory, 1);
    EXPECT_EQ(MenuState.mainMenuOpen, 0);
    // The frame's five outlines, the black inside, a star.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(vd::WindowPixel(Windows.ball, i, 300), FrameBoxColor(i)) << i;
        EXPECT_EQ(vd::WindowPixel(Windows.ball, 499 - i, 300), FrameBoxColor(i)) << i;
    }
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 5, 300), kBlack);
    // This point lies between the title, which ends at row 190, and the list window, which starts
    // at row 200. It shows that the plain background is opaque too.
    EXPECT_TRUE(vd::WindowPixelOpaque(Windows.ball, 250, 195));
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 10, 10), platform::MakeColor(200, 200, 255));
    // The labels of the bottom buttons in yellow; those of the category shown in yellow too.
    const platform::Color yellow = platform::MakeColor(234, 244, 38);
    EXPECT_GT(CountWindowPixels({94, 367, 120, 385}, yellow), 0) << "OK";
    EXPECT_GT(CountWindowPixels({362, 367, 440, 385}, yellow), 0) << "Transfer";
    EXPECT_GT(CountWindowPixels({78, 40, 130, 67}, yellow), 0) << "2 Min Clock";
    // Yellow must be absent here and grey present: a label is yellow only for the category shown,
    // so finding both colours would mean that two categories look chosen.
    EXPECT_EQ(CountWindowPixels({228, 40, 290, 67}, yellow), 0) << "Game To 21";
    EXPECT_GT(CountWindowPixels({228, 40, 290, 67}, platform::MakeColor(100, 100, 100)), 0);
    ASSERT_TRUE(Surfaces.ovalButtonBitmap) << "the oval buttons are built in";
    // Cell 1 of the oval picture marks the category shown and cell 0 the others. Category 2, for
    // example, is compared from x = 50 + 150 * 1 = 200 on.
    EXPECT_TRUE(ShowsOvalCell(1, 1));
    EXPECT_TRUE(ShowsOvalCell(2, 0));
    EXPECT_TRUE(ShowsOvalCell(3, 0));
}

TEST_F(HighScoresPageTest, TheTitleArtworkAndTheRaisedBottomButtonsStandInTheirPlaces) {
    OpenHighScoresPage();
    ASSERT_NE(Surfaces.highScoresTitleBitmap, nullptr);
    ASSERT_NE(Surfaces.rectButton2Bitmap, nullptr);
    EXPECT_TRUE(ShowsPicture(Surfaces.highScoresTitleBitmap, 0, {85, 100, 415, 190}));
    // The buttons are 85 wide and 146 apart. Rows 7 to 23 of each are skipped because the label
    // covers them, which on the page is rows 367 to 383.
    for (const int x : {61, 207, 353}) {
        EXPECT_TRUE(ShowsPicture(Surfaces.rectButton2Bitmap, 0, {x, 360, x + 85, 390}, 7, 24)) << x;
    }
}

// Each hint starts where its category puts it, and nothing of it stands further left.
TEST_F(HighScoresPageTest, EachListHasItsHintAtItsOwnPlace) {
    const platform::Color crimson = platform::MakeColor(176, 30, 55);
    OpenHighScoresPage();
    // The page opens on category 1, so the order 2, 3, 1 makes each click a real change and also
    // checks the way back to the first list.
    for (const auto& [category, hintX] :
         {std::pair{2, 125}, std::pair{3, 100}, std::pair{1, 150}}) {
        Click(kCategoryButtonAt[category - 1], 100);
        ASSERT_EQ(MenuState.highScoreCategory, category);
        EXPECT_GT(CountBufferPixels({hintX, 0, hintX + 25, 20}, crimson), 0) << category;
        // Rows 0 to 39 of the buffer lie above the first entry, which starts at row 40, so only a
        // hint can put crimson here. Any left over from the previous list's hint would be counted
        // if it began further left.
        EXPECT_EQ(CountBufferPixels({0, 0, hintX, 40}, crimson), 0) << category;
    }
}

// One button to press: the panel point to click, the left edge of the button, and the area in
// which the colour of its label is counted.
struct PressCase {
    platform::Point at;
    int buttonX;
    platform::Rect label;
};

// OK and Transfer hold their pressed button, its label in grey, for 200 ms before they act.
TEST_F(HighScoresPageTest, OkAndTransferShowTheirPressedButtonsWhileTheyWait) {
    const platform::Color grey = platform::MakeColor(100, 100, 100);
    const platform::Color yellow = platform::MakeColor(234, 244, 38);
    for (const PressCase& c : {PressCase{kOkAt, 61, {94, 367, 120, 385}},
                               PressCase{kTransferAt, 353, {362, 367, 440, 385}}}) {
        // The page is opened anew for each case, because OK leaves it.
        OpenHighScoresPage();
        const std::uint32_t before = vd::Now();
        Send(platform::MessageType::LeftDown, c.at.x, c.at.y);
        // The virtual clock moves on by exactly 200 ms before Send returns, so the wait takes
        // place inside the handling of the click. What the window shows now is still the pressed
        // state.
        EXPECT_EQ(vd::Now() - before, 200u) << c.buttonX;
        EXPECT_GT(CountWindowPixels(c.label, grey), 0) << c.buttonX;
        EXPECT_EQ(CountWindowPixels(c.label, yellow), 0) << c.buttonX;
        // The picture holds both states side by side: the raised button from x = 0 and the pressed
        // one from x = 85.
        EXPECT_TRUE(ShowsPicture(Surfaces.rectButton2Bitmap, 85,
                                 {c.buttonX, 360, c.buttonX + 85, 390}, 7, 24))
            << c.buttonX;
        // Lets what the click set off run before the next case opens the page again.
        RunFor(100);
    }
}

TEST_F(HighScoresPageTest, TheListPictureHoldsTheHintAndTheRowsInTheirColours) {
    OpenHighScoresPage();
    EXPECT_GT(CountBufferPixels({150, 0, 500, 20}, platform::MakeColor(176, 30, 55)), 0);
    // Default clock list: entry 0 (255, 55, 55), entry 1 (255, 55, 255), entry 2 (155, 155, 55).
    const platform::Color rowColors[] = {platform::MakeColor(255, 55, 55),
                                         platform::MakeColor(255, 55, 255),
                                         platform::MakeColor(155, 155, 55)};
    // Each entry takes 40 rows below the 40 kept for the hint, so entry 2 fills rows 120 to 159.
    // Names and scores are counted in separate columns, so one cannot stand in for the other.
    for (int row = 0; row < 3; ++row) {
        const int y = 40 + 40 * row;
        EXPECT_GT(CountBufferPixels({10, y, 380, y + 40}, rowColors[row]), 0) << "name " << row;
        EXPECT_GT(CountBufferPixels({390, y, 430, y + 40}, rowColors[row]), 0) << "score " << row;
    }
}

TEST_F(HighScoresPageTest, TheListRisesFromTheBottomOfItsWindowShowingItsTopFirst) {
    OpenHighScoresPage();
    ASSERT_TRUE(RunUntil([] { return MenuState.listReveal >= 60; }, 5000));
    // The wait may end a little past 60, so the checks below use the value reached and not 60
    // itself.
    const int reveal = MenuState.listReveal;
    EXPECT_EQ(MenuState.listScroll, 0);
    EXPECT_EQ(MenuState.listScrolling, 0);
    // The list window covers rows 200 to 349. With 60 rows uncovered, window rows 290 to 349 show
    // buffer rows 0 to 59, and the 490 * 90 = 44100 pixels above them are black.
    EXPECT_TRUE(WindowShowsBuffer(350 - reveal, reveal, 0));
    EXPECT_EQ(CountWindowPixels({5, 200, 495, 350 - reveal}, kBlack), 490 * (150 - reveal))
        << "the part not yet uncovered stays black";
}

TEST_F(HighScoresPageTest, OnceUncoveredTheListScrollsThroughTheWindowAPixelAStep) {
    OpenHighScoresPage();
    ASSERT_TRUE(RunUntil([] { return MenuState.listScroll >= 100; }, 20000));
    // The reveal stops at 150, the full height of the list window, and only then does the scroll
    // count up.
    EXPECT_EQ(MenuState.listReveal, 150);
    EXPECT_EQ(MenuState.listScrolling, 1);
    // The last step copied 151 rows from the row before the one the list stands at now.
    EXPECT_TRUE(WindowShowsBuffer(199, 151, MenuState.listScroll - 1));
}

TEST_F(HighScoresPageTest, AfterTheThirdListTheFirstComesBackForAsLongAsThePageIsOpen) {
    OpenHighScoresPage();
    std::vector<int> categories;
    for (int i = 0; i < 4; ++i) {
        // Taken before each wait, so the loop catches the next change whatever category comes
        // after it.
        const int shown = MenuState.highScoreCategory;
        ASSERT_TRUE(RunUntil([&] { return MenuState.highScoreCategory != shown; }, 25000));
        RunFor(100);  // the new list is painted and starts rising again
        categories.push_back(MenuState.highScoreCategory);
        // A list step needs more than 30 ms, so only a few fit into the 100 ms just run. A small
        // reveal therefore proves that the new list began from nothing.
        EXPECT_LT(MenuState.listReveal, 10);
        EXPECT_EQ(MenuState.listScroll, 0);
    }
    EXPECT_EQ(categories, (std::vector<int>{2, 3, 1, 2}));
    ASSERT_TRUE(Surfaces.ovalButtonBitmap) << "the oval buttons are built in";
    EXPECT_TRUE(ShowsOvalCell(2, 1));
}

TEST_F(HighScoresPageTest, ACategoryButtonRestartsTheChosenListAtOnce) {
    OpenHighScoresPage();
    // Waits until the list is well into its scrolling. Otherwise the zero scroll expected after
    // the click would hold even if the click restarted nothing.
    ASSERT_TRUE(RunUntil([] { return MenuState.listScroll >= 20; }, 20000));
    Click(kCategoryButtonAt[1], 100);
    EXPECT_EQ(MenuState.highScoreCategory, 2);
    EXPECT_EQ(MenuState.listScroll, 0);
    EXPECT_LT(MenuState.listReveal, 10);
    // The game-to-21 list: "Big Bomb" in (55, 255, 55) on the first row.
    EXPECT_GT(CountBufferPixels({10, 40, 380, 80}, platform::MakeColor(55, 255, 55)), 0);
    // The colour of the clock list's first entry must be gone, which shows that the buffer was
    // cleared and not just drawn over.
    EXPECT_EQ(CountBufferPixels({10, 40, 380, 80}, platform::MakeColor(255, 55, 55)), 0);
    Click(kCategoryButtonAt[2], 100);
    EXPECT_EQ(MenuState.highScoreCategory, 3);
    Click(kCategoryButtonAt[0], 100);
    EXPECT_EQ(MenuState.highScoreCategory, 1);
    ASSERT_TRUE(Surfaces.ovalButtonBitmap) << "the oval buttons are built in";
    EXPECT_TRUE(ShowsOvalCell(1, 1));
    EXPECT_TRUE(ShowsOvalCell(3, 0));
}

// Game-to-21 times: the minutes stand at 400, or at 385 when they have two digits; the
// seconds at 430 ("0" and a digit at 445 below ten).
TEST_F(HighScoresPageTest, GameTo21TimesShowAsMinutesAndSeconds) {
    // The scores are in seconds: 65 is 1:05 and 600 is 10:00. They are set before the page opens,
    // so the list is drawn from them.
    HighScoreTable.to21List[0].Score = 65;
    HighScoreTable.to21List[1].Score = 600;
    const platform::Color first = platform::MakeColor(10, 200, 10);
    const platform::Color second = platform::MakeColor(200, 10, 200);
    // Each entry gets a colour of its own, so the pixels counted in a row can only come from that
    // entry.
    for (Player* entry : {&HighScoreTable.to21List[0], &HighScoreTable.to21List[1]}) {
        const platform::Color c = entry == &HighScoreTable.to21List[0] ? first : second;
        entry->ColorR = platform::RedOf(c), entry->ColorG = platform::GreenOf(c);
        entry->ColorB = platform::BlueOf(c);
    }
    OpenHighScoresPage();
    Click(kCategoryButtonAt[1], 100);
    // 1:05 on the first row, 10:00 on the second.
    EXPECT_GT(CountBufferPixels({400, 40, 414, 80}, first), 0);
    // A single minute digit leaves the place at 385 empty.
    EXPECT_EQ(CountBufferPixels({380, 40, 399, 80}, first), 0);
    // The 5 of "05" has its own place at 445, to the right of the 0 at 430.
    EXPECT_GT(CountBufferPixels({446, 40, 460, 80}, first), 0);
    EXPECT_GT(CountBufferPixels({385, 80, 399, 120}, second), 0);
    // "00" is written as one piece from 430, so it ends before 456.
    EXPECT_EQ(CountBufferPixels({456, 80, 480, 120}, second), 0);
}

TEST_F(HighScoresPageTest, OkGoesBackToTheMainMenu) {
    OpenHighScoresPage();
    // Click runs 300 ms by default, which covers the 200 ms for which the button is held down.
    Click(kOkAt);
    EXPECT_EQ(MenuState.highScoresPageOpen, 0);
    EXPECT_EQ(MenuState.mainMenuOpen, 1);
    // The menu returns to the place where it was first opened, 160 x 300 at (100, 100), and not to
    // the page's place in the middle.
    EXPECT_EQ(platform::WindowRect(Windows.ball), (platform::Rect{100, 100, 260, 400}));
}

TEST_F(HighScoresPageTest, TransferCopiesTheScoresAndOpensTheTransferPage) {
    OpenHighScoresPage();
    Click(kTransferAt);
    ASSERT_FALSE(vd::PagesOpened().empty());
    EXPECT_EQ(vd::PagesOpened().back(), std::string(kSiteAddress) + "/Transfer.htm");
    const std::string text = vd::ClipboardText();
    // The shortest text that can pass is the leading "&" and the 16 characters of the ending. The
    // check also keeps the substr below from starting before the text.
    ASSERT_GE(text.size(), 17u);
    EXPECT_EQ(text.front(), '&');
    EXPECT_EQ(text.substr(text.size() - 16), "....STEP 2 Done.");
    EXPECT_EQ(MenuState.highScoresPageOpen, 1) << "the page stays open";
    EXPECT_EQ(platform::WindowRect(Windows.ball), kPageRect);
}

// Adds a best entry that differs from the built-in one, so a reset can be told from no reset, both
// in the table and in the file.
class ResetTest : public HighScoresPageTest {
  protected:
    // A clock list whose best entry is the player's own, saved to the file.
    static void SavePlayersBest() {
        Player& best = HighScoreTable.clockList[0];
        std::snprintf(best.Name, sizeof best.Name, "%s", "Champion");
        best.Score = 99;
        // An almost black colour that the built-in first entry does not have. The tests look for
        // it in the buffer to see whose entry is drawn.
        best.ColorR = 1, best.ColorG = 2, best.ColorB = 3;
        WriteScoreFile();
    }
    std::vector<std::uint8_t> FileBytes() const {
        std::ifstream in(DataDir() / kScoreFileName, std::ios::binary);
        // The iterators read raw bytes up to the end of the file. A file that cannot be opened
        // gives an empty vector, which then fails to match the bytes expected.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static bool BoxShown() {
        // Both the outline at the box's left edge and the light inside seven pixels further on
        // must match, so one chance pixel does not count as the box.
        return vd::WindowPixel(Windows.ball, 150, 200) == FrameBoxColor(150) &&
               vd::WindowPixel(Windows.ball, 157, 200) == platform::MakeColor(255, 255, 246);
    }
};

TEST_F(ResetTest, ResetAsksFirstAndLeavesEverythingStillMeanwhile) {
    SavePlayersBest();
    OpenHighScoresPage();
    Click(kResetAt);
    EXPECT_EQ(MenuState.confirmReset, 1);
    EXPECT_TRUE(BoxShown());
    // Taken once the box is up. The 500 ms run below is longer than the 150 ms light step, so
    // lights that still ran would change it.
    const int frame = MenuState.lightsFrame;
    // Only Yes and No answer while the box shows.
    for (platform::Point at : {kCategoryButtonAt[1], kOkAt, kResetAt, kTransferAt}) Click(at);
    RunFor(500);
    EXPECT_EQ(MenuState.highScoreCategory, 1);
    EXPECT_EQ(MenuState.highScoresPageOpen, 1);
    EXPECT_TRUE(vd::PagesOpened().empty());
    // The list had time to rise while the page opened, so a zero here means that asking for the
    // reset also took the list back to its start.
    EXPECT_EQ(MenuState.listReveal, 0) << "the list window stays empty";
    EXPECT_EQ(MenuState.lightsFrame, frame) << "the lights stand still";
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(HighScoreTable.clockList[0].Score, 99);
}

// The box is drawn by the click itself, before the repaint it asks for.
TEST_F(ResetTest, TheBoxShowsItsQuestionAndItsTwoButtonsAtOnce) {
    OpenHighScoresPage();
    // Send is used in place of Click because no time is run afterwards: what shows now was drawn
    // while the click was handled.
    Send(platform::MessageType::LeftDown, kResetAt.x, kResetAt.y);
    EXPECT_EQ(MenuState.confirmReset, 1);
    EXPECT_TRUE(BoxShown());
    const platform::Color yellow = platform::MakeColor(234, 244, 38);
    EXPECT_GT(CountWindowPixels({200, 170, 300, 190}, kBlack), 0) << "Are You Sure";
    EXPECT_GT(CountWindowPixels({187, 205, 215, 222}, yellow), 0) << "Yes";
    EXPECT_GT(CountWindowPixels({288, 205, 310, 222}, yellow), 0) << "No";
    ASSERT_NE(Surfaces.rectButtonBitmap, nullptr);
    // Yes spans columns 160 to 244 and No 255 to 339, which is why kYesAt and kNoAt hit them at x
    // = 200 and 300. Rows 5 to 21 hold the labels.
    for (const int x : {160, 255})
        EXPECT_TRUE(ShowsPicture(Surfaces.rectButtonBitmap, 0, {x, 200, x + 85, 230}, 5, 22)) << x;
}

TEST_F(ResetTest, NoClosesTheBoxAndKeepsTheLists) {
    SavePlayersBest();
    // Read before the page opens, so the comparison at the end covers everything the page does,
    // opening included.
    const std::vector<std::uint8_t> saved = FileBytes();
    OpenHighScoresPage();
    Click(kResetAt);
    Click(kNoAt);
    EXPECT_EQ(MenuState.confirmReset, 0);
    EXPECT_FALSE(BoxShown());
    // The reveal stays at 0 while the box shows, so any value above it means that the steps have
    // resumed.
    EXPECT_GT(MenuState.listReveal, 0) << "the list rises again";
    EXPECT_EQ(HighScoreTable.clockList[0].Score, 99);
    EXPECT_EQ(FileBytes(), saved);
}

TEST_F(ResetTest, YesPutsTheBuiltInListsBackInTheFileAndOnThePage) {
    SavePlayersBest();
    OpenHighScoresPage();
    // Shows that the player's entry is drawn at first, without which its absence after the reset
    // would prove nothing.
    EXPECT_GT(CountBufferPixels({10, 40, 380, 80}, platform::MakeColor(1, 2, 3)), 0);
    Click(kResetAt);
    Click(kYesAt);
    EXPECT_EQ(MenuState.confirmReset, 0);
    EXPECT_FALSE(BoxShown());
    // Names keep their trailing blanks, and the comparison includes them.
    EXPECT_STREQ(HighScoreTable.clockList[0].Name, "Rim Rattler         ");
    EXPECT_EQ(HighScoreTable.clockList[0].Score, 41);
    EXPECT_EQ(FileBytes(), ScoreFileBytes());
    // The repaint after the box draws the lists as they are after the reset.
    EXPECT_EQ(CountBufferPixels({10, 40, 380, 80}, platform::MakeColor(1, 2, 3)), 0);
    EXPECT_GT(CountBufferPixels({10, 40, 380, 80}, platform::MakeColor(255, 55, 55)), 0);
}

}  // namespace
}  // namespace high_scores_test
