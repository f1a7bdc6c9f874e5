// Ending the game from the menu: menu mode off, the options saved.
#include "menu/quit.h"

#include "menu/menu_frame.h"
#include "menu/menu_mode.h"
#include "platform/messages.h"
#include "state/records.h"
#include "store/options_file.h"

void QuitFromMainMenu() {
    EndMenuMode();
    platform::PostMessage(Windows.ball, platform::MessageType::Close);
    SelectionHighlight(kLabelX, 220, "QUIT");
    ButtonClickFeedback(kButtonX, 210);
    WriteOptionsFile();
}

void LeaveMenuForQuit() {
    EndMenuMode();
    WriteOptionsFile();
}
