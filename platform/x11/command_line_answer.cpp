// The program's answer to its command line on Linux: standard output and standard error.
#include <cstdio>

#include "platform/platform.h"

namespace platform {

void ShowCommandLineAnswer(std::string_view output, std::string_view error) {
    std::fwrite(output.data(), 1, output.size(), stdout);
    std::fwrite(error.data(), 1, error.size(), stderr);
    std::fflush(stdout);
}

}  // namespace platform
