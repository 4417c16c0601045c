/*
 * Checks the definition builder from text to finished character without touching the disk. Build
 * hands BuildFromDefinition a reader that looks names up in kFiles, whose pictures and sound are
 * made in memory when the program starts. One test inspects the character built from a valid text,
 * and the other feeds in faulty texts and compares the messages.
 */
#include "definition.h"

#include <gtest/gtest.h>

#include <map>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace charbuild {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Encodes raw RGBA, four bytes a pixel and rows of w * 4 bytes, into a PNG held in memory. The
// callback appends to the vector passed as its context, so the result is right however many pieces
// the encoder delivers.
Bytes Png(const Bytes& rgba, int w, int h) {
    Bytes png;
    stbi_write_png_to_func(
        [](void* out, void* data, int size) {
            auto* p = static_cast<std::uint8_t*>(data);
            static_cast<Bytes*>(out)->insert(static_cast<Bytes*>(out)->end(), p, p + size);
        },
        &png, w, h, 4, rgba.data(), w * 4);
    return png;
}

// A complete WAV with two bytes of sample data. The length after RIFF (38) and the one after data
// (2) both depend on what follows them, so adding samples means raising both.
Bytes Wav() {
    Bytes b = {'R', 'I', 'F', 'F', 38, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
               1,   0,   1,   0,   0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0, 8, 0,
               'd', 'a', 't', 'a', 2, 0, 0, 0, 0x80, 0x80};
    return b;
}

// Two pixels by two: the top row is painted, the bottom row fully transparent. One pixel of kBlue
// has alpha 128, so the test also shows that partial transparency survives the trip through PNG.
const Bytes kRed = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0};
const Bytes kBlue = {0, 0, 255, 255, 0, 0, 255, 128, 0, 0, 0, 0, 0, 0, 0, 0};

// Must stay below kRed and kBlue, since globals of one file are initialised in the order written.
// The faulty entries each miss by a little: wide.png is 3x2 instead of 2x2, short.rgba has 15
// bytes instead of 16, and junk.png is no PNG.
const std::map<std::string, Bytes> kFiles = {
    {"red.rgba", kRed},      {"red.png", Png(kRed, 2, 2)}, {"blue.png", Png(kBlue, 2, 2)},
    {"wide.png", Png(Bytes(24, 9), 3, 2)}, {"short.rgba", Bytes(15, 0)}, {"chirp.wav", Wav()},
    {"junk.png", Bytes(20, 7)},
};

std::optional<agentctl::Character> Build(const std::string& text, std::string* error) {
    return BuildFromDefinition(
        text,
        [](const std::string& path) -> std::optional<Bytes> {
            // A name missing from the map stands for a file that cannot be read, which is how the
            // missing.png case gets its message.
            auto it = kFiles.find(path);
            if (it == kFiles.end()) return std::nullopt;
            return it->second;
        },
        error);
}

// The text covers two points of order: Wave returns through WaveReturn, which is declared only
// later, and rest-again repeats the pixels of rest in another file format.
TEST(Definition, BuildsTheCharacterItDescribes) {
    const char* text = R"(# a comment line
name Tiny
size 2 2
image rest red.rgba
image rest-again red.png     # the same pixels: stored once
image wave blue.png
sound chirp chirp.wav

animation RestPose
  frame rest 100
animation Wave return WaveReturn
  frame rest-again 80
  frame wave 120 chirp
animation WaveReturn
  frame rest 60
animation Blink idle
  frame wave 10
)";
    std::string error;
    std::optional<agentctl::Character> c = Build(text, &error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->name, "Tiny");
    EXPECT_EQ(c->width, 2);
    // Three image lines leave two images: rest and rest-again share index 0, so wave gets index 1,
    // not 2. The frame checks below rely on that numbering.
    ASSERT_EQ(c->images.size(), 2u);
    EXPECT_EQ(c->images[0].rgba, kRed);
    EXPECT_EQ(c->images[1].rgba, kBlue);
    ASSERT_EQ(c->sounds.size(), 1u);

    const agentctl::Animation* wave = c->Find("Wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->returnAnimation, "WaveReturn");
    EXPECT_FALSE(wave->idle);
    ASSERT_EQ(wave->frames.size(), 2u);
    EXPECT_EQ(wave->frames[0].image, 0);
    // -1 marks a frame without a sound, as 0 is the index of the first one.
    EXPECT_EQ(wave->frames[0].sound, -1);
    EXPECT_EQ(wave->frames[1].image, 1);
    EXPECT_EQ(wave->frames[1].durationMs, 120);
    EXPECT_EQ(wave->frames[1].sound, 0);
    EXPECT_TRUE(c->Find("Blink")->idle);
}

TEST(Definition, SaysWhereAndWhatIsWrong) {
    const std::string head = "name Tiny\nsize 2 2\nimage rest red.rgba\n";  // lines 1 to 3
    const std::pair<std::string, std::string> cases[] = {
        {"size 2 2\nimage a red.rgba\nanimation A\nframe a 100\n", "the definition has no name line"},
        {"name Tiny\nimage a red.rgba\n", "line 2: the size must come before the first image"},
        {"name Tiny\nsize 0 2\n", "line 2: the width must be a whole number from 1 to 512, not \"0\""},
        {"name Tiny\nsize 2 2x\n", "line 2: the height must be a whole number from 1 to 512, not \"2x\""},
        {head + "name Other\n", "line 4: the name is given twice"},
        {head + "flip rest\n", "line 4: unknown keyword \"flip\""},
        {head + "image rest red.png\n", "line 4: image \"rest\" is declared twice"},
        {head + "image b missing.png\n", "line 4: cannot read missing.png"},
        {head + "image b junk.png\n", "line 4: junk.png is not a PNG picture it can read"},
        {head + "image b wide.png\n", "line 4: wide.png is 3x2, the frame is 2x2"},
        {head + "image b short.rgba\n", "line 4: short.rgba has 15 bytes, a 2x2 frame takes 16"},
        {head + "image b red.bmp\n", "line 4: red.bmp is neither a .png nor a .rgba file"},
        {head + "frame rest 100\n", "line 4: a frame must follow an animation line"},
        {head + "animation A idle idle\n", "line 4: expected \"animation <name> [return <name>] [idle]\""},
        {head + "animation A return\n", "line 4: expected \"animation <name> [return <name>] [idle]\""},
        {head + "animation A\nframe other 100\n", "line 5: no image \"other\" is declared above"},
        {head + "animation A\nframe rest 5\n", "line 5: the duration must be a whole number from 10 to 10000, not \"5\""},
        {head + "animation A\nframe rest 100 boom\n", "line 5: no sound \"boom\" is declared above"},
        {head + "animation A\nframe rest\n", "line 5: expected \"frame <image id> <milliseconds> [sound id]\""},
        {head + "animation A return B\nframe rest 100\n",
         "animation \"A\" returns through \"B\", which the character lacks"},
        {head + "animation A\n", "animation \"A\" has no frames"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(Build(text, &error)) << text;
        // Only the beginning is compared, so a message may go on with further detail. EXPECT
        // rather than ASSERT lets the remaining cases run after a mismatch, and the text printed
        // tells which case failed.
        EXPECT_EQ(error.substr(0, expected.size()), expected) << text;
    }
}

}  // namespace
}  // namespace charbuild
