// CopyBits: a rectangle of one surface onto another with a raster operation.
#include <vector>

#include "platform/raster/bitmap_data.h"
#include "platform/raster/clip.h"
#include "platform/raster/row_combiner.h"
#include "platform/surface.h"

namespace platform {

// Combines a rectangle of one bitmap into another, or into itself. ClipCopyAxis cuts each axis to
// what lies inside both bitmaps, and Store is called for both rectangles before the first Row
// pointer is taken. RowCombiner is then handed one row at a time, and the changed area is marked
// at the end.
void CopyBits(SurfaceHandle destination, int x, int y, int width, int height, SurfaceHandle source,
              int sourceX, int sourceY, RasterOp op) {
    if (!destination || !source || !destination->bitmap || !source->bitmap) return;
    Bitmap& target = *destination->bitmap;
    Bitmap& origin = *source->bitmap;
    raster::ClippedSpan cols, rows;
    // With x = -5, sourceX = 0, width = 20 and bitmaps wide enough, the span is destination 0,
    // source 5, length 15.
    if (!raster::ClipCopyAxis(x, width, sourceX, target.width, origin.width, cols)) return;
    if (!raster::ClipCopyAxis(y, height, sourceY, target.height, origin.height, rows)) return;
    target.Store(Rect{cols.destination, rows.destination, cols.destination + cols.length,
                      rows.destination + rows.length});
    origin.Store(
        Rect{cols.source, rows.source, cols.source + cols.length, rows.source + rows.length});

    raster::RowCombiner combiner(*destination, origin.mono, op);
    // Within one bitmap the rows go in the order that reads each before it is overwritten.
    const bool aliased = &target == &origin;
    // Moving rows 0 to 9 down by 2 from the top would overwrite row 2 before it is read, so the
    // last row goes first.
    const bool upward = aliased && rows.destination > rows.source;
    std::vector<Pixel> sourceRow(aliased ? static_cast<std::size_t>(cols.length) : 0);
    for (int k = 0; k < rows.length; ++k) {
        const int r = upward ? rows.length - 1 - k : k;
        const Pixel* s = origin.Row(rows.source + r) + cols.source;
        Pixel* d = target.Row(rows.destination + r) + cols.destination;
        if (aliased) {
            // When the copy shifts sideways within a row, source and destination overlap; the
            // private copy keeps the source as it was.
            std::copy(s, s + cols.length, sourceRow.begin());
            s = sourceRow.data();
        }
        combiner.Combine(d, s, cols.length);
    }
    target.MarkChanged(Rect{cols.destination, rows.destination, cols.destination + cols.length,
                            rows.destination + rows.length});
}

}  // namespace platform
