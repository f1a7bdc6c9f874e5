// The probe's services on a real X server: the clipboard, sound, the caret, text, the
// cursor and the message box.
#include <X11/keysym.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "e2e/probe_fixture.h"

namespace e2e {
namespace {

// Sends the probe a command and then looks for its effect from outside the probe: in the clipboard
// another program reads, in a file of raw samples, in screen pixels or in the focused window. The
// fixture writes an ALSA configuration before the probe starts, and the sound test later reads the
// file that configuration names. Effects that may lag behind the probe's answer are polled with a
// time limit rather than read once.
class ServicesTest : public ProbeTest {
  protected:
    // The default device writes every sample it is given to a file.
    std::vector<std::string> ProbeEnvironment() override {
        const std::string configuration = desktop->dir().File("sound-to-file.conf");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the probe can read it. The null slave means that no sound hardware is
        // needed.
        std::ofstream(configuration) << "pcm.!default { type file slave.pcm { type null } file \""
                                     << desktop->dir().File("audio.raw") << "\" format raw }\n";
        return {"ALSA_CONFIG_PATH=" + configuration};
    }
};

TEST_P(ServicesTest, ClipboardTextIsServedToOtherPrograms) {
    ASSERT_TRUE(probe->Command("clip Score 123 for transfer"));
    EXPECT_EQ(desktop->ReadClipboard("UTF8_STRING").value_or("<none>"), "Score 123 for transfer");
    EXPECT_EQ(desktop->ReadClipboard("STRING").value_or("<none>"), "Score 123 for transfer");
    EXPECT_EQ(desktop->ReadClipboard("TEXT").value_or("<none>"), "Score 123 for transfer");
    const auto targets = desktop->ClipboardTargets();
    for (const char* name : {"TARGETS", "UTF8_STRING", "STRING", "TEXT"}) {
        EXPECT_NE(std::find(targets.begin(), targets.end(), name), targets.end()) << name;
    }
    EXPECT_FALSE(desktop->ReadClipboard("image/png")) << "a target we do not offer is refused";

    // And to xclip, a program of its own.
    ProcessOptions xclip;
    xclip.argv = {"xclip", "-o", "-selection", "clipboard"};
    xclip.environment = {"DISPLAY=" + desktop->displayName()};
    xclip.pipeStdout = true;
    // Reading with a separate client checks the transfer without relying on the desktop helper's
    // own selection code.
    Process reader(xclip);
    ASSERT_TRUE(reader.started());
    EXPECT_EQ(reader.ReadAll(3000), "Score 123 for transfer");
    EXPECT_EQ(reader.Wait(3000).value_or(-1), 0);
}

TEST_P(ServicesTest, SoundReachesTheAudioDevice) {
    const std::string path = desktop->dir().File("audio.raw");
    ASSERT_TRUE(probe->Command("sound"));
    // The probe's tone: 0.4 s of 16-bit samples at 22050 Hz, every one of them.
    constexpr std::size_t kToneBytes = 22050 * 2 / 5 * 2;
    std::string bytes;
    // Each poll reads the whole file again, since it grows while the tone plays; a file not there
    // yet just gives no bytes. The tone is 22050 * 2 / 5 = 8820 samples of two bytes, 17640 bytes,
    // and more than that also passes.
    auto arrived = [&] {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        return bytes.size() >= kToneBytes;
    };
    EXPECT_TRUE(desktop->WaitFor(arrived, 5000)) << bytes.size() << " bytes in " << path;
    // The length alone would also be reached by zeros, so at least one byte must differ from zero.
    EXPECT_NE(bytes.find_first_not_of('\0'), std::string::npos) << "silence in " << path;
    EXPECT_EQ(probe->ErrorOutput(), "");
}

TEST_P(ServicesTest, CaretBlinksAsAnInvertedBlock) {
    ASSERT_TRUE(desktop->WaitForPixel(112, 125, kDiscRed));
    ASSERT_TRUE(probe->Command("caret on"));
    // The block covers client (10..13, 20..31): red inverted is (35, 215, 215).
    const Rgb inverted{255 - kDiscRed.r, 255 - kDiscRed.g, 255 - kDiscRed.b};
    // The window stands at (100, 100), so screen (111, 125) is client (11, 25), inside the block.
    // Seeing inverted, plain and inverted again in this order proves a blink, where a single look
    // could catch either phase.
    EXPECT_TRUE(desktop->WaitForPixel(111, 125, inverted, 1500));
    EXPECT_TRUE(desktop->WaitForPixel(111, 125, kDiscRed, 1500)) << "the caret blinks off";
    EXPECT_TRUE(desktop->WaitForPixel(111, 125, inverted, 1500)) << "and on again";
    // Client column 15 lies just right of the block's last column, 13.
    EXPECT_EQ(desktop->Pixel(115, 125), kDiscRed) << "only the block is inverted";
    ASSERT_TRUE(probe->Command("caret off"));
    EXPECT_TRUE(desktop->WaitForPixel(111, 125, kDiscRed, 1500));
}

TEST_P(ServicesTest, MovedCaretLeavesNothingBehind) {
    ASSERT_TRUE(desktop->WaitForPixel(112, 125, kDiscRed));
    ASSERT_TRUE(probe->Command("caret on"));
    const Rgb inverted{255 - kDiscRed.r, 255 - kDiscRed.g, 255 - kDiscRed.b};
    ASSERT_TRUE(desktop->WaitForPixel(111, 125, inverted, 1500));
    // Rows 36..47 of the window, below where the block stood.
    ASSERT_TRUE(probe->Command("caret at 10 36"));
    // Screen row 140 is client row 40, within the block's new rows.
    EXPECT_TRUE(desktop->WaitForPixel(111, 140, inverted, 1500));
    // The looks span at least a second, so a remnant that still blinks at the old place has
    // several chances to show; one look might fall in its off phase.
    for (int look = 0; look < 6; ++look) {
        EXPECT_EQ(desktop->Pixel(111, 125), kDiscRed) << "the old block is gone, look " << look;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ASSERT_TRUE(probe->Command("caret off"));
}

TEST_P(ServicesTest, TextLineIsDrawnInTheWindow) {
    ASSERT_TRUE(probe->Command("text 300 300"));
    const Rgb white{255, 255, 255};
    // A background point near the right end of the line, clear of the glyphs, shows that the line
    // has been drawn before pixels are counted.
    EXPECT_TRUE(desktop->WaitForPixel(300 + 195, 300 + 2, white));
    int dark = 0;
    for (int y = 300; y < 330; ++y) {
        for (int x = 300; x < 420; ++x) {
            const Rgb p = desktop->Pixel(x, y);
            // A pixel counts as dark when all three channels are below 100. Counting them, rather
            // than comparing shapes, keeps the test independent of the font installed.
            dark += p.r < 100 && p.g < 100 && p.b < 100;
        }
    }
    EXPECT_GT(dark, 40) << "the glyphs of \"Probe text line\"";
}

TEST_P(ServicesTest, MessageBoxWaitsUntilDismissed) {
    const std::optional<WindowInfo> box = probe->OpenBox();
    ASSERT_TRUE(box);
    EXPECT_GT(box->width, 100);
    // Return goes to whichever window has the focus, so the box must have it before the key is
    // sent below.
    EXPECT_TRUE(desktop->WaitFor([&] { return desktop->FocusedWindow() == box->id; }));
    EXPECT_FALSE(probe->Next("ok box", 300)) << "the box is modal";
    desktop->Key(XK_Return);
    EXPECT_TRUE(probe->Next("ok box", 3000));
    // The answer and the window's disappearance are separate events, so the second gets its own
    // wait.
    EXPECT_TRUE(desktop->WaitFor(
        [&] { return !desktop->WindowNamed("tossaroo", "Tossaroo", "Probe box"); }));
}

INSTANTIATE_TEST_SUITE_P(Desktops, ServicesTest,
                         testing::Values(DesktopKind::Bare, DesktopKind::WindowManager),
                         DesktopName);

}  // namespace
}  // namespace e2e
