// How long each click and key of the option and name pages holds the game, and which of them
// show their OK button pressed while it does.
#include <ostream>

#include "tests/options_pages/name_pages_fixture.h"

namespace name_pages_test {
namespace {

// Measures on the virtual clock how long a single click or character holds the game. Each case
// brings the game to a page through Reach, notes the time, sends one message to the window
// procedure and compares the time passed with the case's exact figure. Where an OK button is
// involved, the window is then read for the pressed caption, which is grey instead of yellow. That
// reading has to follow the message directly, before the next page paints over the old one.
constexpr platform::Color kCaptionGrey = platform::MakeColor(100, 100, 100);

enum class Page { Options, PlayerName, TwoPlayerNames, NameEntry, ScoreLimit };

// One message and its expected effect. A click uses x and y and leaves code at 0; a character uses
// code and leaves the position at 0.
struct PauseCase {
    const char* what;
    Page page;
    platform::MessageType type;
    int x, y;            // of a click
    std::uint32_t code;  // of a character
    std::uint32_t pauseMs;
    platform::Rect okCaption;  // where the pressed OK's caption shows; empty: no OK pressed
};
// GoogleTest finds this overload by the argument's type and uses it to describe a failing case;
// without it the message would show the bytes of the struct.
void PrintTo(const PauseCase& c, std::ostream* out) {
    *out << c.what;
}

class ClickPauses : public NamePagesTest, public ::testing::WithParamInterface<PauseCase> {
  protected:
    // Walks to the page by way of the fixture's helpers. The player name and score limit pages are
    // reached by choosing a game, not opened directly.
    void Reach(Page page) {
        switch (page) {
            case Page::Options:
                OpenOptionsPage();
                break;
            case Page::PlayerName:
                ChooseStandardGame(20);
                break;
            case Page::TwoPlayerNames:
                OpenTwoPlayerNames();
                break;
            case Page::NameEntry:
                OpenNameEntryForPlayer1();
                break;
            case Page::ScoreLimit:
                ChooseTwoPlayerGame();
                break;
        }
    }
};

// The message goes straight to the window procedure, so the clock moves only by the pauses
// made while it is handled, and the next page has not painted yet.
TEST_P(ClickPauses, HoldTheGameForTheirOwnTime) {
    const PauseCase& c = GetParam();
    Reach(c.page);
    // Read after Reach, so the time spent getting to the page is not counted.
    const std::uint32_t before = vd::Now();
    Send(c.type, c.x, c.y, c.code);
    EXPECT_EQ(vd::Now() - before, c.pauseMs) << c.what;
    // An empty rectangle has width 0 and skips the caption check. Otherwise both colours are
    // counted: grey shows that the pressed caption was drawn, and the absence of yellow that
    // nothing of the raised one is left.
    if (c.okCaption.Width() > 0) {
        EXPECT_GT(CountWindowPixels(c.okCaption, kCaptionGrey), 0) << c.what;
        EXPECT_EQ(CountWindowPixels(c.okCaption, kCaptionYellow), 0) << c.what;
    }
}

using platform::MessageType;
// Zero-initialised, so its width is 0 and the caption check is skipped.
constexpr platform::Rect kNoOk{};
constexpr platform::Rect kNameEntryOk{141, 205, 170, 225};

// The pauses fall into groups: 200 ms for OK and for Enter, 100 for Change and Escape, 50 for the
// two option switches, and none for the rest. Some OK clicks land well beside the caption: the one
// on the options page is at x 60, while its caption is looked for from x 123 to 149. Codes 13 and
// 27 are the characters of Enter and Escape.
INSTANTIATE_TEST_SUITE_P(
    Pages, ClickPauses,
    ::testing::Values(
        PauseCase{"options: SOUND", Page::Options, MessageType::LeftDown, 60, 25, 0, 50, kNoOk},
        PauseCase{"options: PROMPT FOR NAME", Page::Options, MessageType::LeftDown, 60, 60, 0, 50,
                  kNoOk},
        PauseCase{"options: SET HIDE KEY", Page::Options, MessageType::LeftDown, 60, 110, 0, 0,
                  kNoOk},
        PauseCase{"options: a hide key", Page::Options, MessageType::Char, 0, 0, 'q', 0, kNoOk},
        PauseCase{"options: OK",
                  Page::Options,
                  MessageType::LeftDown,
                  60,
                  190,
                  0,
                  200,
                  {123, 185, 150, 205}},
        PauseCase{"player name: OK",
                  Page::PlayerName,
                  MessageType::LeftDown,
                  60,
                  150,
                  0,
                  200,
                  {68, 145, 90, 161}},
        PauseCase{"player name: Change", Page::PlayerName, MessageType::LeftDown, 170, 155, 0, 100,
                  kNoOk},
        PauseCase{"two players: OK",
                  Page::TwoPlayerNames,
                  MessageType::LeftDown,
                  150,
                  165,
                  0,
                  200,
                  {143, 155, 165, 171}},
        PauseCase{"two players: Change for player 1", Page::TwoPlayerNames, MessageType::LeftDown,
                  250, 60, 0, 100, kNoOk},
        PauseCase{"two players: Change for player 2", Page::TwoPlayerNames, MessageType::LeftDown,
                  250, 120, 0, 100, kNoOk},
        PauseCase{"name entry: OK", Page::NameEntry, MessageType::LeftDown, 150, 220, 0, 200,
                  kNameEntryOk},
        PauseCase{"name entry: Enter", Page::NameEntry, MessageType::Char, 0, 0, 13, 200,
                  kNameEntryOk},
        PauseCase{"name entry: Escape", Page::NameEntry, MessageType::Char, 0, 0, 27, 100, kNoOk},
        PauseCase{"name entry: a letter", Page::NameEntry, MessageType::Char, 0, 0, 'a', 0, kNoOk},
        PauseCase{"score limit: OK",
                  Page::ScoreLimit,
                  MessageType::LeftDown,
                  100,
                  130,
                  0,
                  200,
                  {90, 115, 110, 131}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The table's Escape case carries no rectangle and so looks at no caption; this test adds that the
// yellow one is still there after the key.
TEST_F(NamePagesTest, EscapeOnTheNameEntryLeavesItsOkButtonUnpressed) {
    OpenNameEntryForPlayer1();
    Send(MessageType::Char, 0, 0, 27);
    EXPECT_GT(CountWindowPixels(kNameEntryOk, kCaptionYellow), 0);
    EXPECT_EQ(CountWindowPixels(kNameEntryOk, kCaptionGrey), 0);
}

}  // namespace
}  // namespace name_pages_test
