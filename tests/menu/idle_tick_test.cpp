// The menu's idle tick: the spotlights of the high-score page step every 150 ms, only with a
// list step and only while that page shows without its confirmation box; when the tick is due.
#include <vector>

#include "menu/menu_dispatch.h"
#include "platform/surface.h"
#include "tests/menu/menu_fixture.h"

namespace menu_test {
namespace {

class IdleTickTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        MenuState.titlePageOpen = 0;
        MenuState.mainMenuOpen = 0;
        MenuState.highScoresPageOpen = 1;
        MenuState.scrollTick = MenuState.lightsTick = vd::Now();
        MenuState.lightsFrame = 0;
    }
    // Runs the tick every stepMs for ms and returns the ticks at which the lights changed.
    static std::vector<std::uint32_t> LightChanges(std::uint32_t ms, std::uint32_t stepMs) {
        std::vector<std::uint32_t> changes;
        const std::uint32_t start = vd::Now();
        for (std::uint32_t t = 0; t < ms; t += stepMs) {
            vd::AdvanceClock(stepMs);
            const int frame = MenuState.lightsFrame;
            MenuIdleTick();
            if (MenuState.lightsFrame != frame) changes.push_back(vd::Now() - start);
        }
        return changes;
    }
};

TEST_F(IdleTickTest, TheListStepsWhenMoreThan30msHavePassed) {
    const std::uint32_t start = vd::Now();
    vd::AdvanceClock(30);
    MenuIdleTick();
    EXPECT_EQ(MenuState.scrollTick, start);
    vd::AdvanceClock(1);
    MenuIdleTick();
    EXPECT_EQ(MenuState.scrollTick, start + 31);
}

TEST_F(IdleTickTest, TheLightsStepAtMostEvery150msAndOnlyWithAListStep) {
    // Ticks every 10 ms: list steps at 40, 80, 120, 160, ...; the lights need more than 150 ms
    // and wait for the next list step.
    EXPECT_EQ(LightChanges(1000, 10), (std::vector<std::uint32_t>{160, 320, 480, 640, 800, 960}));
}

TEST_F(IdleTickTest, TheLightsRunThroughFourFrames) {
    std::vector<int> frames;
    for (int i = 0; i < 6; ++i) {
        vd::AdvanceClock(151);
        MenuIdleTick();
        frames.push_back(MenuState.lightsFrame);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0, 1, 2}));
}

TEST_F(IdleTickTest, TheLightsShowTheirFrameOnBothSides) {
    platform::MoveWindow(Windows.ball, 10, 10, 500, 400, false);
    vd::AdvanceClock(151);
    MenuIdleTick();
    ASSERT_TRUE(Surfaces.lightsBitmap) << "the LIGHTS picture is built in";
    platform::SurfaceHandle lights = platform::CreateMemorySurface();
    platform::SelectBitmap(lights, Surfaces.lightsBitmap);
    for (const platform::Point p : {platform::Point{10, 10}, platform::Point{40, 37}}) {
        EXPECT_EQ(vd::WindowPixel(Windows.ball, 5 + p.x, 100 + p.y),
                  platform::GetPixel(lights, 80 + p.x, p.y));
        EXPECT_EQ(vd::WindowPixel(Windows.ball, 415 + p.x, 100 + p.y),
                  platform::GetPixel(lights, 400 + p.x, p.y));
    }
    platform::DeleteSurface(lights);
}

TEST_F(IdleTickTest, NothingMovesWhileTheConfirmationBoxShowsOrOnAnotherPage) {
    MenuState.confirmReset = 1;
    EXPECT_TRUE(LightChanges(500, 10).empty());
    MenuState.confirmReset = 0;
    MenuState.highScoresPageOpen = 0;
    MenuState.mainMenuOpen = 1;
    const std::uint32_t scrollTick = MenuState.scrollTick;
    EXPECT_TRUE(LightChanges(500, 10).empty());
    EXPECT_EQ(MenuState.scrollTick, scrollTick);
}

TEST_F(IdleTickTest, TheTickIsDueWhenTheListStepIs) {
    const std::uint32_t now = vd::Now();
    MenuState.scrollTick = now - 10;
    EXPECT_EQ(MenuNextDueTick(), now + 21);
    MenuState.scrollTick = now - 40;
    EXPECT_EQ(MenuNextDueTick(), now);
    MenuState.confirmReset = 1;
    EXPECT_GT(MenuNextDueTick() - now, 1u << 29) << "nothing animates: far in the future";
}

}  // namespace
}  // namespace menu_test
