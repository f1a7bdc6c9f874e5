// The title: the artwork drawn through its mask into the ball window, centred on the work area.
#include "render/title_screen.h"

#include "platform/surface.h"
#include "platform/window.h"
#include "render/transparent_draw.h"
#include "render/window_drawing.h"
#include "state/records.h"

void ShowTitleScreen() {
    // Loaded anew on every call: the title is shown rarely and not kept in memory.
    platform::BitmapHandle title = platform::LoadBitmapResource("TITLE");
    platform::BitmapHandle mask = platform::LoadBitmapResource("TITLMASK");
    const int w = platform::BitmapWidth(title);
    const int h = platform::BitmapHeight(title);
    platform::MoveWindow(Windows.ball, Court.right / 2 - w / 2, Court.bottom / 2 - h / 2, w, h,
                         true);

    platform::SurfaceHandle maskSurface = platform::CreateMemorySurface();
    platform::SurfaceHandle titleSurface = platform::CreateMemorySurface();
    platform::SelectBitmap(maskSurface, mask);
    platform::SelectBitmap(titleSurface, title);
    DrawOnWindow(Windows.ball, [&](platform::SurfaceHandle ball) {
        DrawTransparent(ball, 0, 0, w, h, maskSurface, 0, 0, titleSurface, 0, 0);
    });
    platform::DeleteSurface(maskSurface);
    platform::DeleteSurface(titleSurface);
    platform::DeleteBitmap(mask);
    platform::DeleteBitmap(title);
    platform::ValidateWindow(Windows.ball);
}
