/*
 * Draws the art that the pictures share: a globe, a word mark, partner logos, an arrow disc, and
 * centred or fitted text. Shapes are laid out as fractions of the height or radius passed in, so
 * one drawing serves several sizes, with a few minimum widths and fixed offsets in pixels. Callers
 * centre a mark or logo by asking for its width first, so the width functions must follow any
 * change to the drawing. Later shapes cover earlier ones, which is why shadows are drawn first and
 * highlights last.
 */
#include <algorithm>
#include <cmath>

#include "kit.h"

namespace kitart {
namespace {

constexpr float kPi = 3.14159265f;

// Type sizes for an emblem of height h: capitals fill about half of it.
float MarkSize(const Fonts& f, float h) { return 0.6f * h / f.oblique.CapHeight(1); }
// CapHeight(1) is the cap height per unit of size, so the division gives the size whose capitals
// are half of h tall. This relies on cap height growing in proportion to size.
float LogoSize(const Fonts& f, float h) { return 0.5f * h / f.bold.CapHeight(1); }

// Used for measuring only; PartnerLogo spells the names out itself to colour their parts, so the
// two must agree or logos will sit off centre.
const char* PartnerName(Partner p) { return p == Partner::BrandOne ? "BrandOne" : "Ambrell"; }

void BrandOneEmblem(Canvas& c, float x, float y, float h) {
    // The shadow is the same rounded square, shifted right and down.
    c.FillRoundRect(x + 1, y + 1.5f, x + h + 1, y + h + 1.5f, 0.24f * h, {60, 0, 0, 50});
    c.Fill({canvas::RoundRectContour(x, y, x + h, y + h, 0.24f * h)},
           canvas::LinearGradient({x, y}, {x + h, y + h}, {236, 62, 52, 255}, {150, 14, 34, 255}));
    const float cx = x + h / 2, cy = y + h / 2;
    c.StrokeEllipse(cx, cy, 0.3f * h, 0.3f * h, 0.09f * h, kWhite);
    // The figure one, drawn so that it stays crisp at any size.
    const float s = 0.3f * h;
    // Runs clockwise on screen from the top left of the stem; the last three points form the flag
    // on its left.
    c.FillPolygon({{cx - 0.08f * s, cy - 0.62f * s},
                   {cx + 0.16f * s, cy - 0.62f * s},
                   {cx + 0.16f * s, cy + 0.62f * s},
                   {cx - 0.12f * s, cy + 0.62f * s},
                   {cx - 0.12f * s, cy - 0.22f * s},
                   {cx - 0.38f * s, cy - 0.12f * s},
                   {cx - 0.38f * s, cy - 0.38f * s}},
                  kWhite);
    c.FillEllipse(x + 0.8f * h, y + 0.2f * h, 0.09f * h, 0.09f * h, kGold);
}

void AmbrellEmblem(Canvas& c, float x, float y, float h) {
    const float cx = x + h / 2, cy = y + h / 2, r = h / 2;
    c.FillEllipse(cx + 0.6f, cy + 1.2f, r, r, {0, 40, 40, 50});
    c.Fill({canvas::EllipseContour(cx, cy, r, r)},
           canvas::LinearGradient({x, y}, {x + h, y + h}, {20, 176, 160, 255}, {0, 92, 104, 255}));
    // A canopy with a scalloped rim over a hooked handle.
    const float cr = 0.34f * h, rim = cy + 0.02f * h;
    // One closed outline: the dome from left to right, then the rim from right to left. Keeping
    // that direction stops the outline from crossing itself.
    canvas::Contour canopy;
    for (int i = 0; i <= 24; ++i) {
        // With y pointing down, angles from pi to 2 pi trace the upper half, starting at the left
        // end.
        const float t = kPi + kPi * i / 24;
        canopy.push_back({cx + cr * std::cos(t), rim + 0.9f * cr * std::sin(t)});
    }
    const int scallops = 3;
    const float sw = 2 * cr / scallops;
    // Counts down because the dome ended on the right. Each scallop also runs right to left, and
    // the negative angle makes it bulge downwards. For h 20 the canopy is 13.6 wide and each
    // scallop about 4.5.
    for (int k = scallops - 1; k >= 0; --k) {
        const float sx = cx - cr + sw * (k + 0.5f);
        for (int i = 0; i <= 8; ++i) {
            const float t = -kPi * i / 8;
            canopy.push_back({sx + sw / 2 * std::cos(t), rim - 0.35f * sw * std::sin(t)});
        }
    }
    c.FillPolygon(canopy, kWhite);
    // Keeps the handle visible on small emblems: at h 16 the proportional width would be 1.12, so
    // 1.2 is used.
    const float w = std::max(1.2f, 0.07f * h);
    c.StrokePolyline({{cx, rim}, {cx, cy + 0.3f * h}, {cx - 0.03f * h, cy + 0.35f * h}, {cx - 0.09f * h, cy + 0.35f * h},
                      {cx - 0.12f * h, cy + 0.3f * h}},
                     w, kWhite);
    c.FillEllipse(cx, rim - 0.9f * cr - 0.02f * h, 0.05f * h, 0.05f * h, kGold);
}

// Corner cutting: a rough outline becomes a soft one.
canvas::Contour Smooth(canvas::Contour c, int rounds) {
    // Each round replaces every corner by two points, a quarter and three quarters along the edge
    // that follows it, so the count doubles: 8 points become 64 after three rounds. The modulo
    // joins the last point to the first. Results go into a separate contour so that a round reads
    // only unsmoothed points.
    for (int k = 0; k < rounds; ++k) {
        canvas::Contour next;
        for (std::size_t i = 0; i < c.size(); ++i) {
            const Point p = c[i], q = c[(i + 1) % c.size()];
            next.push_back({0.75f * p.x + 0.25f * q.x, 0.75f * p.y + 0.25f * q.y});
            next.push_back({0.25f * p.x + 0.75f * q.x, 0.25f * p.y + 0.75f * q.y});
        }
        c = std::move(next);
    }
    return c;
}

// Rough land masses on the visible face, in units of the radius.
const std::vector<canvas::Contour>& Lands() {
    static const std::vector<canvas::Contour> lands{
        {{-0.75f, -0.55f}, {-0.35f, -0.75f}, {-0.05f, -0.6f}, {-0.1f, -0.3f}, {-0.3f, -0.1f}, {-0.2f, 0.15f},
         {-0.45f, 0.1f}, {-0.7f, -0.15f}},
        {{-0.25f, 0.25f}, {0.0f, 0.3f}, {0.05f, 0.55f}, {-0.15f, 0.9f}, {-0.3f, 0.6f}},
        {{0.2f, -0.85f}, {0.55f, -0.65f}, {0.85f, -0.35f}, {0.7f, -0.1f}, {0.45f, -0.2f}, {0.3f, 0.05f},
         {0.15f, -0.3f}},
        {{0.45f, 0.2f}, {0.75f, 0.25f}, {0.8f, 0.5f}, {0.55f, 0.65f}, {0.4f, 0.45f}},
    };
    return lands;
}

}  // namespace

// Builds the globe on small canvases of its own and blits the finished picture, so that cutting
// the land to shape cannot affect what c already holds.
void Globe(Canvas& c, float cx, float cy, float r) {
    const int x0 = static_cast<int>(std::floor(cx - r - 2)), y0 = static_cast<int>(std::floor(cy - r - 2));
    // Rounding the corner down can add almost a pixel on the left, and the 5 makes up for it,
    // leaving at least 2 pixels on each side. With cx 60.5 and r 10, x0 is 48, n is 25 and the
    // centre lies at 12.5.
    const int n = static_cast<int>(std::ceil(2 * r + 5));
    // The centre keeps its fraction, so the globe lands exactly where asked although the blit
    // works in whole pixels.
    const float lx = cx - x0, ly = cy - y0;
    Canvas sphere(n, n);
    sphere.Fill({canvas::EllipseContour(lx, ly, r, r)},
                canvas::RadialGradient({lx - 0.35f * r, ly - 0.4f * r}, 1.45f * r, {120, 200, 255, 255}, {8, 52, 150, 255}));
    // Land and lines are drawn on a layer of their own and cut to the sphere.
    Canvas land(n, n);
    std::vector<canvas::Contour> shapes;
    for (const canvas::Contour& l : Lands()) {
        canvas::Contour s;
        for (Point p : l) s.push_back({lx + p.x * r, ly + p.y * r});
        shapes.push_back(Smooth(s, 3));
    }
    land.Fill(shapes, canvas::RadialGradient({lx - 0.3f * r, ly - 0.4f * r}, 1.4f * r, {150, 222, 96, 255}, {30, 120, 52, 255}));
    const float w = std::max(0.8f, r / 40);
    const Rgba line{255, 255, 255, 70};
    // Meridians seen from the front: ellipses of full height and reduced width. The middle one is
    // a straight line.
    for (float k : {0.38f, 0.75f}) land.StrokeEllipse(lx, ly, k * r, r, w, line);
    land.StrokeLine({lx, ly - r}, {lx, ly + r}, w, line);
    for (float k : {-0.5f, 0.0f, 0.5f}) {
        // Half the chord at that height, so each parallel ends on the edge: for r 10 and k 0.5 it
        // is 8.66.
        const float half = r * std::sqrt(1 - k * k);
        land.StrokeLine({lx - half, ly + k * r}, {lx + half, ly + k * r}, w, line);
    }
    Canvas mask(n, n);
    // Half a pixel smaller than the sphere, so land and lines do not spill over its soft edge.
    mask.FillEllipse(lx, ly, r - 0.5f, r - 0.5f, kWhite);
    // Scales each alpha by the mask: a line's 70 under a mask of 128 becomes 35, and outside the
    // circle it is 0. The product is computed as int, so it does not overflow a byte.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) land.at(x, y).a = static_cast<std::uint8_t>(land.at(x, y).a * mask.at(x, y).a / 255);
    sphere.Blit(land, 0, 0);
    // Added after the land, so the shine lies over the continents as well as the sea.
    sphere.Fill({canvas::EllipseContour(lx - 0.36f * r, ly - 0.44f * r, 0.34f * r, 0.2f * r)},
                canvas::RadialGradient({lx - 0.36f * r, ly - 0.44f * r}, 0.34f * r, {255, 255, 255, 150}, {255, 255, 255, 0}));
    c.Blit(sphere, x0, y0);
}

// Replaces the alpha outright; the old value is not scaled.
Rgba WithAlpha(Rgba c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }
// The black mixed in carries the colour's own alpha, so only the shade changes and not the
// transparency. Lighter does the same with white.
Rgba Darker(Rgba c, float t) { return canvas::Mix(c, {0, 0, 0, c.a}, t); }
Rgba Lighter(Rgba c, float t) { return canvas::Mix(c, {255, 255, 255, c.a}, t); }

Fonts::Fonts(const std::string& dir)
    : regular(dir + "/DejaVuSans.ttf"),
      bold(dir + "/DejaVuSans-Bold.ttf"),
      condensed(dir + "/DejaVuSansCondensed-Bold.ttf"),
      oblique(dir + "/DejaVuSans-BoldOblique.ttf") {}

// The extra 0.08 of the height is room beyond the measured text. QuibbetMark stretches its swoosh
// to this same width.
float QuibbetMarkWidth(const Fonts& f, float h, bool bang) {
    return f.oblique.Measure(bang ? "Quibbet!" : "Quibbet", MarkSize(f, h)) + 0.08f * h;
}

float QuibbetMark(Canvas& c, const Fonts& f, float x, float y, float h, bool bang) {
    const float size = MarkSize(f, h);
    const float w = QuibbetMarkWidth(f, h, bang);
    // A tapering swoosh under the word.
    canvas::Contour swoosh;
    // The outline goes along the upper edge from left to right and back along the lower one. Both
    // loops use the same curve, so an edit to one belongs in the other.
    const int n = 32;
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        swoosh.push_back({x + w * (0.02f + 0.98f * t), y + h * (0.86f - 0.1f * t - 0.05f * std::sin(kPi * t))});
    }
    for (int i = n; i >= 0; --i) {
        const float t = static_cast<float>(i) / n;
        // Thin at both ends, 0.015 of h, and thickest at 0.145 where t is about 0.42; the power
        // moves the bulge left of the middle.
        const float thick = h * (0.015f + 0.13f * std::sin(kPi * std::pow(t, 0.8f)));
        swoosh.push_back({x + w * (0.02f + 0.98f * t), y + h * (0.86f - 0.1f * t - 0.05f * std::sin(kPi * t)) + thick});
    }
    c.Fill({swoosh}, canvas::LinearGradient({x, 0}, {x + w, 0}, kOrange, kGold));
    const float baseline = y + 0.7f * h;
    f.oblique.Draw(c, x, baseline, size, "Quibbet", kNavy);
    // Drawn separately for its colour, starting where the measured word ends.
    if (bang) f.oblique.Draw(c, x + f.oblique.Measure("Quibbet", size), baseline, size, "!", kRed);
    return w;
}

// The emblem is a square of side h, and a quarter of h separates it from the name.
float PartnerLogoWidth(const Fonts& f, Partner p, float h) {
    return h * 1.25f + f.bold.Measure(PartnerName(p), LogoSize(f, h));
}

float PartnerLogo(Canvas& c, const Fonts& f, Partner p, float x, float y, float h) {
    const float size = LogoSize(f, h), tx = x + 1.25f * h;
    // Puts the middle of the capitals level with the middle of the emblem.
    const float baseline = y + h / 2 + f.bold.CapHeight(size) / 2;
    if (p == Partner::BrandOne) {
        BrandOneEmblem(c, x, y, h);
        f.bold.Draw(c, tx, baseline, size, "Brand", {52, 52, 64, 255});
        f.bold.Draw(c, tx + f.bold.Measure("Brand", size), baseline, size, "One", {200, 28, 40, 255});
    } else {
        AmbrellEmblem(c, x, y, h);
        f.bold.Draw(c, tx, baseline, size, "Ambrell", {0, 84, 92, 255});
    }
    return PartnerLogoWidth(f, p, h);
}

void ArrowDisc(Canvas& c, float cx, float cy, float r, bool pressed) {
    const Rgba top = pressed ? Rgba{214, 104, 12, 255} : Rgba{255, 178, 52, 255};
    const Rgba bottom = pressed ? Rgba{168, 58, 0, 255} : Rgba{232, 96, 10, 255};
    if (!pressed) c.FillEllipse(cx + 0.6f, cy + 1.0f, r, r, {90, 50, 0, 60});
    c.FillEllipse(cx, cy, r, r, Darker(bottom, 0.25f));
    // Leaves 0.9 pixel of the darker disc beneath showing as a rim.
    c.Fill({canvas::EllipseContour(cx, cy, r - 0.9f, r - 0.9f)}, canvas::LinearGradient({cx, cy - r}, {cx, cy + r}, top, bottom));
    if (!pressed) c.FillEllipse(cx - 0.15f * r, cy - 0.45f * r, 0.55f * r, 0.32f * r, {255, 255, 255, 90});
    const float a = 0.46f * r;
    // Points right. The uneven 0.55 and 1.05 put the triangle's centre of gravity almost exactly
    // on cx, where equal reaches would make it look shifted to the left.
    c.FillPolygon({{cx - 0.55f * a, cy - a}, {cx + 1.05f * a, cy}, {cx - 0.55f * a, cy + a}}, kWhite);
}

// cy is the middle of the capitals, so descenders hang lower without moving the text.
void CentredText(Canvas& c, const Font& font, float size, const std::string& text, float cx, float cy, Rgba colour) {
    font.Draw(c, cx - font.Measure(text, size) / 2, cy + font.CapHeight(size) / 2, size, text, colour);
}

// Only shrinks, on the assumption that width grows in proportion to size: text 120 wide at 13 in a
// space of 105 gives 11.375.
float FitSize(const Font& font, const std::string& text, float maxWidth, float size) {
    const float w = font.Measure(text, size);
    return w <= maxWidth ? size : size * maxWidth / w;
}

}  // namespace kitart
