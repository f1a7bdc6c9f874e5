// Coverage of filled outlines: exact pixel areas, boxes, the non-zero rule, curves.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>

#include "platform/raster/outline_coverage.h"

namespace {

using platform::raster::FillOutline;
using platform::raster::Glyph;
using platform::raster::OutlineContour;
using Contours = std::vector<OutlineContour>;

OutlineContour Box(double left, double bottom, double right, double top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

OutlineContour Reversed(OutlineContour contour) {
    return {contour.rbegin(), contour.rend()};
}

// The coverage as rows of digits 0..8 (eighths, rounded), top row first.
std::vector<std::string> Eighths(const Glyph& glyph) {
    std::vector<std::string> rows;
    for (int y = 0; y < glyph.height; ++y) {
        std::string row;
        for (int x = 0; x < glyph.width; ++x) {
            const int level = glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x];
            row += static_cast<char>('0' + (level * 8 + 127) / 255);
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(OutlineCoverage, GivesEachPixelItsAreaInsideTheShape) {
    const struct Case {
        const char* what;
        Contours contours;
        int left, top, width, height;
        std::vector<std::string> eighths;
    } cases[] = {
        {"a square on pixel edges", {Box(1, 1, 3, 3)}, 1, 3, 2, 2, {"88", "88"}},
        {"the same square the other way round",
         {Reversed(Box(1, 1, 3, 3))},
         1,
         3,
         2,
         2,
         {"88", "88"}},
        {"a square half a pixel off",
         {Box(0.5, -0.5, 2.5, 1.5)},
         0,
         2,
         3,
         3,
         {"242", "484", "242"}},
        {"a right triangle", {{{0, 0}, {2, 0}, {0, 2}}}, 0, 2, 2, 2, {"40", "84"}},
        {"a sliver across a pixel", {{{0, 0}, {1, 0.25}, {1, 0.5}}}, 0, 1, 1, 1, {"1"}},
        {"two squares over each other", {Box(0, 0, 2, 1), Box(1, 0, 3, 1)}, 0, 1, 3, 1, {"888"}},
        {"a square with a hole",
         {Box(0, 0, 3, 3), Reversed(Box(1, 1, 2, 2))},
         0,
         3,
         3,
         3,
         {"888", "808", "888"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Glyph glyph;
        glyph.advance = 7;
        FillOutline(c.contours, glyph);
        EXPECT_EQ(glyph.left, c.left);
        EXPECT_EQ(glyph.top, c.top);
        EXPECT_EQ(glyph.width, c.width);
        EXPECT_EQ(glyph.height, c.height);
        EXPECT_EQ(Eighths(glyph), c.eighths);
        EXPECT_EQ(glyph.advance, 7) << "the advance is the glyph source's";
    }
}

TEST(OutlineCoverage, NothingToFillGivesAnEmptyGlyph) {
    for (const Contours& contours :
         {Contours{}, Contours{{}}, Contours{{{1, 1}, {3, 3}, {5, 5}}}}) {
        Glyph glyph;
        glyph.coverage = {1, 2, 3};
        glyph.width = glyph.height = 9;
        FillOutline(contours, glyph);
        EXPECT_EQ(glyph.width, 0);
        EXPECT_EQ(glyph.height, 0);
        EXPECT_TRUE(glyph.coverage.empty());
    }
}

double CoveredArea(const Glyph& glyph) {
    return std::accumulate(glyph.coverage.begin(), glyph.coverage.end(), 0.0) / 255.0;
}

// Four arcs between the points at distance 5 on the axes: quadratic ones with their control
// points on the corners of the square around them enclose 10/3 r^2 (each adds two thirds of
// its control triangle to the diamond of the end points); cubic ones with controls at
// 0.5523 r along the tangents make a circle. Neither is the polygon of its control points.
TEST(OutlineCoverage, CurvesAreFilledAlongTheCurve) {
    constexpr double r = 5, k = 0.5522847;
    const platform::raster::OutlinePoint ends[] = {{0, r}, {-r, 0}, {0, -r}, {r, 0}};
    OutlineContour quadratic{{r, 0}}, cubic{{r, 0}};
    for (const auto& end : ends) {
        const auto start = cubic.back();
        platform::raster::AppendQuadratic(quadratic, {start.x + end.x, start.y + end.y}, end);
        platform::raster::AppendCubic(cubic, {start.x - start.y * k, start.y + start.x * k},
                                      {end.x + end.y * k, end.y - end.x * k}, end);
    }
    const struct Case {
        const char* what;
        OutlineContour contour;
        double area;
    } cases[] = {{"quadratic", quadratic, 10.0 / 3.0 * r * r},
                 {"cubic", cubic, std::numbers::pi * r * r}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Glyph glyph;
        FillOutline({c.contour}, glyph);
        EXPECT_EQ(glyph.left, -5);
        EXPECT_EQ(glyph.top, 5);
        EXPECT_EQ(glyph.width, 10);
        EXPECT_EQ(glyph.height, 10);
        EXPECT_NEAR(CoveredArea(glyph), c.area, 0.01 * c.area);
    }
}

}  // namespace
