#pragma once
// The character's pictures as its layered window shows them: portable, no
// Windows headers.
#include <cstdint>
#include <vector>

#include "character.h"

namespace agentctl {

// The image's pixels premultiplied by their alpha, one 32-bit BGRA value each
// (alpha in the top byte), as a layered window blends them. A clear pixel is
// 0 whatever its colour.
std::vector<std::uint32_t> Premultiply(const Image& image);

// A rectangle within the frame: left and top in it, right and bottom past it.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Where the figure stands within the frame: the smallest box around the
// pixels of the rest pose's first image (of the first image, when there is
// no rest pose) that are not clear, so that the balloon points at the
// character and not at the clear margin around it. The whole frame when that
// image is clear throughout.
Box FigureBounds(const Character& character);

}  // namespace agentctl
