// Reference counts of the bitmaps and fonts that surfaces hold, so deleting a held one is safe.
#pragma once

#include "platform/raster/bitmap_data.h"

namespace platform::raster {

// LetGo* return true when the object was waiting for deletion and is gone now.
void HoldBitmap(Bitmap* bitmap);
bool LetGoBitmap(Bitmap* bitmap);
void HoldFont(Font* font);
bool LetGoFont(Font* font);

}  // namespace platform::raster
