/*
 * Runs TextToInt16 over one table of texts and expected results, where nullopt marks a text that
 * must not convert.
 */
#include "numtext.h"
#include <gtest/gtest.h>

namespace {
struct Case {
    const char* text;
    std::optional<std::int16_t> value;
};

// Halves and range limits meet in some rows: 32767.5 goes to the even 32768 and is refused, while
// -32768.5 stays at the even -32768 and fits.
const Case kCases[] = {
    {"9", 9}, {"0", 0}, {"-1", -1}, {"+3", 3}, {"  12  ", 12}, {"007", 7},
    {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"-0.5", 0}, {"100.5", 100}, {"101.5", 102},
    {"2.50001", 3}, {"2.49999", 2}, {"2.5000", 2}, {".5", 0}, {".6", 1}, {"4.", 4},
    {"32767", 32767}, {"-32768", -32768}, {"32767.4", 32767}, {"-32768.5", -32768},
    {"32768", std::nullopt}, {"-32769", std::nullopt}, {"32767.5", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"", std::nullopt}, {"   ", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt},
    {"abc", std::nullopt}, {"12abc", std::nullopt}, {"1 2", std::nullopt}, {"--1", std::nullopt},
    {"1e2", std::nullopt}, {"0x10", std::nullopt}, {"1,5", std::nullopt},
};

TEST(TextToInt16, ConvertsDecimalsRoundingHalfToEvenWithinSixteenBits)
{
    for (const Case& c : kCases) {
        // The message quotes the text, since all rows share this line.
        EXPECT_EQ(TextToInt16(c.text), c.value) << "text \"" << c.text << "\"";
    }
}
}
