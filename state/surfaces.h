// The shared record of every drawing surface, bitmap and font, the swish frame table and the
// fields of the moving ball's frame composition.
#pragma once

#include "platform/types.h"

struct SurfacesRecord {
    using SurfaceHandle = platform::SurfaceHandle;
    using BitmapHandle = platform::BitmapHandle;
    using FontHandle = platform::FontHandle;

    SurfaceHandle ballSheetDc = nullptr;  // the ball sheet: 12 rotation phases and the mask
    BitmapHandle ballSheetBitmap = nullptr;
    BitmapHandle scaledBallSheetBitmap = nullptr;
    SurfaceHandle ballPairDc = nullptr;  // current frame at (0, 0), mask at (Ball.size, 0)
    BitmapHandle ballPairBitmap = nullptr;
    SurfaceHandle ballBackDc = nullptr;  // the screen under the ball
    BitmapHandle ballBackBitmap = nullptr;
    SurfaceHandle composeDc = nullptr;  // one ball-window frame is put together here
    BitmapHandle composeBitmap = nullptr;

    SurfaceHandle zoneStripHDc = nullptr;
    BitmapHandle zoneStripRedH = nullptr;
    SurfaceHandle zoneStripVDc = nullptr;
    BitmapHandle zoneStripRedV = nullptr;
    BitmapHandle zoneStripBlueV = nullptr;

    SurfaceHandle netDc = nullptr;
    BitmapHandle netBitmap = nullptr;
    SurfaceHandle netMaskDc = nullptr;
    BitmapHandle netMaskBitmap = nullptr;
    SurfaceHandle netFramesDc = nullptr;
    BitmapHandle netFramesBitmap = nullptr;
    BitmapHandle netFramesMaskBitmap = nullptr;  // home surface: spriteDcB
    BitmapHandle swishBackBitmap = nullptr;      // home surface: spriteDcA
    SurfaceHandle swishComposeDc = nullptr;
    BitmapHandle swishComposeBitmap = nullptr;

    SurfaceHandle digitsDc = nullptr;  // scoreboard digits; rows 25-39 the ticker strip
    BitmapHandle digitsBitmap = nullptr;
    SurfaceHandle panelDc = nullptr;  // the menu drawing buffer
    BitmapHandle panelBitmap = nullptr;

    SurfaceHandle spriteDcA = nullptr;  // general picture sources borrowed by the menu pages
    SurfaceHandle spriteDcB = nullptr;

    BitmapHandle buttonUpBitmap = nullptr;
    BitmapHandle buttonDownBitmap = nullptr;
    BitmapHandle sliderBitmap = nullptr;
    BitmapHandle knobBitmap = nullptr;
    BitmapHandle knobMaskBitmap = nullptr;
    BitmapHandle rectButtonBitmap = nullptr;
    BitmapHandle rectButton2Bitmap = nullptr;
    BitmapHandle ovalButtonBitmap = nullptr;
    BitmapHandle highScoresTitleBitmap = nullptr;
    BitmapHandle lightsBitmap = nullptr;
    BitmapHandle smallLightBitmap = nullptr;
    BitmapHandle keyBitmap = nullptr;

    SurfaceHandle scratchDc = nullptr;  // the one temporary handle of a window's surface

    FontHandle fontLarge = nullptr;
    FontHandle fontTicker = nullptr;
    FontHandle fontNet = nullptr;
    FontHandle fontBold = nullptr;

    int swishFrameTable[11] = {};

    int composeWidth = 0;  // the union rectangle of the old and new ball square
    int composeHeight = 0;
    int moveDx = 0;
    int moveDy = 0;
    int ballOffsetX = 0;  // the new ball square inside the compose surface
    int ballOffsetY = 0;
};
extern SurfacesRecord Surfaces;
