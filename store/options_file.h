// The options file "Options.dat": the players' names and colours and the player's options.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr const char* kOptionsFileName = "Options.dat";
inline constexpr std::size_t kOptionsSavedSize = 103;    // rewritten by every save
inline constexpr std::size_t kOptionsCreatedSize = 118;  // with the tail written at creation

// Reads the options file once at start-up; creates it from the values in memory when it is
// missing. A file that can be neither read nor created leaves the values in memory alone; one
// that exists but cannot be read is then never written over.
void ReadOptionsFile();
// "Could not open File" on the title when the options file could not be read: it is read
// before the title is there to show it.
void ShowOptionsFileNotice();
// Saves the options; created = 1 also writes the reserved tail of a new file.
void WriteOptionsFile(int created);
// The save on quitting (created = 0).
void WriteOptionsFile();

// The bytes a save leaves, given the file's bytes before it (the rest of the file is kept).
std::vector<std::uint8_t> OptionsFileBytes(std::span<const std::uint8_t> before, int created);
// Takes the options from every whole field the file's bytes hold; the others keep their
// values. False when a value had to be mended before the game could use it (a colour beyond
// 0..255, a sensitivity beyond the slider's ends): the file is then damaged.
bool ParseOptionsFile(std::span<const std::uint8_t> bytes);
