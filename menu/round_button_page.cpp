// The pages of round buttons in rows below the main menu: their panel, which row a click
// chose, and the chosen row's feedback.
#include "menu/round_button_page.h"

#include "menu/menu_frame.h"
#include "render/primitives.h"

namespace {

constexpr int kRowPitch = 40;
constexpr int kFirstButtonY = 10;
constexpr int kFirstLabelY = 20;
// A row answers from one pixel below its button's top to its button's last row.
constexpr int kRowTop = 11;
constexpr int kRowBottom = 44;

int ButtonY(int row) {
    return kFirstButtonY + kRowPitch * row;
}
int LabelY(int row) {
    return kFirstLabelY + kRowPitch * row;
}

}  // namespace

void PaintRoundButtonPage(int width, int height, std::span<const char* const> labels) {
    MoveBallWindowToPanel(width, height);
    DrawMenuPanel(width, height);
    const int rows = static_cast<int>(labels.size());
    for (int row = 0; row < rows; ++row) DrawRaisedButton(kButtonX, ButtonY(row));
    for (int row = 0; row < rows; ++row) DrawLabel(kLabelX, LabelY(row), kLabelBlack, labels[row]);
}

int RoundButtonRowAt(int y, int rowCount) {
    for (int row = 0; row < rowCount; ++row) {
        const int offset = y - kRowPitch * row;
        if (offset >= kRowTop && offset <= kRowBottom) return row;
    }
    return -1;
}

void PressRoundButtonRow(int row, std::string_view label) {
    SelectionHighlight(kLabelX, LabelY(row), label);
    ButtonClickFeedback(kButtonX, ButtonY(row));
}
