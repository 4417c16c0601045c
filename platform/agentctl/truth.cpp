/*
 * Turns a text into true, false or no value: blanks are trimmed, the two words are tried, and the
 * rest is scanned once as a decimal number.
 */
#include "truth.h"

namespace agentctl {
namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// `word` must be in lower case already, as only `text` is folded.
bool EqualsIgnoringCase(std::string_view text, std::string_view word)
{
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}
}  // namespace

std::optional<bool> TextToTruth(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;

    // The sign goes after the words are tried, so "+true" fails at its "t". "-0.0" gives false,
    // "+.5" true, and "-." nothing, as it has no digit.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    // Only whether some digit is not zero matters, so the size is unlimited.
    bool digits = false, nonZero = false, point = false;
    for (char c : text) {
        if (IsDigit(c)) {
            digits = true;
            nonZero = nonZero || c != '0';
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    return nonZero;
}

}  // namespace agentctl
