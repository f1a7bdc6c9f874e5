// What a font handle holds: the face found for it, its cell metrics and its glyphs.
#pragma once

#include <memory>
#include <string>

#include "platform/raster/glyph_source.h"
#include "platform/types.h"

namespace platform {

struct Font {
    std::string family;  // of the face actually used; empty when no face could be loaded
    bool bold = false;   // drawn with a bold face (or an emboldened regular one)
    bool underline = false;
    int height = 0;
    raster::CellMetrics metrics;
    std::shared_ptr<raster::SizedFace> face;  // nullptr: nothing is drawn
    // Surfaces holding the font; deleting a held font waits until the last lets go.
    int holders = 0;
    bool deletePending = false;
    bool permanent = false;  // the default label font is never deleted
};

}  // namespace platform
