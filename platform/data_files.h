// The game's data files: the folder they live in, exclusive use while open, crash-safe saves.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DataFile;
using DataFileHandle = DataFile*;

// The data folder: $TOSSAROO_DATA_DIR, else $XDG_DATA_HOME/tossaroo, else
// ~/.local/share/tossaroo (on Windows %TOSSAROO_DATA_DIR%, else %APPDATA%\Tossaroo). Empty
// when none can be named.
std::string DataFolderPath();
// That rule in words for the program's help: "in <rule>." completes a sentence. It may hold a
// line break, so that the help's lines stay short.
std::string_view DataFolderRule();

// Opens the data file of that name (a plain file name) for this copy of the game alone,
// creating the data folder when it is missing. The file itself need not exist. nullptr when
// the folder cannot be made or the file cannot be used, including while another copy of the
// game (or another open handle) holds it.
DataFileHandle OpenDataFile(std::string_view name);
// True when the file exists (it may still be empty).
bool DataFileExists(DataFileHandle file);
// Every byte of the file; false (bytes empty) when it is missing or cannot be read.
bool ReadDataFile(DataFileHandle file, std::vector<std::uint8_t>& bytes);
// Makes bytes the file's whole contents, all at once: a failed or interrupted save leaves the
// file as it was. False when the save failed.
bool ReplaceDataFile(DataFileHandle file, std::span<const std::uint8_t> bytes);
// Gives the file up for other copies of the game. nullptr is allowed.
void CloseDataFile(DataFileHandle file);

}  // namespace platform
