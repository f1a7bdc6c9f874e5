// Pictures from the program's embedded resources.
#include "platform/common/embedded.h"
#include "platform/raster/bmp.h"
#include "platform/surface.h"

namespace platform {

BitmapHandle LoadBitmapResource(std::string_view name) {
    const ResourceData data = FindResource(name, ResourceKind::Bitmap);
    if (!data) return nullptr;
    Bitmap* bitmap = DecodeBmp(data.bytes, data.size);
    // The picture is kept decoded; its file bytes are not needed until it is loaded again.
    ReleaseResourceMemory(data);
    return bitmap;
}

}  // namespace platform
