// Whole-file loads and saves of the data files, in the way both of the game's files use them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

enum class FileLoad {
    Loaded,       // bytes hold the whole file
    Missing,      // there is no such file yet
    Unavailable,  // it cannot be used now: another copy holds it, or it cannot be read
};

FileLoad LoadDataFile(const char* name, std::vector<std::uint8_t>& bytes);

// Writes start at offset 0 of the file and keeps whatever the file holds beyond it, as one
// crash-safe save. False when the file cannot be opened or written.
bool SaveDataFileStart(const char* name, std::span<const std::uint8_t> start);
