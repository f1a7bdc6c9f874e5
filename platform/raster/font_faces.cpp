// FreeType faces: loading, sizing by the face's Windows cell metrics, glyph rendering.
#include "platform/raster/font_faces.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
#include <unordered_map>

namespace platform::raster {

namespace {

// Opens font files with FreeType and renders their characters as 8-bit coverage for a given cell
// height. OpenSizedFace is the way in: it looks in its cache, gets the FT_Face from OpenFace and
// wraps it in a FreeTypeSizedFace, whose constructor derives the scales and cell metrics from
// FaceUnitMetrics. Glyphs are rendered when GlyphOf first meets them and then kept. Sized faces of
// the same file and index share one FT_Face, so Render must set the character size again for each
// glyph.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        // The result, nullptr included, stays in the static, so a failed start is reported once
        // and not tried again.
        if (FT_Init_FreeType(&lib) != 0) {
            std::fprintf(stderr, "FreeType could not start: text will not be drawn\n");
            return static_cast<FT_Library>(nullptr);
        }
        return lib;
    }();
    return library;
}

// Faces stay open for the whole run: a handful of files at most.
FT_Face OpenFace(const std::string& path, int index) {
    static std::map<std::pair<std::string, int>, FT_Face> faces;
    const auto key = std::make_pair(path, index);
    if (auto it = faces.find(key); it != faces.end()) return it->second;
    FT_Face face = nullptr;
    // The order counts: the face is examined only once it has opened. A font with fixed bitmaps
    // alone opens but is not scalable, so it is closed again below.
    if (!Library() || FT_New_Face(Library(), path.c_str(), index, &face) != 0 ||
        !FT_IS_SCALABLE(face)) {
        if (face) FT_Done_Face(face);
        face = nullptr;
        std::fprintf(stderr, "font file %s could not be loaded\n", path.c_str());
    }
    // Failures are stored as nullptr too, so a bad file is tried and reported once.
    return faces[key] = face;
}

// The Windows cell of the face in font units: OS/2 win ascent and descent, else hhea.
struct UnitMetrics {
    double ascent = 0, descent = 0, averageWidth = 0;
};

UnitMetrics FaceUnitMetrics(FT_Face face) {
    UnitMetrics m;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        m.ascent = os2->usWinAscent;
        m.descent = os2->usWinDescent;
    } else {
        m.ascent = face->ascender;
        // FreeType gives the descender as negative below the baseline; here it becomes a distance.
        m.descent = -face->descender;
    }
    // The constructor divides by ascent plus descent, so a sum of zero or less is replaced by a
    // split of the em.
    if (m.ascent + m.descent <= 0) {
        m.ascent = face->units_per_EM * 0.8;
        m.descent = face->units_per_EM * 0.2;
    }
    if (os2 && os2->version != 0xFFFF && os2->xAvgCharWidth > 0) {
        m.averageWidth = os2->xAvgCharWidth;
    } else {
        // Without a stated average, the advance of 'x' in font units stands in, or half an em if
        // there is none.
        FT_Fixed advance = 0;
        const FT_UInt x = FT_Get_Char_Index(face, 'x');
        m.averageWidth = x && FT_Get_Advance(face, x, FT_LOAD_NO_SCALE, &advance) == 0
                             ? static_cast<double>(advance)
                             : face->units_per_EM * 0.5;
    }
    return m;
}

class FreeTypeSizedFace final : public SizedFace {
  public:
    FreeTypeSizedFace(FT_Face face, int cellHeight, int averageWidth, bool embolden);
    const CellMetrics& Metrics() const override { return metrics_; }
    const Glyph& GlyphOf(char32_t character) override;

  private:
    Glyph Render(char32_t character);

    // Not owned: OpenFace's map keeps the face open, so several sized faces may point to it.
    FT_Face face_;
    bool embolden_;
    double xScale_;  // pixels per font unit, horizontally and vertically
    double yScale_;
    CellMetrics metrics_;
    // References to elements survive a rehash, so what GlyphOf returned stays valid while further
    // glyphs are added.
    std::unordered_map<char32_t, Glyph> glyphs_;
};

FreeTypeSizedFace::FreeTypeSizedFace(FT_Face face, int cellHeight, int averageWidth, bool embolden)
    : face_(face), embolden_(embolden) {
    const UnitMetrics units = FaceUnitMetrics(face);
    const double cellUnits = units.ascent + units.descent;
    // Like the Windows text the game was laid out for, the face is scaled to a whole number
    // of pixels per em; the cell itself keeps exactly the height asked for.
    const double emUnits = face->units_per_EM > 0 ? face->units_per_EM : cellUnits;
    // With an em of 1000, ascent 900, descent 300 and cellHeight 20, this is 20 * 1000 / 1200 =
    // 16.67, rounded to 17 pixels per em.
    const double pixelsPerEm = std::max(1.0, std::round(cellHeight * emUnits / cellUnits));
    yScale_ = pixelsPerEm / emUnits;
    // A requested average width stretches or narrows the face horizontally only; the vertical
    // scale stays.
    xScale_ = averageWidth > 0 ? averageWidth / units.averageWidth : yScale_;
    metrics_.ascent = static_cast<int>(std::lround(cellHeight * units.ascent / cellUnits));
    // Taken as the remainder, not rounded by itself, so the two always add up to cellHeight: 15
    // and 5 in the example above.
    metrics_.descent = cellHeight - metrics_.ascent;
    metrics_.averageWidth = averageWidth > 0
                                ? averageWidth
                                : static_cast<int>(std::lround(units.averageWidth * xScale_));
    // FreeType counts positions below the baseline as negative, so the sign is turned; a face that
    // gives 0 gets one pixel.
    const double position = face->underline_position ? -face->underline_position * yScale_ : 1.0;
    metrics_.underlineThickness =
        std::max(1, static_cast<int>(std::lround(face->underline_thickness * yScale_)));
    metrics_.underlineOffset = std::max(1, static_cast<int>(std::lround(position)));
}

const Glyph& FreeTypeSizedFace::GlyphOf(char32_t character) {
    auto it = glyphs_.find(character);
    // What Render returns is kept even when it failed and has no pixels, so the character is not
    // tried again.
    if (it == glyphs_.end()) it = glyphs_.emplace(character, Render(character)).first;
    return it->second;
}

// Advances come from the font's own units at our scale, so widths do not depend on how
// FreeType rounds sizes for hinting.
Glyph FreeTypeSizedFace::Render(char32_t character) {
    Glyph glyph;
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    FT_Fixed units = 0;
    // Set before the steps that can fail, so a glyph returned early without pixels still has its
    // advance.
    if (FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &units) == 0)
        glyph.advance = static_cast<int>(std::lround(units * xScale_));
    const double emUnits = face_->units_per_EM;
    // Sizes are in 64ths of a point, and at 72 dots per inch a point is a pixel: 17 pixels per em
    // are passed as 1088.
    if (FT_Set_Char_Size(face_, std::lround(emUnits * xScale_ * 64),
                         std::lround(emUnits * yScale_ * 64), 72, 72) != 0 ||
        FT_Load_Glyph(face_, index, FT_LOAD_TARGET_LIGHT) != 0)
        return glyph;
    FT_GlyphSlot slot = face_->glyph;
    // This thickens the outline and so must come before rendering; the advance computed above is
    // not widened by it.
    if (embolden_) FT_GlyphSlot_Embolden(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // The copy below takes one byte per pixel, which holds for the grey format only.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.coverage.resize(std::size_t(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        // Rows in FreeType's buffer are pitch bytes apart, which can be more than the width;
        // coverage is packed without gaps.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::copy(row, row + glyph.width, glyph.coverage.begin() + std::ptrdiff_t(y) * glyph.width);
    }
    return glyph;
}

}  // namespace

// Sized faces are shared between fonts of the same size; unused ones are dropped when many
// have piled up.
std::shared_ptr<SizedFace> OpenSizedFace(const std::string& path, int index, int cellHeight,
                                         int averageWidth, bool embolden) {
    using Key = std::tuple<std::string, int, int, int, bool>;
    static std::map<Key, std::shared_ptr<SizedFace>> cache;
    const Key key{path, index, cellHeight, averageWidth, embolden};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    FT_Face face = OpenFace(path, index);
    if (!face) return nullptr;
    if (cache.size() >= 64) {
        // A count of 1 means only the cache holds the face. If all are in use, nothing is dropped
        // and the cache grows past 64.
        std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
    auto sized = std::make_shared<FreeTypeSizedFace>(face, cellHeight, averageWidth, embolden);
    cache[key] = sized;
    return sized;
}

}  // namespace platform::raster
