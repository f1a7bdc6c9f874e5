// Environment variables and temporary folders for tests, on Linux and on Windows.
#include "tests/support/environment.h"

#include <cstdlib>
#include <random>
#if defined(_WIN32)
#include "platform/win32/windows_api.h"
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace harness {

// A null value takes the removing path on Linux because setenv needs a real string; the final
// argument 1 lets a new value replace one already set.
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
    // create_directory returns false both when the name is taken and when creation fails, so
    // either case draws another random number. After 100 failed attempts the caller gets an empty
    // path.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto folder = std::filesystem::temp_directory_path(error) /
                            (prefix + std::to_string(random() % 1000000000u));
        if (std::filesystem::create_directory(folder, error)) return folder;
    }
    return {};
#else
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX"));
    // mkdtemp replaces the six X characters inside the string itself and creates the folder, so
    // pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
#endif
}

std::uint64_t FileIdentity(const std::filesystem::path& path) {
#if defined(_WIN32)
    // Access 0 asks for metadata only, full sharing lets other handles read, write or delete
    // meanwhile, and the backup flag is what lets CreateFileW open a folder.
    const HANDLE file = CreateFileW(path.wstring().c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(file, &information) != 0;
    CloseHandle(file);
    if (!known) return 0;
    // Joins the two 32-bit halves: high 1 and low 2 give 0x100000002. Widening before the shift
    // keeps the high half.
    return (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
#else
    struct stat information {};
    return stat(path.c_str(), &information) == 0 ? information.st_ino : 0;
#endif
}

}  // namespace harness
