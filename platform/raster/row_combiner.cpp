// Combination of pixel rows by raster operation, with the 1-bit conversions.
#include "platform/raster/row_combiner.h"

#include "platform/raster/pixel_ops.h"

// The row loops run for every pixel of every frame: let the compiler vectorise them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("tree-vectorize", "vect-cost-model=dynamic")
#endif

namespace platform::raster {

// 1-bit sources take the destination's text colour for 0 bits and background colour for 1
// bits; onto a 1-bit destination they are copied as bits.
RowCombiner::RowCombiner(const Surface& destination, bool sourceMono, RasterOp op)
    : op_(op),
      sourceMono_(sourceMono),
      destinationMono_(destination.bitmap && destination.bitmap->mono),
      zeroColor_(destinationMono_ ? 0x000000 : destination.textColor),
      oneColor_(destinationMono_ ? 0xFFFFFF : destination.backgroundColor) {}

void RowCombiner::Combine(Pixel* d, const Pixel* s, int n) {
    if (n <= 0) return;
    if (sourceMono_) {
        sourceRow_.resize(static_cast<std::size_t>(n));
        ExpandMonoRow(s, sourceRow_.data(), n, zeroColor_, oneColor_);
        s = sourceRow_.data();
    }
    if (!destinationMono_) {
        ApplyRow(op_, d, s, n);
        return;
    }
    destinationRow_.resize(static_cast<std::size_t>(n));
    ExpandMonoDestinationRow(d, destinationRow_.data(), n);
    ApplyRow(op_, destinationRow_.data(), s, n);
    for (int i = 0; i < n; ++i) d[i] = ToMonoPixel(destinationRow_[i]);
}

}  // namespace platform::raster
