// Whole-file loads and saves of the data files, in the way both of the game's files use them,
// and what the player is told when a file cannot be used as it is.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

enum class FileLoad {
    Loaded,       // bytes hold the whole file
    Missing,      // there is no such file yet
    Unavailable,  // it cannot be used now: another program holds it, or it cannot be read
};

FileLoad LoadDataFile(const char* name, std::vector<std::uint8_t>& bytes);

// Writes start at offset 0 of the file and keeps whatever the file holds beyond it, as one
// crash-safe save. False, with one line on the error output, when the file cannot be opened
// or written, or is read-only.
bool SaveDataFileStart(const char* name, std::span<const std::uint8_t> start);

// Before a damaged file is replaced, a copy of it is kept beside it ("<name>.damaged", an
// earlier copy replaced), and one line on the error output says where and what follows
// (`outcome`). False when the file must stay as it is: it is read-only, or no copy of it could
// be kept (also said in one line).
bool SetDamagedFileAside(const char* name, const char* outcome);

// One line on the error output: the file exists but cannot be opened or read now, so the game
// leaves it alone.
void ReportUnopenedFile(const char* name);
