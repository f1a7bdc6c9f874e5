// The shared number field: five-digit and ddd.d formatting, and parsing back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "state/files.h"
#include "store/number_field.h"

namespace {

// Takes exactly five bytes by length, so the comparison does not depend on what follows them.
std::string Field() {
    return std::string(Files.numberField, 5);
}

// Zeros the whole field first, so a short text such as "  42" is followed by zeros and not by
// digits of the case before.
void PutField(const char* text) {
    std::memset(Files.numberField, 0, sizeof Files.numberField);
    std::memcpy(Files.numberField, text, std::min<std::size_t>(std::strlen(text), 5));
}

// Only the last five digits are kept: 123456 gives 23456, and 100000 gives 00000.
TEST(NumberFieldTest, FormatsFiveDigitsWithLeadingZeros) {
    const struct {
        int value;
        const char* field;
    } cases[] = {{0, "00000"},     {7, "00007"},      {220, "00220"},
                 {99999, "99999"}, {100000, "00000"}, {123456, "23456"}};
    for (const auto& c : cases) {
        Files.numberValue = c.value;
        FormatNumber5();
        EXPECT_EQ(Field(), c.field) << c.value;
        EXPECT_EQ(Files.numberField[5], 0);
    }
}

// Tenths are cut, not rounded (123.99 gives 123.9), and thousands are dropped (1234.5 gives
// 234.5). The float 7.2f lies just below 7.2, yet must still give 007.2.
TEST(NumberFieldTest, FormatsDecimalsTruncatedToTenths) {
    const struct {
        float value;
        const char* field;
    } cases[] = {{12.0f, "012.0"}, {1.0f, "001.0"},  {7.25f, "007.2"},   {6.0f, "006.0"},
                 {7.2f, "007.2"},  {0.05f, "000.0"}, {123.99f, "123.9"}, {1234.5f, "234.5"}};
    for (const auto& c : cases) {
        FormatDecimal5(c.value);
        EXPECT_EQ(Field(), c.field) << c.value;
    }
}

// Parsing stops at the first character that is no digit, so "12 34" gives 12; without a leading
// digit the value is 0.
TEST(NumberFieldTest, ParsesLeadingDigitsAfterBlanksAndSign) {
    const struct {
        const char* field;
        int value;
    } cases[] = {{"00100", 100}, {"99999", 99999}, {"  42", 42},  {"   35", 35},
                 {"-0012", -12}, {"+7x99", 7},     {"abcde", 0},  {"0025x", 25},
                 {"00a35", 0},   {"12 34", 12},    {"\t 0-7", 0}, {"", 0}};
    for (const auto& c : cases) {
        PutField(c.field);
        ParseNumberField();
        EXPECT_EQ(Files.numberValue, c.value) << c.field;
    }
}

// Every sensitivity the slider can hold survives being written and read back any number of
// times.
TEST(NumberFieldTest, EveryTenthRoundTrips) {
    // Covers 000.0 to 999.9. Getting the same text back after one pass is enough, since a further
    // pass would start from that same text.
    for (int tenths = 0; tenths <= 9999; ++tenths) {
        char text[8];
        std::snprintf(text, sizeof text, "%03d.%d", tenths / 10, tenths % 10);
        PutField(text);
        FormatDecimal5(ParseDecimalField());
        ASSERT_EQ(Field(), text);
    }
}

}  // namespace
