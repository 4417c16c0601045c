#include "frames.h"

#include <gtest/gtest.h>

#include "test_character.h"

namespace agentctl {
namespace {

// A 4 x 3 character whose rest pose is clear but where the listed pixels are.
Character WithRestPixels(std::initializer_list<std::pair<int, int>> solid)
{
    Character c = testing::TestCharacter();
    std::vector<std::uint8_t>& rgba = c.images[c.Find("RestPose")->frames.front().image].rgba;
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
    for (auto [x, y] : solid) rgba[(y * c.width + x) * 4 + 3] = 1;
    return c;
}

// The figure's box as the character's window finds it: from its rest
// picture, decoded as the file keeps it.
Box BoundsOf(const Character& c)
{
    std::vector<std::uint32_t> rest(std::size_t{c.width} * c.height);
    EncodedImages::Encode(c).Premultiplied(RestImage(c), rest.data());
    return FigureBounds(rest, c.width, c.height);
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
        Box box = BoundsOf(c.character);
        EXPECT_EQ((std::vector<int>{box.left, box.top, box.right, box.bottom}),
                  (std::vector<int>{c.left, c.top, c.right, c.bottom}))
            << c.what;
    }
    Box missing = FigureBounds({}, 4, 3);  // a picture the file does not have
    EXPECT_EQ((std::vector<int>{missing.left, missing.top, missing.right, missing.bottom}),
              (std::vector<int>{0, 0, 4, 3}));
}

}  // namespace
}  // namespace agentctl
