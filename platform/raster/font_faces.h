// FreeType faces sized to character cells, with their rendered glyphs kept for reuse.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::raster {

// An anti-aliased glyph: coverage 0..255, row-major, placed relative to the pen on the
// baseline (left to the right, top upward).
struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<std::uint8_t> coverage;
};

struct CellMetrics {
    int ascent = 0;
    int descent = 0;
    int averageWidth = 0;
    int underlineOffset = 0;  // rows below the baseline
    int underlineThickness = 1;
};

class SizedFace {
  public:
    virtual ~SizedFace() = default;
    virtual const CellMetrics& Metrics() const = 0;
    virtual const Glyph& GlyphOf(char32_t character) = 0;
};

// The face in the file at the whole number of pixels per em nearest to a cell of cellHeight,
// with ascent plus descent exactly cellHeight and advances in whole pixels. A positive
// averageWidth sets the average character width (0: the face's own proportions). Shared and
// cached; nullptr when the file cannot be loaded.
std::shared_ptr<SizedFace> OpenSizedFace(const std::string& path, int index, int cellHeight,
                                         int averageWidth, bool embolden);

}  // namespace platform::raster
