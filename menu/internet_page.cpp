// The internet page: links to the game's web site and the transfer of the best scores.
#include <cctype>
#include <string>

#include "menu/menu_frame.h"
#include "menu/menu_mode.h"
#include "menu/page_blocks.h"
#include "menu/score_transfer.h"
#include "menu/site_pages.h"
#include "render/primitives.h"
#include "render/site_address.h"
#include "state/records.h"

namespace {

constexpr int kPanelWidth = 310;
constexpr int kPanelHeight = 255;

// A row is chosen by the click's height alone (inclusive bounds); its button sits 10 pixels
// above its label. The link rows leave the page open: the posted paint clears the highlight.
struct InternetRow {
    int top;
    int bottom;
    int labelY;
    const char* label;  // nullptr: the visit label
    void (*choose)();
};

void OpenWorldHighScores() {
    OpenSitePage(kWorldHighScoresPage);
}
void OpenHomePage() {
    OpenSitePage("");
}
void TransferHighScores() {
    BuildAndCopyTransferText();
    OpenSitePage(kScoreTransferPage);
}
void OpenFeedback() {
    OpenSitePage(kFeedbackPage);
}

constexpr InternetRow kRows[] = {
    {11, 44, 20, "TOP WORLD WIDE HIGH SCORES", OpenWorldHighScores},
    {91, 124, 100, nullptr, OpenHomePage},
    {131, 164, 140, "TRANSFER YOUR HIGH SCORES", TransferHighScores},
    {171, 204, 180, "CONTACT US (HAVE A SUGGESTION)", OpenFeedback},
    {211, 244, 220, "LAST MENU", nullptr},  // back to the main menu
};

// "VISIT " and the site's host name in capitals.
std::string VisitLabel() {
    std::string label = "VISIT ";
    for (const char c : SiteHostName()) {
        label += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return label;
}

std::string RowLabel(const InternetRow& row) {
    return row.label ? std::string(row.label) : VisitLabel();
}

void PaintInternetPage() {
    MoveBallWindowToPanel(kPanelWidth, kPanelHeight);
    DrawMenuPanel(kPanelWidth, kPanelHeight);
    for (const InternetRow& row : kRows) {
        DrawRaisedButton(kButtonX, row.labelY - 10);
        DrawLabel(kLabelX, row.labelY, kLabelBlack, RowLabel(row));
    }
}

void ChooseRow(const InternetRow& row) {
    SelectionHighlight(kLabelX, row.labelY, RowLabel(row));
    ButtonClickFeedback(kButtonX, row.labelY - 10);
    if (row.choose == nullptr) {
        SwitchPage(&MenuStateRecord::internetPageOpen, &MenuStateRecord::mainMenuOpen);
    }
    PostPagePaint();
    MenuPause(100);
    if (row.choose != nullptr) row.choose();
}

void ClickInternetPage(int y) {
    for (const InternetRow& row : kRows) {
        if (y >= row.top && y <= row.bottom) {
            ChooseRow(row);
            return;
        }
    }
}

}  // namespace

bool InternetPageBlock(const platform::Message& message) {
    switch (message.type) {
        case platform::MessageType::Paint:
            PaintInternetPage();
            return true;
        case platform::MessageType::LeftDown:
            ClickInternetPage(message.y);
            return true;
        default:
            return false;
    }
}
