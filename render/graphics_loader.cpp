// The start-up loader: the start values and settings' ranges, then every picture and surface.
#include "render/graphics_loader.h"

#include "platform/clock.h"
#include "platform/font.h"
#include "platform/surface.h"
#include "render/window_drawing.h"
#include "render/zone_lines.h"
#include "state/random.h"
#include "state/records.h"
#include "state/shot_zone.h"

namespace {

// Runs start-up in two stages: plain numbers first, then the bitmaps and surfaces sized from them.
// LoadStartValues sets the ball size and goes through InitStartValues and InitTunables, which fill
// the shared records Ball, Court, Tunables and Options and create the fonts. LoadGraphics then
// builds the pictures and leaves their handles in Surfaces for the drawing code. The stages can't
// be swapped, since bitmap sizes come from Tunables.ballSizeMax and Court.lineWidth. Court.right,
// Court.bottom and the net picture's size are read here but not set, so they must be in place
// beforehand.
constexpr int kSheetCells = 13;
// Cells count from 0, so the mask is the last of the thirteen; with a 51-pixel ball it starts at
// column 12 * 51 = 612.
constexpr int kMaskCell = 12;
// The NET1 cell shown in each of the eleven frames of the swish.
constexpr int kSwishFrames[11] = {0, 1, 2, 3, 4, 5, 6, 6, 7, 7, 0};

// A memory surface holding the bitmap.
platform::SurfaceHandle SurfaceHolding(platform::BitmapHandle bitmap) {
    platform::SurfaceHandle surface = platform::CreateMemorySurface();
    platform::SelectBitmap(surface, bitmap);
    return surface;
}

platform::BitmapHandle FilledBitmap(int width, int height, platform::Color color) {
    platform::BitmapHandle bitmap = platform::CreateBitmap(width, height);
    platform::SurfaceHandle surface = SurfaceHolding(bitmap);
    platform::FillRect(surface, {0, 0, width, height}, color);
    // The temporary surface goes before the bitmap is handed back, so the caller can select the
    // bitmap into a surface of its own.
    platform::DeleteSurface(surface);
    return bitmap;
}

// Meaningful only once InitTunables has set ballSizeMax; bitmaps made at this size (101) fit every
// ball the setting's range allows.
int LargestBall() {
    return static_cast<int>(Tunables.ballSizeMax);
}

void CreateFonts() {
    Surfaces.fontLarge = platform::CreateFont(
        {.family = "Times New Roman", .height = 40, .width = 12, .weight = 700});
    // Shared by the ticker text and the net window's wind label, so a new height changes both.
    Surfaces.fontTicker = platform::CreateFont({.family = "Courier New", .height = 15});
    Surfaces.fontNet = platform::CreateFont(
        {.family = "Times New Roman", .height = 18, .width = 6, .weight = 650});
    Surfaces.fontBold =
        platform::CreateFont({.family = "Courier New", .height = 22, .weight = 700});
}

void CreateBallSurfaces() {
    const int largest = LargestBall();
    // The ball's surfaces are made for the largest ball and the compose surface for the longest
    // move, but a frame uses their top-left corners alone: each keeps only as much memory as its
    // drawing reaches, so a frame finds the rows it uses next to each other.
    Surfaces.ballBackBitmap = platform::CreateDeferredBitmap(largest, largest);
    Surfaces.ballBackDc = SurfaceHolding(Surfaces.ballBackBitmap);
    // The compose surface and the panel buffer take their memory when first drawn, the ball
    // sheet at another size when the ball is first resized: the title needs none of them.
    Surfaces.composeBitmap = platform::CreateDeferredBitmap(kComposeSize, kComposeSize);
    Surfaces.composeDc = SurfaceHolding(Surfaces.composeBitmap);
    // Provisional: the title is on show now; leaving the title captures the real background.
    DrawOnWindow(Windows.ball, [](platform::SurfaceHandle ball) {
        platform::CopyBits(Surfaces.ballBackDc, 0, 0, Ball.size, Ball.size, ball, 0, 0);
    });
}

void CreateZoneStrips() {
    const int largest = LargestBall();
    Surfaces.zoneStripRedH = FilledBitmap(largest, Court.lineWidth, kZoneRed);
    Surfaces.zoneStripHDc = SurfaceHolding(Surfaces.zoneStripRedH);
    Surfaces.zoneStripRedV = FilledBitmap(Court.lineWidth, largest, kZoneRed);
    Surfaces.zoneStripBlueV = FilledBitmap(Court.lineWidth, largest, kZoneBlue);
    // The vertical surface starts out holding the blue strip; the red one must be selected into it
    // before it can be copied from there.
    Surfaces.zoneStripVDc = SurfaceHolding(Surfaces.zoneStripBlueV);
}

void LoadMenuPictures() {
    // spriteDcA and spriteDcB are shared scratch surfaces: pictures are selected into them in
    // turn, so what they hold depends on who drew last.
    Surfaces.spriteDcA = platform::CreateMemorySurface();
    Surfaces.buttonUpBitmap = platform::LoadBitmapResource("BUTTON1");
    Surfaces.buttonDownBitmap = platform::LoadBitmapResource("BUTTON2");
    Surfaces.spriteDcB = platform::CreateMemorySurface();
    Surfaces.sliderBitmap = platform::LoadBitmapResource("SLIDER");
    Surfaces.knobBitmap = platform::LoadBitmapResource("SMBALL");
    Surfaces.knobMaskBitmap = platform::LoadBitmapResource("SMBALLM");

    const int largest = LargestBall();
    Surfaces.panelBitmap = platform::CreateDeferredBitmap(kComposeSize, kComposeSize);
    // Room for the whole sheet at the largest ball: 13 * 101 = 1313 pixels wide and 101 high.
    Surfaces.scaledBallSheetBitmap = platform::CreateDeferredBitmap(kSheetCells * largest, largest);
    Surfaces.panelDc = SurfaceHolding(Surfaces.panelBitmap);

    Surfaces.rectButtonBitmap = platform::LoadBitmapResource("BUTTONRT");
    Surfaces.rectButton2Bitmap = platform::LoadBitmapResource("BUTTONR2");
    Surfaces.ovalButtonBitmap = platform::LoadBitmapResource("BUTTONOV");
    Surfaces.highScoresTitleBitmap = platform::LoadBitmapResource("HS");
    Surfaces.lightsBitmap = platform::LoadBitmapResource("LIGHTS");
    Surfaces.smallLightBitmap = platform::LoadBitmapResource("SMLIGHT");
    Surfaces.keyBitmap = platform::LoadBitmapResource("KEY");
    Surfaces.digitsBitmap = platform::LoadBitmapResource("DIGITS");
    // This bitmap has two users: the digit cells fill rows 0 to 21, and DrawTickerText writes into
    // the same surface from row 25 down.
    Surfaces.digitsDc = SurfaceHolding(Surfaces.digitsBitmap);
}

void LoadSwishPictures() {
    Surfaces.netFramesBitmap = platform::LoadBitmapResource("NET1");
    Surfaces.netFramesMaskBitmap = platform::LoadBitmapResource("NET1MASK");
    Surfaces.netFramesDc = platform::CreateMemorySurface();
    Surfaces.swishComposeDc = platform::CreateMemorySurface();
    // Both swish bitmaps must hold at least the 95 x 125 area that the swish copies.
    Surfaces.swishComposeBitmap = platform::CreateBitmap(96, 150);
    Surfaces.swishBackBitmap = platform::CreateBitmap(96, 150);

    platform::SelectBitmap(Surfaces.netFramesDc, Surfaces.netFramesBitmap);
    // Needs the sprite surfaces from LoadMenuPictures. The swish reads the net mask from spriteDcB
    // and the saved background from spriteDcA without selecting them itself.
    platform::SelectBitmap(Surfaces.spriteDcB, Surfaces.netFramesMaskBitmap);
    platform::SelectBitmap(Surfaces.spriteDcA, Surfaces.swishBackBitmap);
    platform::SelectBitmap(Surfaces.swishComposeDc, Surfaces.swishComposeBitmap);
}

void ClearDragSamples() {
    for (int i = 0; i < 5; ++i) Ball.sampleX[i] = Ball.sampleY[i] = 0, Ball.sampleT[i] = 0;
}

}  // namespace

void InitStartValues() {
    // Each current value is set together with its starting twin, and both axes share one start
    // tick, just as when the swish puts the ball back into play.
    Ball.t0x = Ball.t0y = platform::TickCount();
    // The division drops the remainder before the cast, so the scale is a whole number: a court
    // 1930 wide gives 160 pixels per metre, and gravity becomes -1568.
    Court.pixelsPerMetre = static_cast<float>(Court.right / 12);
    Tunables.gravity = static_cast<float>(-9.8 * Court.pixelsPerMetre);
    Ball.drag = 0.6f;
    Tunables.wind = 0.0f;
    Ball.frameX = Ball.x0 = Ball.x = 280.0f;
    Ball.y0 = Ball.y = 133.0f;
    Ball.prevWinX = Ball.winX = 280;
    Ball.prevWinY = Ball.winY = 133;
    Ball.vx = Ball.vx0 = static_cast<float>(Court.pixelsPerMetre * 9.3);
    Ball.vy = Ball.vy0 = static_cast<float>(Court.pixelsPerMetre * 9.5);
    PlaceDefaultShotZone();
    Court.lineWidth = 5;
    Court.netElevation = 205;
    CreateFonts();
    SeedRandom(CalendarTimeSeed());
    for (int i = 0; i < 11; ++i) Surfaces.swishFrameTable[i] = kSwishFrames[i];
}

void InitTunables() {
    Tunables.gravityDefault = Tunables.gravitySetting =
        static_cast<float>(-9.8 * Court.pixelsPerMetre);
    // Gravity is negative, so the strongest pull is the smaller number: with a default of -1568
    // the maximum is -3136 and the minimum -392. Code that compares against these ends can't
    // assume min < max.
    Tunables.gravityMax = Tunables.gravityDefault * 2.0f;
    Tunables.gravityMin = Tunables.gravityDefault / 4.0f;
    Tunables.windDefault = Tunables.windSetting = 1.0f;
    Tunables.windMax = 100.0f;
    Tunables.windMin = -100.0f;
    Tunables.ballSizeDefault = Tunables.ballSizeSetting = 51.0f;
    Tunables.ballSizeMax = 101.0f;
    Tunables.ballSizeMin = 41.0f;
    Tunables.netHeightDefault = Tunables.netHeightSetting = 205.0f;
    // Raised this far, a net picture 372 high has its window top at row 0: for a bottom of 1040
    // the limit is 668, and 1040 - 668 - 372 = 0.
    Tunables.netHeightMax = static_cast<float>(Court.bottom - 372);
    // Leaves the ball and 17 pixels more below the net, 68 for the starting ball; Ball.size must
    // therefore be set before this runs.
    Tunables.netHeightMin = static_cast<float>(Ball.size + 17);
    Tunables.shotZoneDefault = Tunables.shotZoneSetting = static_cast<float>(Court.right - 550);
    Tunables.shotZoneMax = static_cast<float>(Court.right - 300);
    Tunables.shotZoneMin = 300.0f;
    Options.mouseSensitivityMax = 12.0f;
    Options.mouseSensitivityMin = 1.0f;
    Tunables.ballSpeedDefault = Tunables.ballSpeed = 1400.0f;
    Tunables.ballSpeedMax = 2500.0f;
    Tunables.ballSpeedMin = 600.0f;
    SeedRandom(CalendarTimeSeed());

    EditPlayer = Player1Name;
    EditPlayer.Score = 0;

    const int netLeft = Court.right - Court.netWidth;
    // Heights here count up from the court's bottom, unlike window rows. With an elevation of 205
    // and a picture 372 high, netTop is 577 and the first two points lie at 343, which is 234 rows
    // below the window's top.
    const int netTop = Court.netElevation + Court.netHeight;
    Court.rimPoints[1] = {netLeft + 47, netTop - 234};
    Court.rimPoints[2] = {netLeft + 127, netTop - 234};
    Court.rimPoints[3] = {netLeft + 144, netTop - 228};
}

void LoadBallSheet() {
    Surfaces.ballSheetBitmap = platform::LoadBitmapResource("BALLS");
    Surfaces.ballSheetDc = SurfaceHolding(Surfaces.ballSheetBitmap);
    const int largest = LargestBall();
    Surfaces.ballPairBitmap = platform::CreateDeferredBitmap(2 * largest, largest);
    Surfaces.ballPairDc = SurfaceHolding(Surfaces.ballPairBitmap);
    // The pair keeps the mask right of the picture, both at the current ball size: for 51, sheet
    // column 612 goes to column 51 and the first picture to column 0. The swish reads them from
    // exactly these places.
    platform::CopyBits(Surfaces.ballPairDc, Ball.size, 0, Ball.size, Ball.size,
                       Surfaces.ballSheetDc, kMaskCell * Ball.size, 0);
    platform::CopyBits(Surfaces.ballPairDc, 0, 0, Ball.size, Ball.size, Surfaces.ballSheetDc, 0, 0);
}

void LoadStartValues() {
    Ball.size = 51;
    // Whole-number halves: 51 / 2 is 25, so the grab offset is 13 and the radius 25.
    Ball.grabOffset = Ball.size / 2 - 12;
    Ball.radius = Ball.size / 2;
    InitStartValues();
    InitTunables();
}

void LoadGraphics() {
    // LoadSwishPictures has to follow LoadMenuPictures, which creates the sprite surfaces it
    // selects into; the other steps rest on the values from LoadStartValues.
    LoadBallSheet();
    CreateBallSurfaces();
    ClearDragSamples();
    CreateZoneStrips();
    LoadMenuPictures();
    LoadSwishPictures();
}
