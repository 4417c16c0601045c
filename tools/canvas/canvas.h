// A small RGBA canvas with antialiased drawing, TrueType text and the writers
// of the picture and icon files the kit's programs load.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace canvas {

struct Rgba {
    std::uint8_t r, g, b, a;  // straight (not premultiplied) alpha
};
static_assert(sizeof(Rgba) == 4, "pixels are handed on as packed RGBA bytes");
inline bool operator==(Rgba p, Rgba q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }
inline bool operator!=(Rgba p, Rgba q) { return !(p == q); }

struct Point {
    float x, y;
};

// The colour of a fill at a point of the canvas (pixel centres lie at .5).
using Paint = std::function<Rgba(float x, float y)>;
using Contour = std::vector<Point>;

Paint Solid(Rgba c);
// Clamped to the end colours beyond the two points (or beyond the radius).
Paint LinearGradient(Point from, Point to, Rgba fromColour, Rgba toColour);
Paint RadialGradient(Point centre, float radius, Rgba inner, Rgba outer);
// Colours mixed in straight RGBA, t from 0 (p) to 1 (q).
Rgba Mix(Rgba p, Rgba q, float t);

class Canvas {
public:
    Canvas(int width, int height, Rgba fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Rgba& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    // Antialiased shapes composited "over" with the colour's alpha (coverage x alpha).
    void FillRect(float x0, float y0, float x1, float y1, Rgba c);
    void FillRoundRect(float x0, float y0, float x1, float y1, float radius, Rgba c);
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void FillPolygon(const std::vector<Point>& points, Rgba c);  // non-zero winding
    void StrokeLine(Point a, Point b, float width, Rgba c);       // round caps
    void StrokePolyline(const std::vector<Point>& points, float width, Rgba c);
    void StrokeEllipse(float cx, float cy, float rx, float ry, float width, Rgba c);
    void FillRectGradient(float x0, float y0, float x1, float y1, Rgba from, Rgba to, bool vertical);
    void Blit(const Canvas& src, int x, int y);  // "over"
    Canvas Scaled(int width, int height) const;  // box filter down, bilinear up

    // The general form behind the shapes: the contours together form one
    // shape under the non-zero winding rule, painted once, so overlapping
    // parts of one shape never darken each other.
    void Fill(const std::vector<Contour>& contours, const Paint& paint);
    // Coverage (0..1, one value a pixel, row by row) painted "over".
    void FillMask(const std::vector<float>& coverage, const Paint& paint);

    // Every pixel of exactly colour `from` becomes `to`.
    void Replace(Rgba from, Rgba to);

private:
    int width_, height_;
    std::vector<Rgba> pixels_;
};

// Outlines of the shapes, for combining several into one Fill.
Contour RectContour(float x0, float y0, float x1, float y1);
Contour RoundRectContour(float x0, float y0, float x1, float y1, float radius);
Contour EllipseContour(float cx, float cy, float rx, float ry, bool clockwise = false);
Contour CapsuleContour(Point a, Point b, float width);  // a line with round caps

class Font {  // TrueType via stb_truetype
public:
    explicit Font(const std::string& ttfPath);  // throws std::runtime_error naming the file if unreadable

    // pixelHeight is the em size in pixels; text is UTF-8.
    float Measure(const std::string& text, float pixelHeight) const;
    void Draw(Canvas& canvas, float x, float baselineY, float pixelHeight, const std::string& text, Rgba c) const;
    void Draw(Canvas& canvas, float x, float baselineY, float pixelHeight, const std::string& text,
              const Paint& paint) const;
    // Heights above and below the baseline (descent is positive).
    float Ascent(float pixelHeight) const;
    float Descent(float pixelHeight) const;
    // Height of a capital letter above the baseline, for centring a line of text.
    float CapHeight(float pixelHeight) const;

private:
    struct Face;
    std::shared_ptr<const Face> face_;
};

// Writers (return false on I/O failure). A BMP has no alpha: the colour
// channels are written as they stand, so draw on an opaque ground.
bool WriteBmp24(const Canvas&, const std::string& path);  // 24-bit BI_RGB, bottom-up
// 256 colours by a deterministic median cut. A colour in mustKeep gets an
// entry of its own and is given only to pixels of exactly that colour, so a
// transparent key colour never spreads to its neighbours.
bool WriteBmp8(const Canvas&, const std::string& path, const std::vector<Rgba>& mustKeep = {});
// The same 256 colours with each row run-length coded (BI_RLE8): the
// system's picture loader expands it, and plain grounds take a few bytes.
bool WriteBmp8Rle(const Canvas&, const std::string& path, const std::vector<Rgba>& mustKeep = {});

struct IconImage {
    const Canvas* canvas;  // 32x32 or 16x16 with alpha
};
// 4-bit, the standard 16-colour palette, AND mask from alpha (< 128 is transparent).
bool WriteIco16Colour(const std::vector<IconImage>& images, const std::string& path);
bool WritePng(const Canvas&, const std::string& path);

// The palette WriteIco16Colour uses, in index order.
const std::vector<Rgba>& Windows16Palette();
// The palette WriteBmp8 would write for the canvas, and each pixel's index into it.
struct Palettized {
    std::vector<Rgba> palette;
    std::vector<std::uint8_t> indices;
};
Palettized Quantize(const Canvas&, const std::vector<Rgba>& mustKeep = {});

}  // namespace canvas
