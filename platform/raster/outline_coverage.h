// Anti-aliased coverage of filled outlines: each pixel gets the exact share of its area that
// lies inside the shape, for glyph sources that are given outlines rather than bitmaps.
#pragma once

#include <vector>

#include "platform/raster/glyph_source.h"

namespace platform::raster {

// Pixels, x to the right and y upward from the baseline, as glyphs are placed.
struct OutlinePoint {
    double x = 0;
    double y = 0;
};

// A closed polygon: the last point joins the first.
using OutlineContour = std::vector<OutlinePoint>;

// Adds a curve from the contour's last point (which must exist) through its control points
// to end, as short straight pieces.
void AppendQuadratic(OutlineContour& contour, OutlinePoint control, OutlinePoint end);
void AppendCubic(OutlineContour& contour, OutlinePoint first, OutlinePoint second,
                 OutlinePoint end);

// Fills in the glyph's box and coverage (0..255) from the contours, with the non-zero rule;
// the advance is left as it is. No contour, or no area, gives an empty glyph.
void FillOutline(const std::vector<OutlineContour>& contours, Glyph& glyph);

}  // namespace platform::raster
