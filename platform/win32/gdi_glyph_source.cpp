// The glyph source of Windows builds: faces chosen by GDI's font mapper, each glyph's outline
// as GDI reads it from the face, fitted to the pixel rows and filled with anti-aliasing by the
// shared raster code. Sizes follow the same rule as on Linux (a whole number of pixels per em
// nearest the cell, advances rounded from the face's own units) and so does the fitting, so
// text measures and lands the same on both desktops. GDI's own glyph bitmaps are hinted its own
// way (and differently by every version of Windows): they stand a row higher or lower.
#include "platform/win32/windows_api.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "platform/raster/font_families.h"
#include "platform/raster/glyph_source.h"
#include "platform/raster/outline_coverage.h"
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
    // Where the stroke's top lies, as FreeType reports it: GDI gives its middle.
    face.underlinePosition =
        metrics.otmsUnderscorePosition - static_cast<int>(metrics.otmsUnderscoreSize / 2);
    face.underlineThickness = metrics.otmsUnderscoreSize;
    return face.ascent + face.descent > 0;
}

class GdiSizedFace final : public SizedFace {
  public:
    GdiSizedFace(const UnitFace& units, HFONT unitFont, int cellHeight, int averageWidth,
                 double condense);
    ~GdiSizedFace() override { DeleteObject(unitFont_); }
    const CellMetrics& Metrics() const override { return metrics_; }
    const Glyph& GlyphOf(char32_t character) override;

  private:
    Glyph Render(char32_t character);
    std::vector<OutlineContour> OutlineAtSize(UINT code) const;
    void FitToRows(std::vector<OutlineContour>& contours);

    HFONT unitFont_ = nullptr;  // at one pixel per font unit: exact advances and outlines
    double xScale_ = 1, yScale_ = 1;
    double xHeightFit_ = 0;  // the vertical scale that fits the x-height to the rows; 0: not yet
    CellMetrics metrics_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

GdiSizedFace::GdiSizedFace(const UnitFace& units, HFONT unitFont, int cellHeight, int averageWidth,
                           double condense)
    : unitFont_(unitFont) {
    const double cellUnits = units.ascent + units.descent;
    const double pixelsPerEm = std::max(1.0, std::round(cellHeight * units.em / cellUnits));
    yScale_ = pixelsPerEm / units.em;
    xScale_ = averageWidth > 0 ? averageWidth / units.averageWidth : yScale_ * condense;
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

double ValueOf(FIXED fixed) {
    return fixed.value + fixed.fract / 65536.0;
}

// The glyph's unhinted outline, in the face's own units from the unit font, scaled to the
// pixel size and cut into straight pieces. TrueType's quadratic splines put an on-curve point
// midway between two control points in a row.
std::vector<OutlineContour> GdiSizedFace::OutlineAtSize(UINT code) const {
    std::vector<OutlineContour> contours;
    HDC dc = MeasuringDc();
    HGDIOBJ old = SelectObject(dc, unitFont_);
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    constexpr UINT kFormat = GGO_NATIVE | GGO_UNHINTED;
    GLYPHMETRICS gm{};
    const DWORD size = GetGlyphOutlineW(dc, code, kFormat, &gm, 0, nullptr, &identity);
    std::vector<BYTE> data(size == GDI_ERROR ? 0 : size);
    if (data.empty() ||
        GetGlyphOutlineW(dc, code, kFormat, &gm, size, data.data(), &identity) == GDI_ERROR)
        data.clear();
    SelectObject(dc, old);
    const auto at = [this](const POINTFX& p) {
        return OutlinePoint{ValueOf(p.x) * xScale_, ValueOf(p.y) * yScale_};
    };
    const auto mid = [](OutlinePoint a, OutlinePoint b) {
        return OutlinePoint{(a.x + b.x) / 2, (a.y + b.y) / 2};
    };
    for (std::size_t start = 0; start + sizeof(TTPOLYGONHEADER) <= data.size();) {
        TTPOLYGONHEADER header;
        std::memcpy(&header, data.data() + start, sizeof header);
        const std::size_t end = std::min<std::size_t>(data.size(), start + header.cb);
        if (header.cb < sizeof header) break;
        OutlineContour& contour = contours.emplace_back(1, at(header.pfxStart));
        std::size_t next = start + sizeof header;
        while (next + offsetof(TTPOLYCURVE, apfx) <= end) {
            WORD type = 0, count = 0;
            std::memcpy(&type, data.data() + next + offsetof(TTPOLYCURVE, wType), sizeof type);
            std::memcpy(&count, data.data() + next + offsetof(TTPOLYCURVE, cpfx), sizeof count);
            const std::size_t pointsAt = next + offsetof(TTPOLYCURVE, apfx);
            if (count == 0 || pointsAt + count * sizeof(POINTFX) > end) break;
            std::vector<OutlinePoint> points(count);
            for (WORD i = 0; i < count; ++i) {
                POINTFX p;
                std::memcpy(&p, data.data() + pointsAt + i * sizeof p, sizeof p);
                points[i] = at(p);
            }
            if (type == TT_PRIM_QSPLINE) {
                for (WORD i = 0; i + 1 < count; ++i) {
                    const OutlinePoint to =
                        i + 2 == count ? points[i + 1] : mid(points[i], points[i + 1]);
                    AppendQuadratic(contour, points[i], to);
                }
            } else if (type == TT_PRIM_CSPLINE) {
                for (WORD i = 0; i + 2 < count; i += 3) {
                    AppendCubic(contour, points[i], points[i + 1], points[i + 2]);
                }
            } else {
                contour.insert(contour.end(), points.begin(), points.end());
            }
            next = pointsAt + count * sizeof(POINTFX);
        }
        start = end;
    }
    return contours;
}

// A vertical scale near the x-height's fit that puts an extent on a row edge; the fit itself
// where that would stretch the glyph too far.
double ScaleToRow(double extent, double fit) {
    const double rows = std::round(extent * fit);
    const double scale = rows / extent;
    return rows != 0 && std::abs(scale / fit - 1) <= 0.15 ? scale : fit;
}

// The text on Linux is fitted to the pixel rows (hinted vertically only): the x-height is
// scaled to whole rows, rounding up from three eighths of a row, and tops and descenders land
// on row edges, an overshoot of less than half a row below the baseline lifted onto it. Doing
// the same here puts every glyph within a row of where the Linux build puts it.
void GdiSizedFace::FitToRows(std::vector<OutlineContour>& contours) {
    const auto extent = [](const std::vector<OutlineContour>& shape) {
        std::pair<double, double> bottomTop{0, 0};
        for (const auto& contour : shape) {
            for (const OutlinePoint& p : contour) {
                bottomTop = {std::min(bottomTop.first, p.y), std::max(bottomTop.second, p.y)};
            }
        }
        return bottomTop;
    };
    if (xHeightFit_ == 0) {
        const double xHeight = extent(OutlineAtSize('o')).second;
        const double fitted = std::floor(xHeight + 5.0 / 8.0);
        xHeightFit_ = xHeight >= 1 && fitted >= 1 ? fitted / xHeight : 1.0;
    }
    const double fit = xHeightFit_;
    const auto [bottom, top] = extent(contours);
    const double up = top * fit >= 0.5 ? ScaleToRow(top, fit) : fit;
    const bool overshoot = bottom < 0 && bottom * fit > -0.5;
    const double down = bottom * fit <= -0.5 ? ScaleToRow(bottom, fit) : up;
    // An overshoot goes with the whole glyph, so that its rounded bottom keeps its shape.
    const double lift = overshoot ? -bottom * up : 0;
    const double squeeze = overshoot ? top * up / (top * up + lift) : 1;
    for (auto& contour : contours) {
        for (OutlinePoint& p : contour) {
            p.y = p.y >= 0 ? p.y * up : p.y * down;
            p.y = (p.y + lift) * squeeze;
        }
    }
}

Glyph GdiSizedFace::Render(char32_t character) {
    Glyph glyph;
    if (character > 0xFFFF) return glyph;
    const UINT code = static_cast<UINT>(character);
    HDC dc = MeasuringDc();
    HGDIOBJ old = SelectObject(dc, unitFont_);
    INT unitAdvance = 0;
    if (GetCharWidth32W(dc, code, code, &unitAdvance))
        glyph.advance = static_cast<int>(std::lround(unitAdvance * xScale_));
    SelectObject(dc, old);
    std::vector<OutlineContour> contours = OutlineAtSize(code);
    FitToRows(contours);
    FillOutline(contours, glyph);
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
    return std::make_shared<GdiSizedFace>(units, unitFont, cellHeight, averageWidth,
                                          choice.condense);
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
