// Opening a web page: xdg-open with the address as its one argument, no shell in between.
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "platform/web.h"
#include "platform/x11/x11_state.h"

extern char** environ;

namespace platform {

namespace {

std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}

// Only web addresses: nothing that xdg-open could take for an option or a local file.
bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

bool OpenWebAddress(std::string_view address) {
    if (!IsWebAddress(address)) return false;
    std::string program = "xdg-open", argument(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    Children().push_back(child);
    return true;
}

}  // namespace platform

namespace platform::x11 {

// Collects the browsers' launchers once they are done, so none is left a zombie.
void HandleChildExits() {
    auto& children = Children();
    std::erase_if(children, [](pid_t child) {
        int status = 0;
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

}  // namespace platform::x11
