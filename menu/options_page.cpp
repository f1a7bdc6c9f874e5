// The options page: sound, the name prompt, the hide key with its box and the mouse sensitivity.
#include <string_view>

#include "menu/menu_frame.h"
#include "menu/menu_mode.h"
#include "menu/page_blocks.h"
#include "menu/panel_button.h"
#include "platform/surface.h"
#include "render/primitives.h"
#include "render/window_drawing.h"
#include "state/records.h"

namespace {

constexpr int kPageWidth = 250;
constexpr int kPageHeight = 230;

constexpr platform::Color kOnGreen = platform::MakeColor(0, 150, 0);
constexpr platform::Color kKeyCapText = platform::MakeColor(0, 25, 0);
constexpr platform::Color kBoxKeyCapText = platform::MakeColor(0, 50, 0);
constexpr platform::Color kBoxPrompt = platform::MakeColor(0, 100, 0);

// The picture holds two frames of 13 pixels side by side, so this size is also the x offset of the
// dark one.
constexpr int kLightSize = 13;  // the small light: lit frame left, dark frame right
constexpr int kKeyCapWidth = 20;
constexpr int kKeyCapHeight = 18;

constexpr int kSliderX = 10;
constexpr int kSliderY = 130;
// The mouse x range a drag accepts, both ends included. The knob mapping starts one pixel further
// left, at 21, in painting and dragging alike.
constexpr int kSliderLeftX = 22;
constexpr int kSliderRightX = 118;

// The hide key is any character from the space up to code 176.
constexpr std::uint32_t kFirstHideKey = 32;
constexpr std::uint32_t kLastHideKey = 176;

// Selects the picture into the shared sprite surface and copies a cell from its top row; fromX
// picks the cell. Each call selects its own picture first, because the buttons use the same
// surface.
void DrawPicture(platform::BitmapHandle picture, int x, int y, int width, int height, int fromX) {
    platform::SelectBitmap(Surfaces.spriteDcA, picture);
    DrawOnWindow(Windows.ball, [&](platform::SurfaceHandle window) {
        platform::CopyBits(window, x, y, width, height, Surfaces.spriteDcA, fromX, 0);
    });
}

// Only the value 1 counts as on; any other value shows the dark light and a grey OFF, in step with
// Toggle.
void DrawOption(int lightY, int labelY, std::string_view label, int stateX, int flag) {
    DrawPicture(Surfaces.smallLightBitmap, 12, lightY, kLightSize, kLightSize,
                flag == 1 ? 0 : kLightSize);
    DrawLabel(40, labelY, kLabelBlack, label);
    if (flag == 1) {
        DrawLabel(stateX, labelY, kOnGreen, "ON");
    } else {
        DrawLabel(stateX, labelY, kCaptionGrey, "OFF");
    }
}

// The cap is copied before the letter, as the picture would otherwise cover the character.
void DrawKeyCap(int x, int y, int letterX, int letterY, platform::Color letterColour) {
    DrawPicture(Surfaces.keyBitmap, x, y, kKeyCapWidth, kKeyCapHeight, 0);
    DrawCourierText(letterX, letterY, letterColour, std::string_view(Options.hideKey), 15, 500, 0);
}

// The knob's centre for the sensitivity; a value from a damaged file still lands on a pixel.
int SensitivityKnobCentre() {
    return SliderKnobX(Options.mouseSensitivity, Options.mouseSensitivityMin,
                       Options.mouseSensitivityMax, kSliderLeftX - 1);
}

// The fill wipes the part of the page under the box, then five nested one-pixel steps build its
// border, so the page has to be drawn first.
void DrawHideKeyBox() {
    DrawOnWindow(Windows.ball, [](platform::SurfaceHandle window) {
        platform::FillRect(window, {25, 25, 215, 145}, kPanelFill);
    });
    for (int i = 0; i < 5; ++i) DrawFrameBox(20 + i, 20 + i, 215 - i, 145 - i);
    DrawLabel(30, 40, kLabelBlack, "CURRENT HIDE KEY IS :");
    DrawKeyCap(105, 65, 110, 63, kBoxKeyCapText);
    DrawLabel(30, 100, kBoxPrompt, "SELECT NEW HIDE KEY");
}

void PaintOptionsPage() {
    // Only the first paint places the window, so a repaint after a toggle leaves it standing.
    if (!PagePlaced(&MenuStateRecord::optionsPageOpen)) {
        MoveBallWindowToPanel(kPageWidth, kPageHeight);
    }
    // Marking comes after the test above, or the first paint would already count as placed. The
    // second page chain accepts any nonzero flag for this page, so it stays current once marked.
    MarkPagePlaced(&MenuStateRecord::optionsPageOpen);
    DrawMenuPanel(kPageWidth, kPageHeight);
    DrawOption(22, 20, "SOUND ", 105, Options.sound);
    DrawOption(62, 60, "PROMPT FOR NAME", 185, Options.promptForName);
    DrawKeyCap(10, 100, 16, 98, kKeyCapText);
    DrawLabel(40, 100, kLabelBlack, "SET HIDE KEY");
    DrawSlider(kSliderX, kSliderY, SensitivityKnobCentre() - kSliderX);
    DrawLabel(145, 127, kLabelBlack, "MOUSE");
    DrawLabel(145, 139, kLabelBlack, "SENSITIVITY");
    panel_button::Draw(90, 180, 123, 185, "OK");
    if (MenuState.hideKeyPrompt == 1) DrawHideKeyBox();
}

void DragSensitivity(const platform::Message& message) {
    if (message.buttons != platform::kLeftButton) return;
    if (message.y < 131 || message.y > 151) return;
    if (message.x < kSliderLeftX || message.x > kSliderRightX) return;
    // With limits 1 and 3, x = 70 gives 49 * 2 / 98 + 1 = 2. The accepted x values run from 1/98
    // to 97/98 of the range above the minimum.
    const float range = Options.mouseSensitivityMax - Options.mouseSensitivityMin;
    const float sensitivity =
        static_cast<float>(message.x - 21) * range / 98.0f + Options.mouseSensitivityMin;
    Options.mouseSensitivity = sensitivity;
    // Both values change together, so a drag takes effect at once and OK has nothing left to
    // commit.
    Options.mouseSensitivityInUse = sensitivity;
    DrawSlider(kSliderX, kSliderY, message.x - kSliderX);
}

// Any acceptable character sets the hide key, whether or not the box asks for it.
void TypeHideKey(std::uint32_t code) {
    // Control codes such as Enter (13) and Escape (27) are ignored here, which leaves an open box
    // open.
    if (code < kFirstHideKey || code > kLastHideKey) return;
    Options.hideKey[0] = static_cast<char>(code);
    // DrawKeyCap reads the key as a zero-terminated string, so the terminator must follow the
    // character.
    Options.hideKey[1] = '\0';
    // Cleared before the paint is requested, so that the repaint leaves the box out and shows the
    // new key on the page's own cap.
    MenuState.hideKeyPrompt = 0;
    PostPagePaint();
}

void Toggle(std::int32_t& flag) {
    // Any value other than 1 becomes 1, so a stray value that shows as OFF turns on with the first
    // click.
    flag = flag == 1 ? 0 : 1;
    PostPagePaint();
    MenuPause(50);
}

void PressOk() {
    SwitchPage(&MenuStateRecord::optionsPageOpen, &MenuStateRecord::mainMenuOpen);
    PostPagePaint();
    panel_button::DrawPressed(90, 180, 123, 185, "OK");
    MenuPause(200);
}

// Rows are chosen by height alone; the hide-key box does not hide them from the mouse.
void ClickOptionsPage(int y) {
    if (y >= 21 && y <= 34) {
        Toggle(Options.sound);
    } else if (y >= 41 && y <= 74) {
        Toggle(Options.promptForName);
    } else if (y >= 101 && y <= 119) {
        // The click only raises the flag; the paint draws the box, and TypeHideKey lowers the flag
        // again.
        MenuState.hideKeyPrompt = 1;
        PostPagePaint();
    } else if (y >= 181 && y <= 209) {
        PressOk();
    }
}

}  // namespace

bool OptionsPageBlock(const platform::Message& message) {
    using platform::MessageType;
    switch (message.type) {
        case MessageType::Paint:
            PaintOptionsPage();
            return true;
        case MessageType::MouseMove:
            DragSensitivity(message);
            return true;
        case MessageType::Char:
            TypeHideKey(message.code);
            return true;
        case MessageType::LeftDown:
            // The message counts as finished even when the click hits no row, so it does not reach
            // later pages in the chain.
            ClickOptionsPage(message.y);
            return true;
        default:
            return false;
    }
}
