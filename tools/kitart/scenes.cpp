/*
 * Draws the kit's still pictures in code, from shapes, gradients and text, and hands them back
 * with the file names and colour depths they are to be saved in. ScenePictures is the way in; it
 * calls one builder per kind of picture, and the large scene is put together from smaller figures
 * placed by pixel offsets or by fractions of its width. Later drawing covers earlier, so the order
 * of calls decides what stands in front. Coordinates grow downwards, which makes a positive sine
 * point down the picture.
 */
#include <cmath>
#include <tuple>

#include "kit.h"

namespace kitart {
namespace {

constexpr float kPi = 3.14159265f;

// The left strip's header: the kit's name on a dark band, the welcome
// ribbon and the prompt with its arrow; the rest is the strip's ground,
// on which the buttons stand from y 112 down.
Canvas LeftPicture(const Fonts& f, bool cd, Rgba ground) {
    Canvas c(140, 480, ground);
    c.FillRectGradient(0, 0, 140, 25, {8, 22, 76, 255}, {34, 66, 156, 255}, true);
    c.FillRect(0, 25, 140, 26.5f, kGold);
    const std::string name = cd ? "Quibbet" : "Quibbet!";
    const float size = FitSize(f.bold, name + " Starter Kit", 128, 12.5f);
    // The title is measured whole to centre it, but drawn in two colours; nameW includes the
    // space, so the second part starts where the first leaves off.
    const float nameW = f.bold.Measure(name + " ", size), total = f.bold.Measure(name + " Starter Kit", size);
    const float x = 70 - total / 2, base = 12.5f + f.bold.CapHeight(size) / 2;
    f.bold.Draw(c, x, base, size, name, kGold);
    f.bold.Draw(c, x + nameW, base, size, "Starter Kit", kWhite);

    // A ribbon whose ends fold behind it.
    const float top = 34, bottom = 64;
    const Rgba tail{178, 30, 20, 255}, fold{110, 14, 8, 255};
    // Tails and folds come before the band, which then covers their inner ends between x 10 and
    // 130. The tails hang 6 lower than the band, from y 40 to 70, and the dark triangles bridge
    // that step.
    c.FillPolygon({{1, top + 6}, {16, top + 6}, {16, bottom + 6}, {1, bottom + 6}, {8, (top + bottom) / 2 + 6}}, tail);
    c.FillPolygon({{139, top + 6}, {124, top + 6}, {124, bottom + 6}, {139, bottom + 6}, {132, (top + bottom) / 2 + 6}}, tail);
    c.FillPolygon({{10, bottom}, {16, bottom}, {16, bottom + 6}}, fold);
    c.FillPolygon({{130, bottom}, {124, bottom}, {124, bottom + 6}}, fold);
    c.FillRect(12, top + 1.5f, 130, bottom + 1.5f, {120, 40, 0, 50});
    c.Fill({canvas::RectContour(10, top, 130, bottom)},
           canvas::LinearGradient({0, top}, {0, bottom}, {255, 128, 40, 255}, {214, 40, 24, 255}));
    c.FillRect(10, top + 1, 130, top + 3, {255, 255, 255, 70});
    const float welcome = FitSize(f.oblique, "Welcome!", 112, 23);
    const float wx = 70 - f.oblique.Measure("Welcome!", welcome) / 2, wb = (top + bottom) / 2 + f.oblique.CapHeight(welcome) / 2;
    f.oblique.Draw(c, wx + 1, wb + 1.5f, welcome, "Welcome!", {110, 20, 0, 150});
    f.oblique.Draw(c, wx, wb, welcome, "Welcome!", kWhite);

    // The prompt, and an arrow pointing down to the buttons.
    f.bold.Draw(c, 8, 88, 11.5f, "Click a button", kNavy);
    f.regular.Draw(c, 8, 101, 11, "below to begin", kNavy);
    // The tip ends at 110 and its shadow at 111.5, so both stay above y 112, where the plain
    // ground for the buttons starts.
    const float ax = 119, ay0 = 78, ay1 = 110;
    const std::vector<Point> arrow{{ax - 4.5f, ay0}, {ax + 4.5f, ay0}, {ax + 4.5f, ay1 - 11}, {ax + 10, ay1 - 11},
                                   {ax, ay1},        {ax - 10, ay1 - 11}, {ax - 4.5f, ay1 - 11}};
    std::vector<Point> shadow;
    for (Point p : arrow) shadow.push_back({p.x + 1, p.y + 1.5f});
    c.FillPolygon(shadow, {0, 0, 60, 50});
    c.Fill({arrow}, canvas::LinearGradient({0, ay0}, {0, ay1}, {80, 150, 240, 255}, {16, 52, 150, 255}));
    return c;
}

struct Theme {
    Rgba skyTop, skyBottom, hill, hillDark, accent;
    const char* tagline1;
    const char* tagline2;
    const char* footer;
};

Theme ThemeOf(Partner p, bool cd) {
    if (p == Partner::BrandOne)
        return {{20, 64, 170, 255}, {150, 206, 255, 255}, {120, 196, 90, 255}, {48, 128, 60, 255}, kGold,
                "Your world,", "one click away.", "BrandOne and Quibbet! bring the Internet home"};
    return {{0, 88, 110, 255},   {140, 222, 214, 255}, {160, 204, 80, 255}, {70, 140, 50, 255}, kGold,
            "Explore more", cd ? "with Ambrell." : "of the Web.",
            cd ? "Ambrell and Quibbet: the Web on one disc" : "Ambrell and Quibbet! help you get started"};
}

// Strokes part of a tilted ellipse as 90 straight pieces between the angles from and to. Before
// tilting, angles 0 to pi run along the lower half on screen and pi to 2 pi along the upper one.
void Ring(Canvas& c, Point centre, float rx, float ry, float tilt, float from, float to, float width, Rgba colour) {
    std::vector<Point> pts;
    for (int i = 0; i <= 90; ++i) {
        const float t = from + (to - from) * i / 90;
        const float x = rx * std::cos(t), y = ry * std::sin(t);
        // Turns the point about the centre. With tilt -0.22 the ring's right end, 116 out, rises
        // by 116 * sin(0.22), about 25 pixels.
        pts.push_back({centre.x + x * std::cos(tilt) - y * std::sin(tilt), centre.y + x * std::sin(tilt) + y * std::cos(tilt)});
    }
    c.StrokePolyline(pts, width, colour);
}

// Must stay the same formula as in Ring, or the tokens would leave the line they sit on.
Point OnRing(Point centre, float rx, float ry, float tilt, float t) {
    const float x = rx * std::cos(t), y = ry * std::sin(t);
    return {centre.x + x * std::cos(tilt) - y * std::sin(tilt), centre.y + x * std::sin(tilt) + y * std::cos(tilt)};
}

// Small round tokens that travel the ring: mail, a star, a page.
void Token(Canvas& c, Point p, int kind) {
    c.FillEllipse(p.x + 1, p.y + 2, 13, 13, {0, 0, 40, 60});
    c.Fill({canvas::EllipseContour(p.x, p.y, 13, 13)},
           canvas::LinearGradient({p.x, p.y - 13}, {p.x, p.y + 13}, kWhite, {206, 220, 240, 255}));
    if (kind == 0) {
        c.FillRect(p.x - 7, p.y - 5, p.x + 7, p.y + 5, {240, 160, 30, 255});
        c.StrokePolyline({{p.x - 7, p.y - 5}, {p.x, p.y + 1}, {p.x + 7, p.y - 5}}, 1.4f, kWhite);
    } else if (kind == 1) {
        std::vector<Point> star;
        // Ten corners a tenth of a turn apart alternate between radius 8 and 3.4, which makes five
        // points; starting at -pi/2 puts the first one at the top.
        for (int i = 0; i < 10; ++i) {
            const float r = i % 2 ? 3.4f : 8.0f, t = -kPi / 2 + kPi * i / 5;
            star.push_back({p.x + r * std::cos(t), p.y + r * std::sin(t)});
        }
        c.FillPolygon(star, kRed);
    } else {
        c.FillRect(p.x - 5.5f, p.y - 7, p.x + 5.5f, p.y + 7, kBlue);
        for (int i = 0; i < 3; ++i) c.FillRect(p.x - 3.5f, p.y - 4 + 3.5f * i, p.x + 3.5f, p.y - 2.8f + 3.5f * i, kWhite);
    }
}

// A desktop computer of the day, its screen showing a page.
void Computer(Canvas& c, const Fonts& f, float x, float y, Partner p) {
    // x, y is the top left of the case, not of the whole drawing: the base reaches 26 below the
    // case. With y 200 it ends at 344, above the footer band that starts at 366.
    const float w = 150, h = 118;
    c.FillEllipse(x + w / 2, y + h + 30, 100, 10, {0, 30, 20, 60});
    // Stand and base.
    c.FillPolygon({{x + w / 2 - 18, y + h}, {x + w / 2 + 18, y + h}, {x + w / 2 + 26, y + h + 16}, {x + w / 2 - 26, y + h + 16}},
                  {170, 166, 150, 255});
    c.FillRoundRect(x + 20, y + h + 14, x + w - 20, y + h + 26, 4, {214, 210, 194, 255});
    // Case and bezel.
    c.FillRoundRect(x + 3, y + 4, x + w + 3, y + h + 4, 10, {0, 0, 30, 60});
    c.Fill({canvas::RoundRectContour(x, y, x + w, y + h, 10)},
           canvas::LinearGradient({x, y}, {x + w, y + h}, {246, 243, 230, 255}, {196, 190, 170, 255}));
    // The screen keeps 12 free at the sides and 20 below, where the badge and the power light go.
    const float sx0 = x + 12, sy0 = y + 11, sx1 = x + w - 12, sy1 = y + h - 20;
    c.FillRoundRect(sx0 - 2, sy0 - 2, sx1 + 2, sy1 + 2, 5, {110, 106, 92, 255});
    c.Fill({canvas::RoundRectContour(sx0, sy0, sx1, sy1, 4)}, canvas::LinearGradient({0, sy0}, {0, sy1}, kWhite, {224, 234, 248, 255}));
    // The page: a title bar with the partner's logo, a picture and lines of text.
    const Rgba bar = p == Partner::BrandOne ? Rgba{200, 30, 40, 255} : Rgba{0, 130, 130, 255};
    c.FillRect(sx0, sy0, sx1, sy0 + 14, bar);
    f.bold.Draw(c, sx0 + 5, sy0 + 10.5f, 9, p == Partner::BrandOne ? "BrandOne" : "Ambrell", kWhite);
    c.FillEllipse(sx1 - 8, sy0 + 7, 3.5f, 3.5f, kGold);
    c.FillRoundRect(sx0 + 6, sy0 + 20, sx0 + 50, sy0 + 58, 3, {120, 180, 240, 255});
    c.FillEllipse(sx0 + 18, sy0 + 32, 5, 5, kGold);
    c.FillPolygon({{sx0 + 6, sy0 + 58}, {sx0 + 26, sy0 + 40}, {sx0 + 38, sy0 + 50}, {sx0 + 50, sy0 + 42}, {sx0 + 50, sy0 + 58}},
                  {70, 150, 70, 255});
    for (int i = 0; i < 5; ++i) {
        const float ly = sy0 + 22 + 8 * i;
        c.FillRoundRect(sx0 + 56, ly, sx1 - 6 - (i % 2) * 14, ly + 3.5f, 1.75f, {150, 160, 185, 255});
    }
    c.FillRoundRect(sx0 + 6, sy0 + 64, sx0 + 40, sy0 + 72, 4, kOrange);
    // The case's badge and power light.
    c.FillEllipse(x + w - 16, y + h - 10, 2.5f, 2.5f, {60, 200, 60, 255});
    c.FillRoundRect(x + 14, y + h - 12, x + 40, y + h - 8, 2, {170, 166, 150, 255});
}

// A friendly figure waving hello: a round head and a rounded body.
void Person(Canvas& c, float x, float y, float s, Rgba shirt, Rgba skin, bool waveLeft) {
    // x is the middle and y lies between head and body: the head spans y - 22 to y + 6 and the
    // body y + 8 to y + 58, with these offsets multiplied by s. The ground shadow comes first so
    // that the body stands on it.
    c.FillEllipse(x, y + 58 * s, 22 * s, 5 * s, {0, 30, 20, 50});
    c.Fill({canvas::RoundRectContour(x - 17 * s, y + 8 * s, x + 17 * s, y + 58 * s, 14 * s)},
           canvas::LinearGradient({x - 17 * s, 0}, {x + 17 * s, 0}, Lighter(shirt, 0.2f), Darker(shirt, 0.2f)));
    const float side = waveLeft ? -1 : 1;
    c.StrokePolyline({{x + side * 12 * s, y + 16 * s}, {x + side * 26 * s, y + 2 * s}, {x + side * 30 * s, y - 14 * s}}, 9 * s,
                     Darker(shirt, 0.1f));
    c.FillEllipse(x + side * 30 * s, y - 17 * s, 5.5f * s, 5.5f * s, skin);
    c.Fill({canvas::EllipseContour(x, y - 8 * s, 14 * s, 14 * s)},
           canvas::RadialGradient({x - 5 * s, y - 14 * s}, 20 * s, Lighter(skin, 0.15f), Darker(skin, 0.12f)));
    c.FillEllipse(x - 5 * s, y - 9 * s, 1.6f * s, 2 * s, kInk);
    c.FillEllipse(x + 5 * s, y - 9 * s, 1.6f * s, 2 * s, kInk);
    std::vector<Point> smile;
    for (int i = 0; i <= 12; ++i) {
        // t runs from 0.15 to 0.85 of pi, where the sine is positive, so the curve sags downwards
        // into a smile.
        const float t = kPi * (0.15f + 0.7f * i / 12);
        smile.push_back({x + 6 * s * std::cos(t), y - 3 * s + 4 * s * std::sin(t) - 2 * s});
    }
    c.StrokePolyline(smile, 1.6f * s, kInk);
}

// A compact disc seen flat, with its rainbow sheen.
void Disc(Canvas& c, float cx, float cy, float r) {
    c.FillEllipse(cx + 3, cy + 4, r, r, {0, 20, 30, 70});
    c.Fill({canvas::EllipseContour(cx, cy, r, r), canvas::EllipseContour(cx, cy, 0.16f * r, 0.16f * r, true)},
           [cx, cy](float x, float y) {
               // The sheen depends on the angle alone, and sin(2a) repeats after half a turn, so
               // opposite sides match. t and u stay within 0 to 1, which keeps the channels in a
               // byte: at t 1 red is 250 and blue 230, at t 0 they are 190 and 255.
               const float a = std::atan2(y - cy, x - cx);
               const float t = 0.5f + 0.5f * std::sin(2 * a);
               const float u = 0.5f + 0.5f * std::sin(2 * a + 2.1f);
               return Rgba{static_cast<std::uint8_t>(190 + 60 * t), static_cast<std::uint8_t>(200 + 50 * u),
                           static_cast<std::uint8_t>(230 + 25 * (1 - t)), 255};
           });
    c.StrokeEllipse(cx, cy, r - 0.5f, r - 0.5f, 1, {150, 160, 180, 255});
    c.StrokeEllipse(cx, cy, 0.36f * r, 0.36f * r, 0.08f * r, {255, 255, 255, 140});
    c.StrokeEllipse(cx, cy, 0.16f * r, 0.16f * r, 1, {150, 160, 180, 255});
}

Canvas MainPicture(const Fonts& f, int width, Partner p, bool cd) {
    const Theme t = ThemeOf(p, cd);
    const float w = static_cast<float>(width), h = 400;
    Canvas c(width, 400, t.skyTop);
    c.FillRectGradient(0, 0, w, h, t.skyTop, t.skyBottom, true);
    // Soft light in the sky.
    for (const auto& [x, y, r] : {std::tuple{0.72f, 60.0f, 90.0f}, {0.15f, 200.0f, 70.0f}, {0.9f, 180.0f, 50.0f}})
        c.Fill({canvas::EllipseContour(x * w, y, r, r)},
               canvas::RadialGradient({x * w, y}, r, {255, 255, 255, 60}, {255, 255, 255, 0}));
    // Rolling hills.
    c.Fill({canvas::EllipseContour(0.25f * w, 470, 0.75f * w, 200)},
           canvas::LinearGradient({0, 270}, {0, 400}, Lighter(t.hill, 0.15f), t.hillDark));
    // The centres of both hill ellipses lie below the picture, so just their tops show. This crest
    // is at 500 - 215 = 285, where its gradient starts too.
    c.Fill({canvas::EllipseContour(0.95f * w, 500, 0.7f * w, 215)},
           canvas::LinearGradient({0, 285}, {0, 400}, t.hill, Darker(t.hillDark, 0.1f)));

    // The globe with its ring of things to find on the Web.
    const Point g{0.72f * w, 168};
    const float rx = 116, ry = 32, tilt = -0.22f;
    // The far half of the ring goes under the globe and is fainter; the near half is stroked after
    // it. Swapping these calls would spoil the look of a ring passing around the globe.
    Ring(c, g, rx, ry, tilt, kPi, 2 * kPi, 3, {255, 255, 255, 150});
    Globe(c, g.x, g.y, 84);
    Ring(c, g, rx, ry, tilt, 0, kPi, 3, {255, 255, 255, 220});
    Token(c, OnRing(g, rx, ry, tilt, 0.45f), 0);
    // This token and the next sit on the far half yet are drawn after the globe, so their angles
    // must keep them clear of it. At -0.6 the token's centre is about 97.4 from the globe's, just
    // more than the two radii, 84 + 13 = 97.
    Token(c, OnRing(g, rx, ry, tilt, 3.35f), 1);
    Token(c, OnRing(g, rx, ry, tilt, -0.6f), 2);

    if (cd) {
        // Drawn before the computer, which overlaps its right edge: at width 491 the disc reaches
        // x 199.5 and the case starts near 182.
        Disc(c, 0.28f * w, 262, 62);
        Computer(c, f, 0.37f * w, 200, p);
    } else {
        Computer(c, f, 0.3f * w, 200, p);
    }
    Person(c, 0.16f * w, 268, 1.0f, p == Partner::BrandOne ? Rgba{220, 50, 50, 255} : Rgba{240, 140, 30, 255},
           {244, 196, 150, 255}, true);
    Person(c, 0.86f * w, 284, 0.9f, p == Partner::BrandOne ? Rgba{40, 110, 210, 255} : Rgba{0, 130, 140, 255},
           {196, 138, 96, 255}, false);

    // The partner's logo on a white plate, and the tagline.
    const float logoH = 34, plateW = PartnerLogoWidth(f, p, logoH) + 28;
    c.FillRoundRect(18, 20, 18 + plateW, 20 + logoH + 18, 12, {0, 0, 40, 60});
    c.Fill({canvas::RoundRectContour(16, 17, 16 + plateW, 17 + logoH + 18, 12)},
           canvas::LinearGradient({0, 17}, {0, 17 + logoH + 18}, kWhite, {232, 238, 246, 255}));
    PartnerLogo(c, f, p, 30, 26, logoH);
    for (int line = 0; line < 2; ++line) {
        const char* text = line == 0 ? t.tagline1 : t.tagline2;
        const float base = 118 + 32.0f * line;
        f.bold.Draw(c, 22 + 1.5f, base + 2, 27, text, {0, 0, 40, 90});
        f.bold.Draw(c, 22, base, 27, text, kWhite);
    }
    c.FillRoundRect(22, 164, 110, 168, 2, t.accent);

    // A footer band that names the partners.
    c.Fill({canvas::RectContour(0, h - 34, w, h)},
           canvas::LinearGradient({0, h - 34}, {0, h}, {14, 34, 96, 235}, {6, 16, 56, 255}));
    c.FillRect(0, h - 34, w, h - 32.5f, t.accent);
    // w - 40 keeps 20 free at both ends; a long footer gets smaller type instead of running out of
    // the band.
    const float size = FitSize(f.bold, t.footer, w - 40, 13);
    CentredText(c, f.bold, size, t.footer, w / 2, h - 16, kWhite);
    return c;
}

// An original emblem for the software title, with its name in plain type.
Canvas SoftwareLogo(const Fonts& f) {
    Canvas c(257, 54, kWhite);
    c.FillRoundRect(9, 7, 51, 49, 10, {0, 40, 20, 45});
    c.Fill({canvas::RoundRectContour(7, 5, 49, 47, 10)},
           canvas::LinearGradient({7, 5}, {49, 47}, {64, 176, 96, 255}, {10, 104, 62, 255}));
    // A ledger page with a tick.
    c.FillRoundRect(16, 13, 40, 39, 3, kWhite);
    for (int i = 0; i < 4; ++i) c.FillRect(19, 17.5f + 5 * i, 37, 18.7f + 5 * i, {170, 200, 180, 255});
    c.StrokePolyline({{22, 27}, {27, 33}, {44, 14}}, 4, {240, 170, 20, 255});
    // From x 60, a width of 190 ends at 250, inside the 257 wide picture.
    const float size = FitSize(f.bold, "Quicken 97", 190, 26);
    f.bold.Draw(c, 60, 27 + f.bold.CapHeight(size) / 2, size, "Quicken 97", {30, 60, 40, 255});
    return c;
}

ArtFile Picture(std::string name, ArtFile::Kind kind, Canvas c, std::vector<Rgba> keep = {}) {
    return {std::move(name), kind, {std::move(c)}, std::move(keep)};
}

}  // namespace

std::vector<ArtFile> ScenePictures(const Fonts& f) {
    using K = ArtFile::Kind;
    std::vector<ArtFile> out;
    // The ground colour is passed twice: to be painted, and to be kept when the colours are
    // reduced to a palette. If the two differed, the strip's ground could shift and show a seam
    // against the window.
    out.push_back(Picture("left.bmp", K::Bmp8, LeftPicture(f, false, kStripGround), {kStripGround}));
    out.push_back(Picture("left_cd.bmp", K::Bmp8, LeftPicture(f, true, kButtonGround), {kButtonGround}));
    out.push_back(Picture("main_quibbet.bmp", K::Bmp24, MainPicture(f, 494, Partner::BrandOne, false)));
    out.push_back(Picture("main_quibbet2.bmp", K::Bmp24, MainPicture(f, 494, Partner::Ambrell, false)));
    out.push_back(Picture("main_cd.bmp", K::Bmp24, MainPicture(f, 491, Partner::Ambrell, true)));
    out.push_back(Picture("software_logo.bmp", K::Bmp24, SoftwareLogo(f)));
    return out;
}

}  // namespace kitart
