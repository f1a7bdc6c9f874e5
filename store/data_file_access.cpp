// Whole-file loads and saves of the data files through the platform's data-file service.
#include "store/data_file_access.h"

#include <algorithm>

#include "platform/data_files.h"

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
    if (file == nullptr) return false;
    std::vector<std::uint8_t> bytes;
    // An existing file that cannot be read is left alone: its bytes beyond start would be lost.
    bool saved = !platform::DataFileExists(file) || platform::ReadDataFile(file, bytes);
    if (saved) {
        if (bytes.size() < start.size()) bytes.resize(start.size());
        std::copy(start.begin(), start.end(), bytes.begin());
        saved = platform::ReplaceDataFile(file, bytes);
    }
    platform::CloseDataFile(file);
    return saved;
}
