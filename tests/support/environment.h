// Environment variables and temporary folders for tests, the same on Linux and on Windows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace harness {

// Sets (or, with nullptr, removes) an environment variable of this process; the value is
// UTF-8.
void SetVariable(const char* name, const char* value);
inline void SetVariable(const char* name, const std::filesystem::path& value) {
    const std::u8string utf8 = value.u8string();
    SetVariable(name, reinterpret_cast<const char*>(utf8.c_str()));
}
// A new empty folder in the system's temporary folder; empty when none could be made.
std::filesystem::path MakeTemporaryFolder(const std::string& prefix);
// What tells one file from another on its volume (the inode, or Windows' file index), so a
// test can see whether a file was replaced; 0 when there is no file.
std::uint64_t FileIdentity(const std::filesystem::path& path);

}  // namespace harness
