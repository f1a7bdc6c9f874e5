// The three high-score lists and the score file "Serocs.dat" that keeps them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr const char* kScoreFileName = "Serocs.dat";
inline constexpr std::size_t kScoreFileSize = 1200;
// Every score is stored multiplied by this factor; a stored score that is not a multiple of
// it marks the file as damaged.
inline constexpr int kScoreFactor = 7;
// The largest score the number field can hold once multiplied by the factor.
inline constexpr int kLargestStoredScore = 99999 / kScoreFactor;

// Fills the three lists from the score file; writes the default lists when it is missing or
// damaged (a damaged file is kept beside itself first). A file that cannot be read, or that
// is damaged and cannot be kept, is left as it is: the default lists are played with, and the
// file is not written until it has been read.
void ReadScoreFile();
// Writes the three lists as they are; "Could not open File" when the file cannot be written.
void WriteScoreFile();
// Puts the default lists in memory, writes them and reads the file back.
void ResetScoreFile();
// Enters Player1Name's result into the list of the current standard game if it qualifies.
void RecordHighScore();

// The lists as the score file holds them (names, then numbers), and the reverse. Parsing
// takes nothing from a damaged file (too short to hold the lists, or a stored score that is
// not a multiple of the factor): it returns false and leaves the lists untouched.
std::vector<std::uint8_t> ScoreFileBytes();
bool ParseScoreFile(std::span<const std::uint8_t> bytes);
