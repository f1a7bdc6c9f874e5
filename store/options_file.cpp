// Reading and writing the options file "Options.dat".
//
// Layout: player 1's name (20 bytes) and colour (three number fields), the same of player 2,
// sound and prompt-for-name (number fields), the hide key (its byte and four zeros), the
// mouse sensitivity (ddd.d), 13 reserved bytes kept as read: 103 bytes rewritten by every
// save. A file made by the game carries 15 more reserved bytes, written once. A shorter file
// gives the values of every whole field it holds, and the next save completes it.
#include "store/options_file.h"

#include <algorithm>
#include <cstring>

#include "state/files.h"
#include "state/notices.h"
#include "state/options.h"
#include "state/player.h"
#include "store/data_file_access.h"
#include "store/number_field.h"

namespace {

constexpr std::size_t kNameBytes = 20;
constexpr std::size_t kFieldBytes = 5;
constexpr std::size_t kReservedBytes = sizeof Options.reservedBytes;
constexpr std::size_t kTailBytes = kOptionsCreatedSize - kOptionsSavedSize;
// The reserved field of a new file and the tail written at creation.
constexpr std::uint8_t kNewReservedByte = 0;
constexpr std::uint8_t kTailByte = 0;
// Values outside these ranges cannot come from the game and would make it unplayable.
constexpr float kLowestSensitivity = 1.0f;
constexpr float kHighestSensitivity = 12.0f;

class Writer {
  public:
    explicit Writer(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    void Bytes(const void* data, std::size_t count) {
        std::memcpy(bytes_.data() + at_, data, count);
        at_ += count;
    }
    void Number(std::int32_t value) {
        Files.numberValue = value;
        FormatNumber5();
        Bytes(Files.numberField, kFieldBytes);
    }
    void Decimal(float value) {
        FormatDecimal5(value);
        Bytes(Files.numberField, kFieldBytes);
    }

  private:
    std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

// Takes the fields in file order, each only when the file holds the whole of it; the values of
// fields the file does not hold are left as they are.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    void Bytes(void* data, std::size_t count) {
        if (Holds(count)) std::memcpy(data, bytes_.data() + at_, count);
        at_ += count;
    }
    // As many of count bytes as the file holds.
    void SomeBytes(void* data, std::size_t count) {
        if (at_ < bytes_.size()) std::memcpy(data, bytes_.data() + at_, Held(count));
        at_ += count;
    }
    // Each false when the file does not hold the whole field.
    bool Number(std::int32_t& value) {
        if (!TakeField()) return false;
        ParseNumberField();
        value = Files.numberValue;
        return true;
    }
    bool Decimal(float& value) {
        if (!TakeField()) return false;
        value = ParseDecimalField();
        return true;
    }
    void FieldFirstByte(char& value) {
        if (Holds(kFieldBytes)) value = static_cast<char>(bytes_[at_]);
        at_ += kFieldBytes;
    }

  private:
    bool Holds(std::size_t count) const { return at_ + count <= bytes_.size(); }
    std::size_t Held(std::size_t count) const {
        return std::min(count, at_ < bytes_.size() ? bytes_.size() - at_ : 0);
    }
    bool TakeField() {
        const bool whole = Holds(kFieldBytes);
        Bytes(Files.numberField, kFieldBytes);
        Files.numberField[kFieldBytes] = 0;
        return whole;
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

void WritePlayer(Writer& out, const Player& player) {
    out.Bytes(player.Name, kNameBytes);
    out.Number(player.ColorR);
    out.Number(player.ColorG);
    out.Number(player.ColorB);
}

// Keeps a value within what the game can use; false when it had to be changed.
template <typename Value>
bool KeepWithin(Value& value, Value lowest, Value highest) {
    const Value kept = std::clamp(value, lowest, highest);
    const bool usable = kept == value;
    value = kept;
    return usable;
}

bool ReadPlayer(Reader& in, Player& player) {
    in.Bytes(player.Name, kNameBytes);
    player.Name[kNameBytes] = 0;  // the terminating zero after the 20th character stays
    bool usable = true;
    for (std::int32_t* colour : {&player.ColorR, &player.ColorG, &player.ColorB}) {
        if (in.Number(*colour)) usable = KeepWithin(*colour, 0, 255) && usable;
    }
    return usable;
}

// Makes the file from the values in memory, with its tail, and reads it back.
void CreateOptionsFile() {
    std::fill(std::begin(Options.reservedBytes), std::end(Options.reservedBytes), kNewReservedByte);
    WriteOptionsFile(1);
    std::vector<std::uint8_t> bytes;
    if (LoadDataFile(kOptionsFileName, bytes) == FileLoad::Loaded) ParseOptionsFile(bytes);
}

}  // namespace

std::vector<std::uint8_t> OptionsFileBytes(std::span<const std::uint8_t> before, int created) {
    std::vector<std::uint8_t> bytes(before.begin(), before.end());
    const std::size_t written = created == 1 ? kOptionsCreatedSize : kOptionsSavedSize;
    if (bytes.size() < written) bytes.resize(written);
    Writer out(bytes);
    WritePlayer(out, Player1Name);
    WritePlayer(out, Player2Name);
    out.Number(Options.sound);
    out.Number(Options.promptForName);
    const std::uint8_t hideKeyField[kFieldBytes] = {static_cast<std::uint8_t>(Options.hideKey[0])};
    out.Bytes(hideKeyField, kFieldBytes);
    out.Decimal(Options.mouseSensitivity);
    out.Bytes(Options.reservedBytes, kReservedBytes);
    if (created == 1) {
        const std::uint8_t tail[kTailBytes] = {kTailByte};
        out.Bytes(tail, kTailBytes);
    }
    return bytes;
}

bool ParseOptionsFile(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    bool usable = ReadPlayer(in, Player1Name);
    usable = ReadPlayer(in, Player2Name) && usable;
    in.Number(Options.sound);
    in.Number(Options.promptForName);
    in.FieldFirstByte(Options.hideKey[0]);
    Options.hideKey[1] = 0;
    if (in.Decimal(Options.mouseSensitivity)) {
        usable =
            KeepWithin(Options.mouseSensitivity, kLowestSensitivity, kHighestSensitivity) && usable;
    }
    // The reserved bytes a short file lacks are those of a new file.
    std::fill(std::begin(Options.reservedBytes), std::end(Options.reservedBytes), kNewReservedByte);
    in.SomeBytes(Options.reservedBytes, kReservedBytes);
    return usable;  // the tail, when there is one, is ignored
}

void ReadOptionsFile() {
    std::vector<std::uint8_t> bytes;
    switch (LoadDataFile(kOptionsFileName, bytes)) {
        case FileLoad::Unavailable:
            // The values in memory stay, and the file is never written over with them.
            ReportUnopenedFile(kOptionsFileName);
            Files.optionsFileWithheld = true;
            break;
        case FileLoad::Missing:
            CreateOptionsFile();
            break;
        case FileLoad::Loaded:
            // A value the game had to mend marks the file as damaged: the save that mends it
            // comes only once a copy of the file is kept.
            if (!ParseOptionsFile(bytes) &&
                !SetDamagedFileAside(kOptionsFileName,
                                     "the values the game cannot use are mended")) {
                Files.optionsFileWithheld = true;
            }
            break;
    }
}

void ShowOptionsFileNotice() {
    if (Files.optionsFileWithheld) ShowCouldNotOpenFile();
}

void WriteOptionsFile(int created) {
    if (Files.optionsFileWithheld) return;
    const std::vector<std::uint8_t> before;  // the service keeps what lies beyond
    const std::vector<std::uint8_t> bytes = OptionsFileBytes(before, created);
    SaveDataFileStart(kOptionsFileName, bytes);  // a failed save is reported there
}

void WriteOptionsFile() {
    WriteOptionsFile(0);
}
