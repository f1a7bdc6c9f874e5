// The high-score page's list: drawn once into the panel buffer, then uncovered upward from the
// bottom of the list window and scrolled through it a pixel at a time, like credits.
#include "menu/high_scores_list.h"

#include <cstring>
#include <string_view>

#include "menu/menu_frame.h"
#include "menu/page_blocks.h"
#include "platform/surface.h"
#include "render/primitives.h"
#include "render/window_drawing.h"
#include "state/records.h"

namespace {

constexpr platform::Color kHintColor = platform::MakeColor(176, 30, 55);
constexpr int kFirstRowY = 40;
constexpr int kRowHeight = 40;
constexpr int kNameX = 10;
constexpr int kCountX = 390;

// The list window: the uncovered part grows upward from its bottom edge, then the list
// scrolls through it until the picture has passed.
constexpr int kListLeft = 5;
constexpr int kListWidth = 490;
constexpr int kListBottom = 350;
constexpr int kFullReveal = 150;
constexpr int kLastScroll = 450;
constexpr int kCategories = 3;

// Any category but the three shows the two-minute clock's list.
const Player* ListOf(int category) {
    const Player* list = HighScoreList(category);
    return list != nullptr ? list : HighScoreTable.clockList;
}

// The game to 21 counts seconds; the list shows them as m:ss.
std::vector<ListPiece> TimePieces(int score) {
    const int seconds = score % 60;
    const int minutes = score / 60;
    std::vector<ListPiece> pieces;
    if (seconds == 0) {
        pieces.push_back({430, "00"});
    } else if (seconds >= 10) {
        pieces.push_back({430, std::to_string(seconds)});
    } else {
        pieces.push_back({430, "0"});
        pieces.push_back({445, std::to_string(seconds)});
    }
    pieces.push_back({415, ":"});
    pieces.push_back({minutes >= 10 ? 385 : 400, std::to_string(minutes)});
    return pieces;
}

void DrawHint(int category) {
    const ListPiece hint = ListHint(category);
    platform::SetTextColor(Surfaces.panelDc, kHintColor);
    platform::SelectFont(Surfaces.panelDc, Surfaces.fontNet);
    platform::DrawText(Surfaces.panelDc, hint.x, 0, hint.text);
}

void DrawRow(int row, const Player& entry, int category) {
    const int y = kFirstRowY + kRowHeight * row;
    const platform::Color color = PlayerNameColour(entry);
    // The name with its blank padding, which draws nothing.
    DrawPanelText(kNameX, y, color, std::string_view(entry.Name, strnlen(entry.Name, 24)));
    for (const ListPiece& piece : ScorePieces(category, entry.Score))
        DrawPanelText(piece.x, y, color, piece.text);
}

// The whole list picture has passed through the window: the next category starts over.
void StartNextCategory() {
    MenuState.listScroll = 0;
    MenuState.listReveal = 0;
    MenuState.listScrolling = 0;
    MenuState.highScoreCategory = MenuState.highScoreCategory % kCategories + 1;
    PostPagePaint();
}

}  // namespace

std::vector<ListPiece> ScorePieces(int category, int score) {
    if (category == 2) return TimePieces(score);
    return {{kCountX, std::to_string(score)}};
}

ListPiece ListHint(int category) {
    switch (category) {
        case 2:
            return {125, "Only Standad Games Record High Scores"};
        case 3:
            return {100, "Don't forget to Transfer high scores to website"};
        default:
            return {150, "Buttons at top change catagory"};
    }
}

void DrawListPicture() {
    const int category = MenuState.highScoreCategory;
    DrawHint(category);
    const Player* list = ListOf(category);
    for (int row = 0; row < 10; ++row) DrawRow(row, list[row], category);
}

void HighScoresListStep() {
    MenuState.listReveal += 1;
    DrawOnWindow(Windows.ball, [](platform::SurfaceHandle window) {
        platform::CopyBits(window, kListLeft, kListBottom - MenuState.listReveal, kListWidth,
                           MenuState.listReveal, Surfaces.panelDc, kListLeft, MenuState.listScroll);
    });
    if (MenuState.listReveal > kFullReveal) {
        MenuState.listReveal = kFullReveal;
        MenuState.listScrolling = 1;
    } else {
        MenuState.listScrolling = 0;
    }
    if (MenuState.listScrolling == 1) MenuState.listScroll += 1;
    if (MenuState.listScroll > kLastScroll) StartNextCategory();
}
