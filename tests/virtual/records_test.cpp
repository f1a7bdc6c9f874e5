// What the virtual desktop records for the tests: sounds, the clipboard, pages, message boxes,
// the caret and the cursor; and the desktop's geometry.
#include <gtest/gtest.h>

#include "platform/caret.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/desktop.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "platform/resources.h"
#include "platform/sound.h"
#include "platform/virtual/virtual_desktop.h"
#include "platform/web.h"
#include "platform/window.h"
#include "tests/support/test_support.h"
#include "tests/virtual/recording_window.h"

namespace {

using namespace platform;
namespace vd = platform::virtual_desktop;

// Checks the virtual desktop's records by calling the platform functions a program would use and
// reading the result back through the vd namespace. The fixture supplies the desktop for each
// test, and the expected ticks and empty lists count on starting from a new one. A second fixture
// overrides the desktop's setup, to show that screen, work area and cursor follow it.
class RecordsTest : public harness::DesktopTest {};

TEST_F(RecordsTest, SoundsAreRecordedOnlyWithADeviceAndAResource) {
    PlaySoundResource("NO SUCH SOUND");
    EXPECT_TRUE(vd::SoundsPlayed().empty());
    vd::SetSoundDeviceAvailable(false);
    PlaySoundResource("BUTTON");
    StopSound();
    EXPECT_TRUE(vd::SoundsPlayed().empty());
    // Without this check the empty list above could also come from a missing resource, and the
    // silent device would prove nothing.
    ASSERT_TRUE(FindResource("BUTTON", ResourceKind::Sound)) << "the sounds are built in";
    vd::SetSoundDeviceAvailable(true);
    // Moves the desktop's clock on, so that the recorded tick can be told from the start tick: it
    // must be exactly 7 later.
    Sleep(7);
    PlaySoundResource("BUTTON");
    ASSERT_EQ(vd::SoundsPlayed().size(), 1u);
    EXPECT_EQ(vd::SoundsPlayed()[0].name, "BUTTON");
    EXPECT_EQ(vd::SoundsPlayed()[0].tick, vd::DesktopSetup{}.startTick + 7);
}

TEST_F(RecordsTest, ClipboardPagesAndMessageBoxes) {
    SetClipboardText("first");
    SetClipboardText("second");
    EXPECT_EQ(vd::ClipboardText(), "second");
    EXPECT_TRUE(OpenWebAddress("http://example.org/HighScor.htm"));
    EXPECT_EQ(vd::PagesOpened(), (std::vector<std::string>{"http://example.org/HighScor.htm"}));
    const std::uint32_t before = TickCount();
    ShowMessageBox("Error 1!", "Tossaroo", MessageBoxIcon::Stop);
    // An equal tick shows that the box took no time on the desktop's clock.
    EXPECT_EQ(TickCount(), before);  // dismissed at once
    ASSERT_EQ(vd::MessageBoxes().size(), 1u);
    EXPECT_EQ(vd::MessageBoxes()[0].text, "Error 1!");
    EXPECT_EQ(vd::MessageBoxes()[0].caption, "Tossaroo");
    EXPECT_EQ(vd::MessageBoxes()[0].icon, static_cast<int>(MessageBoxIcon::Stop));
    vd::Reset();
    EXPECT_TRUE(vd::MessageBoxes().empty());
    EXPECT_TRUE(vd::ClipboardText().empty());
}

TEST_F(RecordsTest, CaretFollowsItsCalls) {
    recording::Begin();
    WindowHandle window = recording::MakeWindow({0, 0, 300, 100});
    CreateCaret(window, 12, 22);
    EXPECT_EQ(vd::Caret().window, window);
    // A new caret starts hidden and needs ShowCaret before it is visible.
    EXPECT_FALSE(vd::Caret().visible);
    SetCaretPosition(22, 65);
    ShowCaret();
    vd::CaretState caret = vd::Caret();
    EXPECT_TRUE(caret.visible);
    // Position and size together: 22 + 12 gives the right edge 34, and 65 + 22 the bottom edge 87.
    EXPECT_EQ((Rect{caret.x, caret.y, caret.x + caret.width, caret.y + caret.height}),
              (Rect{22, 65, 34, 87}));
    HideCaret();
    EXPECT_FALSE(vd::Caret().visible);
    DestroyCaret();
    EXPECT_EQ(vd::Caret().window, nullptr);
    CreateCaret(window, 12, 22);
    DestroyWindow(window);  // the caret goes with its window
    EXPECT_EQ(vd::Caret().window, nullptr);
}

TEST_F(RecordsTest, CursorShapes) {
    EXPECT_EQ(CurrentCursor(), StandardArrowCursor());
    EXPECT_EQ(vd::CursorName(StandardArrowCursor()), "arrow");
    EXPECT_EQ(LoadCursorResource("NO SUCH CURSOR"), nullptr);
    SetCursor(nullptr);
    // Setting a null cursor leaves the arrow as the current one, not an empty cursor.
    EXPECT_EQ(CurrentCursor(), StandardArrowCursor());
    ASSERT_TRUE(FindResource("TOSSAROO", ResourceKind::Cursor)) << "the cursors are built in";
    CursorHandle cursor = LoadCursorResource("TOSSAROO");
    // Loading the same name again has to give the same handle.
    EXPECT_EQ(cursor, LoadCursorResource("TOSSAROO"));
    SetCursor(cursor);
    EXPECT_EQ(vd::CursorName(CurrentCursor()), "TOSSAROO");
}

class OffsetDesktopTest : public harness::DesktopTest {
  protected:
    vd::DesktopSetup Desktop() const override {
        vd::DesktopSetup setup;
        setup.screenWidth = 800;
        setup.screenHeight = 600;
        // Starts away from the origin, so that a mix-up of work area and screen shows in the
        // results.
        setup.workArea = Rect{60, 30, 800, 600};
        return setup;
    }
};

TEST_F(OffsetDesktopTest, GeometryComesFromTheSetup) {
    EXPECT_TRUE(StartPlatform());  // keeps the desktop the test set up
    EXPECT_EQ(WorkArea(), (Rect{60, 30, 800, 600}));
    EXPECT_EQ(ScreenRect(), (Rect{0, 0, 800, 600}));
    // The cursor starts at the middle of the screen, 800 / 2 and 600 / 2; the middle of the work
    // area would be 430, 315.
    EXPECT_EQ(CursorPosition(), (Point{400, 300}));
    StopPlatform();
}

}  // namespace
