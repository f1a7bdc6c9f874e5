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
// Where the data folder holds the file of that name, with this system's separator; empty when
// no folder can be named.
std::string PathInDataFolder(std::string_view name);
// The data folder's rule in words for the program's help: "in <rule>." completes a sentence. It may
// hold a line break, so that the help's lines stay short.
std::string_view DataFolderRule();

// Opens the data file of that name (a plain file name) for this copy of the game alone,
// creating the data folder when it is missing. The file itself need not exist. nullptr when
// the folder cannot be made or the file cannot be used, including while another copy of the
// game (or another open handle) holds it.
DataFileHandle OpenDataFile(std::string_view name);
// True when the file exists (it may still be empty).
bool DataFileExists(DataFileHandle file);
// Where the file really lies: when its name in the data folder is a symbolic link (to a synced
// folder, say), the place the link leads to. Empty for nullptr or a loop of links.
std::string DataFilePath(DataFileHandle file);
// True when the file exists but the player may not write it: a player's way of pinning it.
// Such a file is never replaced.
bool DataFileReadOnly(DataFileHandle file);
// Every byte of the file; false (bytes empty) when it is missing or cannot be read.
bool ReadDataFile(DataFileHandle file, std::vector<std::uint8_t>& bytes);
// Makes bytes the file's whole contents, all at once: a failed or interrupted save leaves the
// file as it was. A link stays a link: the file it leads to is the one replaced. False when
// the save failed, and for a read-only file.
bool ReplaceDataFile(DataFileHandle file, std::span<const std::uint8_t> bytes);
// Keeps a copy of the file's present bytes beside it, where it really lies, under its name
// with suffix appended; an earlier copy of that name is replaced. All at once, like a save.
// False when the file cannot be read or the copy cannot be written.
bool KeepDataFileCopy(DataFileHandle file, std::string_view suffix);
// Gives the file up for other copies of the game. nullptr is allowed.
void CloseDataFile(DataFileHandle file);

}  // namespace platform
