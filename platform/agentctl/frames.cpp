/*
 * Picks the character's resting picture and measures the part of a picture that is not clear.
 */
#include "frames.h"

#include <algorithm>

namespace agentctl {

std::size_t RestImage(const Character& character)
{
    const Animation* rest = character.Find("RestPose");
    return rest && !rest->frames.empty() ? rest->frames.front().image : 0;
}

Box FigureBounds(const std::vector<std::uint32_t>& rest, int width, int height)
{
    const Box frame{0, 0, width, height};
    if (!width || rest.size() != std::size_t(width) * std::size_t(height)) return frame;
    // Starts inside out, so the first pixel counted sets all four sides, and no pixel leaves right
    // below left.
    Box figure{width, height, 0, 0};
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (!(rest[i] >> 24)) continue;
        int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
        // In a picture 10 wide, a lone pixel at index 25 is x 5, y 2 and gives 5, 2, 6, 3.
        figure = {std::min(figure.left, x), std::min(figure.top, y), std::max(figure.right, x + 1),
                  std::max(figure.bottom, y + 1)};
    }
    return figure.right > figure.left ? figure : frame;
}

}  // namespace agentctl
