// Any text at all: the count and coordinate conversion must agree with a
// small reference written another way, a regular expression for the form and
// string comparison for the rounding, on every text it is given.
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include "numtext.h"

namespace {
std::optional<int> Reference(std::string text)
{
    const std::string blanks = " \t";
    text.erase(0, text.find_first_not_of(blanks) == std::string::npos ? text.size() : text.find_first_not_of(blanks));
    text.erase(text.find_last_not_of(blanks) + 1);
    static const std::regex number(R"(([+-]?)([0-9]*)(\.([0-9]*))?)");
    std::smatch parts;
    if (!std::regex_match(text, parts, number) || parts[2].length() + parts[4].length() == 0)
        return std::nullopt;

    std::string whole = parts[2].str(), fraction = parts[4].str();
    whole.erase(0, whole.find_first_not_of('0') == std::string::npos ? whole.size() : whole.find_first_not_of('0'));
    if (whole.size() > 5)
        return std::nullopt;
    int value = whole.empty() ? 0 : std::stoi(whole);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // Against one half: "5" is the half itself, what sorts after it is more.
    const int versusHalf = fraction.empty() ? -1 : fraction.compare("5");
    if (versusHalf > 0 || (versusHalf == 0 && value % 2 == 1))
        ++value;
    if (parts[1] == "-")
        value = -value;
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return value;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<std::int16_t> got = TextToInt16(text);
    std::optional<int> want = Reference(text);
    if (got.has_value() != want.has_value() || (got && *got != *want))
        std::abort();
    return 0;
}
