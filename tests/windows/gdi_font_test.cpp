// Text on Windows: GDI's faces sized as on Linux (whole pixels per em, cell metrics exact,
// advances rounded from the face's units), metric twins accepted, one warning per family.
#include <gtest/gtest.h>

#include <string>

#include "platform/font.h"
#include "platform/raster/font_families.h"
#include "platform/surface.h"

namespace {

// Creates fonts through the platform layer and checks the measures that layouts depend on: cell
// height, advance, text width and the family really used. The Courier cases run once for each
// height and advance pair, the other tests cover substitution, the warning on stderr and the label
// font. Fonts and surfaces are made and deleted within each test.
struct AdvanceCase {
    int height;
    int advance;
};

class GdiCourierTest : public testing::TestWithParam<AdvanceCase> {};

TEST_P(GdiCourierTest, CellsAndAdvancesMatchTheLinuxFaces) {
    const auto [height, advance] = GetParam();
    // Both weights must share one advance, so bold text takes the same width as regular.
    for (const int weight : {400, 700}) {
        platform::FontHandle font = platform::CreateFont({"Courier New", height, 0, weight, false});
        EXPECT_EQ(platform::FontAscent(font) + platform::FontDescent(font), height);
        EXPECT_EQ(platform::FontAverageCharWidth(font), advance);
        platform::SurfaceHandle surface = platform::CreateMemorySurface();
        platform::SelectFont(surface, font);
        // The text has 11 characters with the space, and each takes one advance: 99 pixels at
        // height 17, 121 at height 22.
        EXPECT_EQ(platform::TextWidth(surface, "HIGH SCORES"), 11 * advance);
        // Takes the font out of the surface before both are deleted.
        platform::SelectFont(surface, nullptr);
        platform::DeleteSurface(surface);
        platform::DeleteFont(font);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, GdiCourierTest,
                         testing::Values(AdvanceCase{17, 9}, AdvanceCase{22, 11}));

TEST(GdiFonts, TheGameFamiliesAreServedByThemselvesOrTheirMetricTwins) {
    for (const char* family : {"Times New Roman", "Courier New"}) {
        platform::FontHandle font = platform::CreateFont({family, 18, 0, 400, false});
        const std::string used(platform::FontFaceFamily(font));
        EXPECT_TRUE(platform::raster::IsAcceptableSubstitute(platform::raster::LowerCase(family),
                                                             platform::raster::LowerCase(used)))
            << family << " drawn with " << used;
        platform::DeleteFont(font);
    }
}

TEST(GdiFonts, AMissingFamilyFallsBackWithOneWarningLine) {
    testing::internal::CaptureStderr();
    platform::FontHandle first =
        platform::CreateFont({"No Such Family Anywhere", 20, 0, 400, false});
    // Another size and weight of the same missing family must add no second line, so the warning
    // goes by family and not by font.
    platform::FontHandle second =
        platform::CreateFont({"No Such Family Anywhere", 30, 0, 700, false});
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_FALSE(platform::FontFaceFamily(first).empty());
    // The substitute still fills the cell height that was asked for.
    EXPECT_EQ(platform::FontAscent(second) + platform::FontDescent(second), 30);
    platform::DeleteFont(first);
    platform::DeleteFont(second);
}

TEST(GdiFonts, TheLabelFontIsANarrowBoldFaceThatFitsThePanels) {
    platform::SurfaceHandle surface = platform::CreateMemorySurface();
    EXPECT_EQ(platform::FontHeight(platform::DefaultLabelFont()), 16);
    // No font was selected, so this measures with the one a new surface starts with.
    EXPECT_LE(platform::TextWidth(surface, "HIGHEST SCORE BELONGS TO:"), 225);
    platform::DeleteSurface(surface);
}

}  // namespace
