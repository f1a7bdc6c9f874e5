// A test desktop with the probe running on it, and the probe's conversation: commands in,
// answers and reported messages out.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "e2e/support/x_desktop.h"

namespace e2e {

std::string DesktopName(const testing::TestParamInfo<DesktopKind>& info);

// The probe's picture: a red disc with a blue square in its middle, 51x51, clear corners.
inline constexpr Rgb kDiscRed{220, 40, 40};
inline constexpr Rgb kDiscBlue{30, 60, 230};
// The disc's opaque pixels fill columns and rows 1 to 49 of the window: a window this small is
// shown on the server as that box alone.
inline constexpr int kDiscBoxOffset = 1, kDiscBoxSide = 49;

class ProbeSession {
  public:
    // Starts the probe on the desktop and waits for its "ready" line.
    ProbeSession(XDesktop& desktop, std::vector<std::string> environment = {});
    bool ready() const { return !readyLine_.empty(); }
    const std::string& readyLine() const { return readyLine_; }

    // Sends one command and waits until the probe answers that its frame is on the server.
    bool Command(const std::string& command);
    // The next line that starts with the prefix; lines before it are dropped.
    std::optional<std::string> Next(const std::string& prefix, int timeoutMs = 3000);
    // Drops what was reported so far (after letting the server's events in for a moment).
    void Drain(int settleMs = 100);
    Process& process() { return *probe_; }
    // Asks for the message box and waits until it is on the screen.
    std::optional<WindowInfo> OpenBox();
    std::string ErrorOutput() const;

  private:
    XDesktop& desktop_;
    std::unique_ptr<Process> probe_;
    std::deque<std::string> unread_;
    std::string readyLine_;
};

// The desktop and the probe for one test; skips the test when Xvfb cannot start here.
class ProbeTest : public testing::TestWithParam<DesktopKind> {
  protected:
    void SetUp() override;
    std::unique_ptr<XDesktop> desktop;
    std::unique_ptr<ProbeSession> probe;
    virtual std::vector<std::string> ProbeEnvironment() { return {}; }
};

}  // namespace e2e
