// Where the net window stands: sized to the net picture, flush with the work area's right edge.
#include "render/net_window_home.h"

#include "platform/surface.h"
#include "platform/window.h"
#include "state/records.h"

namespace {

// The size of the net picture as shipped, used when the picture cannot be loaded.
constexpr int kShippedNetWidth = 162;
constexpr int kShippedNetHeight = 372;

void ReplaceSurface(platform::SurfaceHandle& surface, platform::BitmapHandle& bitmap,
                    const char* resource) {
    platform::DeleteSurface(surface);
    platform::DeleteBitmap(bitmap);
    bitmap = platform::LoadBitmapResource(resource);
    surface = platform::CreateMemorySurface();
    platform::SelectBitmap(surface, bitmap);
}

}  // namespace

void MoveNetWindowHome() {
    platform::MoveWindow(Windows.net, Court.right - Court.netWidth,
                         Court.bottom - Court.netElevation - Court.netHeight, Court.netWidth,
                         Court.netHeight, true);
}

void PlaceNetWindow() {
    ReplaceSurface(Surfaces.netMaskDc, Surfaces.netMaskBitmap, "NETMASK");
    ReplaceSurface(Surfaces.netDc, Surfaces.netBitmap, "NET");
    Court.netWidth =
        Surfaces.netBitmap ? platform::BitmapWidth(Surfaces.netBitmap) : kShippedNetWidth;
    Court.netHeight =
        Surfaces.netBitmap ? platform::BitmapHeight(Surfaces.netBitmap) : kShippedNetHeight;
    MoveNetWindowHome();
}
