// The boxes of every printable ASCII glyph in each of the game's fonts, as the build's glyph
// source draws them: written by the Linux build and read by the Windows build's test, so that
// the two desktops' text can be compared glyph by glyph.
#pragma once

#include <string>
#include <vector>

namespace harness {

struct FontSample {
    std::string family;
    int height = 0;
    int width = 0;
    int weight = 0;
};

struct GlyphBox {
    FontSample font;
    // The face's cell, then the glyph: its box relative to the pen on the baseline (top upward)
    // and its advance.
    int ascent = 0, descent = 0, averageWidth = 0, underlineOffset = 0, underlineThickness = 0;
    char character = 0;
    int left = 0, top = 0, width = 0, height = 0, advance = 0;
};

// The fonts the game draws its text in.
std::vector<FontSample> GameFonts();
// Every printable ASCII glyph of every game font.
std::vector<GlyphBox> MeasureGameGlyphs();
// One line per glyph, and back; lines that do not parse are left out.
std::string FormatGlyphBoxes(const std::vector<GlyphBox>& boxes);
std::vector<GlyphBox> ParseGlyphBoxes(const std::string& text);

}  // namespace harness
