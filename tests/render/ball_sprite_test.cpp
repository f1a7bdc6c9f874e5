// The ball sprite on the virtual desktop: composing moves, the resting ball, rotation, re-scaling.
#include <algorithm>
#include <cstdlib>

#include "platform/surface.h"
#include "render/ball_sprite.h"
#include "tests/render/render_fixture.h"

namespace vd = platform::virtual_desktop;
using render_test::GameDrawingTest;

namespace {

// Tests the ball sprite by setting the Ball record, calling the drawing code and reading back
// windows, surfaces and screen pixels. A move goes through ComposeBallMove, DrawBallSprite and
// PresentBallFrame in that order, with the previous position in Ball.prevWinX and prevWinY and the
// new one in winX and winY. The rotation tests swap in a sheet of plain coloured cells so that the
// chosen frame can be read from one pixel. The rescaling tests use the built-in ball pictures and
// check the scaled sheet, its mask and the ball pair surface, which holds a picture on the left
// and the mask on the right.
struct MoveCase {
    const char* name;
    int dx, dy;
    int offsetX, offsetY;   // expected new square in the compose surface
    bool composedTogether;  // false: too long for the compose surface
};

class BallMoveTest : public GameDrawingTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(BallMoveTest, DrawsTheNewBallAndLeavesNoTrace) {
    const MoveCase& c = GetParam();
    // The test ball has to be in the pair surface before DrawBallAtRest draws it. It is a plain
    // square, so InsideTestBall can tell for any screen pixel which colour to expect.
    InstallTestBall();
    PlaceBallAt(300, 260);
    DrawBallAtRest();
    // Only the new position changes. PlaceBallAt left prevWinX and prevWinY at (300, 260), which
    // is the square the move starts from.
    Ball.winX = 300 + c.dx;
    Ball.winY = 260 + c.dy;
    ComposeBallMove();
    DrawBallSprite();
    PresentBallFrame();

    const int s = Ball.size;
    const platform::Rect window = platform::WindowRect(Windows.ball);
    if (c.composedTogether) {
        // A short move makes the window the smallest rectangle around the old and the new square.
        // For "RightDown" with a 51-pixel ball, the new square starts at (325, 300) and the window
        // is {300, 260, 376, 351}.
        EXPECT_EQ(window,
                  (platform::Rect{std::min(300, Ball.winX), std::min(260, Ball.winY),
                                  std::max(300, Ball.winX) + s, std::max(260, Ball.winY) + s}));
        // The recorded distances have no sign; they are what the window has beyond one ball size.
        // "LeftUp" gives 30 and 20, for a window of 81 by 71.
        EXPECT_EQ(Surfaces.moveDx, std::abs(c.dx));
        EXPECT_EQ(Surfaces.moveDy, std::abs(c.dy));
    } else {
        EXPECT_EQ(window, (platform::Rect{Ball.winX, Ball.winY, Ball.winX + s, Ball.winY + s}));
    }
    EXPECT_EQ(Surfaces.ballOffsetX, c.offsetX);
    EXPECT_EQ(Surfaces.ballOffsetY, c.offsetY);

    // Over both squares (as far as they lie on the screen): the new ball, and the desktop
    // everywhere else.
    const int bottom = std::min(std::max(260, Ball.winY) + s + 2, Desktop().screenHeight);
    for (int y = std::min(260, Ball.winY) - 2; y < bottom; ++y) {
        for (int x = std::min(300, Ball.winX) - 2; x < std::max(300, Ball.winX) + s + 2; ++x) {
            // InsideTestBall uses the new position, so any part of the old ball left behind fails
            // as a pixel that should show wallpaper.
            const platform::Color expected =
                InsideTestBall(x, y) ? render_test::kBallColour : vd::DefaultWallpaper(x, y);
            ASSERT_EQ(Pixel(x, y), expected) << "at " << x << "," << y;
        }
    }
    // The saved background under the new ball is the desktop: clear, without the ball.
    for (int y = 0; y < s; ++y) {
        for (int x = 0; x < s; ++x)
            ASSERT_FALSE(platform::PixelIsOpaque(Surfaces.ballBackDc, x, y));
    }
}

// The offset is the new square's place within the joint window: the move itself for a positive
// step, and 0 for a negative one, because the window's edge then moves with the ball. The long
// moves would need 460 + 51 = 511 columns or 470 + 51 = 521 rows, more than the 500 by 500 compose
// surface has.
INSTANTIATE_TEST_SUITE_P(Moves, BallMoveTest,
                         ::testing::Values(MoveCase{"NoMove", 0, 0, 0, 0, true},
                                           MoveCase{"LeftUp", -30, -20, 0, 0, true},
                                           MoveCase{"RightDown", 25, 40, 25, 40, true},
                                           MoveCase{"RightUp", 12, -7, 12, 0, true},
                                           MoveCase{"LongRight", 460, -10, 0, 0, false},
                                           MoveCase{"LongDown", 3, 470, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameDrawingTest, FramesInARowFollowTheBall) {
    InstallTestBall();
    PlaceBallAt(100, 100);
    DrawBallAtRest();
    for (int i = 1; i <= 20; ++i) {
        // The old position must be saved before the new one is set, since the pair describes the
        // move. Saving it afterwards would describe a ball that stands still.
        Ball.prevWinX = Ball.winX;
        Ball.prevWinY = Ball.winY;
        Ball.winX = 100 + 17 * i;
        Ball.winY = 100 + (i % 5) * 9;
        ComposeBallMove();
        DrawBallSprite();
        PresentBallFrame();
    }
    // The scanned area contains every square the ball visited: the last starts at x = 440 and the
    // lowest at y = 136. A trace left by any of the 20 frames shows up, not just one from the last
    // move.
    for (int y = 90; y < 200; ++y) {
        for (int x = 90; x < 500; ++x) {
            const platform::Color expected =
                InsideTestBall(x, y) ? render_test::kBallColour : vd::DefaultWallpaper(x, y);
            ASSERT_EQ(Pixel(x, y), expected) << "at " << x << "," << y;
        }
    }
}

TEST_F(GameDrawingTest, RestingBallIsDrawnOnItsSquare) {
    InstallTestBall();
    // PlaceBallAt is not called here, so DrawBallAtRest itself has to bring the window to this
    // square.
    Ball.winX = 400;
    Ball.winY = 500;
    MenuState.menuOpen = 0;
    DrawBallAtRest();
    EXPECT_EQ(platform::WindowRect(Windows.ball), (platform::Rect{400, 500, 451, 551}));
    EXPECT_EQ(Pixel(425, 525), render_test::kBallColour);
    // This point is two pixels into the square but outside the drawn ball, which is inset by
    // eight, so the wallpaper must show through.
    EXPECT_EQ(Pixel(402, 502), vd::DefaultWallpaper(402, 502));
}

// One call of SelectRotationFrame: the ball's travel and the time passed since its last turn, its
// speed and spin, and the frame before and after. An expectedFrame equal to startFrame means no
// turn.
struct SpinCase {
    const char* name;
    float travel;
    std::uint32_t elapsed;
    float vx;
    int backspin;
    int startFrame, expectedFrame;
};

class RotationTest : public GameDrawingTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(RotationTest, TurnsByTravelTimeAndDirection) {
    const SpinCase& c = GetParam();
    // A sheet whose cells are told apart by their colour.
    platform::BitmapHandle sheet = Filled(13 * 51, 51, render_test::kBlack);
    for (int cell = 0; cell < 13; ++cell) {
        // Each cell has its own red value, from 5 for cell 0 to 125 for the mask cell, so one
        // pixel is enough to identify the frame copied.
        Fill(sheet, {cell * 51, 0, cell * 51 + 51, 51}, platform::MakeColor(10 * cell + 5, 0, 0));
    }
    platform::SelectBitmap(Surfaces.ballSheetDc, sheet);
    Ball.frame = c.startFrame;
    Ball.frameX = 200.0f;
    Ball.x = 200.0f + c.travel;
    Ball.frameTick = 5000;
    Ball.vx = c.vx;
    Ball.backspin = c.backspin;
    // The sum is unsigned and may wrap. With 0xFFFFFFF0 it becomes 4984, and subtracting 5000 from
    // that gives back the large elapsed time.
    SelectRotationFrame(5000 + c.elapsed);

    EXPECT_EQ(Ball.frame, c.expectedFrame);
    const bool turned = c.expectedFrame != c.startFrame;
    // A turn moves both reference values up to the present. Without one they stay as they are, so
    // travel and time keep adding up over later calls until both are enough.
    EXPECT_EQ(Ball.frameTick, turned ? 5000 + c.elapsed : 5000u);
    EXPECT_FLOAT_EQ(Ball.frameX, turned ? Ball.x : 200.0f);
    if (turned) {
        EXPECT_EQ(platform::GetPixel(Surfaces.ballPairDc, 20, 20),
                  platform::MakeColor(10 * c.expectedFrame + 5, 0, 0));
    }
}

// A turn needs more than 40 ms and at least 5 pixels of travel, in either direction; 4.9 is too
// little. The way it turns follows vx and not the sign of the travel: forward for a positive
// speed, back for zero or negative speed or with backspin. Frames run from 0 to 11 and wrap at
// both ends, since cell 12 is the mask.
INSTANTIATE_TEST_SUITE_P(
    Spins, RotationTest,
    ::testing::Values(SpinCase{"Forward", 5.0f, 41, 100.0f, 0, 3, 4},
                      SpinCase{"ForwardWraps", -6.0f, 41, 100.0f, 0, 11, 0},
                      SpinCase{"StandingTurnsBack", 5.0f, 41, 0.0f, 0, 3, 2},
                      SpinCase{"LeftwardTurnsBack", -9.0f, 100, -50.0f, 0, 0, 11},
                      SpinCase{"BackspinTurnsBack", 5.0f, 41, 100.0f, 1, 3, 2},
                      SpinCase{"FourPixelsIsNotEnough", 4.9f, 10000, 100.0f, 0, 3, 3},
                      SpinCase{"FortyMsIsNotEnough", 30.0f, 40, 100.0f, 0, 3, 3},
                      SpinCase{"TickWrapCountsUnsigned", 30.0f, 0xFFFFFFF0u, 100.0f, 0, 3, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// Re-scaling needs the ball pictures of the program's resources.
class RescaleTest : public GameDrawingTest {
  protected:
    void SetUp() override {
        // The base set-up has to run first, because it starts the game that loads the pictures.
        // The assertion then ends a test early if there is no sheet to scale.
        GameDrawingTest::SetUp();
        ASSERT_TRUE(Surfaces.ballSheetBitmap) << "the BALLS picture is built in";
    }
    static void RescaleTo(int size) {
        // RescaleBallSheet takes no argument; the wanted size reaches it through Tunables, so it
        // must be set before the call.
        Tunables.ballSizeTarget = size;
        RescaleBallSheet();
    }
    static std::vector<platform::Color> SheetPixels(int size) {
        std::vector<platform::Color> pixels;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < 13 * size; ++x) {
                pixels.push_back(platform::GetPixel(Surfaces.ballSheetDc, x, y));
            }
        }
        return pixels;
    }
};

TEST_F(RescaleTest, AlwaysStartsFromTheOriginalPictures) {
    RescaleTo(101);
    const std::vector<platform::Color> straight = SheetPixels(101);
    // Shrinking to 41 throws pixels away. If the next call scaled the current sheet instead of the
    // original, the second sheet of 101 would differ from the first.
    RescaleTo(41);
    RescaleTo(101);
    EXPECT_EQ(SheetPixels(101), straight);
}

TEST_F(RescaleTest, MaskCoversTheBallAtEverySize) {
    for (int size = 41; size <= 101; ++size) {
        RescaleTo(size);
        EXPECT_EQ(Ball.size, size);
        // The halves are whole numbers: size 41 gives a radius of 20 and a grab offset of 8, size
        // 101 gives 50 and 38.
        EXPECT_EQ(Ball.radius, size / 2);
        EXPECT_EQ(Ball.grabOffset, size / 2 - 12);
        for (int cell = 0; cell < 12; ++cell) {
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    // Black is skipped because a picture may contain black inside the ball. What
                    // must hold is that every pixel with a colour lies under a white mask pixel.
                    if (platform::GetPixel(Surfaces.ballSheetDc, cell * size + x, y) == 0) continue;
                    ASSERT_EQ(platform::GetPixel(Surfaces.ballSheetDc, 12 * size + x, y),
                              render_test::kWhite)
                        << "size " << size << " cell " << cell << " at " << x << "," << y;
                }
            }
        }
    }
}

// The colour channels of the source pixels that shrink onto one pixel span a range; a smooth
// shrink never leaves it (the AND of shaded pixels does, into speckles of off colours).
struct ChannelRange {
    // The limits start crossed over, so the first Add sets both ends, and a range with no colours
    // holds nothing. Each channel is kept apart: a colour is held when all three of its bytes lie
    // within their own limits.
    int low[3] = {255, 255, 255};
    int high[3] = {0, 0, 0};
    void Add(platform::Color c) {
        for (int k = 0; k < 3; ++k) {
            const int v = static_cast<int>((c >> (8 * k)) & 0xFF);
            low[k] = std::min(low[k], v);
            high[k] = std::max(high[k], v);
        }
    }
    bool Holds(platform::Color c) const {
        for (int k = 0; k < 3; ++k) {
            const int v = static_cast<int>((c >> (8 * k)) & 0xFF);
            if (v < low[k] || v > high[k]) return false;
        }
        return true;
    }
};

// Source pixels j of a 51-pixel cell land on destination pixel floor(j * size / 51).
int FirstSourceOf(int i, int size) {
    // This is i * 51 / size rounded up, the smallest j that lands on i or beyond. At size 41,
    // pixel 1 begins at (51 + 40) / 41 = 2, so pixel 0 gets sources 0 and 1. For i = size the
    // result is 51, which closes the last span.
    return (i * 51 + size - 1) / size;
}

TEST_F(RescaleTest, ShrunkenPicturesKeepTheColoursOfTheirSourcePixels) {
    platform::BitmapHandle balls = platform::LoadBitmapResource("BALLS");
    platform::SurfaceHandle original = platform::CreateMemorySurface();
    platform::SelectBitmap(original, balls);
    // All sizes are below 51, so each destination pixel has at least one source pixel and no range
    // stays empty. At 23 the spans are two or three pixels wide; at 50 almost all are single
    // pixels.
    for (int size : {23, 41, 50}) {
        RescaleTo(size);
        for (int cell = 0; cell < 12; ++cell) {
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const platform::Color shown =
                        platform::GetPixel(Surfaces.ballSheetDc, cell * size + x, y);
                    // Outside the mask the picture is cut to black.
                    if (platform::GetPixel(Surfaces.ballSheetDc, 12 * size + x, y) == 0) {
                        ASSERT_EQ(shown, 0u) << "size " << size << " cell " << cell;
                        continue;
                    }
                    ChannelRange range;
                    // The spans are half-open: the first source of the next pixel ends this one,
                    // so neighbouring pixels share no source.
                    for (int v = FirstSourceOf(y, size); v < FirstSourceOf(y + 1, size); ++v) {
                        for (int u = FirstSourceOf(x, size); u < FirstSourceOf(x + 1, size); ++u)
                            range.Add(platform::GetPixel(original, cell * 51 + u, v));
                    }
                    ASSERT_TRUE(range.Holds(shown)) << "size " << size << " cell " << cell << " at "
                                                    << x << "," << y << ": " << std::hex << shown;
                }
            }
        }
    }
    // The surface goes first, so that it no longer has the bitmap selected when the bitmap is
    // deleted.
    platform::DeleteSurface(original);
    platform::DeleteBitmap(balls);
}

// Rescaling refills the pair with cell 0 but leaves Ball.frame at 7, so number and picture differ
// until a rotation copies a new frame. The mask half of the pair starts at x = 77, one ball size
// in.
TEST_F(RescaleTest, ShowsFrameZeroUntilTheNextTurn) {
    Ball.frame = 7;
    RescaleTo(77);
    EXPECT_EQ(Ball.frame, 7);
    for (int y = 0; y < 77; y += 3) {
        for (int x = 0; x < 77; x += 3) {
            ASSERT_EQ(platform::GetPixel(Surfaces.ballPairDc, x, y),
                      platform::GetPixel(Surfaces.ballSheetDc, x, y));
            ASSERT_EQ(platform::GetPixel(Surfaces.ballPairDc, 77 + x, y),
                      platform::GetPixel(Surfaces.ballSheetDc, 12 * 77 + x, y));
        }
    }
}

}  // namespace
