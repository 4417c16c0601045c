#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace canvas {
namespace {

constexpr float kPi = 3.14159265358979f;
// Sample rows per pixel row; across a row coverage is exact.
constexpr int kSubRows = 16;

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Composites c, with its alpha scaled by coverage, over the pixel.
void Over(Rgba& dst, Rgba c, float coverage) {
    const float sa = coverage * c.a / 255.0f;
    if (sa <= 0.0f) return;
    const float da = dst.a / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    const float keep = da * (1.0f - sa);
    dst.r = ToByte((c.r * sa + dst.r * keep) / oa);
    dst.g = ToByte((c.g * sa + dst.g * keep) / oa);
    dst.b = ToByte((c.b * sa + dst.b * keep) / oa);
    dst.a = ToByte(oa * 255.0f);
}

// Enough segments that a chord strays less than about a tenth of a pixel.
int ArcSegments(float radius, float angle) {
    const float step = 2.0f * std::sqrt(std::max(0.2f * radius, 0.01f));
    return std::clamp(static_cast<int>(std::ceil(radius * std::fabs(angle) / step)), 2, 1024);
}

void Arc(Contour& out, Point c, float rx, float ry, float from, float to) {
    const int n = ArcSegments(std::max(rx, ry), to - from);
    for (int i = 0; i <= n; ++i) {
        const float t = from + (to - from) * i / n;
        out.push_back({c.x + rx * std::cos(t), c.y + ry * std::sin(t)});
    }
}

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

}  // namespace

Rgba Mix(Rgba p, Rgba q, float t) {
    t = Clamp01(t);
    auto mix = [t](std::uint8_t a, std::uint8_t b) { return ToByte(a + (b - a) * t); };
    return {mix(p.r, q.r), mix(p.g, q.g), mix(p.b, q.b), mix(p.a, q.a)};
}

Paint Solid(Rgba c) {
    return [c](float, float) { return c; };
}

Paint LinearGradient(Point from, Point to, Rgba fromColour, Rgba toColour) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
    return [=](float x, float y) { return Mix(fromColour, toColour, ((x - from.x) * dx + (y - from.y) * dy) / len2); };
}

Paint RadialGradient(Point centre, float radius, Rgba inner, Rgba outer) {
    return [=](float x, float y) {
        return Mix(inner, outer, std::hypot(x - centre.x, y - centre.y) / std::max(radius, 1e-3f));
    };
}

Contour RectContour(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

Contour RoundRectContour(float x0, float y0, float x1, float y1, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(x1 - x0, y1 - y0) / 2);
    if (radius <= 0.0f) return RectContour(x0, y0, x1, y1);
    Contour c;
    Arc(c, {x1 - radius, y0 + radius}, radius, radius, -kPi / 2, 0);
    Arc(c, {x1 - radius, y1 - radius}, radius, radius, 0, kPi / 2);
    Arc(c, {x0 + radius, y1 - radius}, radius, radius, kPi / 2, kPi);
    Arc(c, {x0 + radius, y0 + radius}, radius, radius, kPi, 3 * kPi / 2);
    return c;
}

Contour EllipseContour(float cx, float cy, float rx, float ry, bool clockwise) {
    Contour c;
    Arc(c, {cx, cy}, rx, ry, 0, clockwise ? -2 * kPi : 2 * kPi);
    c.pop_back();
    return c;
}

Contour CapsuleContour(Point a, Point b, float width) {
    const float r = width / 2;
    const float dx = b.x - a.x, dy = b.y - a.y;
    // Every capsule winds the same way, a dot included, so that a union of
    // them under the non-zero rule is the stroke with round joins.
    const float angle = (dx == 0 && dy == 0) ? 0.0f : std::atan2(dy, dx);
    Contour c;
    Arc(c, b, r, r, angle - kPi / 2, angle + kPi / 2);
    Arc(c, a, r, r, angle + kPi / 2, angle + 3 * kPi / 2);
    return c;
}

Canvas::Canvas(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0), fill) {
    if (width < 0 || height < 0) throw std::invalid_argument("canvas size must not be negative");
}

void Canvas::Fill(const std::vector<Contour>& contours, const Paint& paint) {
    struct Edge {
        float x0, y0, x1, y1;
        int winding;
    };
    std::vector<Edge> edges;
    float top = 1e30f, bottom = -1e30f;
    for (const Contour& c : contours) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            Point p = c[i], q = c[(i + 1) % c.size()];
            if (p.y == q.y) continue;
            const int winding = p.y < q.y ? 1 : -1;
            if (p.y > q.y) std::swap(p, q);
            edges.push_back({p.x, p.y, q.x, q.y, winding});
            top = std::min(top, p.y);
            bottom = std::max(bottom, q.y);
        }
    }
    if (edges.empty()) return;
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

    const int row0 = std::max(0, static_cast<int>(std::floor(top)));
    const int row1 = std::min(height_ - 1, static_cast<int>(std::ceil(bottom)));
    // cover holds partial pixels, run the prefix-summed inner spans.
    std::vector<float> cover(width_ + 2), run(width_ + 2);
    std::vector<std::pair<float, int>> crossings;
    const float w = 1.0f / kSubRows;
    for (int y = row0; y <= row1; ++y) {
        std::fill(cover.begin(), cover.end(), 0.0f);
        std::fill(run.begin(), run.end(), 0.0f);
        bool any = false;
        for (int s = 0; s < kSubRows; ++s) {
            const float sy = y + (s + 0.5f) / kSubRows;
            crossings.clear();
            for (const Edge& e : edges) {
                if (e.y0 > sy) break;
                if (sy >= e.y1) continue;
                crossings.push_back({e.x0 + (e.x1 - e.x0) * (sy - e.y0) / (e.y1 - e.y0), e.winding});
            }
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            float start = 0;
            for (const auto& [x, dir] : crossings) {
                const int before = winding;
                winding += dir;
                if (before == 0 && winding != 0) start = x;
                if (before == 0 || winding != 0) continue;
                const float a = std::clamp(start, 0.0f, static_cast<float>(width_));
                const float b = std::clamp(x, 0.0f, static_cast<float>(width_));
                if (b <= a) continue;
                any = true;
                const int ia = static_cast<int>(a), ib = static_cast<int>(b);
                if (ia == ib) {
                    cover[ia] += (b - a) * w;
                } else {
                    cover[ia] += (ia + 1 - a) * w;
                    run[ia + 1] += w;
                    run[ib] -= w;
                    cover[ib] += (b - ib) * w;
                }
            }
        }
        if (!any) continue;
        float inner = 0;
        for (int x = 0; x < width_; ++x) {
            inner += run[x];
            const float coverage = std::min(1.0f, cover[x] + inner);
            if (coverage > 1e-4f) Over(at(x, y), paint(x + 0.5f, y + 0.5f), coverage);
        }
    }
}

void Canvas::FillMask(const std::vector<float>& coverage, const Paint& paint) {
    const std::size_t n = std::min(coverage.size(), pixels_.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (coverage[i] <= 0.0f) continue;
        const float x = static_cast<float>(i % width_) + 0.5f, y = static_cast<float>(i / width_) + 0.5f;
        Over(pixels_[i], paint(x, y), std::min(coverage[i], 1.0f));
    }
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, Rgba c) { Fill({RectContour(x0, y0, x1, y1)}, Solid(c)); }

void Canvas::FillRoundRect(float x0, float y0, float x1, float y1, float radius, Rgba c) {
    Fill({RoundRectContour(x0, y0, x1, y1, radius)}, Solid(c));
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    Fill({EllipseContour(cx, cy, rx, ry)}, Solid(c));
}

void Canvas::FillPolygon(const std::vector<Point>& points, Rgba c) { Fill({points}, Solid(c)); }

void Canvas::StrokeLine(Point a, Point b, float width, Rgba c) { Fill({CapsuleContour(a, b, width)}, Solid(c)); }

void Canvas::StrokePolyline(const std::vector<Point>& points, float width, Rgba c) {
    std::vector<Contour> parts;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) parts.push_back(CapsuleContour(points[i], points[i + 1], width));
    if (points.size() == 1) parts.push_back(CapsuleContour(points[0], points[0], width));
    Fill(parts, Solid(c));
}

void Canvas::StrokeEllipse(float cx, float cy, float rx, float ry, float width, Rgba c) {
    const float h = width / 2;
    std::vector<Contour> ring{EllipseContour(cx, cy, rx + h, ry + h)};
    if (rx > h && ry > h) ring.push_back(EllipseContour(cx, cy, rx - h, ry - h, true));
    Fill(ring, Solid(c));
}

void Canvas::FillRectGradient(float x0, float y0, float x1, float y1, Rgba from, Rgba to, bool vertical) {
    const Point a{x0, y0}, b = vertical ? Point{x0, y1} : Point{x1, y0};
    Fill({RectContour(x0, y0, x1, y1)}, LinearGradient(a, b, from, to));
}

void Canvas::Blit(const Canvas& src, int x, int y) {
    for (int sy = std::max(0, -y); sy < src.height() && sy + y < height_; ++sy)
        for (int sx = std::max(0, -x); sx < src.width() && sx + x < width_; ++sx) {
            const Rgba p = src.at(sx, sy);
            Over(at(sx + x, sy + y), {p.r, p.g, p.b, 255}, p.a / 255.0f);
        }
}

void Canvas::Replace(Rgba from, Rgba to) { std::replace(pixels_.begin(), pixels_.end(), from, to); }

namespace {

// One output sample's taps on the source axis.
struct Tap {
    int index;
    float weight;
};

// Area averaging when shrinking, linear interpolation when growing.
std::vector<std::vector<Tap>> AxisTaps(int from, int to) {
    std::vector<std::vector<Tap>> taps(to);
    const float scale = static_cast<float>(from) / to;
    for (int i = 0; i < to; ++i) {
        if (scale >= 1.0f) {
            const float a = i * scale, b = (i + 1) * scale;
            for (int s = static_cast<int>(a); s < from && s < b; ++s) {
                const float part = std::min(b, s + 1.0f) - std::max(a, static_cast<float>(s));
                if (part > 0) taps[i].push_back({s, part / scale});
            }
        } else {
            const float centre = std::clamp((i + 0.5f) * scale - 0.5f, 0.0f, from - 1.0f);
            const int s = static_cast<int>(centre);
            const float f = centre - s;
            taps[i].push_back({s, 1 - f});
            if (s + 1 < from) taps[i].push_back({s + 1, f});
        }
    }
    return taps;
}

}  // namespace

Canvas Canvas::Scaled(int width, int height) const {
    Canvas out(width, height);
    if (width == 0 || height == 0 || width_ == 0 || height_ == 0) return out;
    // Premultiplied, so that transparent pixels lend no colour to their neighbours.
    struct Acc {
        float r = 0, g = 0, b = 0, a = 0;
    };
    const auto xs = AxisTaps(width_, width), ys = AxisTaps(height_, height);
    std::vector<Acc> rows(static_cast<std::size_t>(width) * height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width; ++x) {
            Acc& acc = rows[static_cast<std::size_t>(y) * width + x];
            for (const Tap& t : xs[x]) {
                const Rgba p = at(t.index, y);
                const float a = p.a / 255.0f * t.weight;
                acc.r += p.r * a, acc.g += p.g * a, acc.b += p.b * a, acc.a += a;
            }
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Acc acc;
            for (const Tap& t : ys[y]) {
                const Acc& s = rows[static_cast<std::size_t>(t.index) * width + x];
                acc.r += s.r * t.weight, acc.g += s.g * t.weight, acc.b += s.b * t.weight, acc.a += s.a * t.weight;
            }
            if (acc.a <= 0) continue;
            out.at(x, y) = {ToByte(acc.r / acc.a), ToByte(acc.g / acc.a), ToByte(acc.b / acc.a), ToByte(acc.a * 255)};
        }
    return out;
}

}  // namespace canvas
