// charbuild <definition> <character file>: builds a character file from its
// definition and the pictures and sounds that it names.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "definition.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file into memory. An empty file gives an empty vector, which is distinct from
// the nothing returned when the file cannot be opened. Binary mode keeps picture and sound bytes
// exactly as stored.
std::optional<std::vector<std::uint8_t>> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Written beside the target and renamed over it, so that a failed build never
// leaves a half-written character behind.
bool WriteAll(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::path partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open or write leaves the stream in a failed state, so this one test covers all
        // three steps; it must pass before the old target is touched.
        if (!out.flush()) return false;
    }
    // The block above has closed the stream by now. The error_code overload reports a failed
    // rename through the return value instead of throwing.
    std::error_code ec;
    fs::rename(partial, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: charbuild <definition> <character file>\n");
        return 2;
    }
    const fs::path definition = argv[1], output = argv[2];
    std::optional<std::vector<std::uint8_t>> text = ReadAll(definition);
    if (!text) {
        std::fprintf(stderr, "charbuild: cannot read %s\n", definition.c_str());
        return 1;
    }
    // For a bare file name this is empty, and empty / "a.png" is just "a.png", looked up in the
    // working directory. An absolute path in the definition replaces the folder altogether.
    const fs::path folder = definition.parent_path();
    std::string error;
    std::optional<agentctl::Character> character = charbuild::BuildFromDefinition(
        std::string(text->begin(), text->end()),
        [&](const std::string& path) { return ReadAll(folder / path); }, &error);
    if (!character) {
        std::fprintf(stderr, "charbuild: %s: %s\n", definition.c_str(), error.c_str());
        return 1;
    }

    std::vector<std::uint8_t> bytes = agentctl::SerializeCharacter(*character);
    // Checked before WriteAll, so a character that the reader refuses never replaces an earlier
    // build.
    if (!agentctl::ParseCharacter(bytes.data(), bytes.size(), &error)) {  // the reader has the last word
        std::fprintf(stderr, "charbuild: %s: the file built does not read back: %s\n", output.c_str(), error.c_str());
        return 1;
    }
    if (!WriteAll(output, bytes)) {
        std::fprintf(stderr, "charbuild: cannot write %s\n", output.c_str());
        return 1;
    }
    std::size_t frames = 0;
    for (const agentctl::Animation& a : character->animations) frames += a.frames.size();
    std::printf("charbuild: %s: %s, %zu animations, %zu frames, %zu images, %zu sounds, %zu bytes\n",
                output.c_str(), character->name.c_str(), character->animations.size(), frames,
                character->images.size(), character->sounds.size(), bytes.size());
    return 0;
}
