// Environment variables and temporary folders for tests, on Linux and on Windows.
#include "tests/support/environment.h"

#include <cstdlib>
#include <random>
#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace harness {

void SetVariable(const char* name, const char* value) {
#if defined(_WIN32)
    // Wide, so that the value keeps every character whatever the system's code page.
    const std::u8string utf8 = reinterpret_cast<const char8_t*>(value ? value : "");
    _wputenv_s(std::filesystem::path(name).wstring().c_str(),
               std::filesystem::path(utf8).wstring().c_str());
#else
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
#endif
}

std::filesystem::path MakeTemporaryFolder(const std::string& prefix) {
#if defined(_WIN32)
    std::random_device random;
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto folder = std::filesystem::temp_directory_path(error) /
                            (prefix + std::to_string(random() % 1000000000u));
        if (std::filesystem::create_directory(folder, error)) return folder;
    }
    return {};
#else
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX"));
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
#endif
}

}  // namespace harness
