// StretchBits: nearest-pixel scaling without smoothing; shrinking merges pixels by AND or
// by averaging them.
#include <cstdint>
#include <vector>

#include "platform/raster/bitmap_data.h"
#include "platform/raster/clip.h"
#include "platform/raster/pixel_ops.h"
#include "platform/raster/row_combiner.h"
#include "platform/surface.h"

namespace platform {

namespace {

// Source index j lands on destination floor(j * d / s); when enlarging, destination i shows
// source floor(i * s / d).
struct SourceSpan {
    int first = 0;
    int end = 0;
};

// The source spans of the destination pixels [first, end) of an axis whose copy starts at
// position and reads sourceLength pixels from sourcePosition, clipped to the source.
// Destination pixels reading nothing of the source are trimmed off the returned range.
bool MapAxis(int position, int length, int sourcePosition, int sourceLength, int destinationSize,
             int sourceSize, int& first, int& end, std::vector<SourceSpan>& spans) {
    if (length <= 0 || sourceLength <= 0) return false;
    if (!raster::ClipRange(position, std::int64_t{position} + length, destinationSize, first, end))
        return false;
    const std::int64_t d = length, s = sourceLength;
    spans.clear();
    int kept = first;
    for (int p = first; p < end; ++p) {
        const std::int64_t i = std::int64_t{p} - position;
        std::int64_t lo, hi;
        if (d <= s) {
            lo = (i * s + d - 1) / d;
            hi = ((i + 1) * s + d - 1) / d;
        } else {
            lo = i * s / d;
            hi = lo + 1;
        }
        int a, b;
        if (!raster::ClipRange(sourcePosition + lo, sourcePosition + hi, sourceSize, a, b)) {
            if (spans.empty()) kept = p + 1;
            continue;  // spans are monotonic: empty ones lie only at the two ends
        }
        spans.push_back({a, b});
    }
    first = kept;
    end = kept + static_cast<int>(spans.size());
    return !spans.empty();
}

// Merges the source row's spans into out (one pixel per span); merge says whether out
// already holds rows to AND with.
void MergeRow(const Pixel* row, const std::vector<SourceSpan>& spans, Pixel* out, bool merge) {
    const std::size_t n = spans.size();
    for (std::size_t c = 0; c < n; ++c) {
        Pixel value = row[spans[c].first];
        for (int j = spans[c].first + 1; j < spans[c].end; ++j)
            value = raster::MergePixels(value, row[j]);
        out[c] = merge ? raster::MergePixels(out[c], value) : value;
    }
}

// Running per-channel sums of the source pixels falling on one destination pixel.
struct PixelSums {
    std::uint64_t red = 0, green = 0, blue = 0, count = 0;
    Pixel opacity = 0;
};

void AddRow(const Pixel* row, const std::vector<SourceSpan>& spans, PixelSums* sums) {
    const std::size_t n = spans.size();
    for (std::size_t c = 0; c < n; ++c) {
        PixelSums& sum = sums[c];
        for (int j = spans[c].first; j < spans[c].end; ++j) {
            const Pixel p = row[j];
            sum.red += p & 0xFF;
            sum.green += (p >> 8) & 0xFF;
            sum.blue += (p >> 16) & 0xFF;
            sum.opacity |= p & kOpaqueBit;
        }
        sum.count += static_cast<std::uint64_t>(spans[c].end - spans[c].first);
    }
}

// The rounded averages; a clear result keeps colour 0 like every clear pixel.
void AverageSums(const std::vector<PixelSums>& sums, Pixel* out) {
    for (std::size_t c = 0; c < sums.size(); ++c) {
        const PixelSums& sum = sums[c];
        const auto mean = [&](std::uint64_t total) {
            return static_cast<Pixel>((total + sum.count / 2) / sum.count);
        };
        out[c] = sum.opacity
                     ? (sum.opacity | mean(sum.red) | mean(sum.green) << 8 | mean(sum.blue) << 16)
                     : kClearPixel;
    }
}

// One destination row's pixels from the source rows of its span.
void CombineRows(const Bitmap& origin, const SourceSpan& rows,
                 const std::vector<SourceSpan>& colSpans, StretchQuality quality, Pixel* out) {
    if (quality == StretchQuality::AndCombine) {
        for (int j = rows.first; j < rows.end; ++j)
            MergeRow(origin.Row(j), colSpans, out, j > rows.first);
        return;
    }
    std::vector<PixelSums> sums(colSpans.size());
    for (int j = rows.first; j < rows.end; ++j) AddRow(origin.Row(j), colSpans, sums.data());
    AverageSums(sums, out);
}

}  // namespace

void StretchBits(SurfaceHandle destination, int x, int y, int width, int height,
                 SurfaceHandle source, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                 RasterOp op, StretchQuality quality) {
    if (!destination || !source || !destination->bitmap || !source->bitmap) return;
    Bitmap& target = *destination->bitmap;
    int left, right, top, bottom;
    std::vector<SourceSpan> colSpans, rowSpans;
    if (!MapAxis(x, width, sourceX, sourceWidth, target.width, source->bitmap->width, left, right,
                 colSpans) ||
        !MapAxis(y, height, sourceY, sourceHeight, target.height, source->bitmap->height, top,
                 bottom, rowSpans))
        return;

    target.Store(Rect{left, top, right, bottom});
    source->bitmap->StoreAll();
    // Stretching a bitmap onto itself reads from a copy taken first.
    Bitmap snapshot;
    const Bitmap* origin = source->bitmap;
    if (origin == &target) {
        snapshot = *origin;
        origin = &snapshot;
    }
    raster::RowCombiner combiner(*destination, origin->mono, op);
    std::vector<Pixel> row(colSpans.size());
    for (int r = top; r < bottom; ++r) {
        CombineRows(*origin, rowSpans[static_cast<std::size_t>(r - top)], colSpans, quality,
                    row.data());
        combiner.Combine(target.Row(r) + left, row.data(), right - left);
    }
    target.MarkChanged(Rect{left, top, right, bottom});
}

}  // namespace platform
