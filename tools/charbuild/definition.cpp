/*
 * Builds a Character from a text definition, one line at a time. Each line is cut into words and
 * handed to a builder that holds the character so far and the ids declared above, so order
 * matters: the size before images, images and sounds before frames that use them, an animation
 * before its frames. After the last line the whole is checked and moved out. Problems are thrown
 * as Failure and end as one message; files are read only through the caller's reader.
 */
#include "definition.h"

#include <map>
#include <sstream>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace charbuild {
namespace {

using agentctl::Character;

// Not a std::exception. BuildFromDefinition catches it, so the first problem ends the build.
struct Failure {
    std::string what;
};

// Everything from the first # is dropped, even inside a word, so ids and paths can't contain # or
// spaces. Without a #, find gives npos and substr keeps the whole line. A blank or comment line
// gives an empty list.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// stol accepts a sign and stops at the first character it can't use, so signs are refused and the
// whole word must be consumed: "12x" uses 2 of 3 characters and fails. If stol throws, `used` is 0
// and the same test fails.
long Number(const std::string& word, long least, long most, const std::string& what) {
    std::size_t used = 0;
    long v = -1;
    try {
        v = std::stol(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != word.size() || word[0] == '+' || word[0] == '-' || v < least || v > most)
        throw Failure{what + " must be a whole number from " + std::to_string(least) + " to " + std::to_string(most) +
                      ", not \"" + word + "\""};
    return v;
}

// The length is tested first because the subtraction would wrap round for a shorter string. Case
// matters, so ".PNG" doesn't match ".png".
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class Builder {
public:
    explicit Builder(const FileReader& readFile) : readFile_(readFile) {}

    // `w` must not be empty. An empty name or a zero width means not given yet, which works
    // because words are never empty and Number demands at least 1.
    void Line(const std::vector<std::string>& w) {
        const std::string& key = w[0];
        if (key == "name") {
            Expect(w, 2, 2, "name <character name>");
            if (!c_.name.empty()) throw Failure{"the name is given twice"};
            c_.name = w[1];
        } else if (key == "size") {
            Expect(w, 3, 3, "size <width> <height>");
            if (c_.width) throw Failure{"the size is given twice"};
            c_.width = static_cast<std::uint16_t>(Number(w[1], 1, agentctl::limits::kMaxFrameSide, "the width"));
            c_.height = static_cast<std::uint16_t>(Number(w[2], 1, agentctl::limits::kMaxFrameSide, "the height"));
        } else if (key == "image") {
            Expect(w, 3, 3, "image <id> <file.png or file.rgba>");
            if (!c_.width) throw Failure{"the size must come before the first image"};
            Declare(images_, w[1], "image");
            // Two ids with the same pixels get the same index.
            images_[w[1]] = AddImage(Picture(w[2]));
        } else if (key == "sound") {
            Expect(w, 3, 3, "sound <id> <file.wav>");
            Declare(sounds_, w[1], "sound");
            sounds_[w[1]] = static_cast<int>(c_.sounds.size());
            c_.sounds.push_back(Read(w[2]));
        } else if (key == "animation") {
            Animation(w);
        } else if (key == "frame") {
            Expect(w, 3, 4, "frame <image id> <milliseconds> [sound id]");
            if (c_.animations.empty()) throw Failure{"a frame must follow an animation line"};
            agentctl::Frame f;
            f.image = static_cast<std::uint16_t>(Lookup(images_, w[1], "image"));
            f.durationMs = static_cast<std::uint16_t>(
                Number(w[2], agentctl::limits::kMinDurationMs, agentctl::limits::kMaxDurationMs, "the duration"));
            if (w.size() == 4) f.sound = static_cast<std::int16_t>(Lookup(sounds_, w[3], "sound"));
            c_.animations.back().frames.push_back(f);
        } else {
            throw Failure{"unknown keyword \"" + key + "\""};
        }
    }

    // Call this once, after the last line, since it moves the character out. A missing name or
    // size is reported ahead of anything CheckCharacter finds.
    Character Finish() {
        if (c_.name.empty()) throw Failure{"the definition has no name line"};
        if (!c_.width) throw Failure{"the definition has no size line"};
        if (std::string p = agentctl::CheckCharacter(c_); !p.empty()) throw Failure{p};
        return std::move(c_);
    }

private:
    static void Expect(const std::vector<std::string>& w, std::size_t least, std::size_t most, const char* form) {
        if (w.size() < least || w.size() > most) throw Failure{std::string("expected \"") + form + "\""};
    }

    static void Declare(const std::map<std::string, int>& ids, const std::string& id, const char* what) {
        if (ids.count(id)) throw Failure{std::string(what) + " \"" + id + "\" is declared twice"};
    }

    // The maps fill as lines are read, so a frame can't use an id declared below it.
    static int Lookup(const std::map<std::string, int>& ids, const std::string& id, const char* what) {
        auto it = ids.find(id);
        if (it == ids.end()) throw Failure{std::string("no ") + what + " \"" + id + "\" is declared above"};
        return it->second;
    }

    void Animation(const std::vector<std::string>& w) {
        const char* form = "animation <name> [return <name>] [idle]";
        if (w.size() < 2) throw Failure{std::string("expected \"") + form + "\""};
        agentctl::Animation a;
        a.name = w[1];
        // The options come in either order, each at most once. "return" takes the next word
        // whatever it is, so "return idle" names an animation called idle and doesn't set the
        // flag. That name isn't looked up here, so it may belong to an animation further down.
        for (std::size_t i = 2; i < w.size(); ++i) {
            if (w[i] == "idle" && !a.idle) {
                a.idle = true;
            } else if (w[i] == "return" && i + 1 < w.size() && a.returnAnimation.empty()) {
                a.returnAnimation = w[++i];
            } else {
                throw Failure{std::string("expected \"") + form + "\""};
            }
        }
        c_.animations.push_back(std::move(a));
    }

    std::vector<std::uint8_t> Read(const std::string& path) {
        std::optional<std::vector<std::uint8_t>> bytes = readFile_(path);
        if (!bytes) throw Failure{"cannot read " + path};
        return std::move(*bytes);
    }

    std::vector<std::uint8_t> Picture(const std::string& path) {
        const bool raw = EndsWith(path, ".rgba");
        if (!raw && !EndsWith(path, ".png")) throw Failure{path + " is neither a .png nor a .rgba file"};
        std::vector<std::uint8_t> bytes = Read(path);
        const std::size_t frameBytes = std::size_t{c_.width} * c_.height * 4;
        const std::string frame = std::to_string(c_.width) + "x" + std::to_string(c_.height);
        // A raw file states no dimensions, so its length is the only check: a 128 by 128 frame
        // takes 65536 bytes.
        if (raw) {
            if (bytes.size() != frameBytes)
                throw Failure{path + " has " + std::to_string(bytes.size()) + " bytes, a " + frame +
                              " frame takes " + std::to_string(frameBytes)};
            return bytes;
        }
        int w = 0, h = 0, channels = 0;
        // The final 4 makes stb return four channels whatever the PNG holds, which the copy below
        // counts on.
        stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
        if (!pixels) throw Failure{path + " is not a PNG picture it can read (" + stbi_failure_reason() + ")"};
        std::vector<std::uint8_t> rgba(pixels, pixels + std::size_t(w) * h * 4);
        // Freed before the size check, so the Failure thrown there doesn't leak it.
        stbi_image_free(pixels);
        if (w != c_.width || h != c_.height)
            throw Failure{path + " is " + std::to_string(w) + "x" + std::to_string(h) + ", the frame is " + frame};
        return rgba;
    }

    // A picture drawn twice is stored once.
    int AddImage(std::vector<std::uint8_t> rgba) {
        // The index offered is the one a new picture would get. If the same pixels are already
        // stored, emplace adds nothing and `it` leads to the earlier index; pushing only when
        // `added` keeps the indices in step with c_.images.
        auto [it, added] = byPixels_.emplace(std::move(rgba), static_cast<int>(c_.images.size()));
        if (added) c_.images.push_back({it->first});
        return it->second;
    }

    const FileReader& readFile_;
    Character c_;
    std::map<std::string, int> images_, sounds_;
    std::map<std::vector<std::uint8_t>, int> byPixels_;
};

}  // namespace

std::optional<Character> BuildFromDefinition(const std::string& text, const FileReader& readFile,
                                             std::string* error) {
    Builder builder(readFile);
    std::istringstream in(text);
    int number = 0;
    try {
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (std::vector<std::string> w = Words(line); !w.empty()) builder.Line(w);
        }
        // What Finish reports concerns the whole definition, so zero drops the line prefix.
        number = 0;
        return builder.Finish();
    } catch (const Failure& f) {
        // `error` may be null, and it is left untouched on success.
        if (error) *error = number ? "line " + std::to_string(number) + ": " + f.what : f.what;
        return std::nullopt;
    }
}

}  // namespace charbuild
