// What the readers link against beyond the store, for the fuzz targets: the label that a
// failed save draws.
#include <string_view>

#include "render/primitives.h"

void DrawLabel(int, int, platform::Color, std::string_view) {}
