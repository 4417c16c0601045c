/*
 * Checks the art as it stands on disk, not as drawn, by reading the finished files back. The
 * pictures are made once for the whole suite, and the tests then share that folder without
 * changing it. A table of names, depths and sizes states what has to come out. Decoded pixels are
 * compared with the ground and key colours and between raised and pressed pictures, while a second
 * run is compared by its raw bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "../../canvas/tests/file_bytes.h"

#include "kit.h"

namespace kitart {
namespace {

using namespace filebytes;

// Decodes the 8-bit (run-length coded) and 24-bit BMPs the kit writes.
Canvas DecodeBmp(const Bytes& b) {
    const int w = I32(b, 18), h = I32(b, 22), bits = U16(b, 28);
    // Rows are padded to a multiple of 4 bytes: 121 pixels of 24 bits take 363 and occupy 364.
    const std::size_t data = I32(b, 10), stride = (w * bits / 8 + 3) / 4 * 4;
    const Bytes indices = bits == 8 ? DecodeRle8(b, data, w, h) : Bytes();
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stored bottom up, hence h - 1 - y. For 8 bits px points into the palette
            // instead, 4 bytes an entry, right after the 54 bytes of headers; either way blue
            // comes first.
            std::size_t px = data + (h - 1 - y) * stride + 3 * x;
            if (bits == 8) px = 54 + 4 * indices.at(static_cast<std::size_t>(y) * w + x);
            c.at(x, y) = {b.at(px + 2), b.at(px + 1), b.at(px), 255};
        }
    return c;
}

// The files the Windows build's resources name, with their sizes and depths
// (0 bits: a 16-colour icon, with the sizes of its images).
struct Expected {
    const char* name;
    int bits;
    std::vector<std::pair<int, int>> sizes;
};

// A file added to the kit needs a row here too, or the count in the first test no longer agrees.
const std::vector<Expected> kFiles{
    {"left.bmp", 8, {{140, 480}}},
    {"left_cd.bmp", 8, {{140, 480}}},
    {"main_quibbet.bmp", 24, {{494, 400}}},
    {"main_quibbet2.bmp", 24, {{494, 400}}},
    {"main_cd.bmp", 24, {{491, 400}}},
    {"getonline_quibbet.bmp", 24, {{121, 51}}},
    {"getonline_quibbet_down.bmp", 8, {{121, 51}}},
    {"getonline_quibbet2.bmp", 24, {{121, 51}}},
    {"getonline_quibbet2_down.bmp", 24, {{121, 51}}},
    {"getonline_cd.bmp", 24, {{121, 51}}},
    {"tutorials.bmp", 8, {{121, 51}}},
    {"tutorials_down.bmp", 8, {{121, 46}}},
    {"tutorials_cd.bmp", 24, {{121, 51}}},
    {"partner.bmp", 8, {{121, 46}}},
    {"partner_down.bmp", 8, {{121, 46}}},
    {"partner_quibbet2.bmp", 8, {{121, 46}}},
    {"partner_quibbet2_down.bmp", 8, {{121, 46}}},
    {"partner_cd.bmp", 24, {{119, 49}}},
    {"getsoft.bmp", 8, {{121, 46}}},
    {"getsoft_down.bmp", 8, {{121, 46}}},
    {"quit.bmp", 8, {{121, 26}}},
    {"quit_down.bmp", 8, {{121, 26}}},
    {"software_logo.bmp", 24, {{257, 54}}},
    {"quibbet.ico", 0, {{32, 32}}},
    {"quibbet_cd.ico", 0, {{32, 32}, {16, 16}}},
    {"agent.ico", 0, {{32, 32}}},
};

class KitArtFiles : public testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = testing::TempDir() + "kitart_test";
        // Clearing the folder makes sure that files left by an earlier run cannot satisfy the
        // tests.
        std::filesystem::remove_all(dir_);
        const Fonts fonts(QB_FONT_DIR);
        art_ = new std::vector<ArtFile>(KitArt(fonts));
        ASSERT_TRUE(WriteKitArt(*art_, fonts, dir_));
    }
    static void TearDownTestSuite() { delete art_; }
    static std::string dir_;
    static std::vector<ArtFile>* art_;
};
std::string KitArtFiles::dir_;
std::vector<ArtFile>* KitArtFiles::art_;

TEST_F(KitArtFiles, EveryFileHasItsSizeAndDepth) {
    for (const Expected& e : kFiles) {
        const Bytes b = ReadAll(dir_ + "/" + e.name);
        ASSERT_FALSE(b.empty()) << e.name;
        if (e.bits == 0) {
            // An icon file has its image count at 4 and entries of 16 bytes from 6 on, so the
            // second image's width is at 22. Comparing by index also checks the order, largest
            // first.
            ASSERT_EQ(U16(b, 4), e.sizes.size()) << e.name;
            for (std::size_t i = 0; i < e.sizes.size(); ++i) {
                EXPECT_EQ(b[6 + 16 * i], e.sizes[i].first) << e.name;
                EXPECT_EQ(b[7 + 16 * i], e.sizes[i].second) << e.name;
                EXPECT_EQ(U16(b, 6 + 16 * i + 6), 4u) << e.name;
            }
        } else {
            EXPECT_EQ(I32(b, 18), e.sizes[0].first) << e.name;
            EXPECT_EQ(I32(b, 22), e.sizes[0].second) << e.name;
            EXPECT_EQ(U16(b, 28), static_cast<std::uint32_t>(e.bits)) << e.name;
        }
    }
    // Nothing beyond the table, and the stamp written last.
    std::set<std::string> names;
    for (const ArtFile& f : *art_) names.insert(f.name);
    // The loop above found the table's names in a folder that started empty, so equal counts mean
    // that no other art was made.
    EXPECT_EQ(names.size(), kFiles.size());
    EXPECT_TRUE(std::filesystem::exists(dir_ + "/art.stamp"));
    EXPECT_TRUE(std::filesystem::exists(dir_ + "/preview.png"));
}

TEST_F(KitArtFiles, GetOnlineGroundIsExactlyTheTransparentColour) {
    for (const char* name : {"getonline_quibbet.bmp", "getonline_quibbet_down.bmp", "getonline_quibbet2.bmp",
                             "getonline_quibbet2_down.bmp"}) {
        const Canvas c = DecodeBmp(ReadAll(dir_ + "/" + name));
        int keyed = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                // The two grounds differ in blue alone, 192 against 128, so the comparison has to
                // be exact to tell them apart.
                EXPECT_NE(c.at(x, y), kStripGround) << name << " " << x << "," << y;
                keyed += c.at(x, y) == kTransparentKey;
            }
        for (int x = 0; x < c.width(); ++x) {
            EXPECT_EQ(c.at(x, c.height() - 1), kTransparentKey) << name;
            EXPECT_EQ(c.at(x, 0), kTransparentKey) << name;
        }
        // Guards against a picture that fills the button: of 6171 pixels more than 2057 have to be
        // ground.
        EXPECT_GT(keyed, c.width() * c.height() / 3) << name;
    }
}

TEST_F(KitArtFiles, GroundsAreTheButtonsBackColours) {
    const std::vector<std::pair<const char*, Rgba>> grounds{
        {"left.bmp", kStripGround},       {"left_cd.bmp", kButtonGround}, {"getonline_cd.bmp", kButtonGround},
        {"tutorials.bmp", kButtonGround}, {"tutorials_cd.bmp", kButtonGround}, {"partner.bmp", kButtonGround},
        {"partner_cd.bmp", kButtonGround}, {"getsoft.bmp", kButtonGround}, {"quit.bmp", kButtonGround},
        {"software_logo.bmp", kWhite},
    };
    for (const auto& [name, ground] : grounds) {
        const Canvas c = DecodeBmp(ReadAll(dir_ + "/" + name));
        // The left picture is plain ground wherever the buttons stand.
        const int from = c.width() == 140 ? 112 : c.height() - 1;
        // Looks at the first and last columns, from row 112 down in the strips and in the last row
        // of the others.
        for (int y = from; y < c.height(); ++y)
            for (int x : {0, c.width() - 1}) EXPECT_EQ(c.at(x, y), ground) << name << " " << x << "," << y;
    }
}

TEST_F(KitArtFiles, PressedPicturesDifferFromTheirOwn) {
    // A pair must share one size, because the loop walks the first picture's size over both. The
    // tutorials pair, with 51 and 46 rows, does not and so cannot be listed.
    for (const char* stem : {"getonline_quibbet", "getonline_quibbet2", "partner", "partner_quibbet2", "getsoft", "quit"}) {
        const std::string up = std::string(stem) + ".bmp", down = std::string(stem) + "_down.bmp";
        const Canvas a = DecodeBmp(ReadAll(dir_ + "/" + up)), b = DecodeBmp(ReadAll(dir_ + "/" + down));
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) differ += a.at(x, y) != b.at(x, y);
        EXPECT_GT(differ, a.width() * a.height() / 10) << stem;
    }
}

TEST_F(KitArtFiles, OutputIsTheSameEveryRun) {
    const std::string again = dir_ + "_again";
    const Fonts fonts(QB_FONT_DIR);
    ASSERT_TRUE(WriteKitArt(KitArt(fonts), fonts, again));
    // Holds as long as nothing written depends on time, chance or memory addresses.
    for (const Expected& e : kFiles) EXPECT_EQ(ReadAll(dir_ + "/" + e.name), ReadAll(again + "/" + e.name)) << e.name;
}

}  // namespace
}  // namespace kitart
