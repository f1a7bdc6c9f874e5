// The name entry page, a one-line overwrite field with a caret and three colour sliders, and
// what the other name pages share with it.
#include "menu/name_entry_page.h"
#include "menu/menu_mode.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "menu/menu_frame.h"
#include "menu/page_blocks.h"
#include "menu/panel_button.h"
#include "platform/caret.h"
#include "platform/font.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "render/primitives.h"
#include "render/window_drawing.h"
#include "state/records.h"

namespace {

constexpr int kNameLength = 20;
constexpr int kLastCaretIndex = 18;  // position 19 keeps its blank
constexpr int kCaretHeight = 22;
constexpr int kCaretLeft = 22;
constexpr int kCaretTop = 65;

// The field is composed in the panel buffer and copied to the window at (8, 56).
constexpr int kFieldWidth = 284;
constexpr int kFieldHeight = 36;
constexpr int kFieldX = 8;
constexpr int kFieldY = 56;

// The colour sliders: the knob follows the mouse between x 22 and 118.
constexpr int kSliderX = 10;
constexpr int kSliderLeftX = 22;
constexpr int kSliderRightX = 118;
struct ColourRow {
    int sliderY;
    int top;
    int bottom;
    std::int32_t Player::*component;
    const char* label;
};
constexpr ColourRow kColourRows[] = {
    {120, 121, 141, &Player::ColorR, "Red"},
    {145, 146, 166, &Player::ColorG, "Green"},
    {170, 171, 191, &Player::ColorB, "Blue"},
};

constexpr platform::Rect kSwatch{220, 120, 260, 190};
constexpr int kOkTop = 201;
constexpr int kOkBottom = 239;

platform::Color EditColour() {
    return PlayerNameColour(EditPlayer);
}

Player& PlayerBeingEdited() {
    return Game.shooter == 2 ? Player2Name : Player1Name;
}

void FillNameWithBlanks(Player& player) {
    std::fill(std::begin(player.Name), std::end(player.Name), '\0');
    std::fill(player.Name, player.Name + kNameLength, ' ');
}

// The edited name and colour become the player's; the name keeps its terminating zero.
void CommitEdit() {
    Player& player = PlayerBeingEdited();
    std::memcpy(player.Name, EditPlayer.Name, kNameLength);
    player.Name[kNameLength] = '\0';
    player.ColorR = EditPlayer.ColorR;
    player.ColorG = EditPlayer.ColorG;
    player.ColorB = EditPlayer.ColorB;
}

void PlaceCaret() {
    platform::SetCaretPosition(kCaretLeft + MenuState.caretIndex * MenuState.charWidth, kCaretTop);
}

void RemoveCaret() {
    platform::HideCaret();
    platform::DestroyCaret();
}

void DrawTextField() {
    platform::SurfaceHandle buffer = Surfaces.panelDc;
    platform::SelectBitmap(buffer, Surfaces.panelBitmap);
    // The whole copied area is cleared, so nothing a former page left in the buffer shows.
    platform::FillRect(buffer, {0, 0, kFieldWidth, kFieldHeight}, kLabelBlack);
    for (int i = 0; i < 5; ++i) DrawPanelFrameBox(i, i, 282 - i, 36 - i);
    platform::SelectFont(buffer, Surfaces.fontBold);
    platform::SetTextColor(buffer, EditColour());
    platform::DrawText(buffer, 12, 9, PlayerNameText(EditPlayer));

    platform::HideCaret();
    DrawOnWindow(Windows.ball, [&](platform::SurfaceHandle window) {
        platform::CopyBits(window, kFieldX, kFieldY, kFieldWidth, kFieldHeight, buffer, 0, 0);
    });
    platform::ShowCaret();
}

int KnobCentre(int component) {
    return SliderKnobX(static_cast<float>(component), 0.0f, 255.0f, kSliderLeftX - 1);
}

void DrawSwatch() {
    DrawOnWindow(Windows.ball, [](platform::SurfaceHandle window) {
        platform::FillRect(window, kSwatch, EditColour());
    });
}

void PaintNameEntryPage() {
    MoveBallWindowToPanel(300, 240);
    DrawMenuPanel(300, 240);
    DrawLabel(60, 20, kLabelBlack, "ENTER NEW NAME :");
    DrawTextField();
    DrawLabel(60, 100, kLabelBlack, "CHOOSE A NAME COLOR :");
    for (const ColourRow& row : kColourRows) {
        DrawSlider(kSliderX, row.sliderY, KnobCentre(EditPlayer.*row.component) - kSliderX);
        DrawLabel(145, row.sliderY, kLabelBlack, row.label);
    }
    DrawSwatch();
    panel_button::Draw(108, 200, 141, 205, "OK");
}

void MoveCaretLeft() {
    MenuState.caretIndex = std::max(0, MenuState.caretIndex - 1);
}

// Backspace, Delete and Page Up: one character left, blanking it; nothing at the first place.
void BlankLeftOfCaret() {
    if (MenuState.caretIndex <= 0) return;
    --MenuState.caretIndex;
    EditPlayer.Name[MenuState.caretIndex] = ' ';
}

// Typing overwrites; at the last place the character replaces the one there and the caret stays.
void TypeCharacter(char character) {
    const int index = std::clamp(MenuState.caretIndex, 0, kLastCaretIndex);
    EditPlayer.Name[index] = character;
    MenuState.caretIndex = std::min(index + 1, kLastCaretIndex);
}

void HandleKeyDown(std::uint32_t key) {
    switch (key) {
        case platform::kKeyLeft:
            MoveCaretLeft();
            break;
        case platform::kKeyRight:
            MenuState.caretIndex = std::min(MenuState.caretIndex + 1, kLastCaretIndex);
            break;
        case platform::kKeyDelete:
        case platform::kKeyPageUp:
            BlankLeftOfCaret();
            break;
        default:
            return;
    }
    PlaceCaret();
}

// Enter keeps the name, Escape drops it; both go on to the player name page.
void LeaveForPlayerNamePage(bool keepName) {
    SwitchPage(&MenuStateRecord::nameEntryPageOpen, &MenuStateRecord::playerNamePageOpen);
    PostPagePaint();
    if (keepName) {
        panel_button::DrawPressed(108, 200, 141, 205, "OK");
        CommitEdit();
        MenuPause(200);
    } else {
        MenuPause(100);
    }
    RemoveCaret();
}

void HandleCharacter(std::uint32_t code) {
    switch (code) {
        case platform::kKeyEnter:
            LeaveForPlayerNamePage(true);
            return;
        case platform::kKeyEscape:
            LeaveForPlayerNamePage(false);
            return;
        case platform::kKeyBackspace:
            BlankLeftOfCaret();
            break;
        case '~':
            TypeCharacter('`');
            break;
        default:
            // A zero would end the name early; codes beyond a byte are no characters at all.
            if (code == 0 || code > 255) return;
            TypeCharacter(static_cast<char>(code));
            break;
    }
    DrawTextField();
    PlaceCaret();
}

void DragColourSlider(const platform::Message& message) {
    if (message.buttons != platform::kLeftButton) return;
    if (message.x < kSliderLeftX || message.x > kSliderRightX) return;
    for (const ColourRow& row : kColourRows) {
        if (message.y < row.top || message.y > row.bottom) continue;
        EditPlayer.*row.component = (message.x - 21) * 255 / 98;
        DrawSlider(kSliderX, row.sliderY, message.x - kSliderX);
        DrawSwatch();
        DrawTextField();
        return;
    }
}

// OK goes back to the page the entry came from: the player name page for player 1 outside a
// two-player game, the two-player names page otherwise.
void PressOk() {
    PostPagePaint();
    panel_button::DrawPressed(108, 200, 141, 205, "OK");
    const bool twoPlayers = Game.shooter == 2 || Game.mode == kTwoPlayers;
    SwitchPage(&MenuStateRecord::nameEntryPageOpen, twoPlayers
                                                        ? &MenuStateRecord::twoPlayerNamesPageOpen
                                                        : &MenuStateRecord::playerNamePageOpen);
    CommitEdit();
    MenuPause(200);
    RemoveCaret();
}

bool IsBallWindowFocus(const platform::Message& message) {
    return message.window == Windows.ball || message.window == nullptr;
}

void MakeCaret() {
    platform::CreateCaret(Windows.ball, MenuState.charWidth, kCaretHeight);
    PlaceCaret();
    platform::ShowCaret();
}

}  // namespace

std::string_view PlayerNameText(const Player& player) {
    const char* end = std::find(player.Name, player.Name + kNameLength, '\0');
    return std::string_view(player.Name, static_cast<std::size_t>(end - player.Name));
}

void LeaveNamesPageForGameIntro(PageFlag namesPage, int buttonX, int buttonY) {
    SwitchPage(namesPage, &MenuStateRecord::gameIntroPageOpen);
    // The OK caption stands 33 pixels right of and 5 below the button's corner on both pages.
    panel_button::DrawPressed(buttonX, buttonY, buttonX + 33, buttonY + 5, "OK");
    MenuPause(200);
    PostPagePaint();
}

void OpenNameEntry(int player, PageFlag callingPage) {
    SwitchPage(callingPage, &MenuStateRecord::nameEntryPageOpen);
    PostPagePaint();
    Game.shooter = player;
    FillNameWithBlanks(EditPlayer);
    platform::SelectFont(Surfaces.panelDc, Surfaces.fontBold);
    const int width = platform::FontAverageCharWidth(Surfaces.fontBold);
    if (width > 0) MenuState.charWidth = width;
    const Player& source = player == 2 ? Player2Name : Player1Name;
    EditPlayer.ColorR = source.ColorR;
    EditPlayer.ColorG = source.ColorG;
    EditPlayer.ColorB = source.ColorB;
    MenuState.caretIndex = 0;
    MenuPause(100);
    platform::PostMessage(Windows.ball, platform::MessageType::SetFocus);
}

bool NameEntryPageBlock(const platform::Message& message) {
    using platform::MessageType;
    switch (message.type) {
        case MessageType::Paint:
            PaintNameEntryPage();
            return true;
        case MessageType::SetFocus:
            if (IsBallWindowFocus(message)) MakeCaret();
            return true;
        case MessageType::KillFocus:
            if (IsBallWindowFocus(message)) RemoveCaret();
            return true;
        case MessageType::KeyDown:
            HandleKeyDown(message.code);
            return true;
        case MessageType::Char:
            HandleCharacter(message.code);
            return true;
        case MessageType::MouseMove:
            DragColourSlider(message);
            return true;
        case MessageType::LeftDown:
            if (message.y >= kOkTop && message.y <= kOkBottom) PressOk();
            return true;
        default:
            return false;
    }
}
