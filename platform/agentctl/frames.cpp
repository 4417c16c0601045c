#include "frames.h"

#include <algorithm>

namespace agentctl {

std::vector<std::uint32_t> Premultiply(const Image& image)
{
    std::vector<std::uint32_t> pixels(image.rgba.size() / 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint8_t* p = &image.rgba[i * 4];
        std::uint32_t a = p[3];
        if (a == 0) continue;  // most of a frame is clear or solid
        if (a == 255) {
            pixels[i] = 0xFF000000u | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
            continue;
        }
        auto times = [a](std::uint32_t c) { return (c * a + 127) / 255; };
        pixels[i] = a << 24 | times(p[0]) << 16 | times(p[1]) << 8 | times(p[2]);
    }
    return pixels;
}

Box FigureBounds(const Character& character)
{
    const Box frame{0, 0, character.width, character.height};
    const Animation* rest = character.Find("RestPose");
    std::size_t restImage = rest && !rest->frames.empty() ? rest->frames.front().image : 0;
    if (restImage >= character.images.size() || !character.width) return frame;
    const std::vector<std::uint8_t>& rgba = character.images[restImage].rgba;
    Box figure{character.width, character.height, 0, 0};
    for (std::size_t i = 0; i < rgba.size() / 4; ++i) {
        if (!rgba[i * 4 + 3]) continue;
        int x = static_cast<int>(i % character.width), y = static_cast<int>(i / character.width);
        figure = {std::min(figure.left, x), std::min(figure.top, y), std::max(figure.right, x + 1),
                  std::max(figure.bottom, y + 1)};
    }
    return figure.right > figure.left ? figure : frame;
}

}  // namespace agentctl
