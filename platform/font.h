// Fonts by family name, found through the system's font configuration.
#pragma once

#include <string_view>

#include "platform/types.h"

namespace platform {

struct FontSpec {
    std::string_view family;  // "Times New Roman", "Courier New", ...
    int height = 0;           // character-cell height (ascent plus descent), pixels
    int width = 0;            // average character width, pixels; 0 for the natural width
    int weight = 400;         // 100..900; 600 and up use the bold face
    bool underline = false;
};

// Never fails: a family that cannot be found falls back to a named default face (one
// warning line on standard error, once per family).
FontHandle CreateFont(const FontSpec& request);
void DeleteFont(FontHandle font);
// The default label font of a fresh surface (a fixed system-like face).
FontHandle DefaultLabelFont();

int FontAverageCharWidth(FontHandle font);
int FontAscent(FontHandle font);
int FontDescent(FontHandle font);
int FontHeight(FontHandle font);
// The family of the face actually used, e.g. "Liberation Serif".
std::string_view FontFaceFamily(FontHandle font);

}  // namespace platform
