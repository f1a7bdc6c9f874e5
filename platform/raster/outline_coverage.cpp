// Coverage by accumulated signed area: every edge adds, along each row it crosses, the area
// it leaves to its right within each pixel it passes and its full height to every pixel
// further right; a running sum along the row then gives each pixel's winding area.
#include "platform/raster/outline_coverage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::raster {

namespace {

// Curves are cut into pieces that stray less than this from them (pixels).
constexpr double kFlatness = 0.02;
// Bounds the work for one curve; a curve that would need more pieces may stray further than
// kFlatness.
constexpr int kMostPieces = 64;
constexpr double kOnEdge = 1e-6;

// The distance between a curve and its pieces falls with the square of their number, hence the
// root: a bend of 0.3 pixels gives 0.3 / 0.02 = 15, whose root 3.87 rounds up to 4 pieces. A
// straight curve gives 0 and is raised to 1.
int PiecesFor(double bend) {
    const int pieces = static_cast<int>(std::ceil(std::sqrt(bend / kFlatness)));
    return std::clamp(pieces, 1, kMostPieces);
}

class AreaAccumulator {
  public:
    // Two spare cells end each row: an edge on the right border of the box falls in column width_,
    // and AddRowPiece also writes to the column after it.
    AreaAccumulator(int width, int height)
        : width_(width),
          height_(height),
          cells_(static_cast<std::size_t>(width + 2) * height, 0.0) {}

    // u to the right, v downward, both in pixels of the glyph's box.
    void AddEdge(double u0, double v0, double u1, double v1) {
        // A level edge crosses no height and adds nothing; the slope below would also divide by
        // zero.
        if (v0 == v1) return;
        // The sign survives the swap, so edges running up and down cancel in the running sum.
        const double direction = v1 > v0 ? 1.0 : -1.0;
        if (v0 > v1) {
            std::swap(u0, u1);
            std::swap(v0, v1);
        }
        const double slope = (u1 - u0) / (v1 - v0);
        const int first = std::max(0, static_cast<int>(std::floor(v0)));
        // An edge that ends exactly on a row boundary stays out of the next row: from v 0.5 to 2.0
        // it covers rows 0 and 1, with heights 0.5 and 1.
        const int last = std::min(height_ - 1, static_cast<int>(std::ceil(v1)) - 1);
        for (int row = first; row <= last; ++row) {
            const double top = std::max(v0, static_cast<double>(row));
            const double bottom = std::min(v1, static_cast<double>(row + 1));
            if (bottom <= top) continue;
            AddRowPiece(row, u0 + (top - v0) * slope, u0 + (bottom - v0) * slope,
                        (bottom - top) * direction);
        }
    }

    // The running sums, clamped to full coverage.
    std::vector<std::uint8_t> Coverage() const {
        std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width_) * height_);
        for (int row = 0; row < height_; ++row) {
            double sum = 0;
            for (int column = 0; column < width_; ++column) {
                sum += cells_[Index(row, column)];
                // The absolute value makes the direction of a contour irrelevant, and the limit
                // keeps overlapping contours of the same direction at full coverage.
                const double area = std::min(1.0, std::abs(sum));
                coverage[static_cast<std::size_t>(row) * width_ + column] =
                    static_cast<std::uint8_t>(std::lround(area * 255.0));
            }
        }
        return coverage;
    }

  private:
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * (width_ + 2) + static_cast<std::size_t>(column);
    }

    // A straight piece within one row, from ua to ub, of signed height dv; cut where it
    // crosses from one pixel column into the next.
    void AddRowPiece(int row, double ua, double ub, double dv) {
        // Swapping the ends is harmless, as dv alone carries the direction.
        if (ua > ub) std::swap(ua, ub);
        const double span = ub - ua;
        const int first = std::clamp(static_cast<int>(std::floor(ua)), 0, width_);
        // Never below first, so a vertical piece on a column boundary still gets its one column:
        // at u = 3, ceil gives 3 - 1 = 2, raised to 3.
        const int last = std::clamp(static_cast<int>(std::ceil(ub)) - 1, first, width_);
        for (int column = first; column <= last; ++column) {
            const double left = std::max(ua, static_cast<double>(column));
            const double right = std::min(ub, static_cast<double>(column + 1));
            // Each column gets the part of dv that matches its part of the span; a vertical piece
            // has no span and gives all of it to one column.
            const double share = span > 0 ? dv * std::max(0.0, right - left) / span : dv;
            // The mean distance of the piece from the column's left side. A vertical edge at u =
            // 2.25 with dv 1 adds 0.75 to cell 2 and 0.25 to cell 3, so the running sum is 0.75 in
            // pixel 2 and 1 from pixel 3 on.
            const double middle = std::clamp((left + right) / 2 - column, 0.0, 1.0);
            cells_[Index(row, column)] += share * (1.0 - middle);
            cells_[Index(row, column + 1)] += share * middle;
        }
    }

    int width_;
    int height_;
    // Changes in winding area from one pixel to the next, row by row; Coverage sums them.
    std::vector<double> cells_;
};

}  // namespace

void AppendQuadratic(OutlineContour& contour, OutlinePoint control, OutlinePoint end) {
    // A copy, because push_back may move the contour's points.
    const OutlinePoint start = contour.back();
    const double bend =
        std::hypot(start.x - 2 * control.x + end.x, start.y - 2 * control.y + end.y);
    // A quadratic strays from its chord by at most a quarter of bend. From (0,0) by control (2,4)
    // to (4,0), bend is 8, the distance 2, and the curve gets 10 pieces.
    const int pieces = PiecesFor(bend / 4);
    // Starts at 1, as the start point is already in the contour; the last step has t = 1 and lands
    // on end.
    for (int i = 1; i <= pieces; ++i) {
        const double t = static_cast<double>(i) / pieces, s = 1 - t;
        contour.push_back({s * s * start.x + 2 * s * t * control.x + t * t * end.x,
                           s * s * start.y + 2 * s * t * control.y + t * t * end.y});
    }
}

void AppendCubic(OutlineContour& contour, OutlinePoint first, OutlinePoint second,
                 OutlinePoint end) {
    const OutlinePoint start = contour.back();
    const double bend =
        std::max(std::hypot(start.x - 2 * first.x + second.x, start.y - 2 * first.y + second.y),
                 std::hypot(first.x - 2 * second.x + end.x, first.y - 2 * second.y + end.y));
    // Three quarters of the larger bend is an upper limit for how far a cubic strays from its
    // chord.
    const int pieces = PiecesFor(bend * 3 / 4);
    for (int i = 1; i <= pieces; ++i) {
        const double t = static_cast<double>(i) / pieces, s = 1 - t;
        const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
        contour.push_back({a * start.x + b * first.x + c * second.x + d * end.x,
                           a * start.y + b * first.y + c * second.y + d * end.y});
    }
}

void FillOutline(const std::vector<OutlineContour>& contours, Glyph& glyph) {
    // Without points the minimums stay above the maximums, which the test below treats as an empty
    // outline.
    double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
    for (const OutlineContour& contour : contours) {
        for (const OutlinePoint& p : contour) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    // Cleared before the early returns, so that each of them leaves an empty glyph.
    glyph.left = glyph.top = glyph.width = glyph.height = 0;
    glyph.coverage.clear();
    if (!(minX < maxX && minY < maxY)) return;
    // Edges a rounding error away from a pixel edge lie on it.
    const int left = static_cast<int>(std::floor(minX + kOnEdge));
    const int top = static_cast<int>(std::ceil(maxY - kOnEdge));
    // At least one pixel, even where the tolerance would round a very thin outline down to none.
    const int width = std::max(1, static_cast<int>(std::ceil(maxX - kOnEdge)) - left);
    const int height = std::max(1, top - static_cast<int>(std::floor(minY + kOnEdge)));
    AreaAccumulator area(width, height);
    for (const OutlineContour& contour : contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const OutlinePoint& from = contour[i];
            // The index wraps round, joining the last point to the first.
            const OutlinePoint& to = contour[(i + 1) % contour.size()];
            // Moves the edge into the box and turns y, which points upward, into v, counted down
            // from the top row.
            area.AddEdge(from.x - left, top - from.y, to.x - left, top - to.y);
        }
    }
    std::vector<std::uint8_t> coverage = area.Coverage();
    // Shapes too faint to round to a coverage of 1 anywhere keep the empty box set above.
    if (std::all_of(coverage.begin(), coverage.end(), [](std::uint8_t c) { return c == 0; }))
        return;
    glyph.left = left;
    glyph.top = top;
    glyph.width = width;
    glyph.height = height;
    glyph.coverage = std::move(coverage);
}

}  // namespace platform::raster
