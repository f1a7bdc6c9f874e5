// The glyph source each build links: faces sized to character cells, and the glyphs they
// draw, found by family name (FreeType with fontconfig on Linux, GDI on Windows).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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

// What the glyph source found for a font.
struct FoundFace {
    std::shared_ptr<SizedFace> face;  // nullptr: the system has no font at all
    std::string family;               // of the face actually used
};

// The face of the family, or of a family known to share its metrics, sized so that ascent
// plus descent is exactly cellHeight; a positive averageWidth sets the average character
// width; weights from 600 up are bold. A family that cannot be found falls back to the
// source's default face, with one warning line on standard error per family.
FoundFace FindSizedFace(std::string_view family, int cellHeight, int averageWidth, int weight);

// The family of a fresh surface's label font.
std::string LabelFontFamily();

}  // namespace platform::raster
