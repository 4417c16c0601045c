#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "file_bytes.h"

#include "canvas.h"

namespace canvas {
namespace {

using namespace filebytes;

std::string TempPath(const std::string& name) {
    return testing::TempDir() + "canvas_" + name;
}

// The BITMAPINFOHEADER fields at `at`, checked against what the file holds.
void ExpectInfoHeader(const Bytes& b, std::size_t at, int width, int height, int bits) {
    EXPECT_EQ(U32(b, at), 40u);
    EXPECT_EQ(I32(b, at + 4), width);
    EXPECT_EQ(I32(b, at + 8), height);
    EXPECT_EQ(U16(b, at + 12), 1u);
    EXPECT_EQ(U16(b, at + 14), static_cast<std::uint32_t>(bits));
    EXPECT_EQ(U32(b, at + 16), 0u);  // BI_RGB
}

TEST(WriteBmp24, HeaderAndPaddedBottomUpRows) {
    Canvas c(3, 2);
    c.at(0, 0) = {1, 2, 3, 255};
    c.at(2, 0) = {10, 20, 30, 255};
    c.at(0, 1) = {200, 100, 50, 255};
    const std::string path = TempPath("24.bmp");
    ASSERT_TRUE(WriteBmp24(c, path));
    const Bytes b = ReadAll(path);
    const std::size_t stride = 12;  // 9 bytes of pixels padded to 4
    ASSERT_EQ(b.size(), 54 + 2 * stride);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(U32(b, 2), b.size());
    EXPECT_EQ(U32(b, 10), 54u);
    ExpectInfoHeader(b, 14, 3, 2, 24);
    EXPECT_EQ(U32(b, 34), 2 * stride);
    // The file's first row is the picture's bottom row, in blue, green, red.
    const Bytes bottom(b.begin() + 54, b.begin() + 54 + stride);
    EXPECT_EQ(bottom, (Bytes{50, 100, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    const Bytes top(b.begin() + 54 + stride, b.end());
    EXPECT_EQ(top, (Bytes{3, 2, 1, 0, 0, 0, 30, 20, 10, 0, 0, 0}));
}

struct Bmp8 {
    std::vector<Rgba> palette;
    std::vector<std::uint8_t> indices;  // top row first
};

Bmp8 ReadBmp8(const std::string& path, int width, int height) {
    const Bytes b = ReadAll(path);
    Bmp8 out;
    EXPECT_EQ(U32(b, 2), b.size());
    ExpectInfoHeader(b, 14, width, height, 8);
    const std::uint32_t colours = U32(b, 46);
    EXPECT_EQ(colours, 256u);
    EXPECT_EQ(U32(b, 10), 54 + 4 * colours);
    for (std::uint32_t i = 0; i < colours; ++i) {
        const std::size_t at = 54 + 4 * i;
        out.palette.push_back({b.at(at + 2), b.at(at + 1), b.at(at), 255});
    }
    const std::size_t stride = (width + 3) / 4 * 4;
    EXPECT_EQ(b.size(), U32(b, 10) + stride * height);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) out.indices.push_back(b.at(U32(b, 10) + y * stride + x));
    return out;
}

TEST(WriteBmp8, FewColoursAreKeptExactly) {
    Canvas c(5, 3, {255, 255, 170, 255});
    c.at(1, 1) = {0, 0, 128, 255};
    c.at(4, 2) = {200, 30, 30, 255};
    const std::string path = TempPath("few.bmp");
    ASSERT_TRUE(WriteBmp8(c, path));
    const Bmp8 bmp = ReadBmp8(path, 5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(bmp.palette[bmp.indices[y * 5 + x]], c.at(x, y)) << x << "," << y;
}

TEST(WriteBmp8, ManyColoursQuantizeCloselyAndKeyColoursStayExact) {
    // A smooth field of far more than 256 colours, with two key colours in
    // it and a colour one step from a key beside each of them.
    const Rgba key{255, 255, 128, 255}, ground{255, 255, 170, 255};
    Canvas c(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) c.at(x, y) = {std::uint8_t(x * 4), std::uint8_t(y * 4), std::uint8_t(128 + x - y), 255};
    for (int x = 0; x < 64; x += 2) {
        c.at(x, 10) = key;
        c.at(x + 1, 10) = {255, 255, 129, 255};
        c.at(x, 20) = ground;
        c.at(x + 1, 20) = {254, 255, 170, 255};
    }
    const std::string path = TempPath("many.bmp");
    ASSERT_TRUE(WriteBmp8(c, path, {key, ground}));
    const Bmp8 bmp = ReadBmp8(path, 64, 64);
    int worst = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const Rgba p = c.at(x, y), q = bmp.palette[bmp.indices[y * 64 + x]];
            const bool isKey = p == key || p == ground;
            EXPECT_EQ(q == key || q == ground, isKey) << x << "," << y;
            if (isKey) EXPECT_EQ(q, p);
            worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    EXPECT_LE(worst, 12);

    // The same picture gives the same file.
    const std::string again = TempPath("many2.bmp");
    ASSERT_TRUE(WriteBmp8(c, again, {key, ground}));
    EXPECT_EQ(ReadAll(path), ReadAll(again));
}

TEST(WriteBmp8Rle, CodesTheSamePictureAsThePlainFileInFewerBytes) {
    // Rows that try each way of coding: a ground longer than one run can
    // hold, single pixels, pairs, odd and even stretches that don't repeat,
    // a row that ends in the middle of a stretch, and rows all alike.
    const int w = 300, h = 6;
    Canvas c(w, h, {255, 255, 170, 255});
    auto shade = [](int i) { return Rgba{std::uint8_t(i * 9), std::uint8_t(255 - i * 9), 40, 255}; };
    c.at(0, 1) = shade(1);
    c.at(2, 1) = shade(2);
    c.at(3, 1) = shade(2);
    for (int x = 10; x < 13; ++x) c.at(x, 1) = shade(x - 9);  // three that don't repeat
    for (int x = 20; x < 24; ++x) c.at(x, 1) = shade(x - 19);  // four
    c.at(w - 1, 1) = shade(20);
    for (int x = 0; x < w; ++x) c.at(x, 3) = shade(x % 25);  // nothing repeats: the longest stretches
    for (int x = w - 5; x < w; ++x) c.at(x, 4) = shade(x % 25);
    const std::string plain = TempPath("plain8.bmp"), coded = TempPath("rle8.bmp");
    ASSERT_TRUE(WriteBmp8(c, plain));
    ASSERT_TRUE(WriteBmp8Rle(c, coded));

    const Bmp8 expected = ReadBmp8(plain, w, h);
    const Bytes b = ReadAll(coded);
    EXPECT_EQ(U32(b, 2), b.size());
    EXPECT_EQ(I32(b, 18), w);
    EXPECT_EQ(I32(b, 22), h);
    EXPECT_EQ(U16(b, 28), 8u);
    EXPECT_EQ(U32(b, 30), 1u);  // BI_RLE8
    EXPECT_EQ(U32(b, 10) + U32(b, 34), b.size());
    EXPECT_EQ(U32(b, 10), 54u + 4 * 256);
    for (std::size_t i = 0; i < expected.palette.size(); ++i) {
        const std::size_t at = 54 + 4 * i;
        EXPECT_EQ((Rgba{b[at + 2], b[at + 1], b[at], 255}), expected.palette[i]) << i;
    }
    EXPECT_EQ(DecodeRle8(b, U32(b, 10), w, h), expected.indices);
    EXPECT_LT(U32(b, 34), static_cast<std::uint32_t>(w * h / 2));  // the rows, against 300 bytes each
}

TEST(WriteIco16Colour, DirectoryPaletteColoursAndMask) {
    Canvas big(32, 32), small(16, 16, {255, 255, 0, 255});
    big.FillRect(0, 0, 16, 32, {250, 5, 5, 255});  // near red: index 9
    big.at(31, 0) = {0, 0, 128, 255};              // navy: index 4, top right
    small.at(0, 15) = {0, 0, 0, 0};                // transparent, bottom left
    const std::string path = TempPath("two.ico");
    ASSERT_TRUE(WriteIco16Colour({{&big}, {&small}}, path));
    const Bytes b = ReadAll(path);
    EXPECT_EQ(U16(b, 0), 0u);
    EXPECT_EQ(U16(b, 2), 1u);
    ASSERT_EQ(U16(b, 4), 2u);

    struct Expect {
        int size;
        std::uint32_t xorStride, andStride;
    };
    const Expect images[] = {{32, 16, 4}, {16, 8, 4}};
    std::uint32_t end = 6 + 2 * 16;
    for (int i = 0; i < 2; ++i) {
        const std::size_t entry = 6 + 16 * i;
        const Expect& e = images[i];
        EXPECT_EQ(b[entry], e.size);
        EXPECT_EQ(b[entry + 1], e.size);
        EXPECT_EQ(b[entry + 2], 16);
        EXPECT_EQ(U16(b, entry + 4), 1u);
        EXPECT_EQ(U16(b, entry + 6), 4u);
        const std::uint32_t bytes = U32(b, entry + 8), at = U32(b, entry + 12);
        EXPECT_EQ(at, end);
        EXPECT_EQ(bytes, 40 + 64 + (e.xorStride + e.andStride) * e.size);
        end = at + bytes;
        ExpectInfoHeader(b, at, e.size, 2 * e.size, 4);
        for (int k = 0; k < 16; ++k) {
            const Rgba w = Windows16Palette()[k];
            EXPECT_EQ((Bytes{b[at + 40 + 4 * k], b[at + 41 + 4 * k], b[at + 42 + 4 * k]}), (Bytes{w.b, w.g, w.r}));
        }
    }
    EXPECT_EQ(end, b.size());
    EXPECT_EQ(Windows16Palette()[9], (Rgba{255, 0, 0, 255}));

    // Big image: rows bottom-up, two pixels a byte, high nibble first.
    const std::uint32_t big0 = U32(b, 6 + 12) + 40 + 64;
    EXPECT_EQ(b[big0], 0x99);              // bottom row starts red
    EXPECT_EQ(b[big0 + 15], 0x00);         // and ends in transparent black
    EXPECT_EQ(b[big0 + 31 * 16 + 15], 0x04);  // top row ends in navy
    const std::uint32_t bigMask = big0 + 16 * 32;
    EXPECT_EQ((Bytes{b[bigMask], b[bigMask + 1], b[bigMask + 2], b[bigMask + 3]}), (Bytes{0x00, 0x00, 0xFF, 0xFF}));
    EXPECT_EQ(b[bigMask + 31 * 4 + 3], 0xFE);  // the navy pixel is opaque

    // Small image: all yellow (11) but its transparent bottom-left pixel.
    const std::uint32_t small0 = U32(b, 6 + 16 + 12) + 40 + 64;
    EXPECT_EQ(b[small0], 0x0B);
    EXPECT_EQ(b[small0 + 1], 0xBB);
    const std::uint32_t smallMask = small0 + 8 * 16;
    EXPECT_EQ((Bytes{b[smallMask], b[smallMask + 1], b[smallMask + 2], b[smallMask + 3]}), (Bytes{0x80, 0x00, 0x00, 0x00}));
}

TEST(Writers, ReportAFileThatCannotBeWritten) {
    const Canvas c(2, 2, {0, 0, 0, 255});
    const std::string path = "/nonexistent-folder/out";
    EXPECT_FALSE(WriteBmp24(c, path));
    EXPECT_FALSE(WriteBmp8(c, path));
    EXPECT_FALSE(WriteIco16Colour({{&c}}, path));
    EXPECT_FALSE(WritePng(c, path));
    EXPECT_TRUE(WritePng(c, TempPath("ok.png")));
}

}  // namespace
}  // namespace canvas
