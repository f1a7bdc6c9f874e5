// Fuzz target of the two data-file readers: any bytes at all, as a file could hold them.
// Built twice: with TOSSAROO_FUZZ_SCORE_FILE for the score file, otherwise the options file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "state/records.h"
#include "store/options_file.h"
#include "store/score_file.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

bool NameEndsInBuffer(const Player& player) {
    for (char c : player.Name) {
        if (c == 0) return true;
    }
    return false;
}

// A file that parses is a sound list: names end inside their buffers, and writing the lists
// back and reading that again gives the very same bytes.
[[maybe_unused]] void CheckScoreFile(std::span<const std::uint8_t> bytes) {
    if (!ParseScoreFile(bytes)) return;
    for (const auto* list :
         {HighScoreTable.clockList, HighScoreTable.to21List, HighScoreTable.shotsList}) {
        for (int i = 0; i < 10; ++i) Require(NameEndsInBuffer(list[i]));
    }
    const std::vector<std::uint8_t> written = ScoreFileBytes();
    Require(written.size() == kScoreFileSize);
    Require(ParseScoreFile(written) && ScoreFileBytes() == written);
}

// Any bytes give options the game can use; the save keeps every byte beyond what it writes
// and makes a short file whole, and what it writes reads back as it is.
[[maybe_unused]] void CheckOptionsFile(std::span<const std::uint8_t> bytes) {
    ParseOptionsFile(bytes);
    Require(Player1Name.Name[20] == 0 && Player2Name.Name[20] == 0 && Options.hideKey[1] == 0);
    Require(Options.mouseSensitivity >= 1.0f && Options.mouseSensitivity <= 12.0f);
    const std::vector<std::uint8_t> written = OptionsFileBytes(bytes, 0);
    Require(written.size() == std::max(bytes.size(), kOptionsSavedSize));
    Require(std::equal(bytes.begin() + std::min(bytes.size(), kOptionsSavedSize), bytes.end(),
                       written.begin() + kOptionsSavedSize));
    Require(ParseOptionsFile(written) && OptionsFileBytes(written, 0) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetAllRecords();
    Options.mouseSensitivity = 6.0f;  // as start-up sets it before the file is read
    const std::span<const std::uint8_t> bytes(data, size);
#ifdef TOSSAROO_FUZZ_SCORE_FILE
    CheckScoreFile(bytes);
#else
    CheckOptionsFile(bytes);
#endif
    return 0;
}
