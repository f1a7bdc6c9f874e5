// Every resource of the program is embedded, with the sizes, masks and backgrounds the
// drawing code relies on.
#include <set>

#include "tests/resources/resource_test_util.h"

namespace {

using namespace resource_test;
using platform::Bitmap;
using platform::Color;

struct PictureSize {
    const char* name;
    int width, height;
    bool mono;
};

const PictureSize kPictures[] = {
    {"BALLS", 663, 51, false},    {"NET", 162, 372, false},     {"NETMASK", 162, 372, true},
    {"NET1", 760, 79, false},     {"NET1MASK", 760, 79, true},  {"DIGITS", 500, 40, false},
    {"LIGHTS", 640, 74, false},   {"TITLE", 546, 181, false},   {"TITLMASK", 546, 181, true},
    {"BUTTON1", 35, 35, false},   {"BUTTON2", 35, 35, false},   {"BUTTONOV", 200, 70, false},
    {"BUTTONRT", 170, 30, false}, {"BUTTONR2", 170, 30, false}, {"SLIDER", 120, 22, false},
    {"SMBALL", 20, 20, false},    {"SMBALLM", 20, 20, true},    {"SMLIGHT", 27, 13, false},
    {"KEY", 20, 18, false},       {"HS", 330, 87, false},
};

TEST(ResourceTable, EveryPictureHasItsExactSize) {
    for (const PictureSize& p : kPictures) {
        SCOPED_TRACE(p.name);
        const BitmapPtr b = Load(p.name);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->width, p.width);
        EXPECT_EQ(b->height, p.height);
        EXPECT_EQ(b->mono, p.mono);
    }
}

TEST(ResourceTable, EveryOtherResourceIsThereByKind) {
    using platform::ResourceKind;
    const std::pair<const char*, ResourceKind> others[] = {
        {"TOSSAROO", ResourceKind::Cursor}, {"HARROW", ResourceKind::Cursor},
        {"BALL", ResourceKind::Icon},       {"BOUNCE", ResourceKind::Sound},
        {"RIM", ResourceKind::Sound},       {"CHEER", ResourceKind::Sound},
        {"WHISTLE", ResourceKind::Sound},   {"GOAL", ResourceKind::Sound},
        {"BUTTON", ResourceKind::Sound}};
    for (const auto& [name, kind] : others) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(platform::FindResource(name, kind));
        EXPECT_FALSE(platform::FindResource(name, ResourceKind::Bitmap));
    }
    EXPECT_FALSE(platform::FindResource("NOSUCH", ResourceKind::Bitmap));
}

// The masks are pure black and white, and no picture pixel that is not black lies outside
// the white of its mask (it would show as a fringe over the desktop).
struct MaskPair {
    const char* picture;
    const char* mask;
    int cellWidth;  // the mask repeats every cellWidth columns of the picture (0: same size)
    int maskX;      // where the mask starts in its bitmap
};

const MaskPair kMasks[] = {{"NET", "NETMASK", 0, 0},
                           {"NET1", "NET1MASK", 0, 0},
                           {"TITLE", "TITLMASK", 0, 0},
                           {"SMBALL", "SMBALLM", 0, 0},
                           {"BALLS", "BALLS", 51, 612}};

TEST(ResourceMasks, AreBlackAndWhiteAndCoverTheirPictures) {
    for (const MaskPair& m : kMasks) {
        SCOPED_TRACE(m.picture);
        const BitmapPtr picture = Load(m.picture), mask = Load(m.mask);
        ASSERT_TRUE(picture && mask);
        const int width = m.cellWidth ? 12 * m.cellWidth : picture->width;
        int covered = 0;
        for (int y = 0; y < picture->height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int mx = m.cellWidth ? m.maskX + x % m.cellWidth : x;
                const Color c = At(*mask, mx, y);
                ASSERT_TRUE(c == 0 || IsWhite(c)) << mx << "," << y;
                if (At(*picture, x, y) != 0) {
                    ASSERT_TRUE(IsWhite(c)) << x << "," << y;
                }
                covered += IsWhite(c);
            }
        }
        EXPECT_GT(covered, 0);
    }
}

TEST(ResourceMasks, TheBallMaskIsACleanDiscFillingItsCell) {
    const BitmapPtr balls = Load("BALLS");
    ASSERT_TRUE(balls);
    const auto white = [&](int x, int y) { return IsWhite(At(*balls, 612 + x, y)); };
    for (int y = 0; y < 51; ++y) {
        for (int x = 0; x < 51; ++x) {
            // Symmetric about both axes and the diagonal, and white from the middle outward.
            EXPECT_EQ(white(x, y), white(50 - x, y));
            EXPECT_EQ(white(x, y), white(x, 50 - y));
            EXPECT_EQ(white(x, y), white(y, x));
            if (white(x, y) && x < 25) {
                EXPECT_TRUE(white(x + 1, y));
            }
        }
    }
    EXPECT_TRUE(white(0, 25) && white(25, 0) && white(25, 25));
    EXPECT_FALSE(white(0, 0) || white(3, 3));
}

// Twelve distinct phases of the turning ball.
TEST(ResourceBall, HasTwelveDifferentPhases) {
    const BitmapPtr balls = Load("BALLS");
    ASSERT_TRUE(balls);
    std::set<std::vector<Color>> phases;
    for (int cell = 0; cell < 12; ++cell) {
        std::vector<Color> pixels;
        for (int y = 0; y < 51; ++y)
            for (int x = 0; x < 51; ++x) pixels.push_back(At(*balls, cell * 51 + x, y));
        phases.insert(pixels);
    }
    EXPECT_EQ(phases.size(), 12u);
}

// Pictures copied plainly onto a cream menu panel carry the panel's colour where they are not
// part of the button; those of the black high-score page are on black.
struct Ground {
    const char* name;
    std::vector<std::pair<int, int>> points;
    Color colour;
};

TEST(ResourceBackgrounds, MatchThePanelTheyAreCopiedOnto) {
    const Color black = 0;
    const Ground grounds[] = {
        {"BUTTON1", {{0, 0}, {34, 0}, {0, 34}, {34, 34}}, kCream},
        {"BUTTON2", {{0, 0}, {34, 0}, {0, 34}, {34, 34}}, kCream},
        {"BUTTONRT", {{0, 0}, {84, 0}, {85, 0}, {169, 29}, {0, 29}, {85, 29}}, kCream},
        {"KEY", {{0, 0}, {19, 0}, {0, 17}, {19, 17}}, kCream},
        {"SMLIGHT", {{26, 0}, {26, 6}, {26, 12}, {0, 0}, {12, 12}, {13, 0}, {25, 12}}, kCream},
        {"SLIDER",
         {{0, 0}, {0, 11}, {0, 21}, {119, 0}, {119, 11}, {119, 21}, {1, 11}, {118, 11}},
         kCream},
        {"BUTTONOV", {{0, 0}, {99, 0}, {100, 0}, {199, 69}, {0, 69}, {100, 69}}, black},
        {"BUTTONR2", {{0, 0}, {84, 0}, {85, 0}, {169, 29}, {0, 29}, {85, 29}}, black},
        {"HS", {{0, 0}, {329, 0}, {0, 86}, {329, 86}}, black},
        {"LIGHTS", {{79, 73}, {80, 73}, {639, 73}, {560, 73}}, black},
    };
    for (const Ground& g : grounds) {
        SCOPED_TRACE(g.name);
        const BitmapPtr b = Load(g.name);
        ASSERT_TRUE(b);
        for (const auto& [x, y] : g.points) EXPECT_EQ(At(*b, x, y), g.colour) << x << "," << y;
    }
}

// The ends of the slider track are panel-coloured over their whole height.
TEST(ResourceBackgrounds, SliderEndsAndLampGapAreCream) {
    const BitmapPtr slider = Load("SLIDER"), lamps = Load("SMLIGHT");
    ASSERT_TRUE(slider && lamps);
    for (int y = 0; y < 22; ++y) {
        EXPECT_EQ(At(*slider, 0, y), kCream);
        EXPECT_EQ(At(*slider, 119, y), kCream);
    }
    for (int y = 0; y < 13; ++y) EXPECT_EQ(At(*lamps, 26, y), kCream);
}

}  // namespace
