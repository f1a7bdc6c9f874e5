// The score transfer: the best entry of each high-score list as one scrambled line of text,
// put on the clipboard for the player to paste into the site's transfer page.
#include "menu/score_transfer.h"

#include <cstring>

#include "platform/clipboard.h"
#include "render/site_address.h"
#include "state/files.h"
#include "state/high_score_table.h"
#include "state/random.h"
#include "store/number_field.h"

namespace {

constexpr int kFillerLength = 16;
constexpr int kMaxNameLength = 20;

// The first entry of each list as the lists start out; the site reads it as "no score yet".
struct TransferredList {
    const Player* list;
    int factoryScore;
    int factoryScoreSent;
};

char Raised(char c, int offset) {
    return static_cast<char>(static_cast<unsigned char>(c) + offset);
}

void AppendFiller(std::string& text) {
    for (int i = 0; i < kFillerLength; ++i) {
        text += static_cast<char>(65 + RandomValue() % 50);
    }
}

// Every stored character up to the terminator, trailing blanks included; "." for no name.
void AppendName(std::string& text, const Player& best) {
    const void* end = std::memchr(best.Name, 0, kMaxNameLength);
    const std::size_t length =
        end ? static_cast<std::size_t>(static_cast<const char*>(end) - best.Name) : kMaxNameLength;
    if (length == 0) {
        text += '.';
        return;
    }
    for (std::size_t i = 0; i < length; ++i) text += Raised(best.Name[i], kTransferNameOffset);
}

void AppendScore(std::string& text, const TransferredList& entry) {
    const int score = entry.list[0].Score;
    Files.numberValue = score == entry.factoryScore ? entry.factoryScoreSent : score;
    FormatNumber5();
    for (int i = 0; i < 5; ++i) text += Raised(Files.numberField[i], kTransferDigitOffset);
}

}  // namespace

std::string BuildTransferText() {
    const TransferredList lists[] = {
        {HighScoreList(kClockGame), 41, 0},
        {HighScoreList(kGameTo21), 56, 600},
        {HighScoreList(kShotsInARow), 9, 0},
    };
    std::string text = "&";
    text += kTransferMarker;
    AppendFiller(text);
    text += 'Y';
    for (const TransferredList& entry : lists) {
        AppendName(text, entry.list[0]);
        text += '~';
        AppendScore(text, entry);
        text += '~';
    }
    text += "....STEP 2 Done.";
    return text;
}

void BuildAndCopyTransferText() {
    platform::SetClipboardText(BuildTransferText());
}
