/*
 * Reads, checks and writes the binary character file, and keeps its pictures run-length encoded
 * until their pixels are wanted. ReadCharacter lets ReadParts parse the file and note where each
 * picture's runs lie, then moves the bytes into EncodedImages, which decodes one picture at a
 * time; ParseCharacter builds on it and decodes them all. WalkRuns is the one decoder, and its
 * sink decides whether runs are just checked or turned into pixels. EncodeImage and
 * SerializeCharacter write the layout that ReadParts takes, so the two sides must change together.
 */
#include "character.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <set>

namespace agentctl {
namespace {

constexpr std::uint8_t kSignature[4] = {'Q', 'C', 'H', 'R'};
constexpr std::uint16_t kVersion = 1;
// One byte holds both a run's kind and its length: 0x00 to 0x3F clear pixels, 0x40 to 0x7F one
// pixel repeated, 0x80 to 0xFF pixels given in full. These are the most that each range can say,
// and WalkRuns splits the byte at the same bounds.
constexpr int kMaxClearRun = 64, kMaxRepeatRun = 64, kMaxLiteralRun = 128;

// Thrown inside the reader only; ParseCharacter turns it into its error text.
struct BadFile {
    std::string what;
};

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Bounds-checked reading from the file's bytes: every read either lies wholly
// within the file or fails with the part of the file it was reading.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}

    std::size_t Left() const { return static_cast<std::size_t>(end_ - p_); }

    // The pointer returned leads into the file's own bytes and is good only as long as they are.
    // `n` is compared with what is left, not added to `p_` first, so a huge length can't form a
    // pointer beyond the file.
    const std::uint8_t* Take(std::size_t n, const std::string& part) {
        if (n > Left()) throw BadFile{"file ends inside " + part};
        const std::uint8_t* at = p_;
        p_ += n;
        return at;
    }
    std::uint8_t U8(const std::string& part) { return *Take(1, part); }
    std::uint16_t U16(const std::string& part) {
        const std::uint8_t* b = Take(2, part);
        return static_cast<std::uint16_t>(b[0] | b[1] << 8);
    }
    // Numbers are stored low byte first: 10 27 00 00 in hex is 10000. The top byte is widened to
    // unsigned before its shift, as 0x80 << 24 doesn't fit an int.
    std::uint32_t U32(const std::string& part) {
        const std::uint8_t* b = Take(4, part);
        return b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    }
    // One length byte, then that many bytes with no closing zero. Up to 255 can come back, so the
    // limit on names is left to NameProblem.
    std::string Name(const std::string& part) {
        std::size_t n = U8(part);
        return std::string(reinterpret_cast<const char*>(Take(n, part)), n);
    }

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

class Writer {
public:
    void U8(std::uint8_t v) { bytes.push_back(v); }
    void U16(std::uint16_t v) { U8(v & 0xFF), U8(v >> 8); }
    void U32(std::uint32_t v) { U16(v & 0xFFFF), U16(v >> 16); }
    void Bytes(const std::uint8_t* p, std::size_t n) { bytes.insert(bytes.end(), p, p + n); }
    void Name(const std::string& s) {
        // The length has one byte in the file, so a longer name is cut at 255 to keep length and
        // text in step.
        std::size_t n = std::min<std::size_t>(s.size(), 255);
        U8(static_cast<std::uint8_t>(n));
        Bytes(reinterpret_cast<const std::uint8_t*>(s.data()), n);
    }
    std::vector<std::uint8_t> bytes;
};

// Gives the end of a sentence, to which the caller adds whose name it is, or an empty text for a
// good name. The other Problem functions also return an empty text when nothing is wrong.
std::string NameProblem(std::string_view name) {
    if (name.empty()) return "is empty";
    if (name.size() > limits::kMaxNameBytes)
        return "is longer than " + std::to_string(limits::kMaxNameBytes) + " bytes";
    // Taken as unsigned, a byte such as 0xE9 is above 0x7E and prints as two hex digits; as a
    // signed char it would be negative.
    for (unsigned char c : name) {
        if (c < 0x20 || c > 0x7E) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", c);
            return std::string("has the byte ") + hex + ", which is not printable ASCII";
        }
    }
    return {};
}

std::size_t ImageBytes(std::size_t width, std::size_t height) { return width * height * 4; }

std::string FrameSizeProblem(std::uint16_t width, std::uint16_t height) {
    if (width == 0 || height == 0 || width > limits::kMaxFrameSide || height > limits::kMaxFrameSide)
        return "frame size " + std::to_string(width) + "x" + std::to_string(height) + " is outside 1x1 to " +
               std::to_string(limits::kMaxFrameSide) + "x" + std::to_string(limits::kMaxFrameSide);
    return {};
}

// The first text says "one", which fits a `least` of 1. With 0 that text can't come up and just
// the upper limit counts.
std::string CountProblem(const char* what, std::size_t count, std::size_t least, std::size_t most) {
    if (count < least) return std::string("a character needs at least one ") + what;
    if (count > most) return std::to_string(count) + " " + what + "s is more than the limit of " + std::to_string(most);
    return {};
}

// FrameSizeProblem's answer has to be looked at before this one: where size_t has 32 bits, the
// bytes of an oversized frame can wrap and look small. Both callers keep that order.
std::string ImageMemoryProblem(std::uint16_t width, std::uint16_t height, std::size_t images) {
    std::uint64_t total = std::uint64_t{ImageBytes(width, height)} * images;
    // The size is rounded up to whole MiB, so a total one byte above 64 MiB is given as 65, not as
    // 64.
    if (total > limits::kMaxImageBytes)
        return "images would take " + std::to_string((total + (1u << 20) - 1) >> 20) +
               " MiB when decoded, more than the limit of " + std::to_string(limits::kMaxImageBytes >> 20) + " MiB";
    return {};
}

// What can be wrong with a picture's runs.
enum class RunsProblem { kNone, kEndsEarly, kRunsPast, kEndsInRun, kGoesOn };

// Walks one run-length encoded picture of exactly `pixels` pixels, handing
// each run to `sink`, which writes it or not. Every read lies within the
// runs' `size` bytes; `extra` is what follows the last pixel.
template <typename Sink>
RunsProblem WalkRuns(const std::uint8_t* p, std::size_t size, std::size_t pixels, Sink& sink, std::size_t* extra) {
    const std::uint8_t* end = p + size;
    std::size_t at = 0;
    while (at < pixels) {
        if (p == end) return RunsProblem::kEndsEarly;
        std::uint8_t c = *p++;
        // 0x02 gives 3 clear pixels, 0x41 the next pixel 2 times, and 0x81 the next 2 pixels as
        // they stand.
        std::size_t run = c < 0x40 ? c + 1u : c < 0x80 ? c - 0x3Fu : c - 0x7Fu;
        // `at` is below `pixels` here, so the subtraction can't wrap. With this check and the one
        // on `given`, a sink is handed only pixels inside the picture and bytes inside the runs,
        // and needs no checks of its own.
        if (run > pixels - at) return RunsProblem::kRunsPast;
        if (c < 0x40) {
            sink.Clear(at, run);
        } else {
            std::size_t given = c < 0x80 ? 4 : 4 * run;
            if (given > static_cast<std::size_t>(end - p)) return RunsProblem::kEndsInRun;
            if (c < 0x80)
                sink.Repeat(at, run, p);
            else
                sink.Literal(at, run, p);
            p += given;
        }
        at += run;
    }
    *extra = static_cast<std::size_t>(end - p);
    // `extra` is set only once the last pixel is reached; the earlier returns leave it as the
    // caller had it.
    return *extra ? RunsProblem::kGoesOn : RunsProblem::kNone;
}

// Checks the runs only.
struct NoPixels {
    void Clear(std::size_t, std::size_t) {}
    void Repeat(std::size_t, std::size_t, const std::uint8_t*) {}
    void Literal(std::size_t, std::size_t, const std::uint8_t*) {}
};

// Straight RGBA into zeroed pixels.
struct RgbaPixels {
    std::uint8_t* out;
    // Nothing is written for clear pixels, so a buffer used before must be zeroed first.
    void Clear(std::size_t, std::size_t) {}
    void Repeat(std::size_t at, std::size_t n, const std::uint8_t* p) {
        for (std::size_t i = 0; i < n; ++i) std::memcpy(out + 4 * (at + i), p, 4);
    }
    void Literal(std::size_t at, std::size_t n, const std::uint8_t* p) { std::memcpy(out + 4 * at, p, 4 * n); }
};

// Premultiplied 0xAARRGGBB: a clear pixel is 0 whatever its colour.
std::uint32_t Premultiply(const std::uint8_t* p) {
    std::uint32_t a = p[3];
    if (a == 0) return 0;
    if (a == 255) return 0xFF000000u | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    // Adding 127 rounds to the nearest value. Colour 200 at alpha 128 is 25600, with 127 added
    // 25727, and divided by 255 gives 100.
    auto times = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | times(p[0]) << 16 | times(p[1]) << 8 | times(p[2]);
}

// Into pixels already clear.
struct PremultipliedPixels {
    std::uint32_t* out;
    void Clear(std::size_t, std::size_t) {}
    void Repeat(std::size_t at, std::size_t n, const std::uint8_t* p) { std::fill_n(out + at, n, Premultiply(p)); }
    void Literal(std::size_t at, std::size_t n, const std::uint8_t* p) {
        for (std::size_t i = 0; i < n; ++i) out[at + i] = Premultiply(p + 4 * i);
    }
};

// Checks one picture's runs as the reader does, throwing what is wrong.
void CheckRuns(const std::uint8_t* p, std::size_t size, std::size_t pixels, const std::string& part) {
    NoPixels none;
    std::size_t extra = 0;
    switch (WalkRuns(p, size, pixels, none, &extra)) {
        case RunsProblem::kNone: return;
        case RunsProblem::kEndsEarly: throw BadFile{part + " ends before its last pixel"};
        case RunsProblem::kRunsPast: throw BadFile{part + " runs past its last pixel"};
        case RunsProblem::kEndsInRun: throw BadFile{part + " ends inside a run of pixels"};
        case RunsProblem::kGoesOn:
            throw BadFile{part + " goes on past its last pixel (" + std::to_string(extra) + " more bytes)"};
    }
}

// Appends one picture as a 32-bit size followed by its runs. At each step it takes the longest
// clear or repeated run, up to the limit, and falls back to pixels in full where neither fits.
void EncodeImage(const std::vector<std::uint8_t>& rgba, std::size_t pixels, Writer& w) {
    auto pixel = [&](std::size_t i) {
        std::uint32_t v = 0;
        // Pixels that `rgba` is too short to hold count as clear, so exactly `pixels` pixels are
        // written whatever its size. The value is only compared and copied back, so the machine's
        // byte order doesn't matter.
        if (i * 4 + 4 <= rgba.size()) std::memcpy(&v, &rgba[i * 4], 4);
        return v;
    };
    auto sameRun = [&](std::size_t i, std::size_t most) {
        std::size_t n = 1;
        while (i + n < pixels && n < most && pixel(i + n) == pixel(i)) ++n;
        return n;
    };
    std::size_t sizeAt = w.bytes.size();
    // Holds the place of the size, which is known only after the runs are written. It is kept as
    // an index, since the vector may move as it grows.
    w.U32(0);
    for (std::size_t i = 0; i < pixels;) {
        // Clear here means all four bytes zero. A pixel with alpha 0 but some colour is written
        // like any other, so its colour survives the file.
        std::uint32_t v = pixel(i);
        std::size_t same = sameRun(i, v == 0 ? kMaxClearRun : kMaxRepeatRun);
        if (v == 0) {
            w.U8(static_cast<std::uint8_t>(same - 1));
            i += same;
        } else if (same >= 2) {
            // `same` is 2 to 64, giving 0x41 to 0x7F. A repeat of one, 0x40, is understood by the
            // reader but not written here.
            w.U8(static_cast<std::uint8_t>(0x3F + same));
            w.Bytes(reinterpret_cast<const std::uint8_t*>(&v), 4);
            i += same;
        } else {
            // Gather pixels one by one until a clear pixel or a run of two begins.
            std::size_t n = 1;
            // For pixels A B C C this stops at n = 2, because C is followed by its like. The file
            // gets 0x81 A B and then 0x41 C. The last pixel has no follower to compare with and is
            // taken in.
            while (i + n < pixels && n < kMaxLiteralRun && pixel(i + n) != 0 &&
                   !(i + n + 1 < pixels && pixel(i + n + 1) == pixel(i + n)))
                ++n;
            w.U8(static_cast<std::uint8_t>(0x7F + n));
            for (std::size_t k = 0; k < n; ++k) {
                std::uint32_t lit = pixel(i + k);
                w.Bytes(reinterpret_cast<const std::uint8_t*>(&lit), 4);
            }
            i += n;
        }
    }
    // The size leaves out its own four bytes, as ReadParts expects when it takes that many bytes
    // after it.
    std::uint32_t size = static_cast<std::uint32_t>(w.bytes.size() - sizeAt - 4);
    for (int k = 0; k < 4; ++k) w.bytes[sizeAt + k] = static_cast<std::uint8_t>(size >> (8 * k));
}

std::uint32_t Le32(const std::uint8_t* b) {
    return b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

}  // namespace

// Names are compared byte for byte, case included. The pointer leads into `animations` and is lost
// when that vector changes; the same holds for those from IdleAnimations.
const Animation* Character::Find(std::string_view animationName) const {
    for (const Animation& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

std::vector<const Animation*> Character::IdleAnimations() const {
    std::vector<const Animation*> idle;
    for (const Animation& a : animations)
        if (a.idle) idle.push_back(&a);
    return idle;
}

// Walks the file's chunks, each an id of four bytes, a size and its content, and divides the bytes
// of sound by the bytes played in a second. Gives nothing when either is missing, when the rate is
// 0 or when a chunk claims more than the file holds.
std::optional<std::uint32_t> WavDurationMs(const std::uint8_t* wav, std::size_t size) {
    if (size < 12 || std::memcmp(wav, "RIFF", 4) != 0 || std::memcmp(wav + 8, "WAVE", 4) != 0) return std::nullopt;
    std::uint32_t byteRate = 0;
    std::optional<std::uint32_t> dataBytes;
    // `at` never exceeds `size` when this is tested, so the subtraction can't wrap: the start is
    // covered by the check for 12 bytes, the rest by the two checks in the loop.
    for (std::size_t at = 12; size - at >= 8;) {
        std::uint32_t chunk = Le32(wav + at + 4);
        // From here `at` is the chunk's content, and its id lies 8 bytes back.
        at += 8;
        if (chunk > size - at) return std::nullopt;
        if (std::memcmp(wav + at - 8, "fmt ", 4) == 0) {
            if (chunk < 16) return std::nullopt;
            byteRate = Le32(wav + at + 8);
        } else if (std::memcmp(wav + at - 8, "data", 4) == 0) {
            dataBytes = chunk;
        }
        // Chunks start at even places: one of 5 bytes is followed by a pad byte, so the next
        // begins 6 further on.
        at += chunk + (chunk & 1);
        if (at > size) break;  // a last odd chunk may lack its pad byte
    }
    if (byteRate == 0 || !dataBytes) return std::nullopt;
    // 11025 bytes at 22050 a second last 500 ms. The product is made in 64 bits, as 1000 times the
    // size may not fit 32.
    return static_cast<std::uint32_t>(std::uint64_t{*dataBytes} * 1000 / byteRate);
}

namespace {

// The first thing that keeps `c` from being a valid character, its pictures
// counted as `images`; the pictures' pixels are looked at only when
// `decoded` holds them.
std::string CheckParts(const Character& c, std::size_t images, const std::vector<Image>* decoded) {
    // The order matters: the frame size is checked before it is multiplied, and counts before the
    // lists are walked.
    if (std::string p = NameProblem(c.name); !p.empty()) return "the character's name " + p;
    if (std::string p = FrameSizeProblem(c.width, c.height); !p.empty()) return p;
    if (std::string p = CountProblem("image", images, 1, limits::kMaxImages); !p.empty()) return p;
    if (std::string p = ImageMemoryProblem(c.width, c.height, images); !p.empty()) return p;
    for (std::size_t i = 0; decoded && i < decoded->size(); ++i)
        if ((*decoded)[i].rgba.size() != ImageBytes(c.width, c.height))
            return "image " + std::to_string(i) + " is not the frame size";
    if (std::string p = CountProblem("animation", c.animations.size(), 1, limits::kMaxAnimations); !p.empty())
        return p;
    if (c.sounds.size() > limits::kMaxSounds) return CountProblem("sound", c.sounds.size(), 0, limits::kMaxSounds);

    // The views lead into the names in `c`, which stays unchanged while they are in use.
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < c.animations.size(); ++i) {
        const Animation& a = c.animations[i];
        if (std::string p = NameProblem(a.name); !p.empty())
            return "the name of animation " + std::to_string(i) + " " + p;
        if (!names.insert(a.name).second) return "two animations are named " + Quoted(a.name);
    }
    // A second walk, because a return animation may come later in the list than the one that names
    // it. By now names are known to be unique, so Find has one answer.
    for (const Animation& a : c.animations) {
        const std::string what = "animation " + Quoted(a.name);
        if (a.frames.empty()) return what + " has no frames";
        if (a.frames.size() > limits::kMaxFrames)
            return what + " has " + std::to_string(a.frames.size()) + " frames, more than the limit of " +
                   std::to_string(limits::kMaxFrames);
        for (std::size_t f = 0; f < a.frames.size(); ++f) {
            const Frame& fr = a.frames[f];
            const std::string frame = what + " frame " + std::to_string(f);
            if (fr.image >= images)
                return frame + " uses image " + std::to_string(fr.image) + " of " + std::to_string(images);
            if (fr.durationMs < limits::kMinDurationMs || fr.durationMs > limits::kMaxDurationMs)
                return frame + " lasts " + std::to_string(fr.durationMs) + " ms, outside " +
                       std::to_string(limits::kMinDurationMs) + " to " + std::to_string(limits::kMaxDurationMs);
            // -1 stands for no sound. The sign is tested before the cast, which would turn a
            // negative number into a huge index.
            if (fr.sound < -1 || (fr.sound >= 0 && static_cast<std::size_t>(fr.sound) >= c.sounds.size()))
                return frame + " uses sound " + std::to_string(fr.sound) + " of " + std::to_string(c.sounds.size());
        }
        if (a.returnAnimation.empty()) continue;
        if (std::string p = NameProblem(a.returnAnimation); !p.empty()) return what + ": its return animation's name " + p;
        const Animation* back = c.Find(a.returnAnimation);
        if (!back) return what + " returns through " + Quoted(a.returnAnimation) + ", which the character lacks";
        if (back == &a) return what + " returns through itself";
        // A return leads one step and no further, so following it can't go round in a circle.
        if (!back->returnAnimation.empty())
            return what + " returns through " + Quoted(back->name) + ", which has a return animation of its own";
    }

    std::size_t soundBytes = 0;
    for (std::size_t i = 0; i < c.sounds.size(); ++i) {
        soundBytes += c.sounds[i].size();
        if (soundBytes > limits::kMaxSoundBytes)
            return "sounds take more than the limit of " + std::to_string(limits::kMaxSoundBytes >> 20) + " MiB";
        // An empty sound is refused here too, as WavDurationMs needs at least 12 bytes.
        if (!WavDurationMs(c.sounds[i].data(), c.sounds[i].size()))
            return "sound " + std::to_string(i) + " is not a WAV file";
    }
    return {};
}

// Reads everything but the pictures' pixels: `runs` receives where each
// picture's runs lie. The first thing wrong, or an empty text.
std::string ReadParts(const std::uint8_t* data, std::size_t size, Character& c, std::vector<std::pair<std::size_t, std::size_t>>& runs) {
    // Only BadFile is caught here. Running out of memory passes through to ReadCharacter, which
    // has a text for it.
    try {
        Reader r(data, size);
        const std::string header = "the header";
        if (size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0)
            return "not a character file (bad signature)";
        r.Take(sizeof kSignature, header);
        std::uint16_t version = r.U16(header);
        if (version > kVersion)
            return "made for a newer version (" + std::to_string(version) + ") of the character format";
        if (version != kVersion) return "unknown version " + std::to_string(version) + " of the character format";

        c.width = r.U16(header);
        c.height = r.U16(header);
        std::size_t images = r.U16(header), animations = r.U16(header), sounds = r.U16(header);
        c.name = r.Name("the character's name");
        // Everything that sizes an allocation is checked before the allocation.
        for (const std::string& p :
             {FrameSizeProblem(c.width, c.height), CountProblem("image", images, 1, limits::kMaxImages),
              ImageMemoryProblem(c.width, c.height, images),
              CountProblem("animation", animations, 1, limits::kMaxAnimations),
              CountProblem("sound", sounds, 0, limits::kMaxSounds)})
            if (!p.empty()) return p;

        const std::size_t pixels = std::size_t{c.width} * c.height;
        // Safe to size by the file's number, as the count and the memory for the pictures have
        // passed their limits above.
        runs.resize(images);
        for (std::size_t i = 0; i < images; ++i) {
            const std::string part = "image " + std::to_string(i);
            std::uint32_t n = r.U32(part);
            const std::uint8_t* p = r.Take(n, part);
            CheckRuns(p, n, pixels, part);
            // Kept as an offset, not a pointer: ReadCharacter moves the bytes to another string
            // afterwards, and an offset still fits there.
            runs[i] = {static_cast<std::size_t>(p - data), n};
        }

        c.animations.resize(animations);
        for (std::size_t i = 0; i < animations; ++i) {
            Animation& a = c.animations[i];
            std::string part = "animation " + std::to_string(i);
            a.name = r.Name(part);
            // Later messages use the name only if it is printable; otherwise they keep the
            // animation's number, so no odd bytes get into the text.
            if (NameProblem(a.name).empty()) part = "animation " + Quoted(a.name);
            a.returnAnimation = r.Name(part);
            std::uint8_t flags = r.U8(part);
            // Bit 0 is the only flag known; a file with any other bit set is refused, not read
            // with the flag ignored.
            if (flags & ~1u) return part + " has unknown flags";
            a.idle = flags & 1;
            std::size_t frames = r.U16(part);
            if (frames == 0) return part + " has no frames";
            if (frames > limits::kMaxFrames)
                return part + " has " + std::to_string(frames) + " frames, more than the limit of " +
                       std::to_string(limits::kMaxFrames);
            // Six bytes for each frame: image, duration and sound, two bytes each. They are taken
            // in one go before the list is sized, so a file that is too short fails before the
            // allocation.
            const std::uint8_t* f = r.Take(frames * 6, part);
            a.frames.resize(frames);
            for (Frame& fr : a.frames) {
                fr.image = static_cast<std::uint16_t>(f[0] | f[1] << 8);
                fr.durationMs = static_cast<std::uint16_t>(f[2] | f[3] << 8);
                // The bytes FF FF become -1, a frame without sound.
                fr.sound = static_cast<std::int16_t>(static_cast<std::uint16_t>(f[4] | f[5] << 8));
                f += 6;
            }
        }

        std::size_t soundBytes = 0;
        c.sounds.resize(sounds);
        for (std::size_t i = 0; i < sounds; ++i) {
            const std::string part = "sound " + std::to_string(i);
            std::uint32_t n = r.U32(part);
            // `soundBytes` never exceeds the limit, so the subtraction can't wrap, and comparing
            // this way avoids a sum that might. The size is refused before any of the sound is
            // copied.
            if (n > limits::kMaxSoundBytes - soundBytes)
                return "sounds take more than the limit of " + std::to_string(limits::kMaxSoundBytes >> 20) + " MiB";
            soundBytes += n;
            const std::uint8_t* p = r.Take(n, part);
            c.sounds[i].assign(p, p + n);
        }
        if (r.Left() != 0)
            return "file goes on past the end of the character (" + std::to_string(r.Left()) + " more bytes)";
        // `c.images` is still empty, so the count from the header stands in for it. References
        // between parts can be checked only now, when all of them are read.
        return CheckParts(c, images, nullptr);
    } catch (const BadFile& bad) {
        return bad.what;
    }
}

}  // namespace

// For a character with its pixels in memory: each picture must also have exactly the bytes of the
// frame size.
std::string CheckCharacter(const Character& c) { return CheckParts(c, c.images.size(), &c.images); }

std::optional<Character> ParseCharacter(const std::uint8_t* data, std::size_t size, std::string* error) {
    try {
        EncodedImages pictures;
        // Null data is read as an empty file and fails on the signature.
        std::optional<Character> c =
            ReadCharacter(std::string(reinterpret_cast<const char*>(data), data ? size : 0), &pictures, error);
        if (!c) return c;
        c->images.resize(pictures.size());
        // Each picture gets its own full-size buffer here, so running out of memory is likeliest
        // in this loop; the handler below reports it as an ordinary error.
        for (std::size_t i = 0; i < pictures.size(); ++i) c->images[i].rgba = pictures.Rgba(i);
        return c;
    } catch (const std::bad_alloc&) {
        if (error) *error = "not enough memory to read the character";
        return std::nullopt;
    }
}

std::optional<Character> ReadCharacter(std::string bytes, EncodedImages* images, std::string* error) {
    auto fail = [&](std::string what) -> std::optional<Character> {
        if (error) *error = std::move(what);
        return std::nullopt;
    };
    try {
        Character c;
        std::vector<std::pair<std::size_t, std::size_t>> runs;
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        if (std::string p = ReadParts(data, bytes.size(), c, runs); !p.empty()) return fail(p);
        // Reached only by a file that passed every check, so a faulty one leaves `images` as it
        // was. Without `images` the file is checked and its pictures are dropped with the bytes.
        if (images) {
            images->runs_.clear();
            for (const auto& [at, size] : runs) images->runs_.push_back({at, size});
            images->pixels_ = std::size_t{c.width} * c.height;
            // `data` must not be used after this move; the offsets stored above stay right.
            images->bytes_ = std::move(bytes);
        }
        return c;
    } catch (const std::bad_alloc&) {
        return fail("not enough memory to read the character");
    }
}

EncodedImages EncodedImages::Encode(const Character& character) {
    Writer w;
    EncodedImages e;
    e.pixels_ = std::size_t{character.width} * character.height;
    for (const Image& image : character.images) {
        // `at` skips the four bytes of size that EncodeImage writes first, so the stored place and
        // length cover the runs alone, as they do for a file that was read.
        std::size_t at = w.bytes.size() + 4;  // past the size
        EncodeImage(image.rgba, e.pixels_, w);
        e.runs_.push_back({at, w.bytes.size() - at});
    }
    e.bytes_.assign(w.bytes.begin(), w.bytes.end());
    return e;
}

std::vector<std::uint8_t> EncodedImages::Rgba(std::size_t i) const {
    std::vector<std::uint8_t> rgba(pixels_ * 4);
    // A number past the last picture gives a wholly clear one, not an error; Premultiplied does
    // the same.
    if (i >= runs_.size()) return rgba;
    RgbaPixels out{rgba.data()};
    std::size_t extra = 0;
    // The result isn't looked at, because runs from a file have passed CheckRuns and those from
    // Encode were written for this many pixels.
    WalkRuns(reinterpret_cast<const std::uint8_t*>(bytes_.data()) + runs_[i].at, runs_[i].size, pixels_, out, &extra);
    return rgba;
}

void EncodedImages::Premultiplied(std::size_t i, std::uint32_t* pixels) const {
    // `pixels` must have room for `pixels_` values. They are cleared first because the sink skips
    // clear runs, so a buffer can be used again for the next picture.
    std::fill_n(pixels, pixels_, 0u);
    if (i >= runs_.size()) return;
    PremultipliedPixels out{pixels};
    std::size_t extra = 0;
    WalkRuns(reinterpret_cast<const std::uint8_t*>(bytes_.data()) + runs_[i].at, runs_[i].size, pixels_, out, &extra);
}

// Writes the parts in the order ReadParts takes them. It checks nothing, so the character should
// pass CheckCharacter first: the counts are cut to 16 bits and names to 255 bytes without a word.
std::vector<std::uint8_t> SerializeCharacter(const Character& c) {
    Writer w;
    w.Bytes(kSignature, sizeof kSignature);
    w.U16(kVersion);
    w.U16(c.width);
    w.U16(c.height);
    w.U16(static_cast<std::uint16_t>(c.images.size()));
    w.U16(static_cast<std::uint16_t>(c.animations.size()));
    w.U16(static_cast<std::uint16_t>(c.sounds.size()));
    w.Name(c.name);
    for (const Image& image : c.images) EncodeImage(image.rgba, std::size_t{c.width} * c.height, w);
    for (const Animation& a : c.animations) {
        w.Name(a.name);
        w.Name(a.returnAnimation);
        w.U8(a.idle ? 1 : 0);
        w.U16(static_cast<std::uint16_t>(a.frames.size()));
        for (const Frame& f : a.frames) {
            w.U16(f.image);
            w.U16(f.durationMs);
            // -1 is written as FF FF, which the reader turns back into -1.
            w.U16(static_cast<std::uint16_t>(f.sound));
        }
    }
    for (const std::vector<std::uint8_t>& sound : c.sounds) {
        w.U32(static_cast<std::uint32_t>(sound.size()));
        w.Bytes(sound.data(), sound.size());
    }
    // A member of a local object isn't moved by a plain return, so without std::move the whole
    // file would be copied.
    return std::move(w.bytes);
}

}  // namespace agentctl
