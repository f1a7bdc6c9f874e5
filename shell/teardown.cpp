// The end of the game: every drawing object goes when the ball window is destroyed.
#include "shell/teardown.h"

#include "platform/font.h"
#include "platform/messages.h"
#include "platform/surface.h"
#include "state/records.h"

namespace {

// Releases the drawing objects held in the shared Surfaces record and then ends the main loop.
// GameWindowProc calls TearDownGame when the ball window is destroyed, in play or with a menu
// open. Surfaces go first, then bitmaps, then fonts, each through the Delete overload for its
// handle type, which also clears the record's field. The quit message is posted last.
void Delete(platform::SurfaceHandle& surface) {
    platform::DeleteSurface(surface);
    surface = nullptr;
}

// Takes the handle by reference, so the null lands in the caller's field and no deleted handle
// stays behind in it.
void Delete(platform::BitmapHandle& bitmap) {
    platform::DeleteBitmap(bitmap);
    bitmap = nullptr;
}

void Delete(platform::FontHandle& font) {
    platform::DeleteFont(font);
    font = nullptr;
}

void DeleteSurfaces() {
    // The list holds addresses, not handles: looping over copies would delete the objects but
    // leave the old values in Surfaces. A surface added to the record must be added here too, as
    // nothing else in this teardown finds it.
    for (platform::SurfaceHandle* surface :
         {&Surfaces.ballSheetDc, &Surfaces.ballPairDc, &Surfaces.ballBackDc, &Surfaces.composeDc,
          &Surfaces.zoneStripHDc, &Surfaces.zoneStripVDc, &Surfaces.netDc, &Surfaces.netMaskDc,
          &Surfaces.netFramesDc, &Surfaces.swishComposeDc, &Surfaces.digitsDc, &Surfaces.panelDc,
          &Surfaces.spriteDcA, &Surfaces.spriteDcB}) {
        Delete(*surface);
    }
}

void DeleteBitmaps() {
    // Bitmaps are handles of their own, 28 here against 14 surfaces, so they need a separate list.
    for (platform::BitmapHandle* bitmap : {&Surfaces.ballSheetBitmap,
                                           &Surfaces.scaledBallSheetBitmap,
                                           &Surfaces.ballPairBitmap,
                                           &Surfaces.ballBackBitmap,
                                           &Surfaces.composeBitmap,
                                           &Surfaces.zoneStripRedH,
                                           &Surfaces.zoneStripRedV,
                                           &Surfaces.zoneStripBlueV,
                                           &Surfaces.netBitmap,
                                           &Surfaces.netMaskBitmap,
                                           &Surfaces.netFramesBitmap,
                                           &Surfaces.netFramesMaskBitmap,
                                           &Surfaces.swishBackBitmap,
                                           &Surfaces.swishComposeBitmap,
                                           &Surfaces.digitsBitmap,
                                           &Surfaces.panelBitmap,
                                           &Surfaces.buttonUpBitmap,
                                           &Surfaces.buttonDownBitmap,
                                           &Surfaces.sliderBitmap,
                                           &Surfaces.knobBitmap,
                                           &Surfaces.knobMaskBitmap,
                                           &Surfaces.rectButtonBitmap,
                                           &Surfaces.rectButton2Bitmap,
                                           &Surfaces.ovalButtonBitmap,
                                           &Surfaces.highScoresTitleBitmap,
                                           &Surfaces.lightsBitmap,
                                           &Surfaces.smallLightBitmap,
                                           &Surfaces.keyBitmap}) {
        Delete(*bitmap);
    }
}

}  // namespace

void TearDownGame() {
    DeleteSurfaces();
    DeleteBitmaps();
    for (platform::FontHandle* font :
         {&Surfaces.fontLarge, &Surfaces.fontTicker, &Surfaces.fontNet, &Surfaces.fontBold}) {
        Delete(*font);
    }
    // The 0 travels in the quit message: RunMainLoopPass stores it as quitCode and returns false,
    // GameMain returns it, and main makes it the exit status.
    platform::PostQuitMessage(0);
}
