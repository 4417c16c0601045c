#pragma once
// Text to number as the kit's settings and fields are read: portable, no
// Windows headers, tested natively.
#include <cstdint>
#include <optional>
#include <string_view>

// A decimal number with blanks around it, an optional sign, digits and an
// optional fraction, rounded to the nearest whole number (an exact half to the
// even neighbour) and within -32768..32767. Nothing else converts.
std::optional<std::int16_t> TextToInt16(std::string_view text);
