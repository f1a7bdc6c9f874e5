// Reading, writing and resetting the score file "Serocs.dat".
//
// Layout (1200 bytes): the 30 names of 20 bytes (clock list, game to 21, shots in a row,
// entries 0 to 9 each), then for the lists in the same order and each entry four 5-digit
// number fields: score times the score factor, red, green, blue. Number fields are read by
// their leading digits (blanks and a sign may come first); names and colours are taken as
// they are. The file is damaged when it is too short to hold the lists or when a stored score
// is not a multiple of the factor.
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

// The number field at bytes[offset], read by its leading digits.
std::int32_t NumberFieldAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::memcpy(Files.numberField, bytes.data() + offset, kFieldBytes);
    Files.numberField[kFieldBytes] = 0;
    ParseNumberField();
    return Files.numberValue;
}

void TakeName(std::span<const std::uint8_t> bytes, std::size_t offset, Player& entry) {
    std::memset(entry.Name, 0, sizeof entry.Name);
    const auto* name = bytes.data() + offset;
    const std::size_t length = std::find(name, name + kNameBytes, 0) - name;
    std::memcpy(entry.Name, name, length);
}

// False when the stored score is not a multiple of the score factor: the file is damaged.
// Colours are taken as they are.
bool TakeNumbers(std::span<const std::uint8_t> bytes, std::size_t offset, Player& entry) {
    const std::int32_t stored = NumberFieldAt(bytes, offset);
    if (stored % kScoreFactor != 0) return false;
    entry.Score = stored / kScoreFactor;
    entry.ColorR = NumberFieldAt(bytes, offset + kFieldBytes);
    entry.ColorG = NumberFieldAt(bytes, offset + 2 * kFieldBytes);
    entry.ColorB = NumberFieldAt(bytes, offset + 3 * kFieldBytes);
    return true;
}

// The file holds lists the game could not take: play on with the default lists and never
// write over the file. The player is told when this first happens.
void WithholdScoreFile() {
    FillDefaultLists();
    if (!Files.scoreFileWithheld) ShowCouldNotOpenFile();
    Files.scoreFileWithheld = true;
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
    if (load == FileLoad::Loaded && ParseScoreFile(bytes)) {
        Files.scoreFileWithheld = false;  // the lists in memory are the file's
        return;
    }
    if (readingBack) return;  // the defaults just written stay in memory
    if (load == FileLoad::Unavailable) {
        // Another program holds the file, or it cannot be read: nobody's scores are overwritten.
        if (!Files.scoreFileWithheld) ReportUnopenedFile(kScoreFileName);
        WithholdScoreFile();
        return;
    }
    if (load == FileLoad::Loaded) {
        if (!SetDamagedFileAside(kScoreFileName, "the high scores start afresh")) {
            WithholdScoreFile();
            return;
        }
        Files.scoreFileWithheld = false;  // its copy keeps what it held
    }
    ResetScoreFile();  // missing, or damaged and kept aside
}

void WriteScoreFile() {
    if (Files.scoreFileWithheld) return;  // the player was told when it was found
    if (!SaveDataFileStart(kScoreFileName, ScoreFileBytes())) ShowCouldNotOpenFile();
}

void ResetScoreFile() {
    FillDefaultLists();
    if (Files.scoreFileWithheld) return;
    if (!SaveDataFileStart(kScoreFileName, ScoreFileBytes())) {
        ShowCouldNotOpenFile();
        return;
    }
    readingBack = true;
    ReadScoreFile();
    readingBack = false;
}
