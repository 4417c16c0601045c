#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "canvas.h"

namespace canvas {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr float kPi = 3.14159265f;

// The area a white shape covers on a transparent canvas, from its alpha.
float InkArea(const Canvas& c) {
    float sum = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) sum += c.at(x, y).a / 255.0f;
    return sum;
}

struct AreaCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    float area;
};

TEST(Canvas, ShapesCoverTheirExactArea) {
    const std::vector<AreaCase> cases{
        {"rect on fractional edges", [](Canvas& c) { c.FillRect(1.5f, 2.25f, 7.5f, 5.75f, kWhite); }, 6 * 3.5f},
        {"ellipse", [](Canvas& c) { c.FillEllipse(20, 20, 15, 9, kWhite); }, kPi * 15 * 9},
        {"round rect", [](Canvas& c) { c.FillRoundRect(2, 2, 32, 22, 6, kWhite); }, 30 * 20 - (4 - kPi) * 36},
        {"triangle", [](Canvas& c) { c.FillPolygon({{2, 2}, {30, 2}, {2, 30}}, kWhite); }, 28 * 28 / 2.0f},
        {"line with round caps", [](Canvas& c) { c.StrokeLine({5, 5}, {25, 30}, 4, kWhite); },
         4 * std::hypot(20.0f, 25.0f) + kPi * 4},
        {"ellipse ring", [](Canvas& c) { c.StrokeEllipse(20, 20, 12, 12, 3, kWhite); },
         kPi * (13.5f * 13.5f - 10.5f * 10.5f)},
        // Under the non-zero rule a square wound twice is one square, and a
        // polyline that doubles back covers its single track.
        {"contour wound twice",
         [](Canvas& c) { c.FillPolygon({{4, 4}, {14, 4}, {14, 14}, {4, 14}, {4, 4}, {14, 4}, {14, 14}, {4, 14}}, kWhite); },
         100},
        {"polyline doubling back", [](Canvas& c) { c.StrokePolyline({{5, 10}, {30, 10}, {5, 10}}, 2, kWhite); },
         2 * 25 + kPi},
        {"gradient rect", [](Canvas& c) { c.FillRectGradient(0, 0, 10, 10, kWhite, {0, 0, 0, 255}, true); }, 100},
    };
    for (const AreaCase& k : cases) {
        Canvas c(40, 40);
        k.draw(c);
        EXPECT_NEAR(InkArea(c), k.area, k.area * 0.01f) << k.name;
    }
}

TEST(Canvas, EdgesBlendByCoverageTimesAlpha) {
    Canvas c(4, 1, {0, 0, 0, 255});
    c.FillRect(0, 0, 2.5f, 1, kWhite);
    EXPECT_EQ(c.at(1, 0), kWhite);
    EXPECT_NEAR(c.at(2, 0).r, 128, 1);
    EXPECT_EQ(c.at(3, 0), (Rgba{0, 0, 0, 255}));

    Canvas half(1, 1, {0, 0, 255, 255});
    half.FillRect(0, 0, 1, 1, {255, 0, 0, 128});
    EXPECT_NEAR(half.at(0, 0).r, 128, 1);
    EXPECT_NEAR(half.at(0, 0).b, 127, 1);
    EXPECT_EQ(half.at(0, 0).a, 255);
}

TEST(Canvas, JoinsOfATranslucentStrokeAreNotDarker) {
    Canvas c(40, 40);
    c.StrokePolyline({{5, 5}, {35, 5}, {35, 35}, {5, 20}}, 5, {255, 255, 255, 100});
    int most = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) most = std::max<int>(most, c.at(x, y).a);
    EXPECT_EQ(most, 100);
}

TEST(Canvas, ShapesOutsideTheCanvasAreClipped) {
    Canvas c(10, 10);
    c.FillEllipse(-50, -50, 200, 200, kWhite);
    c.StrokeLine({-100, 5}, {100, 5}, 2, kWhite);
    EXPECT_EQ(InkArea(c), 100);
}

TEST(Canvas, BlitCompositesOverAndClips) {
    Canvas dst(3, 3, {0, 0, 0, 255});
    Canvas src(2, 2, {255, 255, 255, 255});
    src.at(1, 1) = {255, 255, 255, 0};
    dst.Blit(src, 2, -1);
    EXPECT_EQ(dst.at(2, 0), kWhite);
    EXPECT_EQ(dst.at(1, 0), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(dst.at(2, 1), (Rgba{0, 0, 0, 255}));  // transparent source pixel
}

TEST(Canvas, ScaledAveragesAreasAndIgnoresTransparentColour) {
    Canvas checker(2, 2, {0, 0, 0, 255});
    checker.at(0, 0) = checker.at(1, 1) = kWhite;
    const Rgba grey = checker.Scaled(1, 1).at(0, 0);
    EXPECT_NEAR(grey.r, 128, 1);
    EXPECT_EQ(grey.a, 255);

    Canvas edge(2, 1);
    edge.at(0, 0) = {255, 0, 0, 255};
    EXPECT_EQ(edge.Scaled(1, 1).at(0, 0), (Rgba{255, 0, 0, 128}));

    Canvas up = checker.Scaled(4, 4);
    EXPECT_EQ(up.at(0, 0), kWhite);
    EXPECT_NEAR(up.at(1, 0).r, 191, 1);  // a quarter of the way to black
}

TEST(Font, UnreadableFileIsNamed) {
    try {
        Font font("/nonexistent/NoSuch.ttf");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/NoSuch.ttf"), std::string::npos);
    }
}

TEST(Font, TextIsMeasuredAndDrawnAboveItsBaseline) {
    const Font font(std::string(QB_FONT_DIR) + "/DejaVuSans-Bold.ttf");
    const float w = font.Measure("Welcome!", 20);
    EXPECT_GT(w, 60);
    EXPECT_LT(w, 120);
    EXPECT_NEAR(font.Measure("Welcome!", 40), 2 * w, 0.01f);
    EXPECT_EQ(font.Measure("", 20), 0);

    Canvas c(140, 40);
    font.Draw(c, 10, 30, 20, "Welcome!", kWhite);
    int left = 140, right = -1, top = 40, bottom = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 140; ++x)
            if (c.at(x, y).a > 64) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    EXPECT_GE(left, 10);
    EXPECT_LE(right, 10 + w);
    EXPECT_LE(bottom, 30);  // round letters overshoot the baseline a little
    EXPECT_NEAR(30 - top, font.CapHeight(20), 2);  // "W" and "!" reach cap height
}

}  // namespace
}  // namespace canvas
