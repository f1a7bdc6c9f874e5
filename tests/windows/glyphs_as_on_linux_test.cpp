// Text on Windows lands as on Linux: each glyph of the game's fonts as the Linux build drew it
// (its table comes from the native build), compared with what GDI's outlines give here.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/glyph_table.h"

namespace {

std::string DescribeFont(const harness::GlyphBox& box) {
    std::ostringstream out;
    out << box.font.family << ' ' << box.font.height << '/' << box.font.weight;
    return out.str();
}

std::string Describe(const harness::GlyphBox& box) {
    return DescribeFont(box) + " '" + box.character + "'";
}

bool SameCell(const harness::GlyphBox& a, const harness::GlyphBox& b) {
    return a.ascent == b.ascent && a.descent == b.descent && a.averageWidth == b.averageWidth &&
           a.underlineOffset == b.underlineOffset && a.underlineThickness == b.underlineThickness;
}

bool WithinAPixel(int a, int b) {
    return std::abs(a - b) <= 1;
}

// The key caps leave no room above their letters (Courier New 15, weight 500): a letter
// standing higher than on Linux would be left behind above the cap when it is drawn anew.
bool IsKeyCapLetter(const harness::GlyphBox& box) {
    return box.font.family == "Courier New" && box.font.height == 15 && box.font.weight == 500 &&
           std::isalnum(static_cast<unsigned char>(box.character));
}

TEST(GlyphsAsOnLinux, EveryGlyphOfTheGameFontsLandsWithinAPixelOfTheLinuxOne) {
    std::ifstream in(TOSSAROO_LINUX_GLYPH_TABLE, std::ios::binary);
    ASSERT_TRUE(in) << "no glyph table of the Linux build at " << TOSSAROO_LINUX_GLYPH_TABLE;
    const std::vector<harness::GlyphBox> linux =
        harness::ParseGlyphBoxes(std::string(std::istreambuf_iterator<char>(in), {}));
    const std::vector<harness::GlyphBox> here = harness::MeasureGameGlyphs();
    ASSERT_FALSE(linux.empty());
    ASSERT_EQ(here.size(), linux.size()) << "a game font is missing on one of the desktops";
    std::string cells, advances, boxes, higher;
    for (std::size_t i = 0; i < here.size(); ++i) {
        const harness::GlyphBox& w = here[i];
        const harness::GlyphBox& l = linux[i];
        ASSERT_EQ(Describe(w), Describe(l));
        if (w.character == '!' && !SameCell(w, l)) cells += DescribeFont(w) + "\n";
        if (w.advance != l.advance) advances += Describe(w) + "\n";
        if (!WithinAPixel(w.left, l.left) || !WithinAPixel(w.left + w.width, l.left + l.width) ||
            !WithinAPixel(w.top, l.top) || !WithinAPixel(w.top - w.height, l.top - l.height))
            boxes += Describe(w) + "\n";
        if (IsKeyCapLetter(w) && w.top > l.top) higher += Describe(w) + "\n";
    }
    EXPECT_EQ(cells, "") << "cells that differ";
    EXPECT_EQ(advances, "") << "advances that differ";
    EXPECT_EQ(boxes, "") << "glyphs more than a pixel away";
    EXPECT_EQ(higher, "") << "key-cap letters standing higher";
}

}  // namespace
