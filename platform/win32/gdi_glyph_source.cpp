// The glyph source of Windows builds: faces chosen by GDI's font mapper, glyphs drawn by GDI
// with anti-aliasing and blended by the shared raster code. Sizes follow the same rule as on
// Linux (a whole number of pixels per em nearest the cell, advances rounded from the face's
// own units), so text measures the same on both desktops.
#include "platform/win32/windows_api.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "platform/raster/font_families.h"
#include "platform/raster/glyph_source.h"
#include "platform/win32/wide_text.h"

namespace platform::raster {

namespace {

// Narrow families that stand in for the label face; where only their wide sibling is
// installed, it is condensed to the narrow face's proportions.
constexpr std::string_view kPreferredLabelFamilies[] = {"Liberation Sans Narrow", "Arial Narrow"};
constexpr double kNarrowToWide = 0.82;

HDC MeasuringDc() {
    static HDC dc = CreateCompatibleDC(nullptr);
    return dc;
}

// GDI's mapper picks a replacement by kind when a face is missing, so the kind is told.
BYTE PitchAndFamilyOf(const std::string& lower) {
    if (lower == "times new roman" || lower == "times" || lower == "serif" ||
        lower == "liberation serif")
        return FF_ROMAN | VARIABLE_PITCH;
    if (lower == "courier new" || lower == "courier" || lower == "monospace" ||
        lower == "liberation mono")
        return FF_MODERN | FIXED_PITCH;
    if (lower == "arial" || lower == "helvetica" || lower == "sans-serif" ||
        lower.starts_with("liberation sans") || lower.starts_with("arial"))
        return FF_SWISS | VARIABLE_PITCH;
    return FF_DONTCARE | DEFAULT_PITCH;
}

HFONT MakeFont(const std::wstring& face, int emHeight, int weight, BYTE pitchAndFamily) {
    LOGFONTW request{};
    request.lfHeight = -emHeight;  // negative: the em, not the cell
    request.lfWeight = weight;
    request.lfCharSet = DEFAULT_CHARSET;
    request.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    request.lfQuality = ANTIALIASED_QUALITY;
    request.lfPitchAndFamily = pitchAndFamily;
    lstrcpynW(request.lfFaceName, face.c_str(), LF_FACESIZE);
    return CreateFontIndirectW(&request);
}

// What the face holds in its own units, read from the face at one pixel per unit.
struct UnitFace {
    std::string family;
    int em = 0;
    double ascent = 0, descent = 0, averageWidth = 0, underlinePosition = 0, underlineThickness = 0;
};

bool ReadUnitFace(HFONT unitFont, UnitFace& face) {
    HDC dc = MeasuringDc();
    HGDIOBJ old = SelectObject(dc, unitFont);
    OUTLINETEXTMETRICW metrics{};
    metrics.otmSize = sizeof metrics;
    wchar_t name[LF_FACESIZE] = {};
    const bool ok = GetOutlineTextMetricsW(dc, sizeof metrics, &metrics) != 0 &&
                    GetTextFaceW(dc, LF_FACESIZE, name) > 0;
    SelectObject(dc, old);
    if (!ok) return false;
    face.family = win32::Utf8OfWide(name);
    face.ascent = metrics.otmTextMetrics.tmAscent;
    face.descent = metrics.otmTextMetrics.tmDescent;
    face.averageWidth = metrics.otmTextMetrics.tmAveCharWidth;
    face.underlinePosition = metrics.otmsUnderscorePosition;
    face.underlineThickness = metrics.otmsUnderscoreSize;
    return face.ascent + face.descent > 0;
}

class GdiSizedFace final : public SizedFace {
  public:
    GdiSizedFace(const std::wstring& face, BYTE pitchAndFamily, int weight, const UnitFace& units,
                 HFONT unitFont, int cellHeight, int averageWidth, double condense);
    ~GdiSizedFace() override {
        DeleteObject(font_);
        DeleteObject(unitFont_);
    }
    const CellMetrics& Metrics() const override { return metrics_; }
    const Glyph& GlyphOf(char32_t character) override;

  private:
    Glyph Render(char32_t character);

    HFONT font_ = nullptr;      // at the whole pixel size
    HFONT unitFont_ = nullptr;  // at one pixel per font unit, for exact advances
    double xScale_ = 1, yScale_ = 1;
    CellMetrics metrics_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

GdiSizedFace::GdiSizedFace(const std::wstring& face, BYTE pitchAndFamily, int weight,
                           const UnitFace& units, HFONT unitFont, int cellHeight, int averageWidth,
                           double condense)
    : unitFont_(unitFont) {
    const double cellUnits = units.ascent + units.descent;
    const double pixelsPerEm = std::max(1.0, std::round(cellHeight * units.em / cellUnits));
    yScale_ = pixelsPerEm / units.em;
    xScale_ = averageWidth > 0 ? averageWidth / units.averageWidth : yScale_ * condense;
    font_ = MakeFont(face, static_cast<int>(pixelsPerEm), weight, pitchAndFamily);
    metrics_.ascent = static_cast<int>(std::lround(cellHeight * units.ascent / cellUnits));
    metrics_.descent = cellHeight - metrics_.ascent;
    metrics_.averageWidth = averageWidth > 0
                                ? averageWidth
                                : static_cast<int>(std::lround(units.averageWidth * xScale_));
    const double position = units.underlinePosition ? -units.underlinePosition * yScale_ : 1.0;
    metrics_.underlineThickness =
        std::max(1, static_cast<int>(std::lround(units.underlineThickness * yScale_)));
    metrics_.underlineOffset = std::max(1, static_cast<int>(std::lround(position)));
}

const Glyph& GdiSizedFace::GlyphOf(char32_t character) {
    auto it = glyphs_.find(character);
    if (it == glyphs_.end()) it = glyphs_.emplace(character, Render(character)).first;
    return it->second;
}

FIXED FixedOf(double value) {
    const long fixed = std::lround(value * 65536.0);
    FIXED result;
    result.value = static_cast<short>(fixed >> 16);
    result.fract = static_cast<WORD>(fixed & 0xFFFF);
    return result;
}

// The coverage comes in 65 levels (GGO_GRAY8_BITMAP), rows padded to four bytes.
Glyph GdiSizedFace::Render(char32_t character) {
    Glyph glyph;
    if (character > 0xFFFF) return glyph;
    const UINT code = static_cast<UINT>(character);
    HDC dc = MeasuringDc();
    HGDIOBJ old = SelectObject(dc, unitFont_);
    INT unitAdvance = 0;
    if (GetCharWidth32W(dc, code, code, &unitAdvance))
        glyph.advance = static_cast<int>(std::lround(unitAdvance * xScale_));
    SelectObject(dc, font_);
    MAT2 stretch{};
    stretch.eM11 = FixedOf(xScale_ / yScale_);
    stretch.eM22 = FixedOf(1.0);
    GLYPHMETRICS gm{};
    const DWORD size = GetGlyphOutlineW(dc, code, GGO_GRAY8_BITMAP, &gm, 0, nullptr, &stretch);
    if (size != GDI_ERROR && size > 0) {
        std::vector<BYTE> levels(size);
        GetGlyphOutlineW(dc, code, GGO_GRAY8_BITMAP, &gm, size, levels.data(), &stretch);
        glyph.left = gm.gmptGlyphOrigin.x;
        glyph.top = gm.gmptGlyphOrigin.y;
        glyph.width = static_cast<int>(gm.gmBlackBoxX);
        glyph.height = static_cast<int>(gm.gmBlackBoxY);
        const std::size_t pitch = (static_cast<std::size_t>(glyph.width) + 3) & ~std::size_t{3};
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
        for (int y = 0; y < glyph.height && pitch * (y + 1) <= size; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                const int level = std::min<int>(64, levels[pitch * y + x]);
                glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] =
                    static_cast<std::uint8_t>((level * 255 + 32) / 64);
            }
        }
    }
    SelectObject(dc, old);
    return glyph;
}

// A face GDI gave for a family asked for: the family itself, a metric twin, or (for a
// narrow family) its wide sibling, condensed.
struct Choice {
    bool acceptable = false;
    double condense = 1.0;
};

Choice Judge(const std::string& asked, const std::string& found) {
    if (IsAcceptableSubstitute(asked, found)) return {true, 1.0};
    constexpr std::string_view kNarrow = " narrow";
    if (asked.ends_with(kNarrow)) {
        const std::string wide = asked.substr(0, asked.size() - kNarrow.size());
        if (IsAcceptableSubstitute(wide, found)) return {true, kNarrowToWide};
    }
    return {};
}

std::shared_ptr<SizedFace> OpenFace(std::string_view family, int cellHeight, int averageWidth,
                                    int weight, std::string& familyUsed) {
    const std::string asked = LowerCase(family);
    const std::wstring face = win32::WideOfUtf8(family);
    const BYTE pitchAndFamily = PitchAndFamilyOf(asked);
    // A first face tells the em size; the unit face is then made at exactly that size.
    HFONT probe = MakeFont(face, 2048, weight, pitchAndFamily);
    HDC dc = MeasuringDc();
    HGDIOBJ old = SelectObject(dc, probe);
    OUTLINETEXTMETRICW probed{};
    probed.otmSize = sizeof probed;
    const bool outline = GetOutlineTextMetricsW(dc, sizeof probed, &probed) != 0;
    SelectObject(dc, old);
    DeleteObject(probe);
    if (!outline || probed.otmEMSquare == 0) return nullptr;
    UnitFace units;
    units.em = static_cast<int>(probed.otmEMSquare);
    HFONT unitFont = MakeFont(face, units.em, weight, pitchAndFamily);
    if (!ReadUnitFace(unitFont, units)) {
        DeleteObject(unitFont);
        return nullptr;
    }
    const Choice choice = Judge(asked, LowerCase(units.family));
    static std::set<std::string> warned;
    if (!choice.acceptable && warned.insert(std::string(family)).second) {
        std::fprintf(stderr, "font family \"%.*s\" not found; using %s\n",
                     static_cast<int>(family.size()), family.data(), units.family.c_str());
    }
    familyUsed = units.family;
    return std::make_shared<GdiSizedFace>(face, pitchAndFamily, weight, units, unitFont, cellHeight,
                                          averageWidth, choice.condense);
}

bool Installed(std::string_view family) {
    std::string used;
    return OpenFace(family, 16, 0, 700, used) && LowerCase(used) == LowerCase(family);
}

}  // namespace

// Sized faces are shared between fonts of the same size; unused ones are dropped when many
// have piled up.
FoundFace FindSizedFace(std::string_view family, int cellHeight, int averageWidth, int weight) {
    using Key = std::tuple<std::string, int, int, int>;
    static std::map<Key, FoundFace> cache;
    const Key key{LowerCase(family), cellHeight, averageWidth, weight};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() >= 64) {
        std::erase_if(cache, [](const auto& entry) { return entry.second.face.use_count() == 1; });
    }
    FoundFace found;
    found.face = OpenFace(family, cellHeight, averageWidth, weight, found.family);
    if (!found.face) found.family.clear();
    return cache[key] = found;
}

std::string LabelFontFamily() {
    for (const std::string_view family : kPreferredLabelFamilies) {
        if (Installed(family)) return std::string(family);
    }
    return std::string(kPreferredLabelFamilies[1]);
}

}  // namespace platform::raster
