// Formatting and parsing the shared number field of the data files.
#include "store/number_field.h"

#include <cmath>
#include <cstdint>

#include "state/files.h"

namespace {

constexpr int kFieldLength = 5;

char DigitOf(std::int64_t value) {
    return static_cast<char>('0' + value % 10);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The position after any leading blanks and one sign; negative is set for a minus sign.
int SkipBlanksAndSign(bool& negative) {
    int i = 0;
    while (i < kFieldLength && (Files.numberField[i] == ' ' || Files.numberField[i] == '\t')) ++i;
    negative = false;
    if (i < kFieldLength && (Files.numberField[i] == '+' || Files.numberField[i] == '-')) {
        negative = Files.numberField[i] == '-';
        ++i;
    }
    return i;
}

}  // namespace

void FormatNumber5() {
    std::int64_t value = Files.numberValue % 100000;
    if (value < 0) value += 100000;  // does not occur; keeps the field five digits
    for (int i = kFieldLength - 1; i >= 0; --i) {
        Files.numberField[i] = DigitOf(value);
        value /= 10;
    }
    Files.numberField[kFieldLength] = 0;
}

void FormatDecimal5(float value) {
    // Truncation toward zero; values outside the int range do not occur, but must not trap.
    // The product is a float, as the value is: 7.2f * 10 is then 72 and not 71.99...
    const float clamped = std::isnan(value) ? 0.0f : std::fmax(-1.0e8f, std::fmin(1.0e8f, value));
    std::int64_t whole = static_cast<std::int64_t>(clamped);
    std::int64_t tenths = static_cast<std::int64_t>(clamped * 10.0f);
    if (whole < 0) whole = -whole;
    if (tenths < 0) tenths = -tenths;
    Files.numberField[0] = DigitOf(whole % 1000 / 100);
    Files.numberField[1] = DigitOf(whole % 100 / 10);
    Files.numberField[2] = DigitOf(whole);
    Files.numberField[3] = '.';
    Files.numberField[4] = DigitOf(tenths);
    Files.numberField[kFieldLength] = 0;
}

void ParseNumberField() {
    bool negative = false;
    std::int32_t value = 0;
    for (int i = SkipBlanksAndSign(negative); i < kFieldLength && IsDigit(Files.numberField[i]);
         ++i) {
        value = value * 10 + (Files.numberField[i] - '0');
    }
    Files.numberValue = negative ? -value : value;
}

float ParseDecimalField() {
    bool negative = false;
    int i = SkipBlanksAndSign(negative);
    double value = 0.0;
    for (; i < kFieldLength && IsDigit(Files.numberField[i]); ++i) {
        value = value * 10.0 + (Files.numberField[i] - '0');
    }
    if (i < kFieldLength && Files.numberField[i] == '.') {
        double scale = 0.1;
        for (++i; i < kFieldLength && IsDigit(Files.numberField[i]); ++i, scale /= 10.0) {
            value += (Files.numberField[i] - '0') * scale;
        }
    }
    return static_cast<float>(negative ? -value : value);
}
