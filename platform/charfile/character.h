#pragma once
// A character as the control holds it in memory once its file has been read:
// portable, no Windows headers. The file format that carries it is described
// in FORMAT.md beside this file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace agentctl {

// One picture of the character, exactly the character's frame size, in
// straight (not premultiplied) RGBA, rows top to bottom.
struct Image {
    std::vector<std::uint8_t> rgba;
};

struct Frame {
    std::uint16_t image = 0;        // index into Character::images
    std::uint16_t durationMs = 100; // how long the frame stays
    std::int16_t sound = -1;        // index into Character::sounds, or -1
};

struct Animation {
    std::string name;             // as callers name it: "Blink", "MovingLeft", ...
    std::vector<Frame> frames;    // at least one
    std::string returnAnimation;  // played after it to get back to rest; may be empty
    bool idle = false;            // one the control may play by itself while resting
};

struct Character {
    std::string name;
    std::uint16_t width = 0, height = 0;  // frame size in pixels
    std::vector<Image> images;
    std::vector<Animation> animations;
    std::vector<std::vector<std::uint8_t>> sounds;  // whole WAV files

    const Animation* Find(std::string_view animationName) const;
    // The animations the control may play by itself while the character rests.
    std::vector<const Animation*> IdleAnimations() const;
};

// What a character file may hold at most; the reader refuses anything larger.
namespace limits {
inline constexpr std::uint16_t kMaxFrameSide = 512;
inline constexpr std::size_t kMaxImages = 4096;
inline constexpr std::size_t kMaxAnimations = 512;
inline constexpr std::size_t kMaxFrames = 1024;  // per animation
inline constexpr std::size_t kMaxSounds = 256;
inline constexpr std::size_t kMaxNameBytes = 64;
inline constexpr std::uint16_t kMinDurationMs = 10;
inline constexpr std::uint16_t kMaxDurationMs = 10000;
inline constexpr std::size_t kMaxImageBytes = 64u << 20;  // all images, decoded
inline constexpr std::size_t kMaxSoundBytes = 16u << 20;  // all sounds together
}  // namespace limits

// Reads a character file's bytes. On failure there is no character and
// `error` says what is wrong with the file, in words a user can act on.
std::optional<Character> ParseCharacter(const std::uint8_t* data, std::size_t size, std::string* error);

// A character's pictures kept as a file encodes them, every one of them
// known to decode to exactly one frame. A program that shows the character
// decodes a picture when it first shows it, and so does not wait at load for
// pictures that the character may never show.
class EncodedImages {
public:
    EncodedImages() = default;
    // The pictures of a character that CheckCharacter passes.
    static EncodedImages Encode(const Character& character);

    std::size_t size() const { return runs_.size(); }
    // Picture `i` in straight RGBA, as Image holds it.
    std::vector<std::uint8_t> Rgba(std::size_t i) const;
    // Picture `i` as width x height premultiplied pixels, rows top to bottom,
    // each 0xAARRGGBB: the layout a layered window takes.
    void Premultiplied(std::size_t i, std::uint32_t* pixels) const;

private:
    friend std::optional<Character> ReadCharacter(std::string bytes, EncodedImages* images, std::string* error);
    struct Runs {
        std::size_t at, size;  // within bytes_
    };
    std::string bytes_;
    std::vector<Runs> runs_;
    std::size_t pixels_ = 0;
};

// Reads a character file as ParseCharacter does, with the same checks and
// the same words for what is wrong, but leaves its pictures encoded: the
// character's `images` stay empty and `images` receives the pictures.
std::optional<Character> ReadCharacter(std::string bytes, EncodedImages* images, std::string* error);

// The file's bytes for a character (what the character builder writes). Only
// a character that CheckCharacter passes makes a file that reads back.
std::vector<std::uint8_t> SerializeCharacter(const Character& character);

// The first thing that keeps `character` from being a valid character, in the
// words ParseCharacter would use, or an empty text when there is none.
std::string CheckCharacter(const Character& character);

// How long a WAV file plays, or nothing when `wav` is not a WAV file whose
// format and data chunks lie within it.
std::optional<std::uint32_t> WavDurationMs(const std::uint8_t* wav, std::size_t size);

}  // namespace agentctl
