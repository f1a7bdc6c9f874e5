// The clipboard outlives the program: at exit the probe hands its text to a clipboard manager
// (one of our own for the test, speaking SAVE_TARGETS and MULTIPLE as desktop ones do), which
// then serves it to other programs. Without a manager, or with one that refuses or says
// nothing, the program still ends at once.
#include <chrono>
#include <set>
#include <string>

#include "e2e/probe_fixture.h"

namespace e2e {
namespace {

constexpr char kText[] = "Score 123 for transfer";

struct Exit {
    std::optional<int> status;
    long milliseconds = 0;
};

// Asks the probe to quit and times it until it has ended.
Exit QuitAndTime(ProbeSession& probe) {
    const auto start = std::chrono::steady_clock::now();
    probe.process().Write("quit\n");
    Exit exit;
    exit.status = probe.process().Wait(10000);
    exit.milliseconds = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now() - start)
                                              .count());
    return exit;
}

std::string XclipOutput(XDesktop& desktop) {
    ProcessOptions xclip;
    xclip.argv = {"xclip", "-o", "-selection", "clipboard"};
    xclip.environment = {"DISPLAY=" + desktop.displayName()};
    xclip.pipeStdout = true;
    Process reader(xclip);
    std::string text = reader.ReadAll(3000);
    reader.Wait(3000);
    return text;
}

TEST(ClipboardAtExitTest, AClipboardManagerKeepsTheTextForOtherPrograms) {
    XDesktop desktop;
    ASSERT_TRUE(desktop.ok()) << desktop.error();
    auto manager = desktop.Launch({CLIPBOARD_MANAGER_PATH, "keep"}, {}, "manager.err");
    ASSERT_EQ(manager->ReadLine(5000).value_or(""), "ready");
    ProbeSession probe(desktop);
    ASSERT_TRUE(probe.ready());
    ASSERT_TRUE(probe.Command(std::string("clip ") + kText));
    const Exit exit = QuitAndTime(probe);
    EXPECT_EQ(exit.status.value_or(-1), 0);
    // The text in each of its forms, fetched in one MULTIPLE request.
    std::set<std::string> saved;
    for (int i = 0; i < 3; ++i) saved.insert(manager->ReadLine(3000).value_or(""));
    EXPECT_EQ(saved,
              (std::set<std::string>{"saved STRING 22", "saved TEXT 22", "saved UTF8_STRING 22"}));
    EXPECT_EQ(desktop.ReadClipboard("UTF8_STRING").value_or("<none>"), kText);
    EXPECT_EQ(XclipOutput(desktop), kText);
}

TEST(ClipboardAtExitTest, WithoutAManagerThatTakesItTheProgramStillEndsAtOnce) {
    struct Case {
        const char* what;
        const char* manager;  // its mode, or no manager
        bool clipboard;       // the probe put text on the clipboard
        const char* heard;    // what the manager says, or nothing
        long limitMs;
    };
    const Case cases[] = {
        {"no manager", nullptr, true, nullptr, 1000},
        {"a manager that refuses", "refuse", true, "refused", 1000},
        {"a manager that never answers", "silent", true, "ignored", 3000},
        {"nothing on the clipboard", "keep", false, nullptr, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XDesktop desktop;
        ASSERT_TRUE(desktop.ok()) << desktop.error();
        std::unique_ptr<Process> manager;
        if (c.manager) {
            manager = desktop.Launch({CLIPBOARD_MANAGER_PATH, c.manager}, {}, "manager.err");
            ASSERT_EQ(manager->ReadLine(5000).value_or(""), "ready");
        }
        ProbeSession probe(desktop);
        ASSERT_TRUE(probe.ready());
        if (c.clipboard) {
            ASSERT_TRUE(probe.Command(std::string("clip ") + kText));
        }
        const Exit exit = QuitAndTime(probe);
        EXPECT_EQ(exit.status.value_or(-1), 0);
        EXPECT_LT(exit.milliseconds, c.limitMs);
        if (manager) {
            EXPECT_EQ(manager->ReadLine(c.heard ? 3000 : 300).value_or(""), c.heard ? c.heard : "");
        }
        EXPECT_FALSE(desktop.ReadClipboard("UTF8_STRING")) << "nobody keeps the text";
    }
}

}  // namespace
}  // namespace e2e
