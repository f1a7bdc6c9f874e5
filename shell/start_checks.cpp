// The checks before the game plays: one copy per data folder, and a desktop of at least
// 800 x 600 pixels.
#include "shell/start_checks.h"

#include <cstdio>
#include <string>

#include "platform/data_files.h"
#include "platform/desktop.h"
#include "platform/message_box.h"
#include "platform/running_copy.h"

namespace {

// A second copy on the same files would play on them at once with the first, and the last to
// quit would win. It hands over instead.
std::optional<int> HandOverToRunningCopy() {
    switch (platform::ClaimDataFolder()) {
        case platform::CopyClaim::Claimed:
            return std::nullopt;
        case platform::CopyClaim::OtherShown:
            std::puts("Tossaroo is already running; it has been brought to the front.");
            return 0;
        case platform::CopyClaim::OtherSilent:
            std::fprintf(stderr,
                         "Tossaroo is already running with the data folder %s, but it did not "
                         "answer; this copy does not start.\n",
                         platform::DataFolderPath().c_str());
            return 1;
    }
    return std::nullopt;
}

// The menu pages are laid out for 800 x 600: on less, parts of them (and the net) would lie
// off the screen, some with no way back.
std::optional<int> RefuseSmallWorkArea() {
    const platform::Rect area = platform::WorkArea();
    if (area.Width() >= platform::kSmallestDesktopWidth &&
        area.Height() >= platform::kSmallestDesktopHeight) {
        return std::nullopt;
    }
    const std::string needed = std::to_string(platform::kSmallestDesktopWidth) + " x " +
                               std::to_string(platform::kSmallestDesktopHeight);
    const std::string size = std::to_string(area.Width()) + " x " + std::to_string(area.Height());
    std::fprintf(stderr, "Tossaroo needs a desktop of at least %s pixels; this one has %s.\n",
                 needed.c_str(), size.c_str());
    platform::ShowMessageBox(
        "Tossaroo needs a desktop of at least\n" + needed + " pixels; this one has " + size + ".",
        "Tossaroo", platform::MessageBoxIcon::Stop);
    return 1;
}

}  // namespace

std::optional<int> CheckBeforePlaying() {
    if (const auto status = HandOverToRunningCopy()) return status;
    return RefuseSmallWorkArea();
}
