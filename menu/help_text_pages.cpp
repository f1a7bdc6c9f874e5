// The help text pages and the about page: fixed text on the help panel, and OK back to the
// help menu.
#include <cstdint>
#include <span>

#include "menu/help_frame.h"
#include "menu/help_texts.h"
#include "menu/menu_frame.h"
#include "menu/menu_mode.h"
#include "menu/page_blocks.h"
#include "platform/window.h"
#include "render/primitives.h"
#include "state/records.h"

namespace {

constexpr int kBodyX = 7;

// The text pages in the order their flags are tested; a page without lines is the about page.
struct HelpTextPage {
    PageFlag flag;
    std::span<const HelpLine> (*lines)();
};

constexpr HelpTextPage kPages[] = {
    {&MenuStateRecord::helpPlayPageOpen, HelpPlayLines},
    {&MenuStateRecord::helpShotPageOpen, HelpShotLines},
    {&MenuStateRecord::helpInternetPageOpen, HelpInternetLines},
    {&MenuStateRecord::helpOptionsPageOpen, HelpOptionsLines},
    {&MenuStateRecord::helpDisplayPageOpen, HelpDisplayLines},
    {&MenuStateRecord::helpShotZonePageOpen, HelpShotZoneLines},
    {&MenuStateRecord::aboutPageOpen, nullptr},
};

void DrawAboutText() {
    DrawCourierText(10, 10, kLabelBlack, "Tossaroo", 35, 900, 0);
    DrawCourierText(175, 20, kLabelBlack, "v1.06", 17, 500, 0);
}

// The text pages keep the panel's place and size from the help menu: no repaint is asked for.
void PaintTextPage(const HelpTextPage& page) {
    platform::MoveWindow(Windows.ball, MenuState.panelX, MenuState.panelY, kHelpPanelWidth,
                         kHelpPanelHeight, false);
    DrawMenuPanel(kHelpPanelWidth, kHelpPanelHeight);
    if (page.lines == nullptr) {
        DrawAboutText();
    } else {
        for (const HelpLine& line : page.lines()) DrawHelpText(kBodyX, line.y, line.text);
    }
    DrawHelpOkButton(false);
}

void PaintOpenTextPages() {
    for (const HelpTextPage& page : kPages) {
        if (MenuState.*page.flag == 1) PaintTextPage(page);
    }
}

void ClickTextPage(int y) {
    if (y < kHelpOkTop || y > kHelpOkBottom) return;
    // Every text page that is open is left, should there be more than one.
    for (const HelpTextPage& page : kPages) {
        if (MenuState.*page.flag != 0) SwitchPage(page.flag, &MenuStateRecord::helpPageOpen);
    }
    PostPagePaint();
    PressHelpOkButton();
}

}  // namespace

bool HelpTextPageBlock(const platform::Message& message) {
    switch (message.type) {
        case platform::MessageType::Paint:
            PaintOpenTextPages();
            return true;
        case platform::MessageType::EraseBackground:
            return true;  // every paint draws the whole panel
        case platform::MessageType::SetCursor:
            ShowHelpCursor();
            return true;
        case platform::MessageType::MouseMove:
            MenuState.linkHover = 0;
            return true;
        case platform::MessageType::LeftDown:
            ClickTextPage(message.y);
            return true;
        default:
            return false;
    }
}
