/*
 * Turns a canvas into BMP, icon and PNG files. BMPs and icons are built whole in memory as
 * little-endian bytes and saved in one go. The 8-bit BMP writers first reduce the picture to a
 * palette and one index per pixel, then gather info header, palette and rows into a body; the file
 * header is added last because it needs the body's size. Icons use the same info header but start
 * with a directory instead. PNG encoding is left to stb, and the writers return false on failure.
 */
#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <unordered_map>

#include "canvas.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__clang__) || defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_image_write.h>
#if defined(__clang__) || defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace canvas {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void Put32(Bytes& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Rows are rounded up to whole 32-bit words. Three pixels of 24 bits make 72 bits, (72 + 31) / 32
// = 3 words, so 12 bytes.
std::uint32_t RowBytes(int width, int bits) { return ((static_cast<std::uint32_t>(width) * bits + 31) / 32) * 4; }

constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dpi

constexpr std::uint32_t kRgb = 0, kRle8 = 1;

// Appends exactly 40 bytes; BmpFile counts on that length and WriteIco16Colour patches fields by
// their offset. A positive height tells readers that the bottom row comes first, so callers must
// emit rows in that order.
void PutInfoHeader(Bytes& out, int width, int height, int bits, std::uint32_t imageBytes, std::uint32_t colours,
                   std::uint32_t compression = kRgb) {
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);
    Put16(out, 1);
    Put16(out, bits);
    Put32(out, compression);
    Put32(out, imageBytes);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, colours);
    Put32(out, 0);
}

void PutPalette(Bytes& out, const std::vector<Rgba>& palette) {
    for (Rgba c : palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
}

// One row in BI_RLE8: a run of two or more of an index as (count, index);
// three or more pixels that don't repeat as (0, count, the indices), padded
// to a 16-bit boundary; the row ends with (0, 0).
void PutRle8Row(Bytes& out, const std::uint8_t* row, int width) {
    // Length of the run starting at x, at most 255 because the count is one byte. A run of 300
    // goes out as 255 and then 45.
    auto runAt = [&](int x) {
        int n = 1;
        while (x + n < width && n < 255 && row[x + n] == row[x]) ++n;
        return n;
    };
    int x = 0;
    while (x < width) {
        const int run = runAt(x);
        if (run >= 2) {
            out.insert(out.end(), {static_cast<std::uint8_t>(run), row[x]});
            x += run;
            continue;
        }
        // With 5 6 7 7 7 the scan from 5 stops at the first 7, so n = 2 and the row becomes 1 5, 1
        // 6, 3 7, 0 0.
        int end = x + 1;  // the pixels up to the next run of two
        while (end < width && end - x < 255 && runAt(end) < 2) ++end;
        const int n = end - x;
        // After a zero byte, 1 means end of picture and 2 a delta, so stretches that short are
        // written as runs of one pixel instead.
        if (n < 3) {
            for (int i = x; i < end; ++i) out.insert(out.end(), {1, row[i]});
        } else {
            out.insert(out.end(), {0, static_cast<std::uint8_t>(n)});
            out.insert(out.end(), row + x, row + end);
            if (n % 2) out.push_back(0);
        }
        x = end;
    }
    out.insert(out.end(), {0, 0});
}

// A BMP file around an info header, palette and pixel rows already in `body`.
Bytes BmpFile(const Bytes& body, std::uint32_t paletteBytes) {
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, 14 + static_cast<std::uint32_t>(body.size()));
    Put32(out, 0);
    // The pixels start after the file header, info header and palette: 14 + 40 + 1024 = 1078 with
    // 256 colours. `body` must hold its parts in that order.
    Put32(out, 14 + 40 + paletteBytes);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

bool Save(const Bytes& bytes, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so it must come before the state is read, or a write
    // that fails at the flush would pass as success. A failed open also shows up here.
    out.close();
    return static_cast<bool>(out);
}

// Alpha is left out, so pixels that differ only in alpha count as one colour.
std::uint32_t Key(Rgba c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

int Distance2(Rgba p, Rgba q) {
    const int dr = p.r - q.r, dg = p.g - q.g, db = p.b - q.b;
    return dr * dr + dg * dg + db * db;
}

struct Entry {
    std::array<int, 3> rgb;
    std::uint64_t count;
};

// A group of colours that will share one palette entry. `axis` and `error` go stale when `entries`
// changes, so Measure must run again before they are read. `entries` must not be empty, since both
// methods divide by the pixel count.
struct Box {
    std::vector<Entry> entries;
    int axis = 0;       // the channel of greatest spread
    double error = 0;   // squared error along that channel, times pixels

    // The squared error is sum2 - sum * sum / n: the value 0 in three pixels and 10 in one give
    // 100 - 100 / 4 = 75. On a tie the earlier channel stays.
    void Measure() {
        error = -1;
        for (int ch = 0; ch < 3; ++ch) {
            double n = 0, sum = 0, sum2 = 0;
            for (const Entry& e : entries) n += e.count, sum += double(e.rgb[ch]) * e.count, sum2 += double(e.rgb[ch]) * e.rgb[ch] * e.count;
            const double sse = sum2 - sum * sum / n;
            if (sse > error) error = sse, axis = ch;
        }
        // A single colour can't be split, so its error is set to exactly 0, whatever rounding
        // left, and MedianCut won't pick it.
        if (entries.size() < 2) error = 0;
    }
    // Weighted by pixels and rounded to nearest: 0 in three pixels and 10 in one average 2.5,
    // stored as 3.
    Rgba Mean() const {
        double n = 0, s[3] = {0, 0, 0};
        for (const Entry& e : entries) {
            n += e.count;
            for (int ch = 0; ch < 3; ++ch) s[ch] += double(e.rgb[ch]) * e.count;
        }
        auto ch = [&](int i) { return static_cast<std::uint8_t>(std::clamp(static_cast<int>(s[i] / n + 0.5), 0, 255)); };
        return {ch(0), ch(1), ch(2), 255};
    }
};

// Splits the box of greatest error at its weighted median until `target`
// boxes exist or none can be split; every step is ordered, so the result
// depends on the picture alone.
std::vector<Rgba> MedianCut(std::vector<Entry> entries, std::size_t target) {
    std::vector<Box> boxes;
    if (entries.empty() || target == 0) return {};
    boxes.push_back({std::move(entries)});
    boxes.back().Measure();
    while (boxes.size() < target) {
        auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.error < b.error; });
        if (worst->error <= 0) break;
        Box& box = *worst;
        const int axis = box.axis;
        std::stable_sort(box.entries.begin(), box.entries.end(),
                         [axis](const Entry& a, const Entry& b) { return a.rgb[axis] < b.rgb[axis]; });
        std::uint64_t total = 0, seen = 0;
        for (const Entry& e : box.entries) total += e.count;
        std::size_t cut = 1;
        // The limits leave at least one colour on each side. Counts 5, 1, 1 stop at cut = 1, since
        // 5 * 2 >= 7; counts 1, 1, 5 run to the limit, cut = 2.
        for (; cut < box.entries.size() - 1; ++cut) {
            seen += box.entries[cut - 1].count;
            if (seen * 2 >= total) break;
        }
        Box upper{std::vector<Entry>(box.entries.begin() + cut, box.entries.end())};
        box.entries.resize(cut);
        box.Measure();
        upper.Measure();
        // `box` refers into `boxes`, and push_back may move the storage, so the lower half is
        // finished before this and `box` isn't used after it.
        boxes.push_back(std::move(upper));
    }
    std::vector<Rgba> palette;
    for (const Box& b : boxes) palette.push_back(b.Mean());
    return palette;
}

}  // namespace

// Kept colours come first in the palette, in the order given and even if no pixel has them. The
// others fill the remaining places, exactly if they fit and averaged by MedianCut if not. The
// palette never exceeds 256 entries, so an index fits in a byte, but it can be shorter.
Palettized Quantize(const Canvas& c, const std::vector<Rgba>& mustKeep) {
    std::vector<Rgba> keep;
    for (Rgba k : mustKeep) {
        // Made opaque to compare equal to the opaque colours rebuilt from the histogram below.
        k.a = 255;
        if (keep.size() < 256 && std::find(keep.begin(), keep.end(), k) == keep.end()) keep.push_back(k);
    }
    // The ordered map yields colours sorted by key, which keeps the palette the same for the same
    // picture.
    std::map<std::uint32_t, std::uint64_t> histogram;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) ++histogram[Key(c.at(x, y))];

    Palettized out;
    out.palette = keep;
    std::vector<Rgba> rest;
    std::vector<Entry> entries;
    for (const auto& [key, count] : histogram) {
        const Rgba colour{std::uint8_t(key >> 16), std::uint8_t(key >> 8), std::uint8_t(key), 255};
        if (std::find(keep.begin(), keep.end(), colour) != keep.end()) continue;
        entries.push_back({{colour.r, colour.g, colour.b}, count});
        rest.push_back(colour);
    }
    const std::size_t room = 256 - keep.size();
    const std::vector<Rgba> cut = rest.size() <= room ? rest : MedianCut(std::move(entries), room);
    out.palette.insert(out.palette.end(), cut.begin(), cut.end());

    // A pixel of a kept colour takes its entry; any other the nearest other.
    const std::size_t first = cut.empty() ? 0 : keep.size();
    std::unordered_map<std::uint32_t, std::uint8_t> index;
    for (std::size_t i = 0; i < keep.size(); ++i) index[Key(keep[i])] = static_cast<std::uint8_t>(i);
    out.indices.reserve(static_cast<std::size_t>(c.width()) * c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Rgba p = c.at(x, y);
            // `index` also serves as a cache: kept colours are already in it, and another colour
            // is searched for only when first met.
            auto [it, fresh] = index.try_emplace(Key(p), 0);
            if (fresh) {
                // The search starts past the kept entries, so a colour close to a kept one doesn't
                // take its entry. If there are no other entries, `first` is 0 and the nearest kept
                // colour has to serve. Ties go to the lowest index.
                std::size_t best = first;
                for (std::size_t i = first; i < out.palette.size(); ++i)
                    if (Distance2(p, out.palette[i]) < Distance2(p, out.palette[best])) best = i;
                it->second = static_cast<std::uint8_t>(best);
            }
            out.indices.push_back(it->second);
        }
    return out;
}

bool WriteBmp24(const Canvas& c, const std::string& path) {
    const std::uint32_t stride = RowBytes(c.width(), 24);
    Bytes body;
    PutInfoHeader(body, c.width(), c.height(), 24, stride * c.height(), 0);
    for (int y = c.height() - 1; y >= 0; --y) {
        for (int x = 0; x < c.width(); ++x) {
            const Rgba p = c.at(x, y);
            body.insert(body.end(), {p.b, p.g, p.r});
        }
        // Resizing appends zeros up to the stride: three pixels fill 9 of 12 bytes, so 3 are
        // added.
        body.resize(body.size() + stride - 3 * c.width());
    }
    return Save(BmpFile(body, 0), path);
}

bool WriteBmp8(const Canvas& c, const std::string& path, const std::vector<Rgba>& mustKeep) {
    Palettized q = Quantize(c, mustKeep);
    q.palette.resize(256, Rgba{0, 0, 0, 255});  // a full table, as 256-colour readers expect
    const std::uint32_t stride = RowBytes(c.width(), 8);
    Bytes body;
    PutInfoHeader(body, c.width(), c.height(), 8, stride * c.height(), static_cast<std::uint32_t>(q.palette.size()));
    PutPalette(body, q.palette);
    for (int y = c.height() - 1; y >= 0; --y) {
        const auto row = q.indices.begin() + static_cast<std::ptrdiff_t>(y) * c.width();
        body.insert(body.end(), row, row + c.width());
        body.resize(body.size() + stride - c.width());
    }
    return Save(BmpFile(body, static_cast<std::uint32_t>(q.palette.size()) * 4), path);
}

bool WriteBmp8Rle(const Canvas& c, const std::string& path, const std::vector<Rgba>& mustKeep) {
    Palettized q = Quantize(c, mustKeep);
    q.palette.resize(256, Rgba{0, 0, 0, 255});
    // The rows are coded before the header is made, because the header states their coded length.
    Bytes pixels;
    for (int y = c.height() - 1; y >= 0; --y)
        PutRle8Row(pixels, q.indices.data() + static_cast<std::size_t>(y) * c.width(), c.width());
    if (!pixels.empty()) pixels.back() = 1;  // the last row's end is the picture's end, (0, 1)
    Bytes body;
    PutInfoHeader(body, c.width(), c.height(), 8, static_cast<std::uint32_t>(pixels.size()),
                  static_cast<std::uint32_t>(q.palette.size()), kRle8);
    PutPalette(body, q.palette);
    body.insert(body.end(), pixels.begin(), pixels.end());
    return Save(BmpFile(body, static_cast<std::uint32_t>(q.palette.size()) * 4), path);
}

// Positions here are the pixel values in icons, and WriteIco16Colour relies on entry 0 being
// black. The table is built on the first call and lasts as long as the program, so the reference
// stays valid.
const std::vector<Rgba>& Windows16Palette() {
    static const std::vector<Rgba> palette{
        {0, 0, 0, 255},     {128, 0, 0, 255},   {0, 128, 0, 255},   {128, 128, 0, 255},
        {0, 0, 128, 255},   {128, 0, 128, 255}, {0, 128, 128, 255}, {192, 192, 192, 255},
        {128, 128, 128, 255}, {255, 0, 0, 255}, {0, 255, 0, 255},   {255, 255, 0, 255},
        {0, 0, 255, 255},   {255, 0, 255, 255}, {0, 255, 255, 255}, {255, 255, 255, 255},
    };
    return palette;
}

// Image bodies are built first, since the directory ahead of them states their sizes and offsets.
// A 32 by 32 image takes 40 + 64 + (16 + 4) * 32 = 744 bytes. Each `canvas` pointer must be set.
bool WriteIco16Colour(const std::vector<IconImage>& images, const std::string& path) {
    const std::vector<Rgba>& palette = Windows16Palette();
    std::vector<Bytes> bodies;
    for (const IconImage& image : images) {
        const Canvas& c = *image.canvas;
        const std::uint32_t xorStride = RowBytes(c.width(), 4), andStride = RowBytes(c.width(), 1);
        Bytes body;
        // An icon's height counts both the colour rows and the mask rows.
        PutInfoHeader(body, c.width(), 2 * c.height(), 4, (xorStride + andStride) * c.height(), 0);
        // 3780 fits in 16 bits, so clearing the two low bytes of the fields at offsets 24 and 28
        // makes both zero.
        body[24] = body[25] = body[28] = body[29] = 0;  // resolution unused in icons
        PutPalette(body, palette);
        Bytes mask;
        for (int y = c.height() - 1; y >= 0; --y) {
            // Both start zeroed, so pixels can be ORed in and the padding is already in place.
            Bytes colours(xorStride), bits(andStride);
            for (int x = 0; x < c.width(); ++x) {
                const Rgba p = c.at(x, y);
                std::uint8_t index = 0;
                // A transparent pixel sets its mask bit and keeps index 0: the colour is XORed
                // onto the background, and black leaves that unchanged.
                if (p.a < 128) {
                    bits[x / 8] |= 0x80 >> (x % 8);
                } else {
                    for (std::size_t i = 1; i < palette.size(); ++i)
                        if (Distance2(p, palette[i]) < Distance2(p, palette[index])) index = static_cast<std::uint8_t>(i);
                }
                // The even pixel takes the high half of the byte and the odd one the low half: x =
                // 4 and 5 share byte 2.
                colours[x / 2] |= x % 2 ? index : index << 4;
            }
            body.insert(body.end(), colours.begin(), colours.end());
            mask.insert(mask.end(), bits.begin(), bits.end());
        }
        body.insert(body.end(), mask.begin(), mask.end());
        bodies.push_back(std::move(body));
    }
    Bytes out;
    Put16(out, 0);
    Put16(out, 1);  // icon
    Put16(out, static_cast<std::uint32_t>(images.size()));
    // Images follow the 6-byte header and 16 bytes for each directory entry, so with two images
    // the first starts at 38.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Canvas& c = *images[i].canvas;
        out.push_back(static_cast<std::uint8_t>(c.width() & 0xFF));  // 256 is written as 0
        out.push_back(static_cast<std::uint8_t>(c.height() & 0xFF));
        out.push_back(16);
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 4);
        Put32(out, static_cast<std::uint32_t>(bodies[i].size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const Bytes& b : bodies) out.insert(out.end(), b.begin(), b.end());
    return Save(out, path);
}

bool WritePng(const Canvas& c, const std::string& path) {
    // An empty canvas has no pixel (0, 0) whose address could be passed on.
    if (c.width() == 0 || c.height() == 0) return false;
    // stb reads the canvas's own memory, so pixels must lie row after row, top first, as four
    // bytes in red, green, blue, alpha order. Alpha is kept, unlike in the BMPs.
    return stbi_write_png(path.c_str(), c.width(), c.height(), 4, &c.at(0, 0), c.width() * 4) != 0;
}

}  // namespace canvas
