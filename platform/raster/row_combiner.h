// Puts rows of source pixels onto a destination surface's rows with a raster operation,
// converting 1-bit pixels on the way.
#pragma once

#include <vector>

#include "platform/raster/bitmap_data.h"
#include "platform/surface.h"

namespace platform::raster {

class RowCombiner {
  public:
    RowCombiner(const Surface& destination, bool sourceMono, RasterOp op);
    // d and s must not overlap; n pixels of each.
    void Combine(Pixel* d, const Pixel* s, int n);

  private:
    RasterOp op_;
    bool sourceMono_;
    bool destinationMono_;
    Color zeroColor_;
    Color oneColor_;
    std::vector<Pixel> sourceRow_;
    std::vector<Pixel> destinationRow_;
};

}  // namespace platform::raster
