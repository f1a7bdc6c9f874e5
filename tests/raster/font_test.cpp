// Fonts and text: families through the font configuration, cell metrics, bold and width,
// the fallback face, and how glyphs are painted over opaque and clear pixels.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/font.h"
#include "platform/raster/font_match.h"
#include "raster_test_util.h"

namespace {

using namespace raster_test;

// A font made for one test and deleted after it.
class ScopedFont {
  public:
    // The object owns the handle, so it has to outlive each use of what get() returns.
    explicit ScopedFont(const platform::FontSpec& request) : font_(platform::CreateFont(request)) {}
    ~ScopedFont() { platform::DeleteFont(font_); }
    platform::FontHandle get() const { return font_; }

  private:
    platform::FontHandle font_;
};

struct FamilyCase {
    const char* asked;
    const char* used;
};

class FontFamilyTest : public testing::TestWithParam<FamilyCase> {};

TEST_P(FontFamilyTest, ResolvesToTheMetricCompatibleFace) {
    // The fields are family, cell height, average character width, weight and underline; a width
    // of 0 asks for no particular width.
    ScopedFont font({GetParam().asked, 18, 0, 400, false});
    EXPECT_EQ(platform::FontFaceFamily(font.get()), GetParam().used);
}

INSTANTIATE_TEST_SUITE_P(Families, FontFamilyTest,
                         testing::Values(FamilyCase{"Times New Roman", "Liberation Serif"},
                                         FamilyCase{"Courier New", "Liberation Mono"},
                                         FamilyCase{"courier new", "Liberation Mono"}));

// Rows and columns of the canvas that text painted (changed from the background).
struct Ink {
    // The value -1 means that nothing was painted. Bottom is exclusive, one past the last painted
    // row.
    int top = -1, bottom = -1, count = 0;
};
Ink InkOf(const Canvas& canvas, Pixel background) {
    Ink ink;
    for (int y = 0; y < canvas.bitmap().height; ++y) {
        for (int x = 0; x < canvas.bitmap().width; ++x) {
            if (canvas.at(x, y) == background) continue;
            // Rows are scanned downwards, so the first hit fixes top, while bottom moves on with
            // each later one.
            if (ink.top < 0) ink.top = y;
            ink.bottom = y + 1;
            ++ink.count;
        }
    }
    return ink;
}

class CellHeightTest : public testing::TestWithParam<int> {};

TEST_P(CellHeightTest, AscentPlusDescentIsTheCellAndGlyphsStayInIt) {
    const int height = GetParam();
    for (const char* family : {"Times New Roman", "Courier New"}) {
        ScopedFont font({family, height, 0, 700, false});
        EXPECT_EQ(platform::FontHeight(font.get()), height);
        EXPECT_EQ(platform::FontAscent(font.get()) + platform::FontDescent(font.get()), height);
        EXPECT_GT(platform::FontAscent(font.get()), platform::FontDescent(font.get()));
        // The cell starts at row 20, which leaves 20 spare rows above and below it. A glyph that
        // left its cell would show up there instead of being clipped away.
        Canvas canvas(200, height + 40);
        platform::SelectFont(canvas.surface(), font.get());
        platform::SetTextColor(canvas.surface(), 0xFFFFFF);
        const int top = 20;
        // The two escaped bytes are an accented capital E in UTF-8. The letter after them must not
        // be a hex digit, or the compiler would read it as part of the escape.
        platform::DrawText(canvas.surface(), 5, top, "\xC3\x89gjpqy|");
        const Ink ink = InkOf(canvas, Opaque(0));
        EXPECT_GT(ink.count, 0);
        EXPECT_GE(ink.top, top) << family;
        EXPECT_LE(ink.bottom, top + height) << family;
        // The accent reaches well above the x-height, the descender below the baseline.
        EXPECT_LT(ink.top, top + height / 4) << family;
        // Bottom is exclusive, so this asks for ink in the row at the baseline or lower.
        EXPECT_GT(ink.bottom, top + platform::FontAscent(font.get())) << family;
        // Gives the font back before ScopedFont deletes it; deleting one that is still selected
        // has its own test below.
        platform::SelectFont(canvas.surface(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, CellHeightTest, testing::Values(15, 18, 22, 40));

TEST(Fonts, BoldWeightPaintsHeavierGlyphs) {
    int inkAt[2] = {0, 0};
    for (const int weight : {400, 700}) {
        ScopedFont font({"Times New Roman", 22, 0, weight, false});
        Canvas canvas(300, 30);
        platform::SelectFont(canvas.surface(), font.get());
        platform::SetTextColor(canvas.surface(), 0xFFFFFF);
        platform::DrawText(canvas.surface(), 0, 0, "Basket");
        // The comparison picks the slot, 0 for regular and 1 for bold. Partly covered edge pixels
        // count as ink too.
        inkAt[weight == 700] = InkOf(canvas, Opaque(0)).count;
        platform::SelectFont(canvas.surface(), nullptr);
    }
    // Bold needs over a tenth more ink: with 200 regular pixels, at least 221.
    EXPECT_GT(inkAt[1], inkAt[0] * 11 / 10);
}

TEST(Fonts, AGivenWidthIsTheAverageCharacterWidth) {
    ScopedFont narrow({"Times New Roman", 18, 6, 650, false});
    EXPECT_EQ(platform::FontAverageCharWidth(narrow.get()), 6);
    ScopedFont mono({"Courier New", 22, 6, 400, false});
    EXPECT_EQ(platform::FontAverageCharWidth(mono.get()), 6);
    Canvas canvas(10, 10);
    platform::SelectFont(canvas.surface(), mono.get());
    // Ten characters of 6 pixels each. The canvas is only 10 pixels wide, so the measurement is
    // not limited by the surface.
    EXPECT_EQ(platform::TextWidth(canvas.surface(), "abcdefghij"), 60);
    platform::SelectFont(canvas.surface(), nullptr);
}

// Like Windows, a cell height becomes a whole pixel size first (Liberation Mono: 0.883 em of
// cell, so 17 -> 15 ppem and 22 -> 19 ppem), and each advance is rounded to whole pixels.
struct AdvanceCase {
    int height;
    int advance;
};

class CourierAdvanceTest : public testing::TestWithParam<AdvanceCase> {};

TEST_P(CourierAdvanceTest, AdvancesFollowTheWholePixelSize) {
    const auto [height, advance] = GetParam();
    // Both weights must give the same advance, or bold text would break the fixed columns.
    for (const int weight : {400, 700}) {
        ScopedFont font({"Courier New", height, 0, weight, false});
        EXPECT_EQ(platform::FontAverageCharWidth(font.get()), advance);
        EXPECT_EQ(platform::FontAscent(font.get()) + platform::FontDescent(font.get()), height);
        Canvas canvas(10, 10);
        platform::SelectFont(canvas.surface(), font.get());
        EXPECT_EQ(platform::TextWidth(canvas.surface(), "W"), advance);
        // Eleven characters, counting the space. Rounding comes before adding: at 22 the sum is 11
        // * 11 = 121, whereas eleven unrounded advances of 11.4 would come to about 125.
        EXPECT_EQ(platform::TextWidth(canvas.surface(), "HIGH SCORES"), 11 * advance);
        platform::SelectFont(canvas.surface(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, CourierAdvanceTest,
                         testing::Values(AdvanceCase{17, 9}, AdvanceCase{22, 11}),
                         [](const auto& info) {
                             // Gtest allows only letters, digits and underscores in these names
                             // and wants them unique, so each height may appear once.
                             return "Cell" + std::to_string(info.param.height);
                         });

TEST(Fonts, AMissingFamilyFallsBackWithOneWarningLine) {
    // Capturing has to start before the first request, which is the one that prints the warning.
    // The name should stay unique to this test, since an earlier request for it in the same
    // process could already have used up the one line.
    testing::internal::CaptureStderr();
    ScopedFont first({"No Such Family Anywhere", 20, 0, 400, false});
    // Another size and weight of the same missing family must not warn again.
    ScopedFont second({"No Such Family Anywhere", 30, 0, 700, false});
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_NE(warnings.find("No Such Family Anywhere"), std::string::npos);
    EXPECT_EQ(platform::FontFaceFamily(first.get()), "Liberation Sans");
    EXPECT_EQ(platform::FontAscent(second.get()) + platform::FontDescent(second.get()), 30);
    Canvas canvas(100, 40);
    platform::SelectFont(canvas.surface(), first.get());
    platform::DrawText(canvas.surface(), 0, 0, "x");
    platform::SelectFont(canvas.surface(), nullptr);
}

TEST(Text, EmptyTextDrawsNothing) {
    Canvas canvas(20, 20);
    canvas.Fill(kClear);
    const auto generation = canvas.bitmap().generation;
    platform::DrawText(canvas.surface(), 2, 2, "");
    EXPECT_EQ(InkOf(canvas, kClear).count, 0);
    // An unchanged generation shows that empty text does not even count as a drawing.
    EXPECT_EQ(canvas.bitmap().generation, generation);
    EXPECT_EQ(platform::TextWidth(canvas.surface(), ""), 0);
}

TEST(Text, OverClearPixelsPaintsOnlySolidTextColour) {
    Canvas canvas(120, 30);
    canvas.Fill(kClear);
    platform::SetTextColor(canvas.surface(), 0x00FFFF);
    platform::DrawText(canvas.surface(), 3, 3, "Menu");
    int painted = 0;
    for (const Pixel p : canvas.bitmap().pixels) {
        if (p == kClear) continue;
        // A clear pixel has no colour to blend with, so a painted one takes the text colour in
        // full, without intermediate shades at the glyph edges.
        ASSERT_EQ(p, Opaque(0x00FFFF));
        ++painted;
    }
    // Without a minimum, the loop would also pass if no text had been drawn.
    EXPECT_GT(painted, 20);
}

TEST(Text, OverOpaquePixelsBlendsTheEdgesWithTheDestination) {
    Canvas canvas(120, 30);
    canvas.Fill(Opaque(0x0000FF));
    platform::SetTextColor(canvas.surface(), 0xFF0000);
    platform::DrawText(canvas.surface(), 3, 3, "Swish");
    // One pixel of pure text colour and one mixture are enough. Something like 0x7F0080 counts as
    // blended, while the untouched background counts as neither.
    bool blended = false, full = false;
    for (const Pixel p : canvas.bitmap().pixels) {
        ASSERT_TRUE(platform::IsOpaque(p));
        const Color c = platform::ColorOfPixel(p);
        ASSERT_EQ(c & 0x00FF00, 0u);  // only mixtures of the two colours
        full = full || c == 0xFF0000;
        blended = blended || (c != 0xFF0000 && c != 0x0000FF);
    }
    EXPECT_TRUE(full);
    EXPECT_TRUE(blended);
}

TEST(Text, WidthIsTheSumOfAdvancesAndUnderlineDrawsBelowTheBaseline) {
    ScopedFont plain({"Courier New", 22, 0, 400, false});
    ScopedFont underlined({"Courier New", 22, 0, 400, true});
    Canvas canvas(200, 30), lined(200, 30);
    platform::SelectFont(canvas.surface(), plain.get());
    platform::SelectFont(lined.surface(), underlined.get());
    const int one = platform::TextWidth(canvas.surface(), "W");
    EXPECT_GT(one, 0);
    EXPECT_EQ(platform::TextWidth(canvas.surface(), "WWWW"), 4 * one);
    EXPECT_EQ(platform::TextWidth(lined.surface(), "WWWW"), 4 * one);
    for (Canvas* c : {&canvas, &lined}) {
        platform::SetTextColor(c->surface(), 0xFFFFFF);
        // Dashes sit above the baseline, so they leave the rows searched below to the underline.
        platform::DrawText(c->surface(), 0, 0, "----");
    }
    const int baseline = platform::FontAscent(plain.get());
    int underlineRow = -1;
    // Searches from the baseline to the end of the 22-row cell and stops at the first match.
    for (int y = baseline; y < 22 && underlineRow < 0; ++y) {
        int whiteRun = 0;
        for (int x = 0; x < 4 * one; ++x) whiteRun += lined.at(x, y) == Opaque(0xFFFFFF);
        // The line may fall one pixel short of the text: with an advance of 11, 43 white pixels
        // out of 44 suffice. The same row must be blank in the plain canvas, which shows that the
        // line comes from the underline and not from the glyphs.
        if (whiteRun >= 4 * one - 1 && canvas.at(one / 2, y) == Opaque(0)) underlineRow = y;
    }
    // Also fails if no row was found, because underlineRow is then still -1.
    EXPECT_GE(underlineRow, baseline);
    for (Canvas* c : {&canvas, &lined}) platform::SelectFont(c->surface(), nullptr);
}

bool FontconfigLoaded() {
    // RTLD_NOLOAD returns a handle only if the library is already in the process. Such a handle
    // still adds a reference, so it is closed again; otherwise the check itself would keep the
    // library loaded.
    void* handle = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// Letting go of the system's font list, and of fontconfig with it, keeps every answer and still
// finds new families.
TEST(FontList, AnswersStayAndNewFamiliesAreFoundAfterTheListIsLetGo) {
    const auto serif = platform::raster::MatchFamily("Times New Roman", true);
    ASSERT_TRUE(serif.has_value());
    platform::raster::ReleaseFontList();
    // Holds only while nothing else in the process keeps fontconfig loaded; linking the test
    // program directly against it would do so.
    EXPECT_FALSE(FontconfigLoaded());
    // A family not asked for before, so the list has to be loaded again to find it.
    const auto mono = platform::raster::MatchFamily("Liberation Mono", false);
    ASSERT_TRUE(mono.has_value());
    EXPECT_EQ(mono->family, "Liberation Mono");
    platform::raster::ReleaseFontList();
    platform::raster::ReleaseFontList();  // nothing loaded: nothing to do
    const auto again = platform::raster::MatchFamily("Times New Roman", true);
    ASSERT_TRUE(again.has_value());
    // The same file as before the release, so fonts do not change when the list is let go.
    EXPECT_EQ(again->path, serif->path);
}

// The narrow face where it is installed, else the default family.
bool NarrowLabelFaceInstalled() {
    return platform::raster::MatchFamily(platform::raster::kLabelFamily, true).has_value();
}

TEST(Text, TheDefaultLabelFontIsAFixedFace) {
    Canvas canvas(200, 30);
    // Either face is right, depending on what is installed, but the height checked next is 16 in
    // both cases.
    EXPECT_EQ(platform::FontFaceFamily(platform::DefaultLabelFont()),
              NarrowLabelFaceInstalled() ? "Liberation Sans Narrow" : "Liberation Sans");
    EXPECT_EQ(platform::FontHeight(platform::DefaultLabelFont()), 16);
    EXPECT_GT(platform::TextWidth(canvas.surface(), "PLAY"), 0);
    platform::DeleteFont(platform::DefaultLabelFont());  // ignored: it is never deleted
    EXPECT_EQ(platform::FontHeight(platform::DefaultLabelFont()), 16);
}

// The high-score page writes this label at x = 15 of a 240-pixel panel.
TEST(Text, TheLongestMenuLabelFitsItsPanel) {
    if (!NarrowLabelFaceInstalled()) GTEST_SKIP() << "Liberation Sans Narrow is not installed";
    Canvas canvas(10, 10);
    // The limit is what the panel leaves to the right of the label: 240 - 15 = 225.
    EXPECT_LE(platform::TextWidth(canvas.surface(), "HIGHEST SCORE BELONGS TO:"), 225);
}

TEST(Text, DeletingASelectedFontWaitsForTheSurface) {
    Canvas canvas(100, 30);
    platform::FontHandle font = platform::CreateFont({"Courier New", 15, 0, 400, false});
    platform::SelectFont(canvas.surface(), font);
    // The surface still has the font selected, so it must remain usable for the DrawText that
    // follows.
    platform::DeleteFont(font);
    platform::DrawText(canvas.surface(), 0, 0, "still fine");
    // SelectFont returns the previous font, but this one was already deleted, so the caller gets
    // null instead of a handle it could use or delete again.
    EXPECT_EQ(platform::SelectFont(canvas.surface(), nullptr), nullptr);
}

TEST(Text, ClipsAtTheSurfaceEdgesWhereverItIsPlaced) {
    Canvas canvas(10, 10);
    for (const auto& [x, y] :
         {std::pair{-50, -5}, {8, 8}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {-3, INT_MAX - 5}}) {
        platform::DrawText(canvas.surface(), x, y, "Wg");
    }
    EXPECT_EQ(canvas.bitmap().pixels.size(), 100u);
}

}  // namespace
