// The texts of the high-score list: the hint line of each category and where each piece of a
// score stands.
#include <gtest/gtest.h>

#include "menu/high_scores_list.h"

namespace {

// A category and score with the pieces expected for them. The vectors are compared in order, so
// the sequence of the pieces counts as well as their places.
struct ScoreCase {
    int category;
    int score;
    std::vector<ListPiece> pieces;
};

TEST(ListPieces, ScoresStandWhereTheirCategoryPutsThem) {
    // Categories 1 and 3 write the number whole at 390. Category 2 splits it into minutes and
    // seconds: 3599 is 59 * 60 + 59, so both parts are "59", and the two-digit minutes move from
    // 400 to 385.
    const ScoreCase cases[] = {
        {1, 41, {{390, "41"}}},
        {3, 9, {{390, "9"}}},
        {1, 14285, {{390, "14285"}}},
        {2, 65, {{430, "0"}, {445, "5"}, {415, ":"}, {400, "1"}}},
        {2, 600, {{430, "00"}, {415, ":"}, {385, "10"}}},
        {2, 56, {{430, "56"}, {415, ":"}, {400, "0"}}},
        {2, 70, {{430, "10"}, {415, ":"}, {400, "1"}}},
        {2, 0, {{430, "00"}, {415, ":"}, {400, "0"}}},
        {2, 3599, {{430, "59"}, {415, ":"}, {385, "59"}}},
    };
    for (const ScoreCase& c : cases) {
        EXPECT_EQ(ScorePieces(c.category, c.score), c.pieces)
            << "category " << c.category << ", score " << c.score;
    }
}

TEST(ListPieces, EachCategoryHasItsHintInFull) {
    EXPECT_EQ(ListHint(1), (ListPiece{150, "Buttons at top change catagory"}));
    EXPECT_EQ(ListHint(2), (ListPiece{125, "Only Standad Games Record High Scores"}));
    EXPECT_EQ(ListHint(3), (ListPiece{100, "Don't forget to Transfer high scores to website"}));
}

}  // namespace
