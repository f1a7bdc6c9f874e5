// Measuring, writing and reading the glyph boxes of the game's fonts.
#include "tests/support/glyph_table.h"

#include <sstream>

#include "platform/raster/glyph_source.h"

namespace harness {

// The order here is also the order of the measured boxes, and so of the lines in the written
// table. Each entry gives family, height, width and weight.
std::vector<FontSample> GameFonts() {
    return {
        {"Courier New", 15, 0, 400},
        {"Courier New", 15, 0, 500},
        {"Courier New", 17, 0, 500},
        {"Courier New", 17, 0, 600},
        {"Courier New", 22, 0, 700},
        {"Courier New", 35, 0, 900},
        {"Times New Roman", 40, 12, 700},
        {"Times New Roman", 18, 6, 650},
        {"Liberation Sans Narrow", 16, 0, 700},
    };
}

std::vector<GlyphBox> MeasureGameGlyphs() {
    std::vector<GlyphBox> boxes;
    for (const FontSample& font : GameFonts()) {
        const platform::raster::FoundFace found =
            platform::raster::FindSizedFace(font.family, font.height, font.width, font.weight);
        // A font without a face adds no boxes and raises no error, so the result can be shorter
        // than the font list suggests.
        if (!found.face) continue;
        const platform::raster::CellMetrics& cell = found.face->Metrics();
        // Runs from code 33 to 126, which gives 94 boxes for each face found and leaves out the
        // space. The cell metrics are repeated in every box so that each one stands alone.
        for (char character = '!'; character <= '~'; ++character) {
            const platform::raster::Glyph& glyph =
                found.face->GlyphOf(static_cast<char32_t>(character));
            boxes.push_back({font, cell.ascent, cell.descent, cell.averageWidth,
                             cell.underlineOffset, cell.underlineThickness, character, glyph.left,
                             glyph.top, glyph.width, glyph.height, glyph.advance});
        }
    }
    return boxes;
}

// Family names hold spaces, so each line starts with the family and a tab.
std::string FormatGlyphBoxes(const std::vector<GlyphBox>& boxes) {
    std::ostringstream out;
    // The character is written as its code, 'A' as 65, so every field after the tab is a number.
    // The field order must match the reading chain in ParseGlyphBoxes.
    for (const GlyphBox& b : boxes) {
        out << b.font.family << '\t' << b.font.height << ' ' << b.font.width << ' ' << b.font.weight
            << ' ' << b.ascent << ' ' << b.descent << ' ' << b.averageWidth << ' '
            << b.underlineOffset << ' ' << b.underlineThickness << ' '
            << static_cast<int>(b.character) << ' ' << b.left << ' ' << b.top << ' ' << b.width
            << ' ' << b.height << ' ' << b.advance << '\n';
    }
    return out.str();
}

std::vector<GlyphBox> ParseGlyphBoxes(const std::string& text) {
    std::vector<GlyphBox> boxes;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // The first tab ends the family name, which keeps names such as "Times New Roman" whole.
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        GlyphBox b;
        b.font.family = line.substr(0, tab);
        std::istringstream fields(line.substr(tab + 1));
        // Read as an int because extracting into a char would take only the first digit: 65 would
        // become '6' and shift every later field.
        int character = 0;
        // One missing or non-numeric field fails the whole chain and drops the line. Anything
        // after the advance is ignored, including a carriage return left by Windows line ends.
        if (fields >> b.font.height >> b.font.width >> b.font.weight >> b.ascent >> b.descent >>
            b.averageWidth >> b.underlineOffset >> b.underlineThickness >> character >> b.left >>
            b.top >> b.width >> b.height >> b.advance) {
            b.character = static_cast<char>(character);
            boxes.push_back(b);
        }
    }
    return boxes;
}

}  // namespace harness
