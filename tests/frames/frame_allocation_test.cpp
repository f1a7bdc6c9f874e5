// Frames of a flying and of a dragged ball allocate nothing: every allocation of this test
// program is counted (operator new is replaced here), and none may come while frames run.
#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/play/play_setup.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
    if (counting) ++allocations;
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using play_test::LaunchBall;
using play_test::PlayTest;
namespace vd = platform::virtual_desktop;

class FrameAllocationTest : public PlayTest {
  protected:
    // The allocations made while the game runs for ms, and the frames it ran.
    long AllocationsOver(std::uint32_t ms, std::uint64_t& frames) {
        const std::uint64_t passes = Passes();
        allocations = 0;
        counting = true;
        RunFor(ms);
        counting = false;
        frames = Passes() - passes;
        return allocations;
    }
};

TEST_F(FrameAllocationTest, FlyingBallFramesAllocateNothing) {
    StartPlay();
    // Up and across from the middle of the screen: no floor, wall or rim within the count.
    LaunchBall(300, 400, 300.0f, 600.0f);
    RunFor(60);  // the first frames size the storage they reuse
    std::uint64_t frames = 0;
    EXPECT_EQ(AllocationsOver(450, frames), 0);
    EXPECT_GE(frames, 25u);
    EXPECT_EQ(Ball.atRest, 0);
    EXPECT_EQ(Ball.touched, 0) << "the count is meant to see flight alone";
}

TEST_F(FrameAllocationTest, DraggedBallFramesAllocateNothing) {
    StartPlay();
    const Press press = PressOnRestingBall(300);
    for (int ms = 1; ms <= 800; ++ms) {
        vd::ScheduleMouseMove(press.tick + ms, press.x + ms / 4, press.y - ms / 3);
    }
    ASSERT_TRUE(RunUntil([] { return Ball.held == 1; }, 200));
    RunFor(100);  // the first drag frames size the storage they reuse
    std::uint64_t frames = 0;
    EXPECT_EQ(AllocationsOver(450, frames), 0);
    EXPECT_GE(frames, 25u);
    EXPECT_EQ(Ball.held, 1);
}

}  // namespace
