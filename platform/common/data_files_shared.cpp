// The parts of the data-file service that need nothing of the system but std::filesystem, and
// the tests' controls of it.
#include "platform/common/data_files_shared.h"

#include <optional>

#include "platform/common/data_files_testing.h"

namespace platform {

namespace {

// While this holds a number, saves are cut short after that many bytes. Empty and 0 differ: empty
// lets saves run whole, 0 stops them before the first byte.
std::optional<std::size_t> interruptAfter;
data_files_testing::Interruption interruptHow = data_files_testing::Interruption::Failure;
bool refuseReads = false;

}  // namespace

namespace data_files_shared {

bool MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Looks at the path afterwards, since create_directories also returns false for a folder that
    // already existed.
    return std::filesystem::is_directory(folder, error);
}

// For "save.dat" this gives ".save.dat.tmp".
std::filesystem::path::string_type TemporaryPrefix(const std::filesystem::path& file) {
    std::filesystem::path prefix(".");
    prefix += file.filename();
    prefix += ".tmp";
    return prefix.native();
}

void RemoveAbandonedTemporaries(const std::filesystem::path& file) {
    const auto prefix = TemporaryPrefix(file);
    std::error_code error;
    std::filesystem::directory_iterator entry(file.parent_path(), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const auto name = entry->path().filename().native();
        // Kept apart from error, which the loop tests: one file that can't be removed must not end
        // the sweep.
        std::error_code ignored;
        // The exact length spares longer names that merely begin alike: for the 13-character
        // prefix ".save.dat.tmp" only names of 19 characters go.
        if (name.size() == prefix.size() + kTemporarySuffixLength && name.starts_with(prefix)) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

bool ReadsRefused() {
    return refuseReads;
}

bool SaveCrashed() {
    return interruptAfter && interruptHow != data_files_testing::Interruption::Failure;
}

bool SavesInterrupted() {
    return interruptAfter.has_value();
}

std::size_t BytesBeforeInterruption() {
    return interruptAfter.value_or(0);
}

bool InterruptionEndsTheProcess() {
    // Doesn't look at interruptAfter, so it means something only after SavesInterrupted() has said
    // true, the order WriteTemporary keeps.
    return interruptHow == data_files_testing::Interruption::Exit;
}

}  // namespace data_files_shared

namespace data_files_testing {

void InterruptSavesAfter(std::optional<std::size_t> bytes, Interruption how) {
    interruptAfter = bytes;
    interruptHow = how;
}

void RefuseReads(bool refuse) {
    refuseReads = refuse;
}

}  // namespace data_files_testing

}  // namespace platform
