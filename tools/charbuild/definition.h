#pragma once
// The character builder's definition: a readable text that names the
// character's pictures, sounds and animations. Its syntax is in README.md.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "character.h"

namespace charbuild {

// Gives the bytes of a file the definition names (a path as written, relative
// to the definition's folder), or nothing when it cannot be read.
using FileReader = std::function<std::optional<std::vector<std::uint8_t>>(const std::string& path)>;

// The character a definition describes, checked as the reader would check
// it. On failure `error` is "line N: what is wrong" or, for a fault of the
// whole, what is wrong.
std::optional<agentctl::Character> BuildFromDefinition(const std::string& text, const FileReader& readFile,
                                                       std::string* error);

}  // namespace charbuild
