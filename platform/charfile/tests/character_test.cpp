/*
 * Checks the character file reader, writer and checker, and the WAV duration reader, against a
 * small character built in memory. Most tests serialize that character, then either read it back
 * and compare, or change bytes at known offsets and compare the error text word for word. Broken
 * input goes through both readers, the one that decodes pictures and the one that leaves them
 * encoded, which must agree. Rules about the character itself are tested twice, in memory and
 * through a file. Offsets come from the layout of the built character, so changing its name, its
 * animation order or its counts shifts what the tests aim at.
 */
#include "character.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace agentctl {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Overwrites two bytes in place, low byte first, as the file and WAV fields are stored. The buffer
// is not grown, so `at + 1` must already lie within it.
void Put16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = v & 0xFF;
    b[at + 1] = v >> 8;
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

// A mono 8-bit PCM WAV of `dataBytes` samples.
Bytes MakeWav(std::uint32_t sampleRate, std::uint32_t dataBytes) {
    // 44 bytes of header, then the samples. The fill value 0x80 is the midpoint of unsigned 8-bit
    // PCM, so the sound is silence.
    Bytes b(44 + dataBytes, 0x80);
    std::copy_n("RIFF", 4, b.begin());
    // The RIFF size counts everything after its own eight bytes: the other 36 header bytes plus
    // the samples.
    Put32(b, 4, 36 + dataBytes);
    std::copy_n("WAVEfmt ", 8, b.begin() + 8);
    Put32(b, 16, 16);
    Put16(b, 20, 1);           // PCM
    Put16(b, 22, 1);           // mono
    Put32(b, 24, sampleRate);  // samples a second
    // With one byte a sample and one channel this equals the sample rate, so 4000 data bytes at
    // 8000 last 500 ms.
    Put32(b, 28, sampleRate);  // bytes a second
    Put16(b, 32, 1);           // block size
    Put16(b, 34, 8);           // bits a sample
    std::copy_n("data", 4, b.begin() + 36);
    Put32(b, 40, dataBytes);
    return b;
}

// Wide enough that clear, repeated and literal runs all reach their longest
// and carry over from row to row.
constexpr std::uint16_t kW = 150, kH = 3;

// Calls `pixel` row by row from the top, left to right, the order in which Image stores its bytes.
// The result is 150 * 3 * 4 = 1800 bytes, which fits only a character of kW x kH.
Image Filled(std::function<std::array<std::uint8_t, 4>(int x, int y)> pixel) {
    Image image;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (std::uint8_t v : pixel(x, y)) image.rgba.push_back(v);
    return image;
}

// A valid character that the other tests start from and then damage. They reach its parts by
// position: three images, one sound, "RestPose" first and "Blink" last.
Character Sample() {
    Character c;
    c.name = "Ziggle";
    c.width = kW;
    c.height = kH;
    c.images.push_back(Filled([](int, int) { return std::array<std::uint8_t, 4>{0, 0, 0, 0}; }));
    c.images.push_back(Filled([](int, int) { return std::array<std::uint8_t, 4>{10, 200, 180, 255}; }));
    c.images.push_back(Filled([](int x, int y) {  // noise, then a clear-but-coloured edge, then clear
        // Neighbouring pixels in a row differ by 7 in red, so no two are alike and the 130 of them
        // cannot be stored as repeats.
        auto v = static_cast<std::uint8_t>(x * 7 + y * 31);
        if (x < 130) return std::array<std::uint8_t, 4>{v, static_cast<std::uint8_t>(v ^ 0x5A), 3, 255};
        // Alpha is 0 but the colour is not. The round trip must give the 9s back, so these pixels
        // may not be folded into the clear ones that follow.
        if (x < 140) return std::array<std::uint8_t, 4>{9, 9, 9, 0};
        return std::array<std::uint8_t, 4>{0, 0, 0, 0};
    }));
    // The frames read image, duration, sound. "Blink" uses both ends of the allowed duration, 10
    // and 10000 ms, and "WaveReturn" has no return of its own because a return animation may not
    // have one.
    c.animations = {
        {"RestPose", {{1, 100, -1}}, "", false},
        {"Wave", {{1, 80, -1}, {2, 80, 0}, {2, 120, -1}}, "WaveReturn", false},
        {"WaveReturn", {{2, 60, -1}, {1, 60, -1}}, "", false},
        {"Blink", {{0, 10, -1}, {1, 10000, -1}}, "", true},
    };
    c.sounds.push_back(MakeWav(8000, 400));
    return c;
}

// The ASSERT lines on the sizes guard the indexing below them. They leave only this function, so
// the calling test carries on after a failure here.
void ExpectSame(const Character& a, const Character& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    ASSERT_EQ(a.images.size(), b.images.size());
    for (std::size_t i = 0; i < a.images.size(); ++i) EXPECT_EQ(a.images[i].rgba, b.images[i].rgba) << "image " << i;
    ASSERT_EQ(a.animations.size(), b.animations.size());
    for (std::size_t i = 0; i < a.animations.size(); ++i) {
        const Animation &x = a.animations[i], &y = b.animations[i];
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.returnAnimation, y.returnAnimation);
        EXPECT_EQ(x.idle, y.idle);
        ASSERT_EQ(x.frames.size(), y.frames.size());
        for (std::size_t f = 0; f < x.frames.size(); ++f) {
            EXPECT_EQ(x.frames[f].image, y.frames[f].image);
            EXPECT_EQ(x.frames[f].durationMs, y.frames[f].durationMs);
            EXPECT_EQ(x.frames[f].sound, y.frames[f].sound);
        }
    }
    EXPECT_EQ(a.sounds, b.sounds);
}

// Parses a copy of exactly the given bytes, so that a read past them is a
// fault the sanitizer sees.
std::optional<Character> Parse(const Bytes& bytes, std::string* error) {
    Bytes exact(bytes.begin(), bytes.end());
    // An empty input is passed as a null pointer with size 0, which the reader must refuse like
    // other bytes without a signature.
    return ParseCharacter(exact.empty() ? nullptr : exact.data(), exact.size(), error);
}

// What the reader says of the bytes; the reader that leaves the pictures
// encoded must say the same.
std::string ErrorOf(const Bytes& bytes) {
    std::string error, lazyError;
    std::optional<Character> c = Parse(bytes, &error);
    EncodedImages pictures;
    std::optional<Character> lazy = ReadCharacter(std::string(bytes.begin(), bytes.end()), &pictures, &lazyError);
    EXPECT_EQ(lazy.has_value(), c.has_value());
    EXPECT_EQ(lazyError, error);
    // The placeholder makes a wrongly accepted file show up as a plain mismatch against the
    // expected words.
    return c ? "(no error)" : error;
}

TEST(CharacterFile, RoundTripKeepsEverything) {
    Character c = Sample();
    // Only a character that passes this check is sure to read back, so a failure here means the
    // sample is at fault and not the round trip.
    ASSERT_EQ(CheckCharacter(c), "");
    std::string error;
    std::optional<Character> back = Parse(SerializeCharacter(c), &error);
    ASSERT_TRUE(back) << error;
    ExpectSame(c, *back);
}

TEST(CharacterFile, ReadingLeavesThePicturesEncodedAndDecodesEachAlike) {
    const Character c = Sample();
    const Bytes file = SerializeCharacter(c);
    std::string error;
    EncodedImages pictures;
    std::optional<Character> read = ReadCharacter(std::string(file.begin(), file.end()), &pictures, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_TRUE(read->images.empty());
    // The pictures are decoded one by one into a copy of the character, so the full comparison
    // also covers their number and order.
    Character whole = *read;
    for (std::size_t i = 0; i < pictures.size(); ++i) whole.images.push_back({pictures.Rgba(i)});
    ExpectSame(c, whole);

    // The second way to get encoded pictures, straight from a character in memory, must decode to
    // the same bytes as the way through a file.
    const EncodedImages encoded = EncodedImages::Encode(c);
    ASSERT_EQ(encoded.size(), c.images.size());
    for (std::size_t i = 0; i < c.images.size(); ++i) EXPECT_EQ(encoded.Rgba(i), c.images[i].rgba) << "image " << i;
}

TEST(CharacterFile, PremultipliedPixelsAreWhatALayeredWindowTakes) {
    struct Case {
        std::array<std::uint8_t, 4> rgba;
        std::uint32_t premultiplied;
    };
    // Each colour is expected as colour * alpha / 255 rounded to nearest. With alpha 128, 255
    // gives 128 (0x80), 128 gives 64.25 (0x40) and 1 gives 0.502 (0x01). With alpha 254, 100 gives
    // 99.6, so 0x64, where cutting off the fraction would give 0x63.
    const Case cases[] = {
        {{0, 0, 0, 0}, 0},
        {{9, 9, 9, 0}, 0},  // clear is clear, whatever its colour
        {{10, 200, 180, 255}, 0xFF0AC8B4},
        {{255, 128, 1, 128}, 0x80804001},
        {{200, 100, 50, 1}, 0x01010000},
        {{255, 0, 255, 1}, 0x01010001},
        {{200, 100, 50, 254}, 0xFEC76432},
        {{0x12, 0x34, 0x56, 255}, 0xFF123456},
    };
    for (const Case& k : cases) {
        Character c = Sample();
        // A repeated run, a literal run and a clear run, in one picture.
        c.images[0] = Filled([&](int x, int) {
            if (x < 3) return k.rgba;
            if (x == 3) return std::array<std::uint8_t, 4>{1, 2, 3, 255};
            if (x == 4) return k.rgba;
            return std::array<std::uint8_t, 4>{0, 0, 0, 0};
        });
        // The filler is no expected value, so a pixel that the decoder leaves unwritten is
        // noticed, clear ones included.
        std::vector<std::uint32_t> pixels(std::size_t{kW} * kH, 0xDEADBEEF);
        EncodedImages::Encode(c).Premultiplied(0, pixels.data());
        // Positions 0 and 2 are the ends of the repeated run, and 4 lies in the literal run after
        // the odd pixel at 3.
        for (int x : {0, 2, 4}) EXPECT_EQ(pixels[x], k.premultiplied) << std::hex << k.premultiplied << " at " << x;
        EXPECT_EQ(pixels[3], 0xFF010203u);
        EXPECT_EQ(pixels[5], 0u);
        EXPECT_EQ(pixels.back(), 0u);
    }
}

TEST(CharacterFile, MostlyClearPicturesStaySmall) {
    Character c = Sample();
    c.images.resize(1);
    c.animations = {{"RestPose", {{0, 100, -1}}, "", false}};
    c.sounds.clear();
    // 450 clear pixels take eight control bytes, not 1800 bytes.
    EXPECT_LT(SerializeCharacter(c).size(), 60u);
}

TEST(CharacterFile, FindsAnimationsByExactName) {
    Character c = Sample();
    ASSERT_NE(c.Find("Wave"), nullptr);
    EXPECT_EQ(c.Find("Wave")->returnAnimation, "WaveReturn");
    // The name must match in case and in full length: "wave" differs only in case, and "Wav" is
    // only a prefix.
    EXPECT_EQ(c.Find("wave"), nullptr);
    EXPECT_EQ(c.Find("Wav"), nullptr);
    std::vector<const Animation*> idle = c.IdleAnimations();
    ASSERT_EQ(idle.size(), 1u);
    EXPECT_EQ(idle[0]->name, "Blink");
}

// Where the parts of Sample()'s file begin.
struct Layout {
    std::size_t imagesAt, animationsAt, soundsAt, size;
};
// Finds where each part starts by serializing the character without the parts after it. This works
// because the parts are written in the order images, animations, sounds, and the header keeps its
// size whatever the counts. The images follow the 16 header bytes, one length byte and the name.
Layout LayoutOf(const Character& c) {
    Character partial = c;
    partial.sounds.clear();
    partial.animations.clear();
    std::size_t animationsAt = SerializeCharacter(partial).size();
    partial.animations = c.animations;
    std::size_t soundsAt = SerializeCharacter(partial).size();
    return {16 + 1 + c.name.size(), animationsAt, soundsAt, SerializeCharacter(c).size()};
}

TEST(CharacterFile, RefusesBrokenBytesSayingWhatIsWrong) {
    const Character sample = Sample();
    const Layout at = LayoutOf(sample);
    // Skips the name's length byte, its 8 letters and the zero length of the empty return name.
    // The two bytes after the flags hold the frame count.
    const std::size_t restFlagsAt = at.animationsAt + 1 + 8 + 1;  // "RestPose", no return
    struct Case {
        const char* what;
        std::function<void(Bytes&)> corrupt;
        std::string error;
    };
    // The expected words also fix the order of the checks. 65 images of 512 x 512 x 4 bytes are 65
    // MiB, and that is reported although the file holds far fewer bytes, so limits come before
    // reading. In "frame size 0x3" the text means width 0 by height 3, not a hex number.
    const Case cases[] = {
        {"empty file", [](Bytes& b) { b.clear(); }, "not a character file (bad signature)"},
        {"bad signature", [](Bytes& b) { b[0] = 'X'; }, "not a character file (bad signature)"},
        {"newer version", [](Bytes& b) { Put16(b, 4, 3); }, "made for a newer version (3) of the character format"},
        {"version zero", [](Bytes& b) { Put16(b, 4, 0); }, "unknown version 0 of the character format"},
        {"zero width", [](Bytes& b) { Put16(b, 6, 0); }, "frame size 0x3 is outside 1x1 to 512x512"},
        {"frame too tall", [](Bytes& b) { Put16(b, 8, 513); }, "frame size 150x513 is outside 1x1 to 512x512"},
        {"no images", [](Bytes& b) { Put16(b, 10, 0); }, "a character needs at least one image"},
        {"too many images", [](Bytes& b) { Put16(b, 10, 5000); }, "5000 images is more than the limit of 4096"},
        {"images too big decoded",
         [](Bytes& b) { Put16(b, 6, 512), Put16(b, 8, 512), Put16(b, 10, 65); },
         "images would take 65 MiB when decoded, more than the limit of 64 MiB"},
        {"no animations", [](Bytes& b) { Put16(b, 12, 0); }, "a character needs at least one animation"},
        {"too many animations", [](Bytes& b) { Put16(b, 12, 513); }, "513 animations is more than the limit of 512"},
        {"too many sounds", [](Bytes& b) { Put16(b, 14, 257); }, "257 sounds is more than the limit of 256"},
        {"name not printable", [](Bytes& b) { b[18] = '\t'; },
         "the character's name has the byte 0x09, which is not printable ASCII"},
        {"empty name", [](Bytes& b) { b.erase(b.begin() + 17, b.begin() + 23), b[16] = 0; },
         "the character's name is empty"},
        {"cut in the header", [](Bytes& b) { b.resize(11); }, "file ends inside the header"},
        {"cut in the name", [](Bytes& b) { b.resize(20); }, "file ends inside the character's name"},
        {"cut in an image", [&](Bytes& b) { b.resize(at.animationsAt - 1); }, "file ends inside image 2"},
        {"image size past the end", [&](Bytes& b) { Put32(b, at.imagesAt, 0x7FFFFFFF); }, "file ends inside image 0"},
        {"cut in an animation", [&](Bytes& b) { b.resize(at.animationsAt + 4); }, "file ends inside animation 0"},
        {"cut in the frames", [&](Bytes& b) { b.resize(at.soundsAt - 3); }, "file ends inside animation \"Blink\""},
        {"unknown flags", [&](Bytes& b) { b[restFlagsAt] = 0x81; }, "animation \"RestPose\" has unknown flags"},
        {"zero frames", [&](Bytes& b) { Put16(b, restFlagsAt + 1, 0); }, "animation \"RestPose\" has no frames"},
        {"frame count too large", [&](Bytes& b) { Put16(b, restFlagsAt + 1, 1025); },
         "animation \"RestPose\" has 1025 frames, more than the limit of 1024"},
        {"cut in a sound", [&](Bytes& b) { b.pop_back(); }, "file ends inside sound 0"},
        {"sounds too big", [&](Bytes& b) { Put32(b, at.soundsAt, 0xFFFFFFFF); },
         "sounds take more than the limit of 16 MiB"},
        {"bytes after the end", [](Bytes& b) { b.push_back(0); },
         "file goes on past the end of the character (1 more bytes)"},
    };
    const Bytes good = SerializeCharacter(sample);
    ASSERT_EQ(good.size(), at.size);
    for (const Case& c : cases) {
        // Each case damages a fresh copy, so one corruption cannot hide or cause the error of the
        // next.
        Bytes bytes = good;
        c.corrupt(bytes);
        EXPECT_EQ(ErrorOf(bytes), c.error) << c.what;
    }
}

TEST(CharacterFile, RefusesCharactersThatBreakTheRules) {
    struct Case {
        const char* what;
        std::function<void(Character&)> change;
        std::string error;
    };
    // The sample has three images and one sound, so image 3 and sound 1 are the first indexes out
    // of range. Sound -1 means none, which makes -2 the first bad negative one.
    const Case cases[] = {
        {"name too long", [](Character& c) { c.name = std::string(65, 'z'); },
         "the character's name is longer than 64 bytes"},
        {"animation name empty", [](Character& c) { c.animations[2].name = ""; },
         "the name of animation 2 is empty"},
        {"duplicate animation name", [](Character& c) { c.animations[3].name = "Wave"; },
         "two animations are named \"Wave\""},
        {"image index out of range", [](Character& c) { c.animations[1].frames[1].image = 3; },
         "animation \"Wave\" frame 1 uses image 3 of 3"},
        {"frame too short", [](Character& c) { c.animations[3].frames[0].durationMs = 9; },
         "animation \"Blink\" frame 0 lasts 9 ms, outside 10 to 10000"},
        {"frame too long", [](Character& c) { c.animations[3].frames[1].durationMs = 10001; },
         "animation \"Blink\" frame 1 lasts 10001 ms, outside 10 to 10000"},
        {"sound index out of range", [](Character& c) { c.animations[1].frames[1].sound = 1; },
         "animation \"Wave\" frame 1 uses sound 1 of 1"},
        {"negative sound index", [](Character& c) { c.animations[1].frames[1].sound = -2; },
         "animation \"Wave\" frame 1 uses sound -2 of 1"},
        {"unknown return animation", [](Character& c) { c.animations[1].returnAnimation = "Nowhere"; },
         "animation \"Wave\" returns through \"Nowhere\", which the character lacks"},
        {"returns through itself", [](Character& c) { c.animations[1].returnAnimation = "Wave"; },
         "animation \"Wave\" returns through itself"},
        {"return with a return", [](Character& c) { c.animations[0].returnAnimation = "Wave"; },
         "animation \"RestPose\" returns through \"Wave\", which has a return animation of its own"},
        {"sound not a WAV", [](Character& c) { c.sounds[0][8] = 'X'; }, "sound 0 is not a WAV file"},
    };
    for (const Case& c : cases) {
        Character character = Sample();
        c.change(character);
        EXPECT_EQ(CheckCharacter(character), c.error) << c.what;
        // Relies on the writer putting the broken value into the file unchanged, so that the
        // reader meets it and must describe it as CheckCharacter does.
        EXPECT_EQ(ErrorOf(SerializeCharacter(character)), c.error) << c.what;
    }
}

TEST(CharacterFile, ChecksThatImagesAreTheFrameSize) {
    Character c = Sample();
    // Leaves 1799 bytes instead of 1800, so a picture short by a single byte is already refused.
    c.images[1].rgba.pop_back();
    EXPECT_EQ(CheckCharacter(c), "image 1 is not the frame size");
}

// A file of one 2x1 image whose encoded pixels are `encoded`.
Bytes OneImageFile(const Bytes& encoded) {
    // The signature, then two-byte fields for version, width, height and the counts of images,
    // animations and sounds, then the name "Z" with its length. The last four zeros are the image
    // size, filled in next.
    Bytes b = {'Q', 'C', 'H', 'R', 1, 0, 2, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 'Z', 0, 0, 0, 0};
    // Addresses the size field from the end of the buffer, so it has to run before the pixels are
    // appended.
    Put32(b, b.size() - 4, static_cast<std::uint32_t>(encoded.size()));
    b.insert(b.end(), encoded.begin(), encoded.end());
    // Name "A", no return name, no flags and one frame: image 0 for 100 ms, with 0xFFFF as sound
    // -1.
    Bytes animation = {1, 'A', 0, 0, 1, 0, 0, 0, 100, 0, 0xFF, 0xFF};
    b.insert(b.end(), animation.begin(), animation.end());
    return b;
}

TEST(CharacterFile, RefusesBrokenPixelRuns) {
    // A control byte holds the kind of run in its high bits and the length less one in its low
    // bits. The image has two pixels, so 0x00 (one clear) stops short and 0x02 (three clear)
    // overruns. 0x81 announces two literal pixels, 8 bytes, but has 4; 0x41 repeats one pixel
    // twice but has only 3 of its 4 bytes.
    const std::pair<Bytes, std::string> cases[] = {
        {{}, "image 0 ends before its last pixel"},
        {{0x00}, "image 0 ends before its last pixel"},
        {{0x02}, "image 0 runs past its last pixel"},
        {{0x42, 1, 2, 3, 4}, "image 0 runs past its last pixel"},
        {{0x81, 1, 2, 3, 4}, "image 0 ends inside a run of pixels"},
        {{0x41, 1, 2, 3}, "image 0 ends inside a run of pixels"},
        {{0x01, 0x00}, "image 0 goes on past its last pixel (1 more bytes)"},
    };
    for (const auto& [encoded, error] : cases) EXPECT_EQ(ErrorOf(OneImageFile(encoded)), error);

    std::string none;
    // One clear pixel, then a run of length one with its colour, fills the two pixels exactly.
    std::optional<Character> c = Parse(OneImageFile({0x00, 0x40, 1, 2, 3, 4}), &none);
    ASSERT_TRUE(c) << none;
    EXPECT_EQ(c->images[0].rgba, (Bytes{0, 0, 0, 0, 1, 2, 3, 4}));
}

TEST(CharacterFile, EveryTruncationFailsCleanly) {
    const Bytes good = SerializeCharacter(Sample());
    // Tries each proper prefix of a valid file, from nothing to one byte short. Below 4 bytes the
    // signature itself is incomplete; from there on the error must name the part that was cut.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::string error;
        Bytes cut(good.begin(), good.begin() + n);
        ASSERT_FALSE(Parse(cut, &error)) << "cut at " << n;
        if (n < 4) {
            EXPECT_EQ(error, "not a character file (bad signature)");
        } else {
            // `rfind` with position 0 can match only at the start, so this tests the beginning of
            // the text.
            ASSERT_EQ(error.rfind("file ends inside ", 0), 0u) << "cut at " << n << ": " << error;
        }
    }
}

TEST(WavDuration, ReadsTheDataChunkAgainstTheByteRate) {
    Bytes wav = MakeWav(8000, 4000);
    EXPECT_EQ(WavDurationMs(wav.data(), wav.size()), 500u);

    Bytes withExtra = wav;  // chunks it does not know are skipped, odd ones padded
    // The chunk declares 3 bytes but takes up 4, since RIFF pads odd chunks to an even length. A
    // reader that skipped only 3 would look for the next chunk one byte early and miss "data".
    Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    withExtra.insert(withExtra.begin() + 36, list.begin(), list.end());
    EXPECT_EQ(WavDurationMs(withExtra.data(), withExtra.size()), 500u);

    // The offsets are those of MakeWav's header: 12 and 36 are the chunk names, 16 and 40 their
    // sizes, 28 the byte rate. A format chunk of 8 bytes ends just before the byte rate, and a
    // rate of 0 would leave nothing to divide by.
    const std::pair<const char*, std::function<void(Bytes&)>> broken[] = {
        {"too short", [](Bytes& b) { b.resize(11); }},
        {"not RIFF", [](Bytes& b) { b[0] = 'X'; }},
        {"data past the end", [](Bytes& b) { Put32(b, 40, 4001); }},
        {"no data chunk", [](Bytes& b) { b[36] = 'X'; }},
        {"no format chunk", [](Bytes& b) { b[12] = 'X'; }},
        {"format chunk too small", [](Bytes& b) { Put32(b, 16, 8); }},
        {"zero byte rate", [](Bytes& b) { Put32(b, 28, 0); }},
    };
    for (const auto& [what, corrupt] : broken) {
        Bytes b = wav;
        corrupt(b);
        EXPECT_EQ(WavDurationMs(b.data(), b.size()), std::nullopt) << what;
    }
}

}  // namespace
}  // namespace agentctl
