// Writes the glyph boxes of the game's fonts as this build draws them, for the other desktop's
// tests to compare with.
#include <cstdio>

#include "tests/support/glyph_table.h"

int main() {
    const std::string table = harness::FormatGlyphBoxes(harness::MeasureGameGlyphs());
    std::fputs(table.c_str(), stdout);
    return table.empty() ? 1 : 0;
}
