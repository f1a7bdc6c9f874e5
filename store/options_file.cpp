// Reading and writing the options file "Options.dat".
//
// Layout: player 1's name (20 bytes) and colour (three number fields), the same of player 2,
// sound and prompt-for-name (number fields), the hide key (its byte and four zeros), the
// mouse sensitivity (ddd.d), 13 reserved bytes kept as read: 103 bytes rewritten by every
// save. A file made by the game carries 15 more reserved bytes, written once.
#include "store/options_file.h"

#include <algorithm>
#include <cstring>

#include "state/files.h"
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

class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    void Bytes(void* data, std::size_t count) {
        std::memcpy(data, bytes_.data() + at_, count);
        at_ += count;
    }
    std::int32_t Number() {
        TakeField();
        ParseNumberField();
        return Files.numberValue;
    }
    float Decimal() {
        TakeField();
        return ParseDecimalField();
    }
    std::uint8_t FieldFirstByte() {
        const std::uint8_t first = bytes_[at_];
        at_ += kFieldBytes;
        return first;
    }

  private:
    void TakeField() {
        Bytes(Files.numberField, kFieldBytes);
        Files.numberField[kFieldBytes] = 0;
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

std::int32_t ColourComponent(Reader& in) {
    return std::clamp(in.Number(), 0, 255);
}

void ReadPlayer(Reader& in, Player& player) {
    in.Bytes(player.Name, kNameBytes);
    player.Name[kNameBytes] = 0;  // the terminating zero after the 20th character stays
    player.ColorR = ColourComponent(in);
    player.ColorG = ColourComponent(in);
    player.ColorB = ColourComponent(in);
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
    if (bytes.size() < kOptionsSavedSize) return false;
    Reader in(bytes);
    ReadPlayer(in, Player1Name);
    ReadPlayer(in, Player2Name);
    Options.sound = in.Number();
    Options.promptForName = in.Number();
    Options.hideKey[0] = static_cast<char>(in.FieldFirstByte());
    Options.hideKey[1] = 0;
    Options.mouseSensitivity = std::clamp(in.Decimal(), kLowestSensitivity, kHighestSensitivity);
    in.Bytes(Options.reservedBytes, kReservedBytes);
    return true;  // the tail, when there is one, is ignored
}

void ReadOptionsFile() {
    std::vector<std::uint8_t> bytes;
    const FileLoad load = LoadDataFile(kOptionsFileName, bytes);
    if (load == FileLoad::Unavailable) return;  // the values in memory stay
    // A file too short to hold the options cannot be the game's: it is made anew, like a
    // missing one.
    if (load == FileLoad::Missing || !ParseOptionsFile(bytes)) CreateOptionsFile();
}

void WriteOptionsFile(int created) {
    const std::vector<std::uint8_t> before;  // the service keeps what lies beyond
    const std::vector<std::uint8_t> bytes = OptionsFileBytes(before, created);
    SaveDataFileStart(kOptionsFileName, bytes);  // a save that fails reports nothing
}

void WriteOptionsFile() {
    WriteOptionsFile(0);
}
