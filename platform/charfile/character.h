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
};

// Reads a character file's bytes. On failure there is no character and
// `error` says what is wrong with the file, in words a user can act on.
std::optional<Character> ParseCharacter(const std::uint8_t* data, std::size_t size, std::string* error);

// The file's bytes for a character (what the character builder writes).
std::vector<std::uint8_t> SerializeCharacter(const Character& character);

}  // namespace agentctl
