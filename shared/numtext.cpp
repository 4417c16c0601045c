/*
 * Converts text in one pass with integers alone: blanks and sign come off, the whole digits add
 * up, and the fraction shrinks to below, at or above one half. Rounding works on the magnitude,
 * then the sign is applied, and the range is checked last.
 */
#include "numtext.h"

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}

std::optional<std::int16_t> TextToInt16(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    std::size_t i = 0;
    std::int32_t whole = 0;
    bool digits = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        digits = true;
        whole = whole * 10 + (text[i] - '0');
        // Stopping here keeps the next step at 999999 or less, so no length of digits can
        // overflow.
        if (whole > 99999) return std::nullopt;  // far outside the range already
    }

    // The fraction only matters as below, at or above one half.
    int versusHalf = -1;
    if (i < text.size() && text[i] == '.') {
        ++i;
        std::size_t first = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            digits = true;
            if (i == first) {
                versusHalf = text[i] < '5' ? -1 : text[i] > '5' ? 1 : 0;
            } else if (versusHalf == 0 && text[i] != '0') {
                // After a leading 5, one later nonzero digit lifts the fraction above the half, as
                // in 2.50001.
                versusHalf = 1;
            }
        }
    }
    // Refuses "." for want of a digit and "12abc" for what is left over.
    if (!digits || i != text.size()) return std::nullopt;

    // An exact half moves only an odd number: 2.5 stays 2, 3.5 becomes 4.
    if (versusHalf > 0 || (versusHalf == 0 && whole % 2 == 1)) ++whole;
    std::int32_t value = negative ? -whole : whole;
    if (value < -32768 || value > 32767) return std::nullopt;
    return static_cast<std::int16_t>(value);
}
