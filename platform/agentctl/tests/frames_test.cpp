#include "frames.h"

#include <gtest/gtest.h>

#include "test_character.h"

namespace agentctl {
namespace {

TEST(Premultiply, ColoursScaleByAlphaRoundedAndLandInBgraOrder)
{
    struct Case {
        std::uint8_t r, g, b, a;
        std::uint32_t bgra;
    };
    const Case cases[] = {
        {0x12, 0x34, 0x56, 255, 0xFF123456u},  // solid: the colour as it is
        {0xFF, 0xFF, 0xFF, 0, 0},              // clear: nothing, whatever the colour
        {255, 128, 1, 128, 0x80804001u},       // 128*128/255 = 64.25, 1*128/255 = 0.5 rounds up
        {255, 0, 255, 1, 0x01010001u},
        {200, 100, 50, 254, 0xFEC76432u},
    };
    Image image;
    for (const Case& c : cases) image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
    std::vector<std::uint32_t> pixels = Premultiply(image);
    ASSERT_EQ(pixels.size(), std::size(cases));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        EXPECT_EQ(pixels[i], cases[i].bgra) << "pixel " << i;
}

// A 4 x 3 character whose rest pose is clear but where the listed pixels are.
Character WithRestPixels(std::initializer_list<std::pair<int, int>> solid)
{
    Character c = testing::TestCharacter();
    std::vector<std::uint8_t>& rgba = c.images[c.Find("RestPose")->frames.front().image].rgba;
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
    for (auto [x, y] : solid) rgba[(y * c.width + x) * 4 + 3] = 1;
    return c;
}

TEST(FigureBounds, TheSmallestBoxAroundTheRestPoseOrTheWholeFrame)
{
    struct Case {
        const char* what;
        Character character;
        int left, top, right, bottom;
    };
    Character noRestPose = WithRestPixels({{2, 1}});
    noRestPose.animations.erase(noRestPose.animations.begin());  // RestPose; its image 0 is still the first
    const Case cases[] = {
        {"one pixel", WithRestPixels({{2, 1}}), 2, 1, 3, 2},
        {"two corners", WithRestPixels({{1, 0}, {3, 2}}), 1, 0, 4, 3},
        {"clear throughout", WithRestPixels({}), 0, 0, 4, 3},
        {"solid throughout", testing::TestCharacter(), 0, 0, 4, 3},
        {"no rest pose: the first image", noRestPose, 2, 1, 3, 2},
    };
    for (const Case& c : cases) {
        Box box = FigureBounds(c.character);
        EXPECT_EQ((std::vector<int>{box.left, box.top, box.right, box.bottom}),
                  (std::vector<int>{c.left, c.top, c.right, c.bottom}))
            << c.what;
    }
}

}  // namespace
}  // namespace agentctl
