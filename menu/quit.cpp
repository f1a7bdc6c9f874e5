// Ending the game from the menu: menu mode off, the options saved.
#include "menu/quit.h"

#include "menu/menu_frame.h"
#include "platform/messages.h"
#include "state/records.h"
#include "store/options_file.h"

void QuitFromMainMenu() {
    MenuState.menuOpen = 0;
    platform::PostMessage(Windows.ball, platform::MessageType::Close);
    SelectionHighlight(kLabelX, 220, "QUIT");
    ButtonClickFeedback(kButtonX, 210);
    WriteOptionsFile();
}

void LeaveMenuForQuit() {
    MenuState.menuOpen = 0;
    WriteOptionsFile();
}
