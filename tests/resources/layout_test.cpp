// The pictures show what the game draws by fixed coordinates at those very pixels: the rim,
// pole and scoreboard of the net window, the swish area, the digits and ticker strip, the
// title's Play button and the lamps.
#include <algorithm>
#include <queue>

#include "tests/resources/resource_test_util.h"

namespace {

using namespace resource_test;
using platform::Bitmap;
using platform::Color;

bool AllBlack(const Bitmap& b, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (At(b, x, y) != 0) return false;
    return true;
}

bool AnyLit(const Bitmap& b, int left, int top, int right, int bottom) {
    return !AllBlack(b, left, top, right, bottom);
}

class NetPicture : public ::testing::Test {
  protected:
    BitmapPtr net = Load("NET"), mask = Load("NETMASK");
    bool Opaque(int x, int y) const { return IsWhite(At(*mask, x, y)); }
};

TEST_F(NetPicture, RimFillsRows232To236FromColumn42To142) {
    ASSERT_TRUE(net && mask);
    for (int y = 232; y <= 236; ++y) {
        for (int x = 42; x <= 142; ++x) {
            ASSERT_TRUE(Opaque(x, y)) << x << "," << y;
            if (x > 42) {
                ASSERT_TRUE(IsOrange(At(*net, x, y))) << x << "," << y;
            }
        }
        EXPECT_FALSE(Opaque(41, y));
        EXPECT_FALSE(IsOrange(At(*net, 143, y)));  // the bracket takes over
    }
    for (int x = 42; x <= 130; ++x) EXPECT_FALSE(Opaque(x, 231)) << x;  // then the bracket
}

TEST_F(NetPicture, RimContactPointsLieOnRimAndBracket) {
    ASSERT_TRUE(net && mask);
    EXPECT_TRUE(IsOrange(At(*net, 47, 234)));
    EXPECT_TRUE(IsOrange(At(*net, 127, 234)));
    EXPECT_TRUE(Opaque(144, 228));
    EXPECT_TRUE(IsGrey(At(*net, 144, 228)));
    // The bracket reaches the pole: an opaque path along row 234 from the rim to column 152.
    for (int x = 127; x <= 152; ++x) EXPECT_TRUE(Opaque(x, 234)) << x;
}

TEST_F(NetPicture, PoleFillsColumns152To159FromRow75To236) {
    ASSERT_TRUE(net && mask);
    for (int y = 75; y <= 236; ++y)
        for (int x = 152; x <= 159; ++x) ASSERT_TRUE(IsGrey(At(*net, x, y))) << x << "," << y;
    for (int y = 80; y <= 215; ++y) {
        EXPECT_FALSE(Opaque(151, y)) << y;
        EXPECT_FALSE(Opaque(160, y)) << y;
    }
    for (int y = 237; y < 372; ++y)
        for (int x = 140; x < 162; ++x) ASSERT_FALSE(Opaque(x, y)) << x << "," << y;
}

TEST_F(NetPicture, ScoreboardIsOpaqueOverItsTop74Rows) {
    ASSERT_TRUE(net && mask);
    for (int y = 0; y < 74; ++y)
        for (int x = 0; x < 162; ++x) ASSERT_TRUE(Opaque(x, y)) << x << "," << y;
    // Beside the pole below the panel the desktop shows.
    EXPECT_FALSE(Opaque(10, 100));
    EXPECT_FALSE(Opaque(100, 75));
}

// Every place the game writes into is black in the picture, so plain copies and
// transparent text land on black.
TEST_F(NetPicture, ScoreboardPlacesAreBlack) {
    ASSERT_TRUE(net);
    const struct {
        const char* what;
        int left, top, right, bottom;
    } places[] = {
        {"name strip", 5, 3, 157, 20},        {"clock minutes", 45, 20, 77, 42},
        {"clock seconds", 83, 20, 115, 42},   {"player 1 score", 10, 34, 42, 56},
        {"player 2 score", 120, 34, 152, 56}, {"wind bar", 44, 44, 116, 55},
        {"wind label", 52, 41, 125, 55},      {"ticker band", 5, 55, 155, 69},
    };
    for (const auto& p : places)
        EXPECT_TRUE(AllBlack(*net, p.left, p.top, p.right, p.bottom)) << p.what;
}

TEST_F(NetPicture, ScoreboardShowsLabelsColonAndFrame) {
    ASSERT_TRUE(net);
    EXPECT_TRUE(AnyLit(*net, 5, 20, 45, 34)) << "PLY 1";
    EXPECT_TRUE(AnyLit(*net, 115, 20, 157, 34)) << "PLY 2";
    EXPECT_TRUE(AnyLit(*net, 77, 20, 83, 42)) << "colon";
    EXPECT_NE(At(*net, 0, 0), 0u);
    EXPECT_NE(At(*net, 161, 73), 0u);
}

// The swish redraws the area at (40, 238) from NET1: its cell 0 must be exactly the net the
// window shows at rest, or the net would jump when a basket is made.
TEST_F(NetPicture, SwishAreaEqualsTheRestingNetCell) {
    const BitmapPtr frames = Load("NET1"), frameMasks = Load("NET1MASK");
    ASSERT_TRUE(net && mask && frames && frameMasks);
    int netPixels = 0;
    for (int y = 0; y < 79; ++y) {
        for (int x = 0; x < 95; ++x) {
            ASSERT_EQ(At(*net, 40 + x, 238 + y), At(*frames, x, y)) << x << "," << y;
            ASSERT_EQ(At(*mask, 40 + x, 238 + y), At(*frameMasks, x, y)) << x << "," << y;
            netPixels += IsWhite(At(*frameMasks, x, y));
        }
    }
    EXPECT_GT(netPixels, 300);
    // Below the net cell the swish area holds only the desktop.
    for (int y = 238 + 79; y < 238 + 125; ++y)
        for (int x = 40; x < 135; ++x) ASSERT_FALSE(Opaque(x, y)) << x << "," << y;
}

TEST(NetFrames, EightDifferentPhasesOfTheNet) {
    const BitmapPtr frames = Load("NET1MASK");
    ASSERT_TRUE(frames);
    std::vector<std::vector<Color>> cells(8);
    for (int c = 0; c < 8; ++c) {
        for (int y = 0; y < 79; ++y)
            for (int x = 0; x < 95; ++x) cells[c].push_back(At(*frames, c * 95 + x, y));
        EXPECT_TRUE(std::count(cells[c].begin(), cells[c].end(), 0xFFFFFFu) > 300) << c;
    }
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b) EXPECT_NE(cells[a], cells[b]) << a << " " << b;
}

bool IsLitYellow(Color c) {
    return platform::RedOf(c) > 200 && platform::GreenOf(c) > 150 && platform::BlueOf(c) < 140;
}

int LitPixels(const Bitmap& b, int d) {
    int lit = 0;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 16; ++x) lit += IsLitYellow(At(b, 16 * d + x, y));
    return lit;
}

TEST(Digits, TenYellowDigitsInCellsAt16dWithBlackAround) {
    const BitmapPtr digits = Load("DIGITS");
    ASSERT_TRUE(digits);
    std::vector<int> lit;
    for (int d = 0; d < 10; ++d) lit.push_back(LitPixels(*digits, d));
    EXPECT_EQ(std::max_element(lit.begin(), lit.end()) - lit.begin(), 8);
    EXPECT_EQ(std::min_element(lit.begin(), lit.end()) - lit.begin(), 1);
    for (int d = 0; d < 10; ++d) EXPECT_GT(lit[d], 20) << d;
    EXPECT_TRUE(AllBlack(*digits, 160, 0, 500, 40));
    EXPECT_TRUE(AllBlack(*digits, 0, 22, 500, 40));  // includes the ticker strip, rows 25-39
}

TEST(Digits, SevenSegmentsTellTheDigitsApart) {
    const BitmapPtr digits = Load("DIGITS");
    ASSERT_TRUE(digits);
    // The middle segment: lit in 8, dark in 0; the upper left: lit in 5, dark in 1 and 7.
    const auto litNear = [&](int d, int x, int y) {
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i)
                if (IsLitYellow(At(*digits, 16 * d + x + i, y + j))) return true;
        return false;
    };
    EXPECT_TRUE(litNear(8, 8, 11));
    EXPECT_FALSE(litNear(0, 8, 11));
    EXPECT_TRUE(litNear(5, 4, 7));
    EXPECT_FALSE(litNear(1, 4, 7));
    EXPECT_FALSE(litNear(7, 4, 7));
}

// The opaque region connected to (x, y) in a mask, as a bounding box.
struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};
Box Component(const Bitmap& mask, int x0, int y0) {
    Box box;
    std::vector<bool> seen(mask.pixels.size());
    std::queue<std::pair<int, int>> todo;
    todo.push({x0, y0});
    while (!todo.empty()) {
        const auto [x, y] = todo.front();
        todo.pop();
        if (x < 0 || y < 0 || x >= mask.width || y >= mask.height) continue;
        const std::size_t i = std::size_t(y) * mask.width + x;
        if (seen[i] || !IsWhite(At(mask, x, y))) continue;
        seen[i] = true;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
        todo.push({x + 1, y});
        todo.push({x - 1, y});
        todo.push({x, y + 1});
        todo.push({x, y - 1});
    }
    return box;
}

TEST(Title, PlayButtonLiesInsideThePlayArea) {
    const BitmapPtr mask = Load("TITLMASK");
    ASSERT_TRUE(mask);
    const Box button = Component(*mask, 148, 128);
    EXPECT_GE(button.left, 59);
    EXPECT_LE(button.right, 237);
    EXPECT_GE(button.top, 54);
    EXPECT_LE(button.bottom, 175);
    EXPECT_GT(button.right - button.left, 80) << "a button of a good size";
    // The title floats over the desktop: its corners are not part of it.
    EXPECT_FALSE(IsWhite(At(*mask, 0, 180)));
    EXPECT_FALSE(IsWhite(At(*mask, 545, 0)));
}

TEST(Lights, FourPhasesPerLampAndTheRightLampMirrorsTheLeft) {
    const BitmapPtr lights = Load("LIGHTS");
    ASSERT_TRUE(lights);
    for (int phase = 0; phase < 4; ++phase) {
        for (int y = 0; y < 74; ++y)
            for (int x = 0; x < 80; ++x)
                ASSERT_EQ(At(*lights, phase * 80 + x, y), At(*lights, (phase + 5) * 80 - 1 - x, y));
    }
    const auto cell = [&](int c) {
        std::vector<Color> pixels;
        for (int y = 0; y < 74; ++y)
            for (int x = 0; x < 80; ++x) pixels.push_back(At(*lights, c * 80 + x, y));
        return pixels;
    };
    EXPECT_NE(cell(0), cell(1));
    EXPECT_NE(cell(1), cell(3));
    EXPECT_NE(cell(0), cell(3));
}

// Every beam dies out inside its frame: the outer two pixels of each cell stay black, so no
// light is ever cut off square by the frame's edge.
TEST(Lights, EveryCellHasABlackBorderTwoPixelsWide) {
    const BitmapPtr lights = Load("LIGHTS");
    ASSERT_TRUE(lights);
    constexpr int kBorder = 2;
    for (int c = 0; c < 8; ++c) {
        SCOPED_TRACE(c);
        for (int y = 0; y < 74; ++y) {
            for (int x = 0; x < 80; ++x) {
                const bool inBorder =
                    x < kBorder || y < kBorder || x >= 80 - kBorder || y >= 74 - kBorder;
                if (inBorder) {
                    ASSERT_EQ(At(*lights, c * 80 + x, y), 0u) << x << "," << y;
                }
            }
        }
    }
}

TEST(SmallLamps, LitLampIsGreenTheOtherDarkGrey) {
    const BitmapPtr lamps = Load("SMLIGHT");
    ASSERT_TRUE(lamps);
    const Color on = At(*lamps, 7, 8), off = At(*lamps, 20, 8);
    EXPECT_GT(platform::GreenOf(on), platform::RedOf(on) + 60);
    EXPECT_TRUE(IsGrey(off));
    EXPECT_LT(platform::GreenOf(off), 130);
}

}  // namespace
