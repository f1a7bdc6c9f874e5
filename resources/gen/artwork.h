// The program's pictures, cursors and icon as the generators make them.
#pragma once

#include <string>
#include <vector>

#include "platform/common/cursor_image.h"
#include "resources/gen/canvas.h"

namespace art {

// A bitmap resource: a picture (black where transparent) or the 1-bit mask of one.
struct Artwork {
    enum class Kind { Picture, Mask };
    std::string name;
    Kind kind;
    Canvas canvas;
};

struct NamedCursor {
    std::string name;
    platform::CursorImage image;
};

// One generator per picture or family of pictures.
std::vector<Artwork> MakeBallSheet();      // BALLS
std::vector<Artwork> MakeNetWindow();      // NET, NETMASK
std::vector<Artwork> MakeNetFrames();      // NET1, NET1MASK
std::vector<Artwork> MakeDigits();         // DIGITS
std::vector<Artwork> MakeLights();         // LIGHTS
std::vector<Artwork> MakeTitle();          // TITLE, TITLMASK
std::vector<Artwork> MakeButtons();        // BUTTON1, BUTTON2, BUTTONOV, BUTTONRT, BUTTONR2
std::vector<Artwork> MakeSliderParts();    // SLIDER, SMBALL, SMBALLM
std::vector<Artwork> MakeSmallPictures();  // SMLIGHT, KEY
std::vector<Artwork> MakeHeading();        // HS

std::vector<NamedCursor> MakeCursors();         // TOSSAROO, HARROW
std::vector<platform::CursorImage> MakeIcon();  // BALL at 16, 32 and 48 pixels
// The icon's ball drawn size x size pixels, also for the desktop's icon theme.
platform::CursorImage IconImage(int size);

// The net at rest and in the seven swish phases: a 95 x 79 cell, transparent around it.
Canvas NetPhase(int phase);

}  // namespace art
