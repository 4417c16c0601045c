// The kit's art: its colours, type, emblems and the pictures made from them.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace kitart {

using canvas::Canvas;
using canvas::Font;
using canvas::Point;
using canvas::Rgba;

// Grounds the pictures are drawn on, and the colour a picture button shows
// as transparent.
constexpr Rgba kStripGround{255, 255, 192, 255};
constexpr Rgba kButtonGround{255, 255, 170, 255};
constexpr Rgba kTransparentKey{255, 255, 128, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

constexpr Rgba kNavy{16, 36, 100, 255};
constexpr Rgba kBlue{34, 94, 200, 255};
constexpr Rgba kOrange{250, 150, 30, 255};
constexpr Rgba kGold{255, 206, 46, 255};
constexpr Rgba kRed{212, 36, 36, 255};
constexpr Rgba kInk{28, 30, 62, 255};

Rgba WithAlpha(Rgba c, std::uint8_t a);
Rgba Darker(Rgba c, float amount);   // towards black, 0..1
Rgba Lighter(Rgba c, float amount);  // towards white, 0..1

struct Fonts {
    explicit Fonts(const std::string& dir);
    Font regular, bold, condensed, oblique;
};

enum class Partner { BrandOne, Ambrell };

// Draws an emblem and returns its width; x, y is its top left, h its height.
float QuibbetMark(Canvas& c, const Fonts& f, float x, float y, float h, bool bang);
float PartnerLogo(Canvas& c, const Fonts& f, Partner p, float x, float y, float h);
float QuibbetMarkWidth(const Fonts& f, float h, bool bang);
float PartnerLogoWidth(const Fonts& f, Partner p, float h);

// A small globe with a highlight and meridians.
void Globe(Canvas& c, float cx, float cy, float r);

// A round button arrow pointing right, centred on cx, cy.
void ArrowDisc(Canvas& c, float cx, float cy, float r, bool pressed);

// Text centred on cx with the middle of its capitals at cy.
void CentredText(Canvas& c, const Font& font, float size, const std::string& text, float cx, float cy, Rgba colour);
// The largest size up to `size` at which the text fits maxWidth.
float FitSize(const Font& font, const std::string& text, float maxWidth, float size);

// One file of the kit's art, still as pictures.
struct ArtFile {
    enum class Kind { Bmp24, Bmp8, Icon };
    std::string name;
    Kind kind;
    std::vector<Canvas> images;  // one picture, or an icon's images largest first
    std::vector<Rgba> keep;      // colours an 8-bit picture must keep exactly
};

std::vector<ArtFile> ButtonPictures(const Fonts& f);
std::vector<ArtFile> ScenePictures(const Fonts& f);
std::vector<ArtFile> Icons(const Fonts& f);
std::vector<ArtFile> KitArt(const Fonts& f);

// Writes every file, a PNG preview of each, the contact sheet preview.png
// and last art.stamp; false when a file cannot be written.
bool WriteKitArt(const std::vector<ArtFile>& art, const Fonts& f, const std::string& dir);

}  // namespace kitart
