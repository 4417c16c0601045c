#pragma once
// Where the character's figure stands within its frame: portable, no Windows
// headers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "character.h"

namespace agentctl {

// A rectangle within the frame: left and top in it, right and bottom past it.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The picture the character rests in: the rest pose's first, or the first
// picture when there is no rest pose.
std::size_t RestImage(const Character& character);

// The smallest box around the pixels of `rest` (that picture, premultiplied
// as EncodedImages gives it, width x height) that are not clear, so that the
// balloon points at the character and not at the clear margin around it. The
// whole frame when the picture is missing or clear throughout.
Box FigureBounds(const std::vector<std::uint32_t>& rest, int width, int height);

}  // namespace agentctl
