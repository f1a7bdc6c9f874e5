// Writes seed files for the fuzz targets: a sound score file and a sound options file.
#include <cstdio>
#include <string>
#include <vector>

#include "state/records.h"
#include "store/default_lists.h"
#include "store/options_file.h"
#include "store/score_file.h"

namespace {

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first so that the file is closed even after a short write; it also reports
    // errors from flushing buffered bytes.
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    ResetAllRecords();
    FillDefaultLists();
    // Pads the name with spaces to 20 characters: "Player 1" gets 12, then the terminator.
    std::snprintf(Player1Name.Name, sizeof Player1Name.Name, "%-20s", "Player 1");
    std::snprintf(Player2Name.Name, sizeof Player2Name.Name, "%-20s", "Player 2");
    Options.mouseSensitivity = 6.0f;
    // Both builders read the global records, so this must follow the filling above. If the score
    // file fails, the options file is not written.
    const bool written =
        WriteFile(argv[1], ScoreFileBytes()) && WriteFile(argv[2], OptionsFileBytes({}, 1));
    return written ? 0 : 1;
}
