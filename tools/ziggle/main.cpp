// ziggle draw <folder>: draws every frame of Ziggle and writes the character
//   definition (ziggle.def) and its pictures (frames/*.png) into the folder.
// ziggle sheet <character file> <sheet.png> <font folder>: reads a built
//   character file and lays out all its animations, one row each, on one sheet.
#include <chrono>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "animations.h"
#include "character.h"

namespace fs = std::filesystem;
using canvas::Canvas;
using canvas::Rgba;

namespace {

// Copies the pixels as one block, four bytes each, which relies on rows that follow one another
// without padding. The result serves as a map key, so equal bytes mean equal pictures.
std::vector<std::uint8_t> Bytes(const Canvas& c) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&c.at(0, 0));
    return {p, p + std::size_t(c.width()) * c.height() * 4};
}

// A figure that touches the frame's edge has been cut off by it.
bool TouchesEdge(const Canvas& c) {
    // One index walks rows and columns alike, so the canvas must be square, as the frames of
    // kFrameSize are.
    for (int i = 0; i < c.width(); ++i)
        if (c.at(i, 0).a || c.at(i, c.height() - 1).a || c.at(0, i).a || c.at(c.width() - 1, i).a) return true;
    return false;
}

int Draw(const fs::path& folder) {
    fs::create_directories(folder / "frames");
    std::ofstream def(folder / "ziggle.def");
    def << "# Ziggle, as drawn by the ziggle tool; rebuilt with each build.\n"
        << "name Ziggle\nsize " << ziggle::kFrameSize << " " << ziggle::kFrameSize << "\n\n";

    // A pose drawn twice (rest above all) becomes one picture.
    std::map<std::vector<std::uint8_t>, std::string> drawn;
    // Image lines go straight to the file while the animations gather here, so that each picture
    // is declared before a frame names it.
    std::string body;
    for (const ziggle::Animation& a : ziggle::Animations()) {
        body += "\nanimation " + a.name;
        // Gives lines such as "animation MovingLeft return MovingLeftReturn" or "animation Blink
        // idle".
        if (!a.returnAnimation.empty()) body += " return " + a.returnAnimation;
        body += a.idle ? " idle\n" : "\n";
        for (std::size_t i = 0; i < a.steps.size(); ++i) {
            Canvas frame = ziggle::Draw(a.steps[i].pose);
            // A cut-off figure stops the whole run with an error, so a pose that reaches too far
            // has to be changed in animations.cpp, for instance by shifting it with x.
            if (TouchesEdge(frame)) {
                std::fprintf(stderr, "ziggle: frame %zu of %s reaches the edge of the frame\n", i, a.name.c_str());
                return 1;
            }
            // emplace keeps an entry that is already there, so it->second is the name under which
            // the picture first appeared. RestPose comes first, so the opening frame of Blink
            // becomes "frame RestPose-0 80" and no second file is written.
            auto [it, added] = drawn.emplace(Bytes(frame), a.name + "-" + std::to_string(i));
            if (added) {
                if (!canvas::WritePng(frame, (folder / "frames" / (it->second + ".png")).string())) {
                    std::fprintf(stderr, "ziggle: cannot write %s\n", (folder / "frames").c_str());
                    return 1;
                }
                def << "image " << it->second << " frames/" << it->second << ".png\n";
            }
            body += "  frame " + it->second + " " + std::to_string(a.steps[i].ms) + "\n";
        }
    }
    def << body;
    // Writes are buffered, so errors may show up only when the rest is pushed out. A file that
    // could not be opened is caught here too, as its stream stays in the failed state.
    if (!def.flush()) {
        std::fprintf(stderr, "ziggle: cannot write %s\n", (folder / "ziggle.def").c_str());
        return 1;
    }
    return 0;
}

// Transparent pixels show as a soft checkerboard.
void Checker(Canvas& sheet, int x0, int y0, int size) {
    // Squares of 8 pixels, counted from the cell's own corner so that each cell looks the same
    // wherever it lies. The whole area must lie within the sheet.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            sheet.at(x0 + x, y0 + y) = ((x / 8 + y / 8) % 2) ? Rgba{236, 240, 244, 255} : Rgba{250, 251, 252, 255};
}

int Sheet(const fs::path& file, const fs::path& out, const fs::path& fonts) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being read as the declaration of a function.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    // The clock starts once the file is in memory, so the time printed is that of parsing alone.
    auto start = std::chrono::steady_clock::now();
    std::optional<agentctl::Character> c = agentctl::ParseCharacter(bytes.data(), bytes.size(), &error);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!c) {
        std::fprintf(stderr, "ziggle: %s: %s\n", file.c_str(), error.c_str());
        return 1;
    }
    // The totals go into the printed line and the heading, while the longest animation sets the
    // width of the sheet.
    std::size_t frames = 0, longest = 0;
    for (const agentctl::Animation& a : c->animations) {
        frames += a.frames.size();
        longest = std::max(longest, a.frames.size());
    }
    std::printf("ziggle: %s: %zu bytes, %zu animations, %zu frames, %zu images, read in %.1f ms\n", file.c_str(),
                bytes.size(), c->animations.size(), frames, c->images.size(), ms);

    const canvas::Font regular((fonts / "DejaVuSans.ttf").string()), bold((fonts / "DejaVuSans-Bold.ttf").string());
    // With frames of 128 x 128 a row is 162 high, the extra 34 holding the caption and some air.
    // Fourteen frames in the longest row make the sheet 250 + 14 * 138 + 10 = 2192 wide.
    const int cell = c->width, gap = 10, label = 250, row = c->height + 34, top = 76;
    const int width = label + int(longest) * (cell + gap) + gap;
    const int height = top + int(c->animations.size()) * row + gap;
    Canvas sheet(width, height, Rgba{255, 255, 255, 255});
    const Rgba ink{30, 44, 52, 255}, soft{110, 124, 134, 255}, accent{20, 130, 120, 255};
    bold.Draw(sheet, 20, 42, 28, c->name, ink);
    // Starts 16 pixels after the measured end of the name. Adding 512 before the division rounds
    // to the nearest KB: 1500 bytes give 1, 1536 give 2.
    regular.Draw(sheet, 20 + bold.Measure(c->name, 28) + 16, 42, 16,
                 std::to_string(c->animations.size()) + " animations, " + std::to_string(frames) + " frames, " +
                     std::to_string(c->images.size()) + " pictures of " + std::to_string(c->width) + " x " +
                     std::to_string(c->height) + ", " + std::to_string((bytes.size() + 512) / 1024) + " KB",
                 soft);

    for (std::size_t i = 0; i < c->animations.size(); ++i) {
        const agentctl::Animation& a = c->animations[i];
        const int y = top + int(i) * row;
        // The band is painted before the row's text and pictures, which would vanish under it
        // otherwise. It starts 4 above the row and ends where the next one starts.
        if (i % 2) sheet.FillRect(0, y - 4, width, y + row - 4, Rgba{246, 248, 250, 255});
        bold.Draw(sheet, 20, y + 30, 17, a.name, ink);
        int total = 0;
        for (const agentctl::Frame& f : a.frames) total += f.durationMs;
        regular.Draw(sheet, 20, y + 54, 13, std::to_string(a.frames.size()) + (a.frames.size() == 1 ? " frame, " : " frames, ") + std::to_string(total) + " ms",
                     soft);
        // This note and the one below share a place in the row. Ziggle's idle animations have no
        // return, so at most one of them is drawn.
        if (a.idle) regular.Draw(sheet, 20, y + 76, 13, "idle", accent);
        if (!a.returnAnimation.empty()) regular.Draw(sheet, 20, y + 76, 13, "then " + a.returnAnimation, accent);
        for (std::size_t f = 0; f < a.frames.size(); ++f) {
            const int x = label + int(f) * (cell + gap);
            Checker(sheet, x, y, cell);
            Canvas picture(c->width, c->height);
            // Needs the image to hold at least width * height * 4 bytes at the character's size.
            // The copy gives Blit a canvas to lay over the checkerboard, which stays visible where
            // the picture is transparent.
            std::memcpy(&picture.at(0, 0), c->images[a.frames[f].image].rgba.data(), picture.width() * picture.height() * 4);
            sheet.Blit(picture, x, y);
            const std::string caption = std::to_string(a.frames[f].durationMs) + " ms";
            regular.Draw(sheet, x + (cell - regular.Measure(caption, 11)) / 2, y + cell + 14, 11, caption, soft);
        }
    }
    if (!canvas::WritePng(sheet, out.string())) {
        std::fprintf(stderr, "ziggle: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

// Exit codes: 0 for success, 1 when the work itself failed, 2 for a wrong call. The argument count
// must match exactly, so a missing or extra one prints the usage.
int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "draw" && argc == 3) return Draw(argv[2]);
    if (mode == "sheet" && argc == 5) return Sheet(argv[2], argv[3], argv[4]);
    std::fprintf(stderr,
                 "usage: ziggle draw <folder>\n"
                 "       ziggle sheet <character file> <sheet.png> <font folder>\n");
    return 2;
}
