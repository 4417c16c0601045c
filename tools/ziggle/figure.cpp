/*
 * Paints a pose as a square picture, with shapes laid out in the figure's own coordinates and
 * carried to the canvas by Placement. Draw makes one Placement for the pose and hands it to the
 * helpers, which paint from back to front, so the order of calls decides what covers what. Eyes
 * and mouth go through Clipped, which lets their inner shapes run over the edge and trims them.
 * Mix works on poses alone and supplies the in-betweens that are drawn later.
 */
#include "figure.h"

#include <cmath>

namespace ziggle {
namespace {

using canvas::Canvas;
using canvas::Contour;
using canvas::Point;
using canvas::Rgba;
using canvas::Solid;

// The figure is drawn in its own coordinates: the body's centre at the
// origin, the soles of the feet on y = kFeet.
constexpr float kBodyRx = 34, kBodyRy = 31, kFeet = 37;
// Leaves room on all sides: the soles stand at y = 75 + 37 = 112, and at rest the outlined antenna
// tip reaches up to about 19.6.
constexpr Point kOrigin{64, 75};
constexpr float kOutline = 2.4f;

const Rgba kInk{20, 62, 66, 255};
const Rgba kBodyLight{156, 240, 214, 255}, kBodyDark{24, 146, 136, 255};
const Rgba kLimb{46, 172, 156, 255}, kFoot{28, 128, 120, 255};
const Rgba kLid{70, 196, 176, 255};
const Rgba kIris{36, 48, 92, 255}, kWhite{255, 255, 255, 255};
const Rgba kMouth{120, 28, 52, 255}, kTongue{244, 118, 138, 255};

// At t = 0.5 the curve is halfway between the middle of a-b and the control point c, so c has to
// lie twice as far out as the bend should reach. Eye and Mouth count on this.
Point Bezier(Point a, Point c, Point b, float t) {
    float u = 1 - t;
    return {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}

// Gives steps + 1 points, both ends included.
std::vector<Point> Curve(Point a, Point c, Point b, int steps = 14) {
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) points.push_back(Bezier(a, c, b, float(i) / steps));
    return points;
}

// Places figure coordinates on the canvas: squash and stretch about the feet,
// lean about the feet, scale about the body's centre, then the shift.
class Placement {
public:
    // The width shrinks with the root of the height, so height times width squared stays 1: a
    // stretch of 0.82 widens the figure to 1.104. `stretch` must be above 0. The pose is kept by
    // reference and must outlive the Placement.
    explicit Placement(const Pose& p) : p_(p), width_(1 / std::sqrt(p.stretch)) {}

    Point operator()(Point q) const {
        float x = q.x * width_, y = kFeet + (q.y - kFeet) * p_.stretch;
        float c = std::cos(p_.lean), s = std::sin(p_.lean);
        // Points above the feet have a negative dy, which is why a positive lean moves them right:
        // the body's top, 68 above the soles, goes about 7.5 to the right at 0.11. The shift comes
        // after the scale and stays in whole canvas pixels.
        float dy = y - kFeet;
        float rx = x * c - dy * s, ry = kFeet + x * s + dy * c;
        return {kOrigin.x + p_.x + rx * p_.scale, kOrigin.y + p_.y + ry * p_.scale};
    }
    std::vector<Point> operator()(std::vector<Point> points) const {
        for (Point& q : points) q = (*this)(q);
        return points;
    }
    // Follows the scale but not the stretch, so lines keep their thickness while the body
    // squashes.
    float Width(float w) const { return w * p_.scale; }

private:
    const Pose& p_;
    float width_;
};

// Paints `draw` into a layer of its own and keeps only what falls inside
// `clip`: pupils and eyelids stay within their eye.
template <typename DrawFn>
void Clipped(Canvas& out, const Contour& clip, DrawFn draw) {
    Canvas layer(out.width(), out.height()), mask(out.width(), out.height());
    draw(layer);
    mask.Fill({clip}, Solid(kWhite));
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            // Scaling the alpha by the mask's keeps soft edges: 200 under a mask of 128 becomes
            // 100. The colours stay as they are. `draw` has to paint into the layer it is given,
            // as anything put straight on `out` escapes the clip.
            Rgba& p = layer.at(x, y);
            p.a = static_cast<std::uint8_t>(p.a * mask.at(x, y).a / 255);
        }
    out.Blit(layer, 0, 0);
}

void Outlined(Canvas& out, const Placement& at, Point c, float rx, float ry, const canvas::Paint& fill) {
    // The ink ellipse lies underneath and shows as a rim outside rx and ry, so a hand of radius 6
    // takes up 8.4.
    out.Fill({at(canvas::EllipseContour(c.x, c.y, rx + kOutline, ry + kOutline))}, Solid(kInk));
    out.Fill({at(canvas::EllipseContour(c.x, c.y, rx, ry))}, fill);
}

void Arm(Canvas& out, const Placement& at, float side, float angle, float reach) {
    Point shoulder{side * 26, 2};
    float len = 22 * reach;
    // y grows downwards, so angle 0 hangs straight down and a quarter turn is level. At rest, 0.55
    // puts the right hand near (37.5, 20.8); `side` mirrors the left one.
    Point hand{shoulder.x + side * std::sin(angle) * len, shoulder.y + std::cos(angle) * len};
    Point a = at(shoulder), b = at(hand);
    out.Fill({canvas::CapsuleContour(a, b, at.Width(9 + 2 * kOutline))}, Solid(kInk));
    out.Fill({canvas::CapsuleContour(a, b, at.Width(9))}, Solid(kLimb));
    Outlined(out, at, hand, 6, 6, canvas::RadialGradient(at({hand.x - 2, hand.y - 2}), at.Width(8), kBodyLight, kLimb));
}

void Eye(Canvas& out, const Placement& at, const Pose& p, float side) {
    const Point c{side * 13, -6};
    const float rx = 10, ry = 12;
    // A switch, not a blend: above these limits no white or pupil is drawn at all.
    if (p.happy > 0.5f || p.lid > 0.92f) {
        // Shut: a smiling arch when happy, a resting curve when blinking.
        float bend = p.happy > 0.5f ? -6.0f : 3.5f, base = p.happy > 0.5f ? 2.0f : 1.0f;
        // The control point at twice the bend puts the curve's middle at base + bend: 4 above the
        // eye's centre when happy, 4.5 below it in a blink.
        out.StrokePolyline(at(Curve({c.x - 8, c.y + base}, {c.x, c.y + base + 2 * bend}, {c.x + 8, c.y + base})),
                           at.Width(2.8f), kInk);
        return;
    }
    Contour white = at(canvas::EllipseContour(c.x, c.y, rx, ry));
    Clipped(out, white, [&](Canvas& layer) {
        layer.Fill({white}, canvas::LinearGradient(at({c.x, c.y - ry}), at({c.x, c.y + ry}), kWhite,
                                                   Rgba{222, 236, 240, 255}));
        // The small `side` term draws both pupils towards the nose. Looking fully down puts the
        // pupil 6.7 below the centre; with its radius of 6.2 it passes the white's edge at 12, and
        // the clip cuts it.
        Point pupil{c.x + p.lookX * 4.2f - side * 0.6f, c.y + 1.5f + p.lookY * 5.2f};
        layer.Fill({at(canvas::EllipseContour(pupil.x, pupil.y, 5.6f, 6.2f))},
                   canvas::RadialGradient(at({pupil.x, pupil.y + 2}), at.Width(6.5f), Rgba{70, 90, 160, 255}, kIris));
        layer.Fill({at(canvas::EllipseContour(pupil.x - 1.9f, pupil.y - 2.3f, 2.1f, 2.1f))}, Solid(kWhite));
        layer.Fill({at(canvas::EllipseContour(pupil.x + 2.0f, pupil.y + 2.2f, 0.9f, 0.9f))}, Solid(kWhite));
        if (p.lid > 0.01f) {
            // The lid's edge runs from the top of the white at 0 to the bottom at 1; 0.5 puts it
            // on the eye's centre. The shape is 2 wider than the white, so no gap shows at the
            // sides.
            float edge = c.y - ry + p.lid * 2 * ry;
            layer.Fill({at(Contour{{c.x - rx - 2, c.y - ry - 2}, {c.x + rx + 2, c.y - ry - 2},
                                   {c.x + rx + 2, edge}, {c.x, edge + 1.5f}, {c.x - rx - 2, edge}})},
                       Solid(kLid));
            layer.StrokePolyline(at(Curve({c.x - rx - 2, edge}, {c.x, edge + 3}, {c.x + rx + 2, edge})),
                                 at.Width(2.2f), kInk);
        }
    });
    // Outer and inner edge together leave a ring 2 units wide, painted after the clipped layer so
    // that it covers the trimmed rim.
    out.Fill({at(canvas::EllipseContour(c.x, c.y, rx + 1.1f, ry + 1.1f)),
              at(canvas::EllipseContour(c.x, c.y, rx - 0.9f, ry - 0.9f, true))},
             Solid(kInk));
}

void Mouth(Canvas& out, const Placement& at, float open) {
    const float y = 12;
    // Tiny openings would give a sliver of a mouth, so they are drawn as the closed smile.
    if (open < 0.04f) {
        out.StrokePolyline(at(Curve({-8, y - 1}, {0, y + 6}, {8, y - 1})), at.Width(2.5f), kInk);
        return;
    }
    const float w = 6.5f + 3.5f * open, depth = 3 + 15 * open;
    // The upper lip runs left to right and the lower one back, which makes one closed outline. At
    // open = 1 the mouth is 20 wide, and its lowest point lies 0.675 * 18, about 12, below y.
    std::vector<Point> shape = Curve({-w, y}, {0, y + 2.5f}, {w, y}, 10);
    for (Point q : Curve({w, y}, {0, y + depth * 1.35f}, {-w, y}, 14)) shape.push_back(q);
    Contour mouth = at(shape);
    Clipped(out, mouth, [&](Canvas& layer) {
        layer.Fill({mouth}, Solid(kMouth));
        // Close to the lowest point of the lip, so the tongue's centre falls just outside the
        // mouth and the clip leaves its upper part.
        float bottom = y + depth * 0.68f;
        layer.Fill({at(canvas::EllipseContour(0, bottom + 1.5f, w * 0.62f, 1.5f + 3.5f * open))}, Solid(kTongue));
    });
    // The stroke needs the first point again to close the line; the filled contour was taken
    // before this.
    shape.push_back(shape.front());
    out.StrokePolyline(at(shape), at.Width(2.2f), kInk);
}

}  // namespace

Pose Mix(const Pose& a, const Pose& b, float t) {
    // Each field of Pose has to be listed below. One that is left out keeps its default in all
    // in-betweens and jumps at the ends of a tween.
    auto m = [t](float x, float y) { return x + (y - x) * t; };
    Pose p;
    p.x = m(a.x, b.x), p.y = m(a.y, b.y), p.lean = m(a.lean, b.lean), p.stretch = m(a.stretch, b.stretch);
    p.scale = m(a.scale, b.scale), p.opacity = m(a.opacity, b.opacity);
    p.lookX = m(a.lookX, b.lookX), p.lookY = m(a.lookY, b.lookY), p.lid = m(a.lid, b.lid);
    p.happy = m(a.happy, b.happy), p.mouth = m(a.mouth, b.mouth);
    p.armL = m(a.armL, b.armL), p.armR = m(a.armR, b.armR), p.reachL = m(a.reachL, b.reachL);
    p.reachR = m(a.reachR, b.reachR), p.antenna = m(a.antenna, b.antenna);
    p.footL = m(a.footL, b.footL), p.footR = m(a.footR, b.footR);
    return p;
}

Canvas Draw(const Pose& p) {
    Canvas out(kFrameSize, kFrameSize);
    // The end of Hiding, at scale 0, leaves here with nothing painted.
    if (p.scale < 0.02f || p.opacity <= 0) return out;
    const Placement at(p);

    // Feet, arms and antenna come before the body, which then hides the tops of the feet, the
    // shoulders and the root of the stalk.
    for (float side : {-1.0f, 1.0f}) {
        float lift = side < 0 ? p.footL : p.footR;
        Outlined(out, at, {side * 14, kFeet - 6.5f - lift}, 11, 6.5f, Solid(kFoot));
    }
    Arm(out, at, -1, p.armL, p.reachL);
    Arm(out, at, 1, p.armR, p.reachR);

    // The base lies 3 units inside the body's top. The control point moves a third as far as the
    // tip, so the stalk bends instead of tilting stiffly.
    const Point base{0, -kBodyRy + 3}, tip{p.antenna * 9, -kBodyRy - 17 + std::fabs(p.antenna) * 1.5f};
    const std::vector<Point> stalk = at(Curve(base, {p.antenna * 3, -kBodyRy - 10}, tip));
    out.StrokePolyline(stalk, at.Width(3 + 2 * kOutline), kInk);
    out.StrokePolyline(stalk, at.Width(3), kLimb);
    Outlined(out, at, tip, 5, 5,
             canvas::RadialGradient(at({tip.x - 1.5f, tip.y - 1.8f}), at.Width(6.5f), Rgba{255, 246, 170, 255},
                                    Rgba{242, 160, 36, 255}));

    Outlined(out, at, {0, 0}, kBodyRx, kBodyRy,
             canvas::RadialGradient(at({-11, -13}), at.Width(52), kBodyLight, kBodyDark));
    out.Fill({at(canvas::EllipseContour(0, 15, 21, 13))},
             canvas::RadialGradient(at({0, 13}), at.Width(22), Rgba{214, 252, 234, 210}, Rgba{190, 245, 225, 0}));
    Contour shine = canvas::EllipseContour(0, 0, 8, 4.5f);
    // A turn by the angle with cosine 0.8 and sine 0.6, about 37 degrees, then a move to the
    // body's upper left.
    for (Point& q : shine) q = {-15 + q.x * 0.8f - q.y * 0.6f, -19 + q.x * 0.6f + q.y * 0.8f};
    out.Fill({at(shine)}, Solid(Rgba{255, 255, 255, 120}));

    for (float side : {-1.0f, 1.0f})
        out.Fill({at(canvas::EllipseContour(side * 23, 7, 5, 3.2f))}, Solid(Rgba{255, 112, 146, 150}));
    Eye(out, at, p, -1);
    Eye(out, at, p, 1);
    Mouth(out, at, p.mouth);

    // Fading the finished picture keeps hidden parts from showing through the ones on top, as they
    // would if each shape were painted translucent. At 0.4 an alpha of 255 becomes 102.
    if (p.opacity < 1)
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) out.at(x, y).a = static_cast<std::uint8_t>(out.at(x, y).a * p.opacity);
    return out;
}

}  // namespace ziggle
