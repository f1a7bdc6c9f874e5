// Text coverage through the platform's fonts, and dilation and blur of coverage maps.
#include "resources/gen/lettering.h"

#include <algorithm>
#include <cmath>

#include "platform/font.h"
#include "platform/surface.h"

namespace art {

namespace {

// Turns text into coverage maps, reshapes the maps and paints them onto a canvas. Text is drawn
// white on black off screen and read back as values from 0 to 1. Dilate and Blur return new maps
// of their input's size, so a map and those made from it line up at one position. What would
// spread past the border is lost, so the margin given to TextCoverage has to leave room for the
// effect.
platform::FontHandle MakeFont(const TextStyle& style) {
    return platform::CreateFont({style.family, style.height, style.width, style.weight, false});
}

}  // namespace

int TextAdvance(const TextStyle& style, std::string_view text) {
    platform::FontHandle font = MakeFont(style);
    platform::SurfaceHandle surface = platform::CreateMemorySurface();
    platform::SelectFont(surface, font);
    const int width = platform::TextWidth(surface, text);
    platform::DeleteSurface(surface);
    platform::DeleteFont(font);
    return width;
}

// White text on an opaque black bitmap: the red channel is the coverage.
Coverage TextCoverage(const TextStyle& style, std::string_view text, int pad) {
    platform::FontHandle font = MakeFont(style);
    platform::SurfaceHandle surface = platform::CreateMemorySurface();
    platform::SelectFont(surface, font);
    const int width = platform::TextWidth(surface, text) + 2 * pad;
    const int height = platform::FontHeight(font) + 2 * pad;
    platform::BitmapHandle bitmap = platform::CreateBitmap(width, height);
    platform::SelectBitmap(surface, bitmap);
    platform::SetTextColor(surface, platform::MakeColor(255, 255, 255));
    platform::DrawText(surface, pad, pad, text);
    Coverage coverage{width, height, std::vector<float>(std::size_t(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            coverage.values[std::size_t(y) * width + x] =
                platform::RedOf(platform::ColorOfPixel(bitmap->Row(y)[x])) / 255.0f;
    // The pixels are copied out by now; the surface goes before the bitmap and font that were
    // selected into it.
    platform::DeleteSurface(surface);
    platform::DeleteBitmap(bitmap);
    platform::DeleteFont(font);
    return coverage;
}

Coverage Dilate(const Coverage& coverage, float radius) {
    Coverage out = coverage;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            float best = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    // Pixels at the pen's edge count in part, so the outline stays smooth.
                    const float edge = Clamp01(radius + 0.5f - std::hypot(float(dx), float(dy)));
                    // Taking the largest product, not a sum, keeps overlapping pens from exceeding
                    // the source's highest value. With radius 2 a neighbour 1.41 away counts
                    // fully, one 2 away by half and one 2.24 away by about 0.26.
                    best = std::max(best, coverage.At(x + dx, y + dy) * edge);
                }
            }
            out.values[std::size_t(y) * coverage.width + x] = best;
        }
    }
    return out;
}

Coverage Blur(const Coverage& coverage, float sigma) {
    // Three sigmas to each side hold nearly all of the bell curve: sigma 4 gives a reach of 12 and
    // 25 weights. Sigma must be above 0, since the weights divide by it.
    const int reach = static_cast<int>(std::ceil(sigma * 3));
    std::vector<float> kernel(2 * reach + 1);
    float sum = 0;
    for (int i = -reach; i <= reach; ++i)
        sum += kernel[i + reach] = std::exp(-i * i / (2 * sigma * sigma));
    // With weights that sum to 1, the inside of a solid area keeps its value.
    for (float& k : kernel) k /= sum;
    Coverage across = coverage, out = coverage;
    for (int y = 0; y < coverage.height; ++y)
        for (int x = 0; x < coverage.width; ++x) {
            float v = 0;
            for (int i = -reach; i <= reach; ++i) v += kernel[i + reach] * coverage.At(x + i, y);
            across.values[std::size_t(y) * coverage.width + x] = v;
        }
    // This pass reads other rows of across, so the first pass must be complete. At sigma 4 the two
    // passes take 50 reads per pixel instead of 625.
    for (int y = 0; y < coverage.height; ++y)
        for (int x = 0; x < coverage.width; ++x) {
            float v = 0;
            for (int i = -reach; i <= reach; ++i) v += kernel[i + reach] * across.At(x, y + i);
            out.values[std::size_t(y) * coverage.width + x] = v;
        }
    return out;
}

void PaintCoverage(Canvas& canvas, const Coverage& coverage, int x, int y, const Shader& shader,
                   float opacity) {
    for (int j = 0; j < coverage.height; ++j)
        for (int i = 0; i < coverage.width; ++i) {
            const float a = coverage.At(i, j) * opacity;
            // The shader gets the pixel's centre in canvas coordinates, not in the map's own.
            if (a > 0) canvas.Blend(x + i, y + j, shader(x + i + 0.5f, y + j + 0.5f), a);
        }
}

void PaintOutlinedText(Canvas& canvas, const Coverage& text, int x, int y, const Shader& fill,
                       const Outline& outline) {
    const Coverage rim = Dilate(text, outline.width);
    const Shader extrusion = [&](float, float) { return outline.extrusion; };
    // The deepest copy goes first: depth 2 paints at (2, 2), then (1, 1), before the rim and text
    // cover them. Depth 0 paints none.
    for (int i = outline.depth; i >= 1; --i) PaintCoverage(canvas, rim, x + i, y + i, extrusion);
    PaintCoverage(canvas, rim, x, y, [&](float, float) { return outline.color; });
    PaintCoverage(canvas, text, x, y, fill);
}

}  // namespace art
