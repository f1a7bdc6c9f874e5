// Reading, writing and resetting the score file "Serocs.dat".
//
// Layout (1200 bytes): the 30 names of 20 bytes (clock list, game to 21, shots in a row,
// entries 0 to 9 each), then for the lists in the same order and each entry four 5-digit
// number fields: score times the score factor, red, green, blue.
#include "store/score_file.h"

#include <algorithm>
#include <cstring>

#include "state/files.h"
#include "state/high_score_table.h"
#include "state/notices.h"
#include "store/data_file_access.h"
#include "store/default_lists.h"
#include "store/number_field.h"

namespace {

constexpr std::size_t kNameBytes = 20;
constexpr std::size_t kFieldBytes = 5;
constexpr std::size_t kNumbersStart = 600;

// The lists in file order: the two-minute clock, the game to 21, the shots in a row.
Player* ListInFileOrder(HighScoreTableRecord& table, int list) {
    return HighScoreList(kClockGame + list, table);
}

void AppendNumberField(std::vector<std::uint8_t>& bytes, std::int32_t value) {
    Files.numberValue = value;
    FormatNumber5();
    bytes.insert(bytes.end(), Files.numberField, Files.numberField + kFieldBytes);
}

// The number field at bytes[offset]; false when it holds anything but digits.
bool TakeNumberField(std::span<const std::uint8_t> bytes, std::size_t offset, std::int32_t& value) {
    std::memcpy(Files.numberField, bytes.data() + offset, kFieldBytes);
    Files.numberField[kFieldBytes] = 0;
    if (!NumberFieldHoldsDigits()) return false;
    ParseNumberField();
    value = Files.numberValue;
    return true;
}

void TakeName(std::span<const std::uint8_t> bytes, std::size_t offset, Player& entry) {
    std::memset(entry.Name, 0, sizeof entry.Name);
    const auto* name = bytes.data() + offset;
    const std::size_t length = std::find(name, name + kNameBytes, 0) - name;
    std::memcpy(entry.Name, name, length);
}

bool TakeNumbers(std::span<const std::uint8_t> bytes, std::size_t offset, Player& entry) {
    std::int32_t stored = 0;
    if (!TakeNumberField(bytes, offset, stored) || stored % kScoreFactor != 0) return false;
    entry.Score = stored / kScoreFactor;
    return TakeNumberField(bytes, offset + kFieldBytes, entry.ColorR) &&
           TakeNumberField(bytes, offset + 2 * kFieldBytes, entry.ColorG) &&
           TakeNumberField(bytes, offset + 3 * kFieldBytes, entry.ColorB);
}

// Set while ResetScoreFile reads its own file back, so that a file that cannot be read
// again does not start another reset.
bool readingBack = false;

}  // namespace

std::vector<std::uint8_t> ScoreFileBytes() {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kScoreFileSize);
    for (int list = 0; list < 3; ++list) {
        for (int i = 0; i < 10; ++i) {
            const char* name = ListInFileOrder(HighScoreTable, list)[i].Name;
            bytes.insert(bytes.end(), name, name + kNameBytes);
        }
    }
    for (int list = 0; list < 3; ++list) {
        for (int i = 0; i < 10; ++i) {
            const Player& entry = ListInFileOrder(HighScoreTable, list)[i];
            // A score too large for the field is kept as the largest one it holds.
            AppendNumberField(bytes,
                              std::clamp(entry.Score, 0, kLargestStoredScore) * kScoreFactor);
            AppendNumberField(bytes, entry.ColorR);
            AppendNumberField(bytes, entry.ColorG);
            AppendNumberField(bytes, entry.ColorB);
        }
    }
    return bytes;
}

bool ParseScoreFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kScoreFileSize) return false;
    HighScoreTableRecord read = HighScoreTable;
    for (int list = 0; list < 3; ++list) {
        for (int i = 0; i < 10; ++i) {
            const std::size_t entry = static_cast<std::size_t>(list * 10 + i);
            Player& player = ListInFileOrder(read, list)[i];
            TakeName(bytes, entry * kNameBytes, player);
            if (!TakeNumbers(bytes, kNumbersStart + entry * 4 * kFieldBytes, player)) return false;
        }
    }
    HighScoreTable = read;
    return true;
}

void ReadScoreFile() {
    std::vector<std::uint8_t> bytes;
    const FileLoad load = LoadDataFile(kScoreFileName, bytes);
    if (load == FileLoad::Loaded && ParseScoreFile(bytes)) return;
    if (readingBack) return;  // the defaults just written stay in memory
    if (load == FileLoad::Unavailable) {
        // Another copy holds the file, or it cannot be read: play on with the default lists
        // and leave the file alone, so that nobody's scores are overwritten.
        FillDefaultLists();
        ShowCouldNotOpenFile();
        return;
    }
    ResetScoreFile();  // missing or damaged
}

void WriteScoreFile() {
    if (!SaveDataFileStart(kScoreFileName, ScoreFileBytes())) ShowCouldNotOpenFile();
}

void ResetScoreFile() {
    FillDefaultLists();
    if (!SaveDataFileStart(kScoreFileName, ScoreFileBytes())) {
        ShowCouldNotOpenFile();
        return;
    }
    readingBack = true;
    ReadScoreFile();
    readingBack = false;
}
