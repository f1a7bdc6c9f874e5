// Starting the probe on a test desktop and talking to it.
#include "e2e/probe_fixture.h"

#include <fstream>
#include <sstream>

namespace e2e {

// Launches the probe on a test desktop and talks to it line by line. Lines read but not yet
// claimed wait in unread_, which Command, Next and Drain share: Command takes out its own answer
// and keeps the rest in order, Next consumes everything up to its match, and Drain empties the
// queue. ProbeTest::SetUp makes the desktop before the session, and the session must have its
// ready line before a test body runs.
std::string DesktopName(const testing::TestParamInfo<DesktopKind>& info) {
    return e2e::KindName(info.param);
}

ProbeSession::ProbeSession(XDesktop& desktop, std::vector<std::string> environment)
    : desktop_(desktop) {
    probe_ = desktop.Launch({PROBE_PATH}, std::move(environment), "probe.err");
    if (auto line = Next("ready", 10000)) readyLine_ = *line;
}

bool ProbeSession::Command(const std::string& command) {
    probe_->Write(command + "\n");
    // Reports that come before the answer stay for the test to read.
    const long limit = 10000;
    for (std::size_t i = 0;; ++i) {
        for (auto it = unread_.begin(); it != unread_.end(); ++it) {
            if (*it == "ok " + command) {
                unread_.erase(it);
                return true;
            }
        }
        // The limit applies to each line, not to the whole wait, so a probe that keeps reporting
        // extends it.
        auto line = probe_->ReadLine(static_cast<int>(limit));
        if (!line) return false;
        unread_.push_back(*line);
    }
}

std::optional<std::string> ProbeSession::Next(const std::string& prefix, int timeoutMs) {
    for (;;) {
        while (!unread_.empty()) {
            std::string line = unread_.front();
            unread_.pop_front();
            if (line.rfind(prefix, 0) == 0) return line;
        }
        auto line = probe_->ReadLine(timeoutMs);
        if (!line) return std::nullopt;
        unread_.push_back(*line);
    }
}

std::optional<WindowInfo> ProbeSession::OpenBox() {
    // Sent without Command, because "ok box" comes only once the box is dismissed and waiting for
    // it here would block.
    probe_->Write("box\n");
    std::optional<WindowInfo> box;
    desktop_.WaitFor([&] {
        box = desktop_.WindowNamed("tossaroo", "Tossaroo", "Probe box");
        return box && box->mapped;
    });
    return box && box->mapped ? box : std::nullopt;
}

void ProbeSession::Drain(int settleMs) {
    while (auto line = probe_->ReadLine(settleMs)) unread_.push_back(*line);
    unread_.clear();
}

std::string ProbeSession::ErrorOutput() const {
    std::ifstream in(desktop_.dir().File("probe.err"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void ProbeTest::SetUp() {
    desktop = std::make_unique<XDesktop>(OptionsOf(GetParam()));
    ASSERT_TRUE(desktop->ok()) << desktop->error();
    // The desktop must exist by now: overrides of ProbeEnvironment write their configuration files
    // into its directory.
    probe = std::make_unique<ProbeSession>(*desktop, ProbeEnvironment());
    ASSERT_TRUE(probe->ready()) << probe->ErrorOutput();
}

}  // namespace e2e
