// The help menu: a list of underlined topics that act as links to the help text pages.
#include <cstdint>

#include "menu/help_frame.h"
#include "menu/menu_frame.h"
#include "menu/menu_mode.h"
#include "menu/page_blocks.h"
#include "platform/cursor.h"
#include "platform/window.h"
#include "render/primitives.h"
#include "state/records.h"

namespace {

constexpr int kTopicX = 10;
constexpr platform::Color kHeadingColor = platform::MakeColor(38, 117, 52);

// A topic is chosen by height alone: the band runs from one below its line's position to 14
// below it (inclusive), across the whole panel.
struct HelpTopic {
    int lineY;
    const char* text;
    PageFlag page;
};

constexpr HelpTopic kTopics[] = {
    {50, "How do I play Tossaroo?", &MenuStateRecord::helpPlayPageOpen},
    {100, "How Can I improve my Shot?", &MenuStateRecord::helpShotPageOpen},
    {125, "Explain the INTERNET menus?", &MenuStateRecord::helpInternetPageOpen},
    {150, "Explain the OPTIONS/CUSTOMIZE menus?", &MenuStateRecord::helpOptionsPageOpen},
    {175, "DESKTOP Icon & VIDEO settings", &MenuStateRecord::helpDisplayPageOpen},
    {200, "Explain the SHOT ZONE", &MenuStateRecord::helpShotZonePageOpen},
    {225, "ABOUT TOSSAROO", &MenuStateRecord::aboutPageOpen},
};

const HelpTopic* TopicAt(int y) {
    for (const HelpTopic& topic : kTopics) {
        if (y >= topic.lineY + 1 && y <= topic.lineY + 14) return &topic;
    }
    return nullptr;
}

void PaintHelpPage() {
    MoveBallWindowToPanel(kHelpPanelWidth, kHelpPanelHeight);
    DrawMenuPanel(kHelpPanelWidth, kHelpPanelHeight);
    DrawCourierText(20, 10, kHeadingColor, "HELP MENU", 35, 900, 0);
    for (const HelpTopic& topic : kTopics) DrawHelpText(kTopicX, topic.lineY, topic.text, true);
    DrawHelpOkButton(false);
}

// The hand shows at the set-cursor message that this move asks for.
void HoverHelpPage(int y) {
    MenuState.linkHover = 0;
    if (TopicAt(y) != nullptr) {
        MenuState.linkHover = 1;
        platform::PostMessage(Windows.ball, platform::MessageType::SetCursor);
    }
}

void ClickHelpPage(int y) {
    if (y >= kHelpOkTop && y <= kHelpOkBottom) {
        SwitchPage(&MenuStateRecord::helpPageOpen, &MenuStateRecord::mainMenuOpen);
        PostPagePaint();
        PressHelpOkButton();
        return;
    }
    if (const HelpTopic* topic = TopicAt(y)) {
        SwitchPage(&MenuStateRecord::helpPageOpen, topic->page);
        PostPagePaint();
        platform::SetCursor(platform::StandardArrowCursor());
        MenuPause(50);
    }
}

}  // namespace

bool HelpPageBlock(const platform::Message& message) {
    switch (message.type) {
        case platform::MessageType::Paint:
            PaintHelpPage();
            return true;
        case platform::MessageType::EraseBackground:
            return true;  // every paint draws the whole panel
        case platform::MessageType::SetCursor:
            ShowHelpCursor();
            return true;
        case platform::MessageType::MouseMove:
            HoverHelpPage(message.y);
            return true;
        case platform::MessageType::LeftDown:
            ClickHelpPage(message.y);
            return true;
        default:
            return false;
    }
}
