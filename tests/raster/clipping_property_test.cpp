// Thousands of random copies, stretches, fills and frames, with arguments anywhere in the
// int range: every one must match a pixel-by-pixel model that checks bounds on each access,
// and the guard pixels past the end of every bitmap must stay untouched.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

#include "raster_test_util.h"

namespace {

using namespace raster_test;
using platform::RasterOp;

// Draws random operations on small bitmaps through the library and, in parallel, through a slow
// model, then compares the two results. The model works on a copy of the destination and does its
// coordinate arithmetic in 64 bits, so arguments near the ends of the int range cannot overflow
// it. It has to run before the library call, because the source may be the very bitmap that the
// call changes. Guard pixels are appended once the random contents are in place and are checked
// after each operation. A second test uses fixed, huge stretches and checks the guards only.
constexpr Pixel kGuard = 0x5AA5C33Cu;
// The random bitmaps are at most 24 pixels wide, so the guard is longer than two of their rows.
constexpr int kGuardPixels = 64;

// Guard pixels after the bitmap's own pixels: an overrun of the last row lands on them.
void AddGuard(Bitmap& b) {
    // Width and height stay as they are, so the added pixels belong to no row.
    b.pixels.resize(b.pixels.size() + kGuardPixels, kGuard);
}
bool GuardIntact(const Bitmap& b) {
    // Counts back from the end of the vector, so the bitmap must have been through AddGuard first.
    for (int i = 0; i < kGuardPixels; ++i)
        if (b.pixels[b.pixels.size() - 1 - i] != kGuard) return false;
    return true;
}

class Random {
  public:
    // A fixed seed repeats the same sequence, so a failing round can be run again.
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    int Small(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
    // Mostly near the surfaces, sometimes extreme.
    int Coordinate() {
        // One time in ten each: close to INT_MIN, close to INT_MAX, or anywhere. The other seven
        // land between -40 and 60, around bitmaps of at most 24 pixels a side.
        switch (Small(0, 9)) {
            case 0:
                return INT_MIN + Small(0, 3);
            case 1:
                return INT_MAX - Small(0, 3);
            case 2:
                return Small(INT_MIN, INT_MAX);
            default:
                return Small(-40, 60);
        }
    }
    // Zero and negative lengths are included on purpose: the model treats them as an empty
    // rectangle.
    int Length() { return Small(0, 9) == 0 ? Coordinate() : Small(-5, 70); }
    Pixel AnyPixel() {
        return Small(0, 3) == 0 ? kClear : Opaque(static_cast<Color>(Small(0, 0xFFFFFF)));
    }

  private:
    std::mt19937 engine_;
};

Pixel ModelOp(RasterOp op, Pixel d, Pixel s) {
    // Whether the source counts depends on its colour bits, not on its opaque bit: black adds
    // nothing to a clear destination under AndNot and Or.
    const bool sourceColoured = (s & 0xFFFFFF) != 0, dOpaque = platform::IsOpaque(d);
    const Color dc = d & 0xFFFFFF, sc = s & 0xFFFFFF;
    switch (op) {
        case RasterOp::Copy:
            return s;
        case RasterOp::AndNot:
            // For example, 0xFF00FF with source 0x0000FF leaves 0xFF0000.
            return dOpaque || sourceColoured ? Opaque(dc & ~sc) : kClear;
        case RasterOp::Or:
            return dOpaque || sourceColoured ? Opaque(dc | sc) : kClear;
        case RasterOp::And:
            // And never makes a clear pixel opaque, whatever the source holds.
            return dOpaque ? Opaque(dc & sc) : kClear;
    }
    return d;
}

bool Inside(const Bitmap& b, std::int64_t x, std::int64_t y) {
    return x >= 0 && y >= 0 && x < b.width && y < b.height;
}

// The model visits only destination pixels of the rectangle that lie in the bitmap.
template <typename Visit>
void ForEachDestination(const Bitmap& d, int x, int y, int w, int h, Visit visit) {
    // With x = -5, w = 10 and a width of 16, this visits columns 0 to 4. With x = INT_MAX the
    // start lies beyond the end and nothing is visited.
    const std::int64_t x0 = std::max<std::int64_t>(x, 0), y0 = std::max<std::int64_t>(y, 0);
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t{x} + std::max(w, 0), d.width);
    const std::int64_t y1 = std::min<std::int64_t>(std::int64_t{y} + std::max(h, 0), d.height);
    for (std::int64_t py = y0; py < y1; ++py)
        for (std::int64_t px = x0; px < x1; ++px) visit(px, py);
}

std::vector<Pixel> OwnPixels(const Bitmap& b) {
    return {b.pixels.begin(), b.pixels.begin() + std::int64_t{b.width} * b.height};
}

void ModelCopy(const Bitmap& src, Bitmap& dst, int x, int y, int w, int h, int sx, int sy,
               RasterOp op) {
    const Bitmap origin = src;  // the source as it was, in case it is the destination
    ForEachDestination(dst, x, y, w, h, [&](std::int64_t px, std::int64_t py) {
        // With x = 5 and sx = 2, destination column 7 reads source column 4. Where the source
        // position falls outside, the destination keeps its pixel.
        const std::int64_t qx = px - x + sx, qy = py - y + sy;
        if (Inside(origin, qx, qy))
            dst.Row(int(py))[px] = ModelOp(op, dst.Row(int(py))[px], origin.Row(int(qy))[qx]);
    });
}

// Source indices that one destination index reads, clipped to the source size.
std::vector<std::int64_t> StretchSources(std::int64_t i, std::int64_t d, std::int64_t s,
                                         std::int64_t start, int size) {
    std::vector<std::int64_t> out;
    // Enlarging reads one source index: from 2 to 4, the indices 0 to 3 read 0, 0, 1, 1. Otherwise
    // several may fall together: from 4 to 2, index 0 gathers 0 and 1, and index 1 gathers 2 and
    // 3. Equal sizes map one to one.
    if (d > s) {
        out.push_back(start + i * s / d);
    } else {
        for (std::int64_t j = 0; j < s; ++j)
            if (j * d / s == i) out.push_back(start + j);
    }
    std::erase_if(out, [&](std::int64_t j) { return j < 0 || j >= size; });
    return out;
}

void ModelStretch(const Bitmap& src, Bitmap& dst, int x, int y, int w, int h, int sx, int sy,
                  int sw, int sh, RasterOp op) {
    // StretchSources divides by the source size when shrinking, so it must be positive here.
    if (sw <= 0 || sh <= 0) return;
    const Bitmap origin = src;
    ForEachDestination(dst, x, y, w, h, [&](std::int64_t px, std::int64_t py) {
        const auto cols = StretchSources(px - x, w, sw, sx, origin.width);
        const auto rows = StretchSources(py - y, h, sh, sy, origin.height);
        if (cols.empty() || rows.empty()) return;
        // Starting with the first pixel and meeting it again in the loop is harmless, as merging a
        // pixel with itself changes nothing.
        Pixel merged = origin.Row(int(rows[0]))[cols[0]];
        for (auto r : rows)
            for (auto c : cols) {
                const Pixel p = origin.Row(int(r))[c];
                // The result is opaque if any source pixel is, while colours are ANDed: 0xFF00FF
                // and 0x00FFFF give 0x0000FF, and one black pixel turns the whole group black.
                merged = ((merged | p) & platform::kOpaqueBit) | (merged & p & 0xFFFFFF);
            }
        dst.Row(int(py))[px] = ModelOp(op, dst.Row(int(py))[px], merged);
    });
}

// A fill paints every pixel of the rectangle, a frame those on its edges.
void ModelOutline(Bitmap& b, const platform::Rect& r, Pixel value, bool filled) {
    // Widened so that rr - 1 and bb - 1 hold even at INT_MIN.
    const std::int64_t l = r.left, t = r.top, rr = r.right, bb = r.bottom;
    for (std::int64_t py = 0; py < b.height; ++py) {
        for (std::int64_t px = 0; px < b.width; ++px) {
            const bool in = px >= l && px < rr && py >= t && py < bb;
            // True along whole lines of the bitmap, hence the test together with in, which also
            // keeps empty and inverted rectangles from painting.
            const bool edge = px == l || px == rr - 1 || py == t || py == bb - 1;
            if (in && (filled || edge)) b.Row(int(py))[px] = value;
        }
    }
}

TEST(ClippingProperty, RandomOperationsStayInsideEverySurface) {
    Random random(20240611);
    const RasterOp ops[] = {RasterOp::Copy, RasterOp::AndNot, RasterOp::Or, RasterOp::And};
    for (int round = 0; round < 4000; ++round) {
        Canvas first(random.Small(1, 24), random.Small(1, 24));
        Canvas second(random.Small(1, 24), random.Small(1, 24));
        for (Canvas* c : {&first, &second})
            for (Pixel& p : c->bitmap().pixels) p = random.AnyPixel();
        // Must follow the random fill, which writes to the whole vector and would overwrite the
        // guard.
        AddGuard(first.bitmap());
        AddGuard(second.bitmap());
        Canvas& dst = first;
        Canvas& src = random.Small(0, 4) == 0 ? first : second;  // sometimes onto itself
        const int x = random.Coordinate(), y = random.Coordinate();
        const int w = random.Length(), h = random.Length();
        const RasterOp op = ops[random.Small(0, 3)];
        // Taken before drawing, so the model starts from the same pixels as the library.
        Bitmap expected = dst.bitmap();
        const int kind = random.Small(0, 3);
        SCOPED_TRACE(testing::Message() << "round " << round << " kind " << kind << " at " << x
                                        << "," << y << " size " << w << "x" << h);
        if (kind == 0) {
            const int sx = random.Coordinate(), sy = random.Coordinate();
            ModelCopy(src.bitmap(), expected, x, y, w, h, sx, sy, op);
            platform::CopyBits(dst.surface(), x, y, w, h, src.surface(), sx, sy, op);
        } else if (kind == 1) {
            // Stretch sizes stay small enough for the model, positions go anywhere.
            const int sw = random.Small(-3, 60), sh = random.Small(-3, 60);
            const int sx = random.Coordinate(), sy = random.Coordinate();
            const int dw = random.Small(-3, 60), dh = random.Small(-3, 60);
            ModelStretch(src.bitmap(), expected, x, y, dw, dh, sx, sy, sw, sh, op);
            platform::StretchBits(dst.surface(), x, y, dw, dh, src.surface(), sx, sy, sw, sh, op);
        } else {
            // These are edges, not sizes, so right may lie left of x; such a rectangle paints
            // nothing. The braces fix the order of the two random calls.
            const platform::Rect r{x, y, random.Coordinate(), random.Coordinate()};
            const Color color = static_cast<Color>(random.Small(0, 0xFFFFFF));
            ModelOutline(expected, r, Opaque(color), kind == 2);
            if (kind == 2) {
                platform::FillRect(dst.surface(), r, color);
            } else {
                platform::FrameRect(dst.surface(), r, color);
            }
        }
        ASSERT_TRUE(GuardIntact(first.bitmap()));
        ASSERT_TRUE(GuardIntact(second.bitmap()));
        // The assertions end the test at the first mismatch, so later rounds do not bury it.
        ASSERT_EQ(OwnPixels(dst.bitmap()), OwnPixels(expected));
    }
}

// Stretches of huge extents: only the visible part is computed, nothing outside is touched.
TEST(ClippingProperty, HugeStretchesClipWithoutOverflow) {
    Canvas dst(16, 16), src(16, 16);
    src.Fill(Opaque(0xFFFFFF));
    AddGuard(dst.bitmap());
    AddGuard(src.bitmap());
    // In order: destination x, y, width, height, then source x, y, width, height. In the second
    // case INT_MIN + INT_MAX is -1, so the destination ends before column 0; in the third the same
    // sum puts the source outside. The model is not used, since it would step through up to
    // INT_MAX source indices for one pixel.
    const int cases[][8] = {{0, 0, INT_MAX, INT_MAX, 0, 0, 16, 16},
                            {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, INT_MAX, INT_MAX},
                            {-5, -5, 20, 20, INT_MIN, INT_MAX, INT_MAX, 1},
                            {8, 8, 1, 1, 0, 0, INT_MAX, INT_MAX}};
    for (const auto& c : cases) {
        platform::StretchBits(dst.surface(), c[0], c[1], c[2], c[3], src.surface(), c[4], c[5],
                              c[6], c[7]);
        EXPECT_TRUE(GuardIntact(dst.bitmap()));
        EXPECT_TRUE(GuardIntact(src.bitmap()));
    }
}

}  // namespace
