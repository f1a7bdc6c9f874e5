// DrawText and TextWidth: glyphs on a transparent background, blended where the pixels are
// opaque and painted solid (or not at all) over clear ones.
#include <algorithm>

#include "platform/font.h"
#include "platform/raster/bitmap_data.h"
#include "platform/raster/font_data.h"
#include "platform/raster/pixel_ops.h"
#include "platform/raster/text_decode.h"
#include "platform/surface.h"

namespace platform {

namespace {

const Font& FontOf(const Surface& surface) {
    return surface.font ? *surface.font : *DefaultLabelFont();
}

Pixel Blend(Pixel destination, Color color, int coverage) {
    const auto mix = [&](int shift) {
        // Moves each channel from d towards c by coverage/255; adding 127 rounds upward moves to
        // nearest. From 0 to 200 at coverage 64 this gives (12800 + 127) / 255 = 50.
        const int d = (destination >> shift) & 0xFF, c = (color >> shift) & 0xFF;
        return static_cast<Pixel>(d + ((c - d) * coverage + 127) / 255) << shift;
    };
    return kOpaqueBit | mix(0) | mix(8) | mix(16);
}

// Painting limited to the bitmap and to the rows of the text cell.
struct TextTarget {
    Bitmap& bitmap;
    Color color;
    // Rows run from top up to but not including bottom, and columns from 0 up to but not including
    // right, all already inside the bitmap.
    int top;
    int bottom;
    int right;
};

// Checks no bounds itself: the callers must have clipped x and y to the target.
void PaintCoverage(TextTarget& t, int x, int y, int coverage) {
    Pixel& p = t.bitmap.Row(y)[x];
    if (t.bitmap.mono) {
        // One bit has no half tones, so coverage below half leaves the pixel as it was.
        if (coverage >= 128) p = raster::ToMonoPixel(OpaquePixel(t.color));
    } else if (IsOpaque(p)) {
        // Full coverage bypasses Blend, whose division truncates towards zero and can stop one
        // short of a darker colour: from 200 to 100 it would give 101.
        p = coverage >= 255 ? OpaquePixel(t.color) : Blend(p, t.color, coverage);
    } else if (coverage >= 128) {
        p = OpaquePixel(t.color);  // over the desktop: no dark fringe
    }
}

// The glyph's box is placed in 64 bits, so distant positions cannot overflow, then cut to the
// target. With originX -3 and left 1, gx is -2 and painting starts at column 2 of the glyph. A box
// wholly outside leaves empty ranges, and nothing is painted.
void PaintGlyph(TextTarget& t, const raster::Glyph& glyph, int originX, int baseline) {
    const long long gx = static_cast<long long>(originX) + glyph.left;
    const long long gy = static_cast<long long>(baseline) - glyph.top;
    const int y0 = static_cast<int>(std::max<long long>(gy, t.top));
    const int y1 = static_cast<int>(std::min<long long>(gy + glyph.height, t.bottom));
    const int x0 = static_cast<int>(std::max<long long>(gx, 0));
    const int x1 = static_cast<int>(std::min<long long>(gx + glyph.width, t.right));
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = glyph.coverage.data() + (y - gy) * glyph.width;
        for (int x = x0; x < x1; ++x) {
            if (row[x - gx]) PaintCoverage(t, x, y, row[x - gx]);
        }
    }
}

// Painted at full coverage, and cut to the cell's rows just as the glyphs are.
void PaintUnderline(TextTarget& t, const Font& font, int x, int baseline, int width) {
    const int first = std::max(baseline + font.metrics.underlineOffset, t.top);
    const int last = std::min(first + font.metrics.underlineThickness, t.bottom);
    const int x0 = std::max(x, 0);
    const int x1 =
        static_cast<int>(std::min<long long>(static_cast<long long>(x) + width, t.right));
    for (int y = first; y < last; ++y) {
        for (int px = x0; px < x1; ++px) PaintCoverage(t, px, y, 255);
    }
}

}  // namespace

void DrawText(SurfaceHandle surface, int x, int y, std::string_view text) {
    if (!surface || !surface->bitmap || text.empty()) return;
    const Font& font = FontOf(*surface);
    if (!font.face) return;
    Bitmap& bitmap = *surface->bitmap;
    const long long cellBottom = static_cast<long long>(y) + font.height;
    // With y = -5 and a height of 16 the cell keeps rows 0 to 10.
    TextTarget target{bitmap, surface->textColor, std::max(y, 0),
                      static_cast<int>(std::min<long long>(cellBottom, bitmap.height)),
                      bitmap.width};
    if (target.top >= target.bottom) return;
    // The full width is asked for because how far the glyphs reach is not known until they are
    // walked.
    bitmap.Store(Rect{0, target.top, bitmap.width, target.bottom});
    // The cap keeps the sum within int for a y near its upper limit.
    const int baseline = static_cast<int>(
        std::min<long long>(static_cast<long long>(y) + font.metrics.ascent, 1LL << 30));
    long long pen = x;
    for (const char32_t c : raster::DecodeText(text)) {
        if (pen >= bitmap.width) break;
        const raster::Glyph& glyph = font.face->GlyphOf(c);
        // A glyph that ends left of the bitmap is not painted, but the pen still advances so the
        // following ones land in place.
        if (pen + glyph.left + glyph.width > 0)
            PaintGlyph(target, glyph, static_cast<int>(pen), baseline);
        pen += glyph.advance;
    }
    // The width is measured over the whole text, because the loop above may stop early at the
    // right edge.
    if (font.underline) PaintUnderline(target, font, x, baseline, TextWidth(surface, text));
    // Whole rows of the cell: glyphs may reach left of the pen and past the advance.
    bitmap.MarkChanged(Rect{0, target.top, bitmap.width, target.bottom});
}

// Adds up the same advances by which DrawText moves its pen, so glyphs overhanging the last
// advance are not counted. Without a face it estimates from the average width, per decoded
// character rather than per byte. The sum is capped at 2^30 to fit int.
int TextWidth(SurfaceHandle surface, std::string_view text) {
    const Font& font = surface ? FontOf(*surface) : *DefaultLabelFont();
    const std::u32string characters = raster::DecodeText(text);
    if (!font.face) return font.metrics.averageWidth * static_cast<int>(characters.size());
    long long width = 0;
    for (const char32_t c : characters) width += font.face->GlyphOf(c).advance;
    return static_cast<int>(std::min<long long>(width, 1LL << 30));
}

}  // namespace platform
