// Font creation by family through the glyph source, and the default label font.
#include <algorithm>
#include <string>
#include <utility>

#include "platform/font.h"
#include "platform/raster/font_data.h"
#include "platform/raster/holders.h"

namespace platform {

namespace {

constexpr int kDefaultCellHeight = 16;
constexpr int kMaxCellHeight = 2048;

// Without any face the metrics still answer in proportion to the cell.
raster::CellMetrics MetricsWithoutFace(int height, int width) {
    raster::CellMetrics m;
    m.ascent = (height * 4 + 2) / 5;
    m.descent = height - m.ascent;
    m.averageWidth = width > 0 ? width : std::max(1, (height + 1) / 2);
    return m;
}

}  // namespace

namespace raster {

void HoldFont(Font* font) {
    if (font) ++font->holders;
}

bool LetGoFont(Font* font) {
    if (!font) return false;
    if (--font->holders > 0) return false;
    font->holders = 0;
    if (!font->deletePending) return false;
    delete font;
    return true;
}

}  // namespace raster

FontHandle CreateFont(const FontSpec& request) {
    auto* font = new Font;
    int height = request.height < 0 ? -request.height : request.height;
    if (height == 0) height = kDefaultCellHeight;
    height = std::min(height, kMaxCellHeight);
    const int width = std::clamp(request.width, 0, kMaxCellHeight);
    const bool bold = request.weight >= 600;
    font->height = height;
    font->underline = request.underline;
    font->bold = bold;
    raster::FoundFace found = raster::FindSizedFace(request.family, height, width, request.weight);
    font->face = std::move(found.face);
    if (font->face) font->family = std::move(found.family);
    font->metrics = font->face ? font->face->Metrics() : MetricsWithoutFace(height, width);
    return font;
}

void DeleteFont(FontHandle font) {
    if (!font || font->permanent) return;
    if (font->holders > 0) {
        font->deletePending = true;
        return;
    }
    delete font;
}

// The label font of a fresh surface: a bold narrow sans-serif face in a 16-pixel cell, or the
// default family's bold face where the narrow one is not installed.
FontHandle DefaultLabelFont() {
    static Font* font = [] {
        const std::string family = raster::LabelFontFamily();
        Font* f = CreateFont({family, kDefaultCellHeight, 0, 700, false});
        f->permanent = true;
        return f;
    }();
    return font;
}

// A null handle stands for the default label font, as it does in SelectFont.
int FontAverageCharWidth(FontHandle font) {
    return (font ? font : DefaultLabelFont())->metrics.averageWidth;
}
int FontAscent(FontHandle font) {
    return (font ? font : DefaultLabelFont())->metrics.ascent;
}
int FontDescent(FontHandle font) {
    return (font ? font : DefaultLabelFont())->metrics.descent;
}
int FontHeight(FontHandle font) {
    return (font ? font : DefaultLabelFont())->height;
}
std::string_view FontFaceFamily(FontHandle font) {
    return (font ? font : DefaultLabelFont())->family;
}

}  // namespace platform
