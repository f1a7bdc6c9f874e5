// The name entry: how it opens, typing over the blank name, the caret, the editing keys, the
// colour sliders, and OK, Enter and Escape.
#include <ostream>
#include <vector>

#include "tests/options_pages/name_pages_fixture.h"

namespace name_pages_test {
namespace {

using NameEntryTest = NamePagesTest;

// Exercises the editing of Player 1's name and colour from opening the page to leaving it. Opening
// blanks the name in EditPlayer and copies the player's colour there; typing, keys and sliders
// then change only that record. OK or Enter copies the result to Player1Name, while Escape drops
// it. The tests therefore compare EditPlayer during the edit and Player1Name after it. They also
// check that the caret and the pixels follow the state, using the field at (20, 62), the swatch at
// (240, 150) and the slider knobs.
TEST_F(NameEntryTest, OpensOnABlankNameWithTheCaretAtTheLeftInPlayer1sColour) {
    Player1Name.ColorR = 10;
    Player1Name.ColorG = 200;
    Player1Name.ColorB = 30;
    // Given a red of its own, so that taking the colour from the wrong player would show.
    Player2Name.ColorR = 250;
    OpenNameEntryForPlayer1();
    ASSERT_EQ(MenuState.nameEntryPageOpen, 1);
    EXPECT_EQ(MenuState.playerNamePageOpen, 0);
    EXPECT_TRUE(PanelIs(300, 240));
    EXPECT_EQ(Game.shooter, 1);
    EXPECT_EQ(NameOf(EditPlayer), std::string(20, ' '));
    // The name fills 20 places with blanks, and the terminator sits behind them at index 20.
    EXPECT_EQ(EditPlayer.Name[20], '\0');
    EXPECT_EQ((std::vector{EditPlayer.ColorR, EditPlayer.ColorG, EditPlayer.ColorB}),
              (std::vector{10, 200, 30}));
    EXPECT_EQ(MenuState.caretIndex, 0);
    // Caret places are multiples of this width; at 0 the position checks would pass wherever the
    // caret stood.
    EXPECT_GT(MenuState.charWidth, 0);
    const vd::CaretState caret = vd::Caret();
    EXPECT_EQ(caret.window, Windows.ball);
    EXPECT_TRUE(caret.visible);
    // The caret is one character wide and starts at x 22, two pixels right of the field's left
    // edge at 20.
    EXPECT_EQ((std::vector{caret.x, caret.y, caret.width, caret.height}),
              (std::vector{22, 65, MenuState.charWidth, 22}));
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 240, 150), platform::MakeColor(10, 200, 30))
        << "the swatch";
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 8, 56), FrameBoxColor(0)) << "the field's frame";
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 30, 75), kLabelBlack) << "inside";
    EXPECT_GT(CountWindowPixels({141, 205, 170, 225}, kCaptionYellow), 0) << "OK";
}

// One step of typing: text typed character by character, or one key with its character.
struct Keystroke {
    // Empty marks the step as a key press, which is how the test decides between Press and Type.
    std::string text;
    std::uint32_t key = 0;
    char character = 0;
};
Keystroke Text(std::string text) {
    return {std::move(text)};
}
// The character is left at 0 for keys that type nothing, such as Left or Delete. Backspace and Tab
// need theirs.
Keystroke Key(std::uint32_t key, char character = 0) {
    return {"", key, character};
}

struct TypingCase {
    const char* what;
    std::vector<Keystroke> keys;
    // Written out to the full 20 places, trailing blanks included, because the comparison covers
    // the whole name.
    std::string name;  // the 20 characters afterwards
    int caret;
};
void PrintTo(const TypingCase& c, std::ostream* out) {
    *out << c.what;
}

class NameTyping : public NameEntryTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(NameTyping, OverwritesTheBlankNameAndEnterStoresIt) {
    const TypingCase& c = GetParam();
    OpenNameEntryForPlayer1();
    for (const Keystroke& k : c.keys) {
        if (k.text.empty()) {
            Press(k.key, k.character);
        } else {
            Type(k.text);
        }
    }
    EXPECT_EQ(NameOf(EditPlayer), c.name) << c.what;
    EXPECT_EQ(EditPlayer.Name[20], '\0') << c.what;
    EXPECT_EQ(MenuState.caretIndex, c.caret) << c.what;
    // Place n is at 22 + n * charWidth: with a width of 10, the caret after "Alice" would be at
    // 72.
    EXPECT_EQ(vd::Caret().x, 22 + c.caret * MenuState.charWidth) << c.what;
    // Enter holds the game for 200 ms, so it is given 400 to finish before the stored name is
    // read.
    Press(platform::kKeyEnter, '\r', 400);
    EXPECT_EQ(NameOf(Player1Name), c.name) << c.what;
    EXPECT_EQ(Player1Name.Name[20], '\0') << c.what;
}

// The caret stops at place 18. Of 25 letters, A to R fill places 0 to 17, S goes to 18, and each
// later letter overwrites it until Y is left; place 19 stays blank. Backspace, Delete and Page Up
// all step left and blank the place they reach: "abcd" leaves the caret at 4, Delete blanks place
// 3 and Page Up place 2, giving "ab". At place 0 they change nothing.
INSTANTIATE_TEST_SUITE_P(
    Typing, NameTyping,
    ::testing::Values(
        TypingCase{"a short name", {Text("Alice")}, "Alice               ", 5},
        TypingCase{"25 characters keep the first 18 and the last",
                   {Text("ABCDEFGHIJKLMNOPQRSTUVWXY")},
                   "ABCDEFGHIJKLMNOPQRY ",
                   18},
        TypingCase{"Backspace at the first place",
                   {Key(platform::kKeyBackspace, '\b')},
                   std::string(20, ' '),
                   0},
        TypingCase{
            "Delete at the first place", {Key(platform::kKeyDelete)}, std::string(20, ' '), 0},
        TypingCase{"Backspace blanks the last character",
                   {Text("Bob"), Key(platform::kKeyBackspace, '\b')},
                   "Bo                  ",
                   2},
        TypingCase{"Delete and Page Up blank to the left",
                   {Text("abcd"), Key(platform::kKeyDelete), Key(platform::kKeyPageUp)},
                   "ab                  ",
                   2},
        TypingCase{"the arrows move the caret and typing overwrites",
                   {Text("abc"), Key(platform::kKeyLeft), Key(platform::kKeyLeft), Text("X")},
                   "aXc                 ",
                   2},
        TypingCase{"Left stops at the first place",
                   {Key(platform::kKeyLeft), Text("Z")},
                   "Z                   ",
                   1},
        TypingCase{"Right stops at place 18",
                   {Text(std::string(20, 'r')), Key(platform::kKeyRight), Text("s")},
                   "rrrrrrrrrrrrrrrrrrs ",
                   18},
        TypingCase{"a tilde types a backquote", {Text("~")}, "`                   ", 1},
        TypingCase{"Tab is written like a letter",
                   {Key(platform::kKeyTab, '\t')},
                   "\t                   ",
                   1}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(NameEntryTest, TypedCharactersShowInTheFieldInTheEditColour) {
    OpenNameEntryForPlayer1();
    const platform::Rect field{20, 62, 280, 90};
    const platform::Color colour = PlayerColour(EditPlayer);
    // A blank name draws nothing in this colour, so the pixels counted after typing can only come
    // from the letters.
    EXPECT_EQ(CountWindowPixels(field, colour), 0);
    Type("WWW");
    EXPECT_GT(CountWindowPixels(field, colour), 0);
}

TEST_F(NameEntryTest, EscapeGoesToThePlayerNamePageAndKeepsTheOldName) {
    OpenNameEntryForPlayer1();
    Type("Zed");
    // Moves red away from 100, so that the check below shows Escape dropping the colour along with
    // the name.
    DragOnPanel({30, 130}, {22, 130});
    Press(platform::kKeyEscape, '\x1b', 400);
    EXPECT_EQ(MenuState.nameEntryPageOpen, 0);
    EXPECT_EQ(MenuState.playerNamePageOpen, 1);
    EXPECT_EQ(NameOf(Player1Name), Padded("Player 1"));
    EXPECT_EQ(Player1Name.ColorR, 100);
    EXPECT_EQ(vd::Caret().window, nullptr) << "the caret is gone";
    EXPECT_TRUE(PanelIs(240, 180));
}

TEST_F(NameEntryTest, OkWithTheBlankNameGivesPlayer1ABlankName) {
    OpenNameEntryForPlayer1();
    const std::uint32_t before = vd::Now();
    ClickPanel(5, 220, 400);  // OK is found by height alone
    EXPECT_GE(vd::Now() - before, 200u);
    // A blank name is accepted as it is; the old one does not come back.
    EXPECT_EQ(NameOf(Player1Name), std::string(20, ' '));
    EXPECT_EQ(MenuState.nameEntryPageOpen, 0);
    EXPECT_EQ(MenuState.playerNamePageOpen, 1) << "back to the page it came from";
    EXPECT_EQ(vd::Caret().window, nullptr);
    EXPECT_TRUE(PanelIs(240, 180));
}

TEST_F(NameEntryTest, ClicksAboveOkDoNothing) {
    OpenNameEntryForPlayer1();
    // The point is within the width of the OK caption but 5 pixels above its strip, so it is the
    // height that rules the click out.
    ClickPanel(150, 200, 300);
    EXPECT_EQ(MenuState.nameEntryPageOpen, 1);
    EXPECT_TRUE(vd::Caret().visible);
}

struct ColourCase {
    const char* what;
    int y;
    int fromX;
    int toX;
    // Whether Shift is held during the drag; it should then change nothing.
    bool shift;
    std::vector<int> colour;  // red, green, blue afterwards
};
void PrintTo(const ColourCase& c, std::ostream* out) {
    *out << c.what;
}

class ColourSliders : public NameEntryTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourSliders, ADragRecoloursTheSwatchAndTheName) {
    const ColourCase& c = GetParam();
    OpenNameEntryForPlayer1();
    // The blank name has no pixels to recolour, so some letters are needed before the drag.
    Type("WWW");
    DragOnPanel({c.fromX, c.y}, {c.toX, c.y}, c.shift);
    EXPECT_EQ((std::vector{EditPlayer.ColorR, EditPlayer.ColorG, EditPlayer.ColorB}), c.colour)
        << c.what;
    const platform::Color colour = PlayerColour(EditPlayer);
    EXPECT_EQ(vd::WindowPixel(Windows.ball, 240, 150), colour) << c.what;
    EXPECT_GT(CountWindowPixels({20, 62, 280, 90}, colour), 0) << c.what;
}

// The expected values fit (x - 21) * 2.6 with the fraction dropped: x 22 gives 2, x 70 gives 127
// and x 118 gives 252. The last three cases keep the opening colour because of the held key, a
// height of 143 between two rows, and a start at x 119, just past the track.
INSTANTIATE_TEST_SUITE_P(
    Drags, ColourSliders,
    ::testing::Values(ColourCase{"red to the right end", 130, 60, 118, false, {252, 220, 100}},
                      ColourCase{"green to the left end", 146, 60, 22, false, {100, 2, 100}},
                      ColourCase{"blue to the middle", 191, 60, 70, false, {100, 220, 127}},
                      ColourCase{"red with Shift held", 130, 60, 118, true, {100, 220, 100}},
                      ColourCase{"between the rows", 143, 60, 118, false, {100, 220, 100}},
                      ColourCase{"past the track", 130, 119, 140, false, {100, 220, 100}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(NameEntryTest, TheSlidersOpenAtTheEditColour) {
    // The figures beside the three colours are the knob positions before the fraction is dropped,
    // hence 24, 105 and 119 below. The full 255 puts the knob one pixel beyond 118, the last place
    // a drag can reach.
    Player1Name.ColorR = 10;   // 24.8
    Player1Name.ColorG = 220;  // 105.5
    Player1Name.ColorB = 255;  // 119
    OpenNameEntryForPlayer1();
    EXPECT_TRUE(SliderKnobAt(10, 120, 24));
    EXPECT_TRUE(SliderKnobAt(10, 145, 105));
    EXPECT_TRUE(SliderKnobAt(10, 170, 119));
    // Makes sure that the helper can tell neighbouring positions apart, without which the three
    // checks above would prove little.
    EXPECT_FALSE(SliderKnobAt(10, 145, 106)) << "one pixel on shows";
}

struct MoveCase {
    const char* what;
    int x, y;
    // The complete button and modifier state carried by the message. Only the left button with
    // nothing else set counts.
    std::uint32_t buttons;
    std::vector<int> colour;  // red, green, blue afterwards, from (100, 220, 100)
    int sliderY;              // of the slider redrawn with its knob on x; 0 for none
};
void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.what;
}

class ColourMoves : public NameEntryTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ColourMoves, CountOnlyInARowWithTheLeftButtonAlone) {
    const MoveCase& c = GetParam();
    OpenNameEntryForPlayer1();
    // No button press is sent first: the move's own button state is enough to set the colour.
    SendMouse(platform::MessageType::MouseMove, c.x, c.y, c.buttons);
    EXPECT_EQ((std::vector{EditPlayer.ColorR, EditPlayer.ColorG, EditPlayer.ColorB}), c.colour)
        << c.what;
    // The knob is expected on the pointer's x, since the colour was derived from that position.
    if (c.sliderY != 0) {
        EXPECT_TRUE(SliderKnobAt(10, c.sliderY, c.x)) << c.what;
    }
}

constexpr std::uint32_t kLeft = platform::kLeftButton;
// Has to equal the colour Player 1 starts with, because opening the page copies that colour into
// EditPlayer.
const std::vector<int> kUnchanged{100, 220, 100};
// Each row takes the 21 heights from one below its slider's top: 121 to 141 for the slider at 120,
// then 146 to 166 and 171 to 191. Across, x 22 to 118 counts. The cases stand on these limits and
// one pixel outside them, so 141 still sets red while 142 does nothing. The last three vary only
// the buttons at a point that would otherwise give red 127.
INSTANTIATE_TEST_SUITE_P(
    Moves, ColourMoves,
    ::testing::Values(
        MoveCase{"red, left of the track", 21, 130, kLeft, kUnchanged, 0},
        MoveCase{"red, its left end on the top row", 22, 121, kLeft, {2, 220, 100}, 120},
        MoveCase{"red, its right end on the bottom row", 118, 141, kLeft, {252, 220, 100}, 120},
        MoveCase{"red, right of the track", 119, 130, kLeft, kUnchanged, 0},
        MoveCase{"above the red row", 70, 120, kLeft, kUnchanged, 0},
        MoveCase{"below the red row", 70, 142, kLeft, kUnchanged, 0},
        MoveCase{"above the green row", 70, 145, kLeft, kUnchanged, 0},
        MoveCase{"green, top row", 70, 146, kLeft, {100, 127, 100}, 145},
        MoveCase{"green, bottom row", 70, 166, kLeft, {100, 127, 100}, 145},
        MoveCase{"between green and blue", 70, 168, kLeft, kUnchanged, 0},
        MoveCase{"blue, top row", 70, 171, kLeft, {100, 220, 127}, 170},
        MoveCase{"blue, bottom row", 70, 191, kLeft, {100, 220, 127}, 170},
        MoveCase{"below the blue row", 70, 192, kLeft, kUnchanged, 0},
        MoveCase{"Ctrl held", 70, 130, kLeft | platform::kControlKey, kUnchanged, 0},
        MoveCase{"both buttons", 70, 130, kLeft | platform::kRightButton, kUnchanged, 0},
        MoveCase{"no button", 70, 130, 0, kUnchanged, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(NameEntryTest, TheCaretGoesWithTheFocusAndComesBackAtItsPlace) {
    OpenNameEntryForPlayer1();
    Type("ab");
    // Losing the focus removes the caret altogether, but caretIndex must survive, as the place is
    // worked out from it when the focus returns.
    Send(platform::MessageType::KillFocus);
    EXPECT_EQ(vd::Caret().window, nullptr);
    Send(platform::MessageType::SetFocus);
    const vd::CaretState caret = vd::Caret();
    EXPECT_EQ(caret.window, Windows.ball);
    EXPECT_TRUE(caret.visible);
    EXPECT_EQ((std::vector{caret.x, caret.y, caret.width, caret.height}),
              (std::vector{22 + 2 * MenuState.charWidth, 65, MenuState.charWidth, 22}));
}

// Delete and Page Up blank the name at once but the field only at its next redraw.
TEST_F(NameEntryTest, TheEditingKeysLeaveTheFieldAsItWasUntilTheNextCharacter) {
    OpenNameEntryForPlayer1();
    // Two blanks put the letter in place 2, so its cell has no drawn neighbour that could add
    // pixels to the count.
    Type("  c");
    // Letters start at the field's edge, x 20, and not at the caret's 22: with a width of 10, the
    // third cell runs from 40 to 49.
    const int cellLeft = 20 + 2 * MenuState.charWidth;
    const platform::Rect thirdCell{cellLeft, 62, cellLeft + MenuState.charWidth, 90};
    const platform::Color colour = PlayerColour(EditPlayer);
    // Without pixels here at the start, the later checks on this cell would say nothing.
    ASSERT_GT(CountWindowPixels(thirdCell, colour), 0);
    Press(platform::kKeyDelete);
    EXPECT_EQ(EditPlayer.Name[2], ' ');
    EXPECT_GT(CountWindowPixels(thirdCell, colour), 0) << "not yet redrawn";
    // Delete left the caret at 2. Two steps right take it to 4, so the x is drawn outside the
    // third cell and any pixels still in that cell would belong to the old letter.
    Press(platform::kKeyRight);
    Press(platform::kKeyRight);
    Type("x");
    EXPECT_EQ(CountWindowPixels(thirdCell, colour), 0) << "redrawn with the blank";
}

}  // namespace
}  // namespace name_pages_test
