// FreeType faces sized to character cells, with their rendered glyphs kept for reuse.
#pragma once

#include <memory>
#include <string>

#include "platform/raster/glyph_source.h"

namespace platform::raster {

// The face in the file at the whole number of pixels per em nearest to a cell of cellHeight,
// with ascent plus descent exactly cellHeight and advances in whole pixels. A positive
// averageWidth sets the average character width (0: the face's own proportions). Shared and
// cached; nullptr when the file cannot be loaded.
std::shared_ptr<SizedFace> OpenSizedFace(const std::string& path, int index, int cellHeight,
                                         int averageWidth, bool embolden);

}  // namespace platform::raster
