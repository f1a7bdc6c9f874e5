// Lettering for the artwork: text rendered by the platform's fonts as a coverage map, and
// the effects built on it (outlines, glows).
#pragma once

#include <string_view>
#include <vector>

#include "resources/gen/canvas.h"

namespace art {

// Coverage 0..1 per pixel; reads as 0 outside.
struct Coverage {
    int width = 0, height = 0;
    std::vector<float> values;
    float At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return values[std::size_t(y) * width + x];
    }
};

struct TextStyle {
    std::string_view family = "Liberation Sans";
    int height = 16;  // character-cell height, pixels
    int weight = 700;
    int width = 0;  // average character width; 0: natural
};

// The text with a margin of pad pixels on every side; the cell's top-left is at (pad, pad).
Coverage TextCoverage(const TextStyle& style, std::string_view text, int pad = 6);
// The text's advance width in pixels.
int TextAdvance(const TextStyle& style, std::string_view text);

// The coverage grown by radius pixels (a round pen around every covered pixel).
Coverage Dilate(const Coverage& coverage, float radius);
Coverage Blur(const Coverage& coverage, float sigma);

// Paints the coverage with its top-left at (x, y).
void PaintCoverage(Canvas& canvas, const Coverage& coverage, int x, int y, const Shader& shader,
                   float opacity = 1.0f);

// Display lettering: the text filled by the shader inside an outline of the given width,
// extruded `depth` pixels down and to the right in the extrusion colour.
struct Outline {
    Rgb color;
    float width = 2;
    int depth = 0;
    Rgb extrusion;
};
void PaintOutlinedText(Canvas& canvas, const Coverage& text, int x, int y, const Shader& fill,
                       const Outline& outline);

}  // namespace art
