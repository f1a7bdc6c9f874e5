// A system without any usable font: text draws nothing, metrics still answer, no crash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/font.h"
#include "raster_test_util.h"

namespace {

using namespace raster_test;

// Runs in a fresh process, so that the font configuration is read anew from an empty one.
void DrawWithoutFonts() {
    const auto config = std::filesystem::temp_directory_path() / "raster_no_fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    platform::FontHandle font = platform::CreateFont({"Times New Roman", 22, 0, 400, false});
    Canvas canvas(100, 30);
    canvas.Fill(kClear);
    platform::SelectFont(canvas.surface(), font);
    platform::DrawText(canvas.surface(), 0, 0, "Nothing");
    for (const Pixel p : canvas.bitmap().pixels)
        if (p != kClear) std::exit(2);
    const bool sensible = platform::FontAscent(font) + platform::FontDescent(font) == 22 &&
                          platform::FontAverageCharWidth(font) > 0 &&
                          platform::TextWidth(canvas.surface(), "abc") > 0 &&
                          platform::FontHeight(platform::DefaultLabelFont()) == 16;
    platform::SelectFont(canvas.surface(), nullptr);
    platform::DeleteFont(font);
    std::filesystem::remove(config);
    std::exit(sensible ? 0 : 3);
}

TEST(FontsWithoutAnyFont, TextDrawsNothingAndMetricsStaySensible) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(DrawWithoutFonts(), testing::ExitedWithCode(0), "");
}

}  // namespace
