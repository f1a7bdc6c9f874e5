// The blinking caret of the real desktops as a frame sees it, on a clock the test sets: which
// frames must repaint it, and what a frame notes of it when the blink turns while the frame is
// being made.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/common/desktop_caret.h"

namespace platform {

namespace {

std::uint32_t g_now = 1000;
desktop::CaretState g_caret;

}  // namespace

std::uint32_t TickCount() {
    return g_now;
}

namespace desktop {

CaretState& Caret() {
    return g_caret;
}

std::uint32_t CaretHalfPeriodMs() {
    return 530;
}

}  // namespace desktop

namespace window_model {

WindowModel* LiveWindowModel(WindowHandle) {
    return nullptr;
}

}  // namespace window_model

namespace {

using desktop::CaretLook;
using desktop::CaretLookNow;

constexpr Rect kBlock{10, 20, 14, 32};

class CaretLookTest : public testing::Test {
  protected:
    void SetUp() override {
        window.buffer = NewBitmap(51, 51, kClearPixel);
        other.buffer = NewBitmap(51, 51, kClearPixel);
        g_now = 1000;
        g_caret = desktop::CaretState{&window,         kBlock.left, kBlock.top, kBlock.Width(),
                                      kBlock.Height(), true,        g_now};
    }
    void TearDown() override {
        delete window.buffer;
        delete other.buffer;
    }
    WindowModel window, other;
};

TEST_F(CaretLookTest, TheBlockShowsInItsWindowForHalfAPeriodThenHides) {
    const struct {
        const char* what;
        std::uint32_t at;
        bool hidden;
        bool shown;
    } cases[] = {
        {"just shown", 1000, false, true},
        {"the last millisecond of the first half", 1529, false, true},
        {"the second half", 1530, false, false},
        {"shown again", 2060, false, true},
        {"hidden by the program", 1000, true, false},
    };
    for (const auto& c : cases) {
        g_now = c.at;
        g_caret.visible = !c.hidden;
        const CaretLook look = CaretLookNow(window);
        EXPECT_EQ(look.key != 0, c.shown) << c.what;
        EXPECT_EQ(look.block, c.shown ? kBlock : Rect{}) << c.what;
        EXPECT_EQ(CaretLookNow(other).key, 0u) << "not in another window: " << c.what;
    }
}

TEST_F(CaretLookTest, AnUnchangedCaretAsksForNoFrameAndAMovedOneDoes) {
    desktop::PresentedLooks shown;
    desktop::NoteLooksShown(window, shown, CaretLookNow(window));
    g_now = 2060;  // shown again at the same place
    EXPECT_FALSE(desktop::LooksChanged(window, shown, CaretLookNow(window)));
    g_caret.y = 36;
    EXPECT_TRUE(desktop::LooksChanged(window, shown, CaretLookNow(window)));
}

// The caret's blink turns while a frame is made: the frame drew the block, and the next frame
// must know that it did, so that it repaints those rows without it. Had the frame noted the
// caret anew after drawing, it would note no block, and the block would stay on the screen
// through the half period in which it should be hidden.
TEST_F(CaretLookTest, AFrameNotesTheBlockItDrewThoughTheBlinkTurnsMeanwhile) {
    desktop::PresentedLooks shown;
    g_now = 1529;
    const CaretLook drawn = CaretLookNow(window);
    ASSERT_EQ(drawn.block, kBlock);
    g_now = 1530;
    desktop::NoteLooksShown(window, shown, drawn);
    EXPECT_EQ(shown.caretBlock, kBlock);

    g_now = 1531;
    const CaretLook next = CaretLookNow(window);
    EXPECT_TRUE(desktop::LooksChanged(window, shown, next)) << "the next frame hides the block";
    EXPECT_NE(next.key, shown.caretKey);
}

}  // namespace
}  // namespace platform
