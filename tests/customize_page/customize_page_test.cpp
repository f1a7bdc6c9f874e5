// The customize page: what it shows when it opens, dragging each knob and what that changes,
// the drags that change nothing, Default, and OK into a customized free game.
#include <cmath>
#include <string>

#include "menu/menu_frame.h"
#include "state/records.h"
#include "tests/customize_page/customize_fixture.h"

namespace customize_test {
namespace {

// Slider numbers from top to bottom of the panel. They index SliderTrackY and KnobCentreOnScreen,
// and the loops over 0 to 5 rely on them being consecutive.
constexpr int kGravity = 0, kWind = 1, kBallSize = 2, kNetHeight = 3, kShotZone = 4, kBallSpeed = 5;

// The middle row of a slider's drag band.
int BandMiddle(int slider) {
    return SliderTrackY(slider) + 11;
}

// Each knob column is 21 plus the value's share of the range in 98 steps, cut to a whole step.
// Ball size 51 on 41 to 101 gives 10 x 98 / 60 = 16.3, so column 37; net height 205 on 68 to 228
// gives 137 x 98 / 160 = 83.9, so column 104.
TEST_F(CustomizeTest, ThePageOpensAtThePanelWithTheKnobsAtTheDefaults) {
    OpenCustomizePage();
    EXPECT_EQ(platform::WindowRect(Windows.ball), (platform::Rect{100, 100, 350, 405}));
    EXPECT_EQ(MenuState.ballSizeChanged, 0);
    EXPECT_EQ(KnobCentreOnScreen(kGravity), 63);
    EXPECT_EQ(KnobCentreOnScreen(kWind), 70);
    EXPECT_EQ(KnobCentreOnScreen(kBallSize), 37);
    EXPECT_EQ(KnobCentreOnScreen(kNetHeight), 104);
    // The default zone (250) lies left of the slider's left end (300): no knob on the track.
    EXPECT_EQ(KnobCentreOnScreen(kShotZone), std::nullopt);
    EXPECT_EQ(KnobCentreOnScreen(kBallSpeed), 62);
    // Label text is only counted, not compared, so the check needs some black pixels to the right
    // of each track and does not depend on the glyph shapes.
    for (int slider = 0; slider < 6; ++slider) {
        const int y = SliderTrackY(slider) + 5;
        EXPECT_GT(CountWindowPixels({150, y, 245, y + 14}, kLabelBlack), 0) << slider;
    }
    const platform::Color caption = platform::MakeColor(234, 244, 38);
    EXPECT_GT(CountWindowPixels({53, 262, 100, 280}, caption), 0) << "OK";
    EXPECT_GT(CountWindowPixels({146, 262, 214, 280}, caption), 0) << "Default";
}

// One drag along a slider's middle row. The column x is both where the pointer is let go and where
// the knob must then be centred. The check is a plain function pointer, so its lambda can capture
// nothing and reads the global records instead.
struct DragCase {
    const char* what;
    int slider;
    int x;
    void (*check)();
};

class SliderDrags : public CustomizeTest, public ::testing::WithParamInterface<DragCase> {};

// Every drag starts at column 70. The cases that also end there still have to set a value: holding
// the button on a band is enough, as gravity must leave its opening -646.8 for -727.65.
TEST_P(SliderDrags, TheDraggedValueIsInUseAtOnceAndTheKnobFollowsThePointer) {
    const DragCase& c = GetParam();
    OpenCustomizePage();
    const int y = BandMiddle(c.slider);
    DragOnPanel(70, y, c.x, y);
    c.check();
    EXPECT_EQ(KnobCentreOnScreen(c.slider), c.x);
    EXPECT_EQ(MenuState.customizePageOpen, 1);
}

// At 800 x 600: gravity -161.7 .. -1293.6, net height 68 .. 228, shot zone 300 .. 500.
INSTANTIATE_TEST_SUITE_P(
    EachSlider, SliderDrags,
    ::testing::Values(
        DragCase{"gravity half way", kGravity, 70,
                 [] {
                     // Column 70 is 49 steps from column 21, half of the 98 steps, hence the
                     // midpoint of the range. The sum is done in double and narrowed once at the
                     // end.
                     const float expected = static_cast<float>(
                         49.0 * (Tunables.gravityMax - Tunables.gravityMin) / 98.0 +
                         Tunables.gravityMin);
                     EXPECT_FLOAT_EQ(Tunables.gravity, expected);
                     EXPECT_EQ(Tunables.gravitySetting, Tunables.gravity);
                     EXPECT_NEAR(Tunables.gravity, -727.65f, 0.01f);
                 }},
        DragCase{"wind to the middle is no wind", kWind, 70,
                 [] {
                     // 49 x 200 / 98 - 100 is exactly 0, so an exact comparison is right here.
                     EXPECT_EQ(Tunables.wind, 0.0f);
                     EXPECT_EQ(Tunables.windSetting, 0.0f);
                 }},
        DragCase{"wind to the left end blows left", kWind, 22,
                 [] { EXPECT_FLOAT_EQ(Tunables.wind, -100.0f + 200.0f / 98.0f); }},
        DragCase{"ball size to the right end", kBallSize, 118,
                 [] {
                     EXPECT_EQ(Tunables.ballSizeTarget, 100);  // 41 + 97 x 60 / 98 = 100.4
                     // The setting holds the whole number 100, not 100.4: for ball size the
                     // fraction is dropped before the value is stored.
                     EXPECT_EQ(Tunables.ballSizeSetting, 100.0f);
                     EXPECT_EQ(MenuState.ballSizeChanged, 1);
                     EXPECT_EQ(Ball.size, 51) << "the ball is rebuilt only by OK";
                 }},
        DragCase{"net height to the left end", kNetHeight, 22,
                 [] {
                     EXPECT_EQ(Court.netElevation, 69);  // 68 + 160 / 98 = 69.6
                     EXPECT_EQ(Tunables.netHeightSetting, 69.0f);
                 }},
        DragCase{"shot zone to the left end", kShotZone, 22,
                 [] {
                     // Unlike ball size and net height, the shot zone setting keeps its fraction;
                     // only the court lines derived from it are whole numbers.
                     EXPECT_NEAR(Tunables.shotZoneSetting, 302.04f, 0.01f);
                     EXPECT_EQ(Court.closeLineX, 302);
                     // The three-point line stays 150 to the left of the close line: 302 - 150 =
                     // 152.
                     EXPECT_EQ(Court.threePointX, 152);
                     // The height comes from the setting with its fraction, not from the whole
                     // closeLineX: 302 x 370 / 250 would be 446.96 and give 446, one row off.
                     EXPECT_EQ(Court.zoneTop, 600 - 447);  // 302.04 x 370 / 250 = 447.02
                 }},
        DragCase{"shot zone to the right end", kShotZone, 118,
                 [] {
                     EXPECT_EQ(Court.closeLineX, 497);  // 300 + 97 x 200 / 98 = 497.96
                     EXPECT_EQ(Court.threePointX, 347);
                     // The result is -136, so at this end of the slider the zone reaches above the
                     // top of the screen.
                     EXPECT_EQ(Court.zoneTop, 600 - 736);  // 497.96 x 370 / 250 = 736.98
                 }},
        DragCase{"ball speed to the right end", kBallSpeed, 118,
                 [] {
                     EXPECT_FLOAT_EQ(Tunables.ballSpeed, 600.0f + 97.0f * 1900.0f / 98.0f);
                     EXPECT_EQ(Tunables.ballSpeedSetting, Tunables.ballSpeed);
                 }}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Every setting as the page opened at 800 x 600.
void ExpectStartSettings() {
    EXPECT_FLOAT_EQ(Tunables.gravity, -646.8f);
    EXPECT_EQ(Tunables.wind, 0.0f);
    // Zero is no size of a ball. The target stays 0 until a drag or Default sets it, while the
    // ball itself measures 51.
    EXPECT_EQ(Tunables.ballSizeTarget, 0);
    EXPECT_EQ(MenuState.ballSizeChanged, 0);
    EXPECT_EQ(Court.netElevation, 205);
    EXPECT_EQ(Court.closeLineX, 250);
    EXPECT_EQ(Court.zoneTop, 230);
    EXPECT_EQ(Tunables.ballSpeed, 1400.0f);
}

// A press that must leave all sliders alone: the keys or second button held with it, and its point
// on the first slider's row. The same point is repeated 40 rows lower for each further slider.
// Tests are named by index because gtest accepts no spaces in a test name.
struct StillCase {
    const char* what;
    bool shift, control, rightButton;
    int x, y;
};

class DragsThatChangeNothing : public CustomizeTest,
                               public ::testing::WithParamInterface<StillCase> {};

TEST_P(DragsThatChangeNothing, NoSettingMoves) {
    const StillCase& c = GetParam();
    OpenCustomizePage();
    const platform::Rect panel = platform::WindowRect(Windows.ball);
    // Uses up the move that the page ignores after opening, on a row above the first band. Without
    // it a case could pass merely because its first move was ignored.
    vd::ScheduleMouseMove(vd::Now() + 5, panel.left + 60, panel.top + 10);
    // The keys and the right button go down at 10 ms, before the first left press at 20 ms, so
    // they are already held when the drag begins.
    vd::ScheduleModifiers(vd::Now() + 10, {c.shift, c.control});
    if (c.rightButton) vd::ScheduleRightDown(vd::Now() + 10);
    // Each press begins and ends on one point, which is enough to set a slider when nothing
    // forbids it. Starts are 150 ms apart and a drag lasts 100 ms, so they do not overlap; the
    // last ends at 870 ms, within the 1100 ms run.
    for (int slider = 0; slider < 6; ++slider) {
        vd::ScheduleDrag(vd::Now() + 20 + 150 * slider,
                         {panel.left + c.x, panel.top + c.y + 40 * slider},
                         {panel.left + c.x, panel.top + c.y + 40 * slider}, 100);
    }
    RunFor(1100);
    ExpectStartSettings();
}

// The row and column cases sit one pixel outside what is accepted. Rows 20 and 42 enclose the
// first band, rows 21 to 41, and columns 21 and 119 enclose the travel, columns 22 to 118.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragsThatChangeNothing,
    ::testing::Values(StillCase{"Shift held", true, false, false, 90, 31},
                      StillCase{"Ctrl held", false, true, false, 90, 31},
                      StillCase{"right button held too", false, false, true, 90, 31},
                      StillCase{"between the bands", false, false, false, 90, 50},
                      StillCase{"just below the bands", false, false, false, 90, 42},
                      StillCase{"just above the bands", false, false, false, 90, 20},
                      StillCase{"left of the travel", false, false, false, 21, 31},
                      StillCase{"right of the travel", false, false, false, 119, 31}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The top and the bottom row of a band both drag its slider.
class BandEdges : public CustomizeTest, public ::testing::WithParamInterface<int> {};

TEST_P(BandEdges, TheEdgeRowsOfABandDragItsSlider) {
    OpenCustomizePage();
    const int y = SliderTrackY(kWind) + GetParam();
    DragOnPanel(70, y, 90, y);
    EXPECT_FLOAT_EQ(Tunables.wind, static_cast<float>(69.0 * 200.0 / 98.0 - 100.0));
    EXPECT_EQ(KnobCentreOnScreen(kWind), 90);
}

// Offsets from SliderTrackY: a band is 21 rows high, from 1 to 21, with BandMiddle at 11.
INSTANTIATE_TEST_SUITE_P(TopAndBottom, BandEdges, ::testing::Values(1, 21));

TEST_F(CustomizeTest, AClickOnASliderDoesNotMoveItsKnob) {
    OpenCustomizePage();
    ClickPanel(100, BandMiddle(kWind));
    ClickPanel(100, BandMiddle(kBallSpeed));
    ExpectStartSettings();
    EXPECT_EQ(KnobCentreOnScreen(kWind), 70);
}

// The slider is chosen by the row under the pointer at each move, not fixed by the press. Going
// straight down column 90 therefore leaves both knobs at 90, with the wind at 69 x 200 / 98 - 100
// = 40.8.
TEST_F(CustomizeTest, ADragAcrossTwoBandsMovesBothSliders) {
    OpenCustomizePage();
    DragOnPanel(90, BandMiddle(kGravity), 90, BandMiddle(kWind));
    EXPECT_NE(Tunables.gravity, -646.8f);
    EXPECT_NE(Tunables.wind, 0.0f);
    EXPECT_FLOAT_EQ(Tunables.wind, static_cast<float>(69.0 * 200.0 / 98.0 - 100.0));
    EXPECT_EQ(KnobCentreOnScreen(kGravity), 90);
    EXPECT_EQ(KnobCentreOnScreen(kWind), 90);
}

// The button that chose CUSTOMIZE is still held when the page opens: the first move is the
// tail of that click, not a drag of the ball size.
TEST_F(CustomizeTest, TheFirstMoveAfterThePageOpensIsIgnored) {
    // The steps of OpenCustomizePage are done by hand here because the choice of CUSTOMIZE needs a
    // press without a release.
    OpenMainMenuBeside(100, 100);
    ClickPanel(60, 20);
    const platform::Rect panel = platform::WindowRect(Windows.ball);
    vd::ScheduleMouseMove(vd::Now() + 5, panel.left + 60, panel.top + 100);
    vd::ScheduleLeftDown(vd::Now() + 10);
    RunFor(700);
    ASSERT_EQ(MenuState.customizePageOpen, 1);
    // Row 105 lies in the ball size band and the button is down, so this move would set the size
    // if it were not the first after opening.
    vd::ScheduleMouseMove(vd::Now() + 5, panel.left + 60, panel.top + 105);
    RunFor(50);
    EXPECT_EQ(MenuState.ballSizeChanged, 0);
    EXPECT_EQ(Tunables.ballSizeSetting, 51.0f);
    vd::ScheduleMouseMove(vd::Now() + 5, panel.left + 61, panel.top + 106);
    vd::ScheduleLeftUp(vd::Now() + 10);
    RunFor(50);
    EXPECT_EQ(MenuState.ballSizeChanged, 1);
    EXPECT_EQ(Tunables.ballSizeTarget, 65);  // 41 + 40 x 60 / 98 = 65.5
}

TEST_F(CustomizeTest, DefaultPutsEverySettingBackAndKeepsThePageOpen) {
    OpenCustomizePage();
    for (int slider = 0; slider < 6; ++slider) {
        DragOnPanel(60, BandMiddle(slider), 110, BandMiddle(slider));
    }
    // Proves that the drags took effect (213 instead of 205); otherwise the checks after Default
    // could pass without Default doing anything.
    ASSERT_EQ(Court.netElevation, static_cast<int>(89.0 * 160.0 / 98.0 + 68.0));
    ClickPanel(170, 270, 400);
    EXPECT_EQ(MenuState.customizePageOpen, 1);
    EXPECT_EQ(MenuState.menuOpen, 1);
    EXPECT_EQ(Tunables.gravity, Tunables.gravityDefault);
    EXPECT_EQ(Tunables.gravitySetting, Tunables.gravityDefault);
    // The page opens with the wind in use at 0, but the default is 1, so Default does not simply
    // restore the opening state.
    EXPECT_EQ(Tunables.wind, 1.0f) << "the wind in use becomes the default too";
    EXPECT_EQ(Tunables.windSetting, 1.0f);
    EXPECT_EQ(Tunables.ballSizeTarget, 51);
    EXPECT_EQ(Tunables.ballSizeSetting, 51.0f);
    EXPECT_EQ(Court.netElevation, 205);
    EXPECT_EQ(Tunables.netHeightSetting, 205.0f);
    EXPECT_EQ(Tunables.shotZoneSetting, 250.0f);
    EXPECT_EQ(Court.closeLineX, 250);
    EXPECT_EQ(Court.threePointX, 100);
    EXPECT_EQ(Court.zoneTop, 230);
    EXPECT_EQ(Tunables.ballSpeed, 1400.0f);
    EXPECT_EQ(Tunables.ballSpeedSetting, 1400.0f);
    EXPECT_EQ(Ball.size, 51);
    // The page has painted itself again with the default knobs.
    EXPECT_EQ(KnobCentreOnScreen(kGravity), 63);
    // A wind of 1 gives 101 x 98 / 200 = 49.5, cut to 49, so its knob stands in the same column as
    // with no wind.
    EXPECT_EQ(KnobCentreOnScreen(kWind), 70);
    EXPECT_EQ(KnobCentreOnScreen(kBallSize), 37);
    EXPECT_EQ(KnobCentreOnScreen(kNetHeight), 104);
    EXPECT_EQ(KnobCentreOnScreen(kShotZone), std::nullopt);
    EXPECT_EQ(KnobCentreOnScreen(kBallSpeed), 62);
}

TEST_F(CustomizeTest, OkStartsAFreeGameWithTheSettingsAsTheyStand) {
    // Mode, clock and both scores start away from zero so that their reset by OK can be seen.
    Game.mode = 1;
    Game.clock = 77;
    Player1Name.Score = 12;
    Player2Name.Score = 4;
    OpenCustomizePage();
    DragOnPanel(60, BandMiddle(kGravity), 100, BandMiddle(kGravity));
    DragOnPanel(60, BandMiddle(kBallSize), 90, BandMiddle(kBallSize));
    const float gravity = Tunables.gravity;
    ClickPanel(60, 270, 600);
    EXPECT_EQ(MenuState.menuOpen, 0);
    EXPECT_EQ(MenuState.customizePageOpen, 0);
    EXPECT_EQ(MenuState.mainMenuOpen, 1);
    EXPECT_EQ(Game.mode, 0);
    EXPECT_EQ(Game.clock, 0);
    EXPECT_EQ(Player1Name.Score, 0);
    EXPECT_EQ(Player2Name.Score, 0);
    EXPECT_EQ(Tunables.gravity, gravity);
    EXPECT_EQ(Ball.size, 83);  // 41 + 69 x 60 / 98 = 83.2
    EXPECT_EQ(Ball.radius, 41);
    EXPECT_EQ(Ball.grabOffset, 29);
    EXPECT_TRUE(platform::WindowIsVisible(Windows.net));
}

// With no drag the size target is still 0 and ballSizeChanged is 0, so OK must leave the ball at
// 51 and not build one from the target.
TEST_F(CustomizeTest, OkWithoutADragStillStartsAFreshFreeGame) {
    Game.mode = 3;
    Player1Name.Score = 5;
    OpenCustomizePage();
    ClickPanel(30, 260, 600);
    EXPECT_EQ(MenuState.menuOpen, 0);
    EXPECT_EQ(Game.mode, 0);
    EXPECT_EQ(Player1Name.Score, 0);
    EXPECT_EQ(Ball.size, 51);
    ExpectStartSettings();
}

TEST_F(CustomizeTest, ANewNetHeightMovesTheNetAndItsRimWhenPlayResumes) {
    OpenCustomizePage();
    DragOnPanel(60, BandMiddle(kNetHeight), 30, BandMiddle(kNetHeight));
    const int elevation = Court.netElevation;
    ASSERT_EQ(elevation, static_cast<int>(9.0 * 160.0 / 98.0 + 68.0));
    ClickPanel(60, 270, 600);
    RunFor(300);
    // Window rows count downwards from the top of the 600-row screen, while elevation and the rim
    // points count upwards. That is why the elevation is subtracted here and added for the rim.
    const int netTop = 600 - elevation - Court.netHeight;
    EXPECT_EQ(platform::WindowRect(Windows.net).top, netTop);
    EXPECT_EQ(Court.rimPoints[1].y, elevation + Court.netHeight - 234);
    EXPECT_EQ(Court.rimPoints[3].y, elevation + Court.netHeight - 228);
}

// A ball made large on an earlier visit is rebuilt at once by Default, before any OK.
TEST_F(CustomizeTest, DefaultRebuildsABallOfAnotherSizeAtOnce) {
    OpenCustomizePage();
    // OK is needed after this drag because the drag alone sets only the target; the ball reaches
    // 100 when OK rebuilds it.
    DragOnPanel(60, BandMiddle(kBallSize), 118, BandMiddle(kBallSize));
    ClickPanel(60, 270, 600);
    ASSERT_EQ(Ball.size, 100);
    OpenCustomizePage();
    ClickPanel(170, 270, 400);
    EXPECT_EQ(Ball.size, 51);
    EXPECT_EQ(Ball.radius, 25);
    EXPECT_EQ(MenuState.customizePageOpen, 1);
}

// The wind is moved off its default first, so that a click taken for Default would show.
TEST_F(CustomizeTest, ClicksBesideTheButtonsDoNothing) {
    OpenCustomizePage();
    DragOnPanel(70, BandMiddle(kWind), 90, BandMiddle(kWind));
    const float wind = Tunables.wind;
    ASSERT_NE(wind, Tunables.windDefault);
    // Points just outside the buttons, and one in the gap between them. OK covers columns 21 to
    // 104 and Default 131 to 214, both on rows 256 to 284, edges included.
    for (const platform::Point p :
         {platform::Point{20, 270}, platform::Point{105, 270}, platform::Point{120, 270},
          platform::Point{130, 270}, platform::Point{215, 270}, platform::Point{60, 255},
          platform::Point{170, 255}, platform::Point{60, 285}, platform::Point{170, 285}}) {
        ClickPanel(p.x, p.y, 300);
        EXPECT_EQ(MenuState.customizePageOpen, 1) << p.x << "," << p.y;
        EXPECT_EQ(MenuState.menuOpen, 1) << p.x << "," << p.y;
        EXPECT_EQ(Tunables.wind, wind) << p.x << "," << p.y;
    }
}

// A point on the outermost pixel of a button. The top left and bottom right corners together fix
// all four edges.
struct ButtonCorner {
    int x, y;
    bool ok;  // false: Default
};

class ButtonCorners : public CustomizeTest, public ::testing::WithParamInterface<ButtonCorner> {};

TEST_P(ButtonCorners, TheCornersOfEachButtonCount) {
    const ButtonCorner& c = GetParam();
    OpenCustomizePage();
    DragOnPanel(70, BandMiddle(kWind), 90, BandMiddle(kWind));
    ClickPanel(c.x, c.y, c.ok ? 600 : 400);
    EXPECT_EQ(MenuState.customizePageOpen, c.ok ? 0 : 1);
    EXPECT_EQ(MenuState.menuOpen, c.ok ? 0 : 1);
    // The wind was dragged to 40.8, so finding the default again shows that the click reached
    // Default and did not merely leave the page open.
    if (!c.ok) {
        EXPECT_EQ(Tunables.wind, Tunables.windDefault);
    }
}

INSTANTIATE_TEST_SUITE_P(Corners, ButtonCorners,
                         ::testing::Values(ButtonCorner{21, 256, true},
                                           ButtonCorner{104, 284, true},
                                           ButtonCorner{131, 256, false},
                                           ButtonCorner{214, 284, false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Default shows itself pressed, in grey, until the page paints itself again.
TEST_F(CustomizeTest, DefaultIsDrawnPressedBeforeThePageRepaints) {
    OpenCustomizePage();
    const platform::Color yellow = platform::MakeColor(234, 244, 38);
    const platform::Color grey = platform::MakeColor(100, 100, 100);
    const platform::Rect defaultCaption = {146, 262, 214, 280};
    // Send delivers the press straight to the window, so the pixels can be read before the message
    // loop runs. RunFor below then handles the posted paint, which raises the button again.
    Send(platform::MessageType::LeftDown, 170, 270);  // the paint it posts is not handled yet
    EXPECT_GT(CountWindowPixels(defaultCaption, grey), 0);
    EXPECT_EQ(CountWindowPixels(defaultCaption, yellow), 0);
    EXPECT_GT(CountWindowPixels({53, 262, 100, 280}, yellow), 0) << "OK stays raised";
    RunFor(100);
    EXPECT_GT(CountWindowPixels(defaultCaption, yellow), 0) << "raised again";
}

}  // namespace
}  // namespace customize_test
