// The game's random generator: its range and its repeatability for a seed.
#include <gtest/gtest.h>

#include "state/random.h"
#include "state/records.h"

namespace {

TEST(RandomTest, SameSeedSameSequenceInRange) {
    SeedRandom(12345);
    int first[200];
    for (int& value : first) value = RandomValue();
    SeedRandom(12345);
    bool sawHigh = false, sawLow = false;
    for (int value : first) {
        const int again = RandomValue();
        EXPECT_EQ(again, value);
        EXPECT_GE(again, 0);
        EXPECT_LE(again, kRandomMax);
        // Over 200 draws both the top and the bottom quarter must turn up, which a stuck or narrow
        // generator would fail.
        sawHigh |= again > kRandomMax * 3 / 4;
        sawLow |= again < kRandomMax / 4;
    }
    EXPECT_TRUE(sawHigh && sawLow);
}

TEST(RandomTest, KnownSequenceOnEveryPlatform) {
    SeedRandom(1);
    // Exact values pin the arithmetic itself; comparing two runs of one seed would not notice it
    // change.
    EXPECT_EQ(RandomValue(), 16838);
    EXPECT_EQ(RandomValue(), 5758);
    EXPECT_EQ(RandomValue(), 10113);
}

TEST(RandomTest, ResetStartsTheSequenceAfresh) {
    SeedRandom(99);
    // Moves the generator on, so the reset has something to undo.
    RandomValue();
    ResetAllRecords();
    const int afterReset = RandomValue();
    // A reset leads back to seed 1, not to the 99 set above.
    SeedRandom(1);
    EXPECT_EQ(RandomValue(), afterReset);
}

}  // namespace
