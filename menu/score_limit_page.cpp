// The score limit page of the two-player game: two digits and a slider from 2 to 98 points.
#include "menu/menu_frame.h"
#include "menu/menu_mode.h"
#include "menu/page_blocks.h"
#include "menu/panel_button.h"
#include "platform/surface.h"
#include "render/primitives.h"
#include "render/window_drawing.h"
#include "state/records.h"

namespace {

constexpr int kSliderX = 40;
constexpr int kSliderY = 75;
constexpr int kDigitWidth = 16;
constexpr int kDigitHeight = 22;

// Digit d is the cell at x = 16 d of the scoreboard digits; a limit below 10 shows a leading 0.
void DrawLimitDigits() {
    const int tens = (Game.scoreLimit / 10) % 10;
    const int units = Game.scoreLimit % 10;
    DrawOnWindow(Windows.ball, [&](platform::SurfaceHandle window) {
        platform::CopyBits(window, 82, 43, kDigitWidth, kDigitHeight, Surfaces.digitsDc,
                           kDigitWidth * tens, 0);
        platform::CopyBits(window, 101, 43, kDigitWidth, kDigitHeight, Surfaces.digitsDc,
                           kDigitWidth * units, 0);
    });
}

// The limits 2..99 span the slider; its knob stands one pixel further right than the others'.
int KnobCentre() {
    return SliderKnobX(static_cast<float>(Game.scoreLimit), 2.0f, 99.0f, 52);
}

void PaintScoreLimitPage() {
    MoveBallWindowToPanel(200, 155);
    DrawMenuPanel(200, 155);
    DrawLabel(30, 20, kLabelBlack, "SET SCORE LIMIT :");
    DrawOnWindow(Windows.ball, [](platform::SurfaceHandle window) {
        platform::FillRect(window, {80, 40, 120, 70}, kLabelBlack);
    });
    DrawLimitDigits();
    DrawSlider(kSliderX, kSliderY, KnobCentre() - kSliderX);
    panel_button::Draw(57, 110, 90, 115, "OK");
}

void DragLimit(const platform::Message& message) {
    if (message.buttons != platform::kLeftButton) return;
    if (message.y < 76 || message.y > 98 || message.x < 52 || message.x > 148) return;
    Game.scoreLimit = (message.x - 51) * 97 / 98 + 2;
    DrawLimitDigits();
    DrawSlider(kSliderX, kSliderY, message.x - kSliderX);
}

// With the name prompt on, the players' names come next; otherwise the game's introduction.
void PressOk() {
    panel_button::DrawPressed(57, 110, 90, 115, "OK");
    SwitchPage(&MenuStateRecord::scoreLimitPageOpen, Options.promptForName == 1
                                                         ? &MenuStateRecord::twoPlayerNamesPageOpen
                                                         : &MenuStateRecord::gameIntroPageOpen);
    PostPagePaint();
    MenuPause(200);
}

}  // namespace

bool ScoreLimitPageBlock(const platform::Message& message) {
    using platform::MessageType;
    switch (message.type) {
        case MessageType::Paint:
            PaintScoreLimitPage();
            return true;
        case MessageType::MouseMove:
            DragLimit(message);
            return true;
        case MessageType::LeftDown:
            if (message.y >= 111 && message.y <= 144) PressOk();
            return true;
        default:
            return false;
    }
}
