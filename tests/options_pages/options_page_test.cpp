// The options page: what it shows, its rows by height, the hide key and its box, the
// sensitivity slider, OK, and the options reaching the file when the player quits.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include "render/primitives.h"
#include "render/window_drawing.h"
#include "store/options_file.h"
#include "tests/options_pages/name_pages_fixture.h"

namespace name_pages_test {
namespace {

// Drives the options page with simulated clicks, drags and keys, then compares the option globals,
// the menu flags and the pixels of the ball window with what is expected. Tests begin with
// OpenOptionsPage, and an option that has to show in the first painting is set before that call.
// Values with edges are spread over parameter tables holding the last coordinate that counts and
// the first that does not. KeyCapShows checks a picture by painting it again; when it returns
// false the new painting stays on the window, so a check expected to fail must follow the one
// expected to succeed.
class OptionsPageTest : public NamePagesTest {
  protected:
    // True when the key cap at (x, y) with the hide key drawn on it at (letterX, letterY) in the
    // colour, drawn anew, leaves every pixel of the cap as it was shown.
    static bool KeyCapShows(int x, int y, int letterX, int letterY, platform::Color colour) {
        // The area begins 4 rows above the cap because the letter starts higher than the cap does:
        // with the cap at y 100 and the letter at y 98, rows 96 to 117 are compared.
        const platform::Rect cap{x, y - 4, x + 20, y + 18};
        const std::vector<platform::Color> shown = WindowPixels(cap);
        platform::SelectBitmap(Surfaces.spriteDcA, Surfaces.keyBitmap);
        DrawOnWindow(Windows.ball, [&](platform::SurfaceHandle window) {
            platform::CopyBits(window, x, y, 20, 18, Surfaces.spriteDcA, 0, 0);
        });
        DrawCourierText(letterX, letterY, colour, Options.hideKey, 15, 500, 0);
        return WindowPixels(cap) == shown;
    }
};

TEST_F(OptionsPageTest, OpensAtThePanelWithTheOptionsAsTheyStand) {
    // Set before the page opens, so that one row shows its ON state and the other its OFF state in
    // the same painting.
    Options.promptForName = 0;
    OpenOptionsPage();
    // The open options page is marked by 2, unlike the other pages in these tests, whose flags are
    // 1 while open.
    EXPECT_EQ(MenuState.optionsPageOpen, 2);
    EXPECT_EQ(MenuState.mainMenuOpen, 0);
    EXPECT_TRUE(PanelIs(250, 230));
    EXPECT_GT(CountWindowPixels({105, 20, 140, 38}, kOnGreen), 0) << "SOUND ON";
    EXPECT_EQ(CountWindowPixels({105, 20, 140, 38}, kOffGrey), 0);
    EXPECT_GT(CountWindowPixels({185, 60, 230, 78}, kOffGrey), 0) << "PROMPT FOR NAME OFF";
    EXPECT_GT(CountWindowPixels({40, 100, 140, 118}, kLabelBlack), 0);
    EXPECT_GT(CountWindowPixels({123, 185, 150, 205}, kCaptionYellow), 0) << "OK";
    // The sound light is lit, the prompt light dark: the two frames of the light picture.
    platform::SurfaceHandle light = platform::CreateMemorySurface();
    // Both checks sample the same spot, (6, 6) within a frame. The dark frame begins at column 13
    // of the picture, so its sample lies at column 19.
    platform::SelectBitmap(light, Surfaces.smallLightBitmap);
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 18, 28), platform::GetPixel(light, 6, 6));
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 18, 68), platform::GetPixel(light, 13 + 6, 6));
    platform::DeleteSurface(light);
}

struct RowCase {
    int y;
    std::int32_t* changes;  // nullptr: the click changes nothing
};

class OptionsPageRows : public OptionsPageTest, public ::testing::WithParamInterface<RowCase> {};

// The click lands at x 240, far right of the labels, so only the height can select the row. The
// parameter is compared by address: the option it points to must have flipped, and the other two
// must still hold their starting values of 1, 1 and 0.
TEST_P(OptionsPageRows, ARowIsChosenByHeightAndATogglesRepaintsInPlace) {
    const RowCase& c = GetParam();
    OpenOptionsPage();
    // Counted once the page is up, so that only a move caused by the click itself could change the
    // number.
    const std::uint64_t moves = vd::WindowMoveCount();
    ClickPanel(240, c.y, 300);
    EXPECT_EQ(vd::WindowMoveCount(), moves) << "the page repaints without moving";
    EXPECT_TRUE(PanelIs(250, 230));
    EXPECT_EQ(Options.sound, c.changes == &Options.sound ? 0 : 1);
    EXPECT_EQ(Options.promptForName, c.changes == &Options.promptForName ? 0 : 1);
    EXPECT_EQ(MenuState.hideKeyPrompt, c.changes == &MenuState.hideKeyPrompt ? 1 : 0);
    if (c.changes == &Options.sound) {
        EXPECT_GT(CountWindowPixels({105, 20, 140, 38}, kOffGrey), 0) << "SOUND OFF";
    }
    EXPECT_EQ(MenuState.optionsPageOpen, 2);
}

// Both ends of each row are tested from inside and outside: sound takes 21 to 34, the name prompt
// 41 to 74 and the hide key 101 to 119. Heights 150, 180 and 210 lie below the rows and must
// change none of the three values.
INSTANTIATE_TEST_SUITE_P(
    Rows, OptionsPageRows,
    ::testing::Values(RowCase{21, &Options.sound}, RowCase{34, &Options.sound},
                      RowCase{35, nullptr}, RowCase{40, nullptr},
                      RowCase{41, &Options.promptForName}, RowCase{74, &Options.promptForName},
                      RowCase{20, nullptr}, RowCase{75, nullptr}, RowCase{100, nullptr},
                      RowCase{120, nullptr}, RowCase{101, &MenuState.hideKeyPrompt},
                      RowCase{119, &MenuState.hideKeyPrompt}, RowCase{150, nullptr},
                      RowCase{180, nullptr}, RowCase{210, nullptr}),
    [](const auto& info) { return "AtY" + std::to_string(info.param.y); });

TEST_F(OptionsPageTest, ASecondClickTogglesBack) {
    OpenOptionsPage();
    ClickPanel(60, 25, 300);
    ClickPanel(60, 25, 300);
    EXPECT_EQ(Options.sound, 1);
    EXPECT_GT(CountWindowPixels({105, 20, 140, 38}, kOnGreen), 0);
}

// No click on the hide key row comes first, so the page itself has to take the letter while the
// box is closed.
TEST_F(OptionsPageTest, ALetterTypedWithoutTheBoxBecomesTheHideKey) {
    OpenOptionsPage();
    Type("q");
    EXPECT_STREQ(Options.hideKey, "q");
    EXPECT_EQ(MenuState.optionsPageOpen, 2);
}

TEST_F(OptionsPageTest, TheBoxAsksForTheKeyAndIgnoresCharactersOutsideTheRange) {
    OpenOptionsPage();
    ClickPanel(60, 110, 300);
    ASSERT_EQ(MenuState.hideKeyPrompt, 1);
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 22, 80), FrameBoxColor(22)) << "the box's frames";
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 150, 130), kPanelFill);
    EXPECT_GT(CountWindowPixels({30, 100, 200, 118}, platform::MakeColor(0, 100, 0)), 0);
    // 177 is the first code past the accepted range, whose top is 176. A refused character must
    // leave both the old key and the open box, so one box serves the whole loop.
    for (char ignored : {static_cast<char>(177), static_cast<char>(250), '\r', '\x1b', '\t'}) {
        Press(0, ignored);
        EXPECT_STREQ(Options.hideKey, "h") << static_cast<int>(ignored);
        EXPECT_EQ(MenuState.hideKeyPrompt, 1);
    }
    // Comes last because an accepted character closes the box. The cast on both sides keeps the
    // comparison right whether char is signed or not.
    Press(0, static_cast<char>(176));
    EXPECT_EQ(Options.hideKey[0], static_cast<char>(176));
    EXPECT_EQ(MenuState.hideKeyPrompt, 0);
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 22, 80), kPanelFill) << "the box is gone";
}

TEST_F(OptionsPageTest, OkKeepsTheBoxOpenForTheNextVisit) {
    OpenOptionsPage();
    ClickPanel(60, 110, 300);
    const std::uint32_t before = vd::Now();
    ClickPanel(60, 190, 400);
    EXPECT_GE(vd::Now() - before, 200u);
    EXPECT_EQ(MenuState.optionsPageOpen, 0);
    EXPECT_EQ(MenuState.mainMenuOpen, 1);
    EXPECT_EQ(MenuState.hideKeyPrompt, 1);
    EXPECT_TRUE(PanelIs(160, 300)) << "back on the main menu";
    // The same click that OpenOptionsPage uses for the OPTIONS row, without opening the menu anew,
    // so the box can only come from the flag that OK left at 1.
    ClickPanel(60, 60);
    EXPECT_TRUE(PanelIs(250, 230));
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 22, 80), FrameBoxColor(22));
}

// The key is stored as typed, yet matched in either case: the small letter hides the game and the
// capital one brings it back.
TEST_F(OptionsPageTest, ACapitalHideKeyHidesTheGameByEitherCaseInPlay) {
    OpenOptionsPage();
    Type("H");
    ClickPanel(60, 190, 400);
    ClickPanel(60, 260, 700);  // RESUME
    ASSERT_EQ(MenuState.menuOpen, 0);
    EXPECT_STREQ(Options.hideKey, "H");
    Type("h");
    EXPECT_EQ(Game.hidden, 1);
    Type("H");
    EXPECT_EQ(Game.hidden, 0);
}

struct DragCase {
    const char* what;
    int toX, y;
    bool shift;
    float expected;  // the sensitivity afterwards
};
// GoogleTest finds this by the type of its argument and prints the case by name in a failure;
// without it the raw bytes of the struct would appear.
void PrintTo(const DragCase& c, std::ostream* out) {
    *out << c.what;
}

class SensitivitySlider : public OptionsPageTest, public ::testing::WithParamInterface<DragCase> {};

// The default sensitivity is 6.0, so the cases expecting 6.0 prove that the drag was ignored. The
// value in use must follow at once, without waiting for OK.
TEST_P(SensitivitySlider, FollowsALeftButtonDragAlongTheTrack) {
    const DragCase& c = GetParam();
    OpenOptionsPage();
    DragOnPanel({70, c.y}, {c.toX, c.y}, c.shift);
    EXPECT_FLOAT_EQ(Options.mouseSensitivity, c.expected) << c.what;
    EXPECT_FLOAT_EQ(Options.mouseSensitivityInUse, c.expected) << c.what;
}

// A column x on the track gives 1 + (x - 21) * 11 / 98. The middle, x 70, gives 1 + 49 * 11 / 98 =
// 6.5, which differs from the default, so even that drag is seen to count. Rows 131 and 151 are
// inside, 130 and 152 outside.
INSTANTIATE_TEST_SUITE_P(
    Drags, SensitivitySlider,
    ::testing::Values(DragCase{"to the left end", 22, 140, false, 1.0f + 11.0f / 98.0f},
                      DragCase{"to the right end", 118, 140, false, 1.0f + 97.0f * 11.0f / 98.0f},
                      DragCase{"on the top row of the track", 118, 131, false,
                               1.0f + 97.0f * 11.0f / 98.0f},
                      DragCase{"to the middle", 70, 151, false, 1.0f + 49.0f * 11.0f / 98.0f},
                      DragCase{"with Shift held", 118, 140, true, 6.0f},
                      DragCase{"above the track", 118, 130, false, 6.0f},
                      DragCase{"below the track", 118, 152, false, 6.0f}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(OptionsPageTest, TheKeyCapsShowTheHideKeyAndTheSliderItsLabels) {
    OpenOptionsPage();
    // This check must come first: the failing one below it repaints the letter in the brighter
    // green and leaves it on the window.
    EXPECT_TRUE(KeyCapShows(10, 100, 16, 98, platform::MakeColor(0, 25, 0)));
    EXPECT_FALSE(KeyCapShows(10, 100, 16, 98, platform::MakeColor(0, 50, 0))) << "colours tell";
    EXPECT_GT(CountWindowPixels({145, 127, 245, 157}, kLabelBlack), 0) << "MOUSE SENSITIVITY";
    ClickPanel(60, 110, 300);
    EXPECT_GT(CountWindowPixels({30, 40, 210, 56}, kLabelBlack), 0) << "CURRENT HIDE KEY IS :";
    EXPECT_TRUE(KeyCapShows(105, 65, 110, 63, platform::MakeColor(0, 50, 0)));
}

struct KnobCase {
    float sensitivity;
    int knobCentre;  // window x, truncated toward zero
};
void PrintTo(const KnobCase& c, std::ostream* out) {
    *out << "sensitivity " << c.sensitivity;
}

class SensitivityKnob : public OptionsPageTest, public ::testing::WithParamInterface<KnobCase> {};

// The second check moves the knob by a single pixel and expects a difference, which shows that the
// comparison would notice a place that was rounded up.
TEST_P(SensitivityKnob, StandsWhereTheSensitivityPutsIt) {
    Options.mouseSensitivity = GetParam().sensitivity;
    OpenOptionsPage();
    EXPECT_TRUE(SliderKnobAt(10, 130, GetParam().knobCentre));
    EXPECT_FALSE(SliderKnobAt(10, 130, GetParam().knobCentre + 1)) << "one pixel on shows";
}

// 6.0 lies at 65.5 and 3.0 at 38.8: the knob's place is truncated, not rounded.
INSTANTIATE_TEST_SUITE_P(Values, SensitivityKnob,
                         ::testing::Values(KnobCase{6.0f, 65}, KnobCase{1.0f, 21},
                                           KnobCase{12.0f, 119}, KnobCase{3.0f, 38}),
                         [](const auto& info) { return "Knob" + std::to_string(info.index); });

struct MoveCase {
    const char* what;
    int x, y;
    std::uint32_t buttons;
    float expected;  // the sensitivity afterwards; 6.0 is the value before
};
void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.what;
}

class SensitivityMoves : public OptionsPageTest, public ::testing::WithParamInterface<MoveCase> {};

// A single move message carries its own button mask, so combinations can be tested without a drag.
// Shift and Ctrl travel in that mask too, and the left button has to be its only bit.
TEST_P(SensitivityMoves, CountOnlyOnTheTrackWithTheLeftButtonAlone) {
    const MoveCase& c = GetParam();
    OpenOptionsPage();
    SendMouse(platform::MessageType::MouseMove, c.x, c.y, c.buttons);
    EXPECT_FLOAT_EQ(Options.mouseSensitivity, c.expected) << c.what;
    EXPECT_FLOAT_EQ(Options.mouseSensitivityInUse, c.expected) << c.what;
    // When the move counts, the knob must stand under the mouse: x 40 gives 1 + 19 * 11 / 98,
    // about 3.13, and that value leads back to x 40.
    if (c.expected != 6.0f) {
        EXPECT_TRUE(SliderKnobAt(10, 130, c.x)) << c.what;
    }
}

constexpr std::uint32_t kLeft = platform::kLeftButton;
INSTANTIATE_TEST_SUITE_P(
    Moves, SensitivityMoves,
    ::testing::Values(MoveCase{"left of the track", 21, 140, kLeft, 6.0f},
                      MoveCase{"its left end", 22, 140, kLeft, 1.0f + 11.0f / 98.0f},
                      MoveCase{"its right end", 118, 151, kLeft, 1.0f + 97.0f * 11.0f / 98.0f},
                      MoveCase{"right of the track", 119, 140, kLeft, 6.0f},
                      MoveCase{"its top row", 40, 131, kLeft, 1.0f + 19.0f * 11.0f / 98.0f},
                      MoveCase{"no button", 40, 140, 0, 6.0f},
                      MoveCase{"both buttons", 40, 140, kLeft | platform::kRightButton, 6.0f},
                      MoveCase{"Ctrl held", 40, 140, kLeft | platform::kControlKey, 6.0f},
                      MoveCase{"Shift held", 40, 140, kLeft | platform::kShiftKey, 6.0f}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Each option is changed the way a player would do it, then OK and QUIT follow. The file is read
// only after the program has stopped running.
TEST_F(OptionsPageTest, TheChangedOptionsReachTheFileWhenThePlayerQuits) {
    OpenOptionsPage();
    ClickPanel(60, 25, 300);
    ClickPanel(60, 50, 300);
    Type("x");
    DragOnPanel({30, 140}, {118, 140});
    ClickPanel(60, 190, 400);
    ClickPanel(60, 220);  // QUIT
    ASSERT_FALSE(Running());
    std::ifstream saved(DataDir() / kOptionsFileName, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(saved)), {});
    // Must hold before the fields are cut out, since substr throws when its start lies past the
    // end.
    ASSERT_GE(bytes.size(), kOptionsSavedSize);
    EXPECT_EQ(bytes.substr(70, 5), "00000") << "sound";
    EXPECT_EQ(bytes.substr(75, 5), "00000") << "prompt for name";
    // The length is given because a string built from the literal alone would end at the first
    // zero byte and lose the four that fill the field.
    EXPECT_EQ(bytes.substr(80, 5), std::string("x\0\0\0\0", 5));
    // The drag to x 118 gives 1 + 97 * 11 / 98, about 11.89. The field has room for five
    // characters, and the value is cut to 011.8, not rounded to 011.9.
    EXPECT_EQ(bytes.substr(85, 5), "011.8");
}

}  // namespace
}  // namespace name_pages_test
