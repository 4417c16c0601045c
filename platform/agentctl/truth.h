#pragma once
// Text to truth value, as a Windows program of this kind converts a command's
// Enabled and Visible texts: portable, no Windows headers.
#include <optional>
#include <string_view>

namespace agentctl {

// "True" or "False" in any case, or a decimal number (optional sign, digits,
// optional fraction) of any size, 0 being false and anything else true;
// blanks around either are ignored. Any other text has no truth value.
std::optional<bool> TextToTruth(std::string_view text);

}  // namespace agentctl
