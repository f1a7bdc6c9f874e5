// What the data-file services of both systems do alike: making the folder, removing the
// temporary files a crashed save left, and obeying the tests' controls (saves cut short, reads
// refused).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>

namespace platform::data_files_shared {

// Larger files are not the game's: they are not read (and so never rewritten).
constexpr std::size_t kLargestReadableFile = 1 << 20;
// A temporary file's name is the prefix and six characters of its own.
constexpr std::size_t kTemporarySuffixLength = 6;

// Creates the folder and its parents where missing; true when it stands.
bool MakeFolder(const std::filesystem::path& folder);
// The name of a temporary file for the file, without its own six characters: the file's name
// with a dot before it and ".tmp" after.
std::filesystem::path::string_type TemporaryPrefix(const std::filesystem::path& file);
// Removes the temporary files a crashed save of the file left beside it; only the holder of
// the data file's lock may do this.
void RemoveAbandonedTemporaries(const std::filesystem::path& file);

// While a test refuses reads, every read fails as an unreadable file's would.
bool ReadsRefused();
// True when a test's interruption of the save just made was a crash: the temporary file stays
// where it lies and the save fails.
bool SaveCrashed();
// How many of its bytes a save may write before a test's interruption stops it.
bool SavesInterrupted();
std::size_t BytesBeforeInterruption();
// The test asked for the process itself to end at the interruption.
bool InterruptionEndsTheProcess();

// Writes the temporary file's bytes through writeAll(data, size), or only as many as a test's
// interruption allows, and then fails (or ends the process, where the test asked for that).
template <typename WriteAll>
bool WriteTemporary(std::span<const std::uint8_t> bytes, WriteAll writeAll) {
    if (!SavesInterrupted()) return writeAll(bytes.data(), bytes.size());
    writeAll(bytes.data(), std::min(BytesBeforeInterruption(), bytes.size()));
    if (InterruptionEndsTheProcess()) std::_Exit(0);
    return false;
}

}  // namespace platform::data_files_shared
