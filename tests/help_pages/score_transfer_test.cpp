// The score transfer: the text put on the clipboard from the best entry of each list, the
// factory scores sent as "no score", names with their blanks, fresh filler on every transfer.
#include <cstring>
#include <string>

#include "menu/score_transfer.h"
#include "platform/clipboard.h"
#include "render/site_address.h"
#include "tests/help_pages/help_fixture.h"

namespace help_test {
namespace {

constexpr std::size_t kFillerStart = 4;  // after "&" and the marker
constexpr std::size_t kFillerLength = 16;
constexpr std::size_t kNamesStart = kFillerStart + kFillerLength + 1;  // after "Y"

std::string Raised(std::string_view text, int offset) {
    std::string raised;
    for (const char c : text) raised += static_cast<char>(static_cast<unsigned char>(c) + offset);
    return raised;
}

// Name and score as the site decodes them: "~" after each.
std::string Entry(std::string_view name, std::string_view digits) {
    const std::string sentName = name.empty() ? "." : Raised(name, kTransferNameOffset);
    return sentName + "~" + Raised(digits, kTransferDigitOffset) + "~";
}

void SetBest(Player* list, const char* name, int score) {
    std::memset(list[0].Name, 0, sizeof list[0].Name);
    std::memcpy(list[0].Name, name, std::strlen(name));
    list[0].Score = score;
}

// Checks the fixed head and the filler, and returns what follows the "Y".
std::string EntriesOf(const std::string& text) {
    EXPECT_EQ(text.substr(0, kFillerStart), std::string("&").append(kTransferMarker));
    for (std::size_t i = kFillerStart; i < kFillerStart + kFillerLength && i < text.size(); ++i) {
        EXPECT_GE(text[i], 'A') << i;
        EXPECT_LE(text[i], 'r') << i;
    }
    EXPECT_EQ(text.substr(kNamesStart - 1, 1), "Y");
    return text.size() > kNamesStart ? text.substr(kNamesStart) : std::string();
}

constexpr const char* kTrailer = "....STEP 2 Done.";

TEST_F(HelpPagesTest, TransferYourHighScoresPutsTheFactoryBestsOnTheClipboard) {
    platform::SetClipboardText("what the player copied before");
    OpenInternetPage();
    ClickPanel(60, 140);
    // The factory lists' first names are 20 characters with trailing blanks: all are sent.
    const std::string expected = Entry("Rim Rattler         ", "00000") +
                                 Entry("Big Bomb            ", "00600") +
                                 Entry("...ZOOMER...        ", "00000") + kTrailer;
    const std::string text = vd::ClipboardText();
    EXPECT_EQ(text.size(), kNamesStart + expected.size());
    EXPECT_EQ(EntriesOf(text), expected);
    ASSERT_EQ(vd::PagesOpened().size(), 1u);
    EXPECT_EQ(vd::PagesOpened()[0], std::string(kSiteAddress) + "/Transfer.htm");
    EXPECT_EQ(MenuState.internetPageOpen, 1);
}

struct BestCase {
    const char* what;
    const char* name;
    int clock, to21, shots;
    const char* expected;  // the three entries as the site reads them, raised afterwards
};

class TransferBests : public HelpPagesTest, public ::testing::WithParamInterface<BestCase> {};

TEST_P(TransferBests, EachListSendsItsBestNameAndScore) {
    const BestCase& c = GetParam();
    SetBest(HighScoreTable.clockList, c.name, c.clock);
    SetBest(HighScoreTable.to21List, c.name, c.to21);
    SetBest(HighScoreTable.shotsList, c.name, c.shots);
    const std::string entries = EntriesOf(BuildTransferText());
    std::string expected;
    for (const char* digits = c.expected; *digits; digits += 5) {
        expected += Entry(c.name, std::string_view(digits, 5));
    }
    EXPECT_EQ(entries, expected + kTrailer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransferBests,
    ::testing::Values(BestCase{"a real 41, 56 and 9 count as factory", "Ace", 41, 56, 9,
                               "000000060000000"},
                      BestCase{"real scores", "Ace", 42, 55, 10, "000420005500010"},
                      BestCase{"large scores", "Ace", 12345, 600, 0, "123450060000000"},
                      BestCase{"an empty name", "", 7, 60, 3, "000070006000003"},
                      BestCase{"a full name", "ABCDEFGHIJKLMNOPQRST", 1, 2, 3, "000010000200003"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A damaged list whose name has no terminator still sends no more than 20 characters.
TEST_F(HelpPagesTest, ANameWithoutItsTerminatorIsCutAtTwentyCharacters) {
    std::memset(HighScoreTable.clockList[0].Name, 'X', sizeof HighScoreTable.clockList[0].Name);
    HighScoreTable.clockList[0].Score = 3;
    const std::string entries = EntriesOf(BuildTransferText());
    EXPECT_EQ(entries.substr(0, 27), Entry(std::string(20, 'X'), "00003"));
}

TEST_F(HelpPagesTest, TwoTransfersDifferOnlyInTheirFiller) {
    const std::string first = BuildTransferText();
    const std::string second = BuildTransferText();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_NE(first.substr(kFillerStart, kFillerLength),
              second.substr(kFillerStart, kFillerLength));
    EXPECT_EQ(first.substr(0, kFillerStart), second.substr(0, kFillerStart));
    EXPECT_EQ(first.substr(kNamesStart - 1), second.substr(kNamesStart - 1));
}

TEST_F(HelpPagesTest, TheTransferLeavesTheListsAsTheyWere) {
    const HighScoreTableRecord before = HighScoreTable;
    BuildAndCopyTransferText();
    EXPECT_EQ(std::memcmp(&before, &HighScoreTable, sizeof before), 0);
    EXPECT_EQ(vd::ClipboardText().find('\n'), std::string::npos) << "one line of text";
}

}  // namespace
}  // namespace help_test
