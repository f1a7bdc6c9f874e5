// The customize page: six sliders that change the game's physics as their knobs are dragged,
// "Default" to put them all back, and "OK" to play a free game with them.
#include <cstdint>

#include "menu/customize_sliders.h"
#include "menu/menu_frame.h"
#include "menu/menu_mode.h"
#include "menu/page_blocks.h"
#include "menu/panel_button.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "render/ball_sprite.h"
#include "render/primitives.h"
#include "render/window_drawing.h"
#include "rules/resume_play.h"
#include "state/records.h"

namespace {

constexpr int kPanelWidth = 250;
constexpr int kPanelHeight = 305;
constexpr int kSliderX = 10;
constexpr int kSliderLabelX = 150;
constexpr int kSliderLabelOffset = 5;  // a label sits this far below its track's top

// The two rectangular buttons.
constexpr int kButtonTop = 255;
constexpr int kButtonTextY = 262;
constexpr int kButtonClickTop = 256;
constexpr int kButtonClickBottom = 284;
constexpr int kButtonTextHeight = 14;

struct RectButton {
    int x;
    int textX;
    const char* text;
    int clickLeft;
    int clickRight;
};
constexpr RectButton kOkButton = {20, 53, "OK", 21, 104};
constexpr RectButton kDefaultButton = {130, 146, "Default", 131, 214};

void DrawRectButton(const RectButton& button, bool pressed) {
    panel_button::DrawFrame(button.x, kButtonTop, pressed);
    panel_button::DrawCaption(button.textX, kButtonTextY, button.text, pressed, kButtonTextHeight);
}

void PaintCustomizePage() {
    MoveBallWindowToPanel(kPanelWidth, kPanelHeight);
    DrawMenuPanel(kPanelWidth, kPanelHeight);
    for (int slider = 0; slider < kSliderCount; ++slider) {
        DrawSlider(kSliderX, SliderTrackY(slider), KnobCentreX(slider) - kSliderX);
    }
    for (int slider = 0; slider < kSliderCount; ++slider) {
        DrawLabel(kSliderLabelX, SliderTrackY(slider) + kSliderLabelOffset, kLabelBlack,
                  SliderLabel(slider));
    }
    DrawRectButton(kOkButton, false);
    DrawRectButton(kDefaultButton, false);
}

// Only a drag with the left button alone moves a knob: no other button, no Shift or Ctrl.
bool LeftButtonAlone(std::uint32_t buttons) {
    return buttons == platform::kLeftButton;
}

// There is no grabbed knob: every band under the pointer moves its slider, so a drag that
// crosses from one band into another moves both.
void DragSliders(const platform::Message& message) {
    if (MenuState.skipSliderMove == 1) {
        MenuState.skipSliderMove = 0;
        return;
    }
    if (!LeftButtonAlone(message.buttons)) return;
    const int x = message.x;
    const int y = message.y;
    if (x < kKnobFirstX || x > kKnobLastX) return;
    for (int slider = 0; slider < kSliderCount; ++slider) {
        if (y < SliderBandTop(slider) || y > SliderBandBottom(slider)) continue;
        ApplySliderValue(slider, SliderValueAt(slider, x));
        DrawSlider(kSliderX, SliderTrackY(slider), x - kSliderX);
    }
}

void ChooseDefault() {
    RestoreCustomizeDefaults();
    DrawRectButton(kDefaultButton, true);
    MenuPause(100);
    PostPagePaint();
}

// A customized game is free shooting from a fresh start, with the settings as they stand.
void ChooseOk() {
    SwitchPage(&MenuStateRecord::customizePageOpen, &MenuStateRecord::mainMenuOpen);
    DrawRectButton(kOkButton, true);
    platform::MoveWindow(Windows.ball, 0, 0, 0, 0, true);
    MenuPause(200);
    Game.clock = 0;
    Player1Name.Score = 0;
    Player2Name.Score = 0;
    Game.mode = kFreeShooting;
    if (MenuState.ballSizeChanged == 1) RescaleBallSheet();
    ResumePlay();
}

bool OnButton(const RectButton& button, int x) {
    return x >= button.clickLeft && x <= button.clickRight;
}

// A click on a slider does not move its knob; only dragging does.
void ClickCustomizePage(int x, int y) {
    if (y < kButtonClickTop || y > kButtonClickBottom) return;
    if (OnButton(kDefaultButton, x)) {
        ChooseDefault();
    } else if (OnButton(kOkButton, x)) {
        ChooseOk();
    }
}

}  // namespace

bool CustomizePageBlock(const platform::Message& message) {
    switch (message.type) {
        case platform::MessageType::Paint:
            PaintCustomizePage();
            return true;
        case platform::MessageType::EraseBackground:
            return true;
        case platform::MessageType::MouseMove:
            DragSliders(message);
            return true;
        case platform::MessageType::LeftDown:
            ClickCustomizePage(message.x, message.y);
            return true;
        default:
            return false;
    }
}
