// Whole-file loads and saves of the data files through the platform's data-file service, and
// the lines on the error output that tell the player what happened to a file.
#include "store/data_file_access.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/data_files.h"

namespace {

constexpr const char* kDamagedSuffix = ".damaged";

// Where the data folder holds the file, as far as it can be named.
std::string FolderLocation(const char* name) {
    const std::string path = platform::PathInDataFolder(name);
    return path.empty() ? std::string(name) : path;
}

// The file where it really lies, or where the data folder would hold it.
std::string LocationOf(platform::DataFileHandle file, const char* name) {
    const std::string path = platform::DataFilePath(file);
    return path.empty() ? FolderLocation(name) : path;
}

void Say(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

FileLoad LoadDataFile(const char* name, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    platform::DataFileHandle file = platform::OpenDataFile(name);
    if (file == nullptr) return FileLoad::Unavailable;
    FileLoad result = FileLoad::Missing;
    if (platform::DataFileExists(file)) {
        result = platform::ReadDataFile(file, bytes) ? FileLoad::Loaded : FileLoad::Unavailable;
    }
    platform::CloseDataFile(file);
    return result;
}

bool SaveDataFileStart(const char* name, std::span<const std::uint8_t> start) {
    platform::DataFileHandle file = platform::OpenDataFile(name);
    if (file == nullptr) {
        Say(FolderLocation(name) + " could not be opened, so it was not saved.");
        return false;
    }
    const std::string location = LocationOf(file, name);
    bool saved = false;
    std::vector<std::uint8_t> bytes;
    if (platform::DataFileReadOnly(file)) {
        Say(location + " is read-only, so it was not saved.");
    } else if (platform::DataFileExists(file) && !platform::ReadDataFile(file, bytes)) {
        // An existing file that cannot be read is left alone: its bytes beyond start would be
        // lost.
        Say(location + " cannot be read, so it was not saved.");
    } else {
        if (bytes.size() < start.size()) bytes.resize(start.size());
        std::copy(start.begin(), start.end(), bytes.begin());
        saved = platform::ReplaceDataFile(file, bytes);
        if (!saved) Say(location + " could not be saved.");
    }
    platform::CloseDataFile(file);
    return saved;
}

bool SetDamagedFileAside(const char* name, const char* outcome) {
    platform::DataFileHandle file = platform::OpenDataFile(name);
    const std::string location = LocationOf(file, name);
    bool kept = false;
    if (file == nullptr) {
        Say(location + " is damaged, and it cannot be opened now: the game leaves it as it is.");
    } else if (platform::DataFileReadOnly(file)) {
        Say(location + " is damaged, and it is read-only: the game leaves it as it is.");
    } else if (!platform::KeepDataFileCopy(file, kDamagedSuffix)) {
        Say(location +
            " is damaged, and no copy of it could be kept: the game leaves it as it is.");
    } else {
        Say(location + " is damaged: it is kept as " + location + kDamagedSuffix + ", and " +
            outcome + ".");
        kept = true;
    }
    platform::CloseDataFile(file);
    return kept;
}

void ReportUnopenedFile(const char* name) {
    Say(FolderLocation(name) +
        " cannot be opened (another program is using it, or it cannot be read): the game leaves "
        "it as it is and saves nothing to it.");
}
