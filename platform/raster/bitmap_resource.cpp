// Pictures from the program's embedded resources.
#include "platform/raster/bmp.h"
#include "platform/resources.h"
#include "platform/surface.h"

namespace platform {

BitmapHandle LoadBitmapResource(std::string_view name) {
    const ResourceData data = FindResource(name, ResourceKind::Bitmap);
    return data ? DecodeBmp(data.bytes, data.size) : nullptr;
}

}  // namespace platform
