// StretchBits: nearest-pixel scaling without smoothing; shrinking merges pixels by AND.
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

}  // namespace

void StretchBits(SurfaceHandle destination, int x, int y, int width, int height,
                 SurfaceHandle source, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                 RasterOp op) {
    if (!destination || !source || !destination->bitmap || !source->bitmap) return;
    Bitmap& target = *destination->bitmap;
    int left, right, top, bottom;
    std::vector<SourceSpan> colSpans, rowSpans;
    if (!MapAxis(x, width, sourceX, sourceWidth, target.width, source->bitmap->width, left, right,
                 colSpans) ||
        !MapAxis(y, height, sourceY, sourceHeight, target.height, source->bitmap->height, top,
                 bottom, rowSpans))
        return;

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
        const SourceSpan& rows = rowSpans[static_cast<std::size_t>(r - top)];
        for (int j = rows.first; j < rows.end; ++j)
            MergeRow(origin->Row(j), colSpans, row.data(), j > rows.first);
        combiner.Combine(target.Row(r) + left, row.data(), right - left);
    }
    ++target.generation;
}

}  // namespace platform
