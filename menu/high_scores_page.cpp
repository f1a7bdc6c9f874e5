// The high-score page: the three lists behind oval buttons, the reset with its confirmation,
// the transfer to the web site and OK back to the main menu.
#include "menu/high_scores_list.h"
#include "menu/menu_frame.h"
#include "menu/menu_mode.h"
#include "menu/page_blocks.h"
#include "menu/panel_button.h"
#include "menu/score_transfer.h"
#include "menu/site_pages.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "render/primitives.h"
#include "render/site_address.h"
#include "render/window_drawing.h"
#include "state/records.h"
#include "store/score_file.h"

namespace {

constexpr int kPanelWidth = 500;
constexpr int kPanelHeight = 400;
constexpr int kFrameCount = 5;

// A category's oval button and its two-line label.
struct CategoryButton {
    int x;
    const char* firstLine;
    int firstX;
    const char* secondLine;
    int secondX;
};
// The array index is the category number minus one, and kCategoryAreas keeps the same order: entry
// 0 is drawn, clicked and highlighted as category 1. A new button needs its entry at the same
// place in both tables, and the loops that count to 3 need changing too.
constexpr CategoryButton kCategoryButtons[] = {
    {50, "2 Min", 78, "Clock", 78},
    {200, "Game", 228, "To 21", 228},
    {350, "Shots", 375, "in Row", 371},
};
constexpr int kOvalY = 20;
constexpr int kOvalWidth = 100;
constexpr int kOvalHeight = 70;

// The three buttons at the bottom: the picture's place and its label's.
struct BottomButton {
    int x;
    const char* label;
    int labelX;
};
constexpr BottomButton kOkButton{61, "OK", 94};
constexpr BottomButton kResetButton{207, "Reset", 230};
constexpr BottomButton kTransferButton{353, "Transfer", 362};
constexpr int kBottomY = 360;
constexpr int kBottomLabelY = 367;

constexpr int kTitleX = 85;
constexpr int kTitleY = 100;
constexpr int kTitleWidth = 330;
constexpr int kTitleHeight = 90;

constexpr int kBoxX = 150;
constexpr int kBoxY = 160;

struct ClickArea {
    int left, top, right, bottom;  // inclusive
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};
// Each oval's area lies one pixel inside its picture: the first picture covers x 50 to 149 and y
// 20 to 89, so its area starts at 51 and 21. The numbers are written out, so moving a button means
// changing them by hand.
constexpr ClickArea kCategoryAreas[] = {{51, 21, 149, 89}, {201, 21, 299, 89}, {351, 21, 449, 89}};
constexpr ClickArea kOkArea{62, 361, 145, 389};
constexpr ClickArea kResetArea{208, 361, 291, 389};
constexpr ClickArea kTransferArea{354, 361, 437, 389};
// Window coordinates, not offsets in the box: 161 is kBoxX + 10 + 1 and 201 is kBoxY + 40 + 1.
// Moving the box requires new numbers here.
constexpr ClickArea kYesArea{161, 201, 239, 229};
constexpr ClickArea kNoArea{256, 201, 339, 229};

// Copies a piece of a picture to (x, y) of the ball window through the given sprite surface.
void DrawPicture(platform::SurfaceHandle sprite, platform::BitmapHandle picture, int x, int y,
                 int width, int height, int pictureX) {
    // The picture must be selected before the copy, which reads whatever bitmap the sprite surface
    // holds. It stays selected afterwards, so each user of the surface selects its own first.
    platform::SelectBitmap(sprite, picture);
    DrawOnWindow(Windows.ball, [&](platform::SurfaceHandle window) {
        platform::CopyBits(window, x, y, width, height, sprite, pictureX, 0);
    });
}

void DrawCategoryLabels(const CategoryButton& button, platform::Color color) {
    DrawCourierText(button.firstX, 40, color, button.firstLine, 17, 600, 0);
    DrawCourierText(button.secondX, 50, color, button.secondLine, 17, 600, 0);
}

void DrawConfirmationBox() {
    DrawOnWindow(Windows.ball, [](platform::SurfaceHandle window) {
        platform::FillRect(window, {kBoxX, kBoxY, kBoxX + 200, kBoxY + 80}, kPanelFill);
    });
    // Five nested outlines, each one pixel further in, make a thick border: the first spans x 150
    // to 350, the last 154 to 346.
    for (int i = 0; i < kFrameCount; ++i)
        DrawFrameBox(kBoxX + i, kBoxY + i, kBoxX + 200 - i, kBoxY + 80 - i);
    DrawLabel(kBoxX + 50, kBoxY + 10, kLabelBlack, "Are You Sure");
    panel_button::DrawFrame(kBoxX + 10, kBoxY + 40, false);
    panel_button::DrawFrame(kBoxX + 105, kBoxY + 40, false);
    panel_button::DrawCaption(kBoxX + 37, kBoxY + 45, "Yes", false);
    panel_button::DrawCaption(kBoxX + 138, kBoxY + 45, "No", false);
}

// The page stands in the middle of the work area, whatever the menu panel's place.
void PlaceAndClear() {
    // 250 and 200 are half of kPanelWidth and kPanelHeight. With a work area of 1920 by 1080 the
    // window's corner lands at 710, 340.
    platform::MoveWindow(Windows.ball, Court.right / 2 - 250, Court.bottom / 2 - 200, kPanelWidth,
                         kPanelHeight, true);
    DrawOnWindow(Windows.ball, [](platform::SurfaceHandle window) {
        platform::FillRect(window, {0, 0, kPanelWidth, kPanelHeight}, kLabelBlack);
    });
    // A page may have left another bitmap in the panel buffer.
    platform::SelectBitmap(Surfaces.panelDc, Surfaces.panelBitmap);
    platform::FillRect(Surfaces.panelDc, {0, 0, 500, 500}, kLabelBlack);
    for (int i = 0; i < kFrameCount; ++i) DrawFrameBox(i, i, kPanelWidth - i, kPanelHeight - i);
}

void DrawCategoryButtons() {
    for (int c = 0; c < 3; ++c) {
        const bool shown = MenuState.highScoreCategory == c + 1;
        // The oval picture holds two states side by side, each 100 pixels wide; the shown category
        // copies from x 100, the others from x 0.
        DrawPicture(Surfaces.spriteDcA, Surfaces.ovalButtonBitmap, kCategoryButtons[c].x, kOvalY,
                    kOvalWidth, kOvalHeight, shown ? kOvalWidth : 0);
    }
    // Labels come after the ovals, which would otherwise cover them. All three start grey; the
    // paint then draws the shown one again in yellow.
    for (const CategoryButton& button : kCategoryButtons) DrawCategoryLabels(button, kCaptionGrey);
}

void DrawBottomButtonsAndTitle() {
    for (const BottomButton& button : {kOkButton, kResetButton, kTransferButton})
        panel_button::DrawFrame(button.x, kBottomY, false, Surfaces.rectButton2Bitmap);
    DrawPicture(Surfaces.spriteDcB, Surfaces.highScoresTitleBitmap, kTitleX, kTitleY, kTitleWidth,
                kTitleHeight, 0);
    for (const BottomButton& button : {kOkButton, kResetButton, kTransferButton})
        panel_button::DrawCaption(button.labelX, kBottomLabelY, button.label, false);
}

void PaintHighScoresPage() {
    PlaceAndClear();
    DrawCategoryButtons();
    DrawBottomButtonsAndTitle();
    const int category = MenuState.highScoreCategory;
    // Guards the table index: a category outside 1 to 3 leaves every label grey instead of reading
    // past the array.
    if (category >= 1 && category <= 3)
        DrawCategoryLabels(kCategoryButtons[category - 1], kCaptionYellow);
    DrawListPicture();
    DrawStarfield();
    // The list rises again from its beginning at the next idle tick.
    MenuState.listReveal = 0;
    MenuState.listScroll = 0;
    // Drawn last so that it lies on top of the page. While confirmReset is 1 the idle tick stands
    // still, so no list step or spotlight paints over the box.
    if (MenuState.confirmReset == 1) DrawConfirmationBox();
}

// A bottom button held down for a moment before its action.
void PressBottomButton(const BottomButton& button) {
    // Draws straight to the window and blocks, because a posted paint is handled only after the
    // click handler returns. Nothing here raises the button again; that is left to the paint the
    // caller has posted.
    panel_button::DrawFrame(button.x, kBottomY, true, Surfaces.rectButton2Bitmap);
    panel_button::DrawCaption(button.labelX, kBottomLabelY, button.label, true);
    MenuPause(200);
}

void ClickConfirmationBox(int x, int y) {
    // The paint is only queued at this point, so it runs after the file has been reset and read
    // back. The reset has to precede the read. A click outside both areas changes nothing and the
    // box stays up.
    if (kYesArea.Contains(x, y)) {
        MenuState.confirmReset = 0;
        PostPagePaint();
        ResetScoreFile();
        ReadScoreFile();
    } else if (kNoArea.Contains(x, y)) {
        MenuState.confirmReset = 0;
        PostPagePaint();
    }
}

// Choosing the category already shown also passes through here and starts its list from the
// beginning again.
void ShowCategory(int category) {
    MenuState.highScoreCategory = category;
    MenuState.listReveal = 0;
    MenuState.listScroll = 0;
    PostPagePaint();
}

void ClickPage(int x, int y) {
    for (int c = 0; c < 3; ++c) {
        if (kCategoryAreas[c].Contains(x, y)) {
            ShowCategory(c + 1);
            return;
        }
    }
    if (kOkArea.Contains(x, y)) {
        // The flags change before the paint is posted, so that paint belongs to the main menu,
        // while the pressed OK button is still drawn on the old page for 200 ms.
        SwitchPage(&MenuStateRecord::highScoresPageOpen, &MenuStateRecord::mainMenuOpen);
        PostPagePaint();
        PressBottomButton(kOkButton);
    } else if (kResetArea.Contains(x, y)) {
        // Setting the flag sends the next click to the box instead of the page. The box is drawn
        // at once, and again at the end of the posted paint, which would otherwise wipe it.
        MenuState.confirmReset = 1;
        PostPagePaint();
        DrawConfirmationBox();
    } else if (kTransferArea.Contains(x, y)) {
        // No page switch here: the page stays current and the queued paint brings the raised
        // button back once the handler is done.
        PostPagePaint();
        PressBottomButton(kTransferButton);
        BuildAndCopyTransferText();
        OpenSitePage(kScoreTransferPage);
    }
}

}  // namespace

bool HighScoresPageBlock(const platform::Message& message) {
    switch (message.type) {
        case platform::MessageType::Paint:
            PaintHighScoresPage();
            return true;
        case platform::MessageType::LeftDown:
            // An open confirmation box takes every click, so the categories and bottom buttons
            // below it do not respond until Yes or No is chosen.
            if (MenuState.confirmReset == 1) {
                ClickConfirmationBox(message.x, message.y);
            } else {
                ClickPage(message.x, message.y);
            }
            return true;
        default:
            return false;
    }
}
