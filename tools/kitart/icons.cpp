#include <array>
#include <cmath>

#include "kit.h"

namespace kitart {
namespace {

constexpr int kDetail = 8;  // an icon is drawn this many times larger, then reduced

// The 16-colour palette by name, for drawing in exactly those colours.
constexpr Rgba kBlack{0, 0, 0, 255}, kNavy16{0, 0, 128, 255}, kTeal{0, 128, 128, 255}, kGreen{0, 128, 0, 255},
    kRed16{255, 0, 0, 255}, kLime{0, 255, 0, 255}, kYellow{255, 255, 0, 255}, kAqua{0, 255, 255, 255},
    kWhite16{255, 255, 255, 255};

// Each pixel takes the colour that covers most of its area (transparency
// counting as a colour), so a reduced icon keeps clean edges and never
// shows a blend that the 16 colours would render as noise.
Canvas Reduce(const Canvas& big, int size) {
    Canvas out(size, size);
    const std::vector<Rgba>& palette = canvas::Windows16Palette();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::array<int, 17> votes{};
            for (int sy = 0; sy < kDetail; ++sy)
                for (int sx = 0; sx < kDetail; ++sx) {
                    const Rgba p = big.at(x * kDetail + sx, y * kDetail + sy);
                    if (p.a < 128) {
                        ++votes[16];
                        continue;
                    }
                    int best = 0, bestD = 1 << 30;
                    for (int i = 0; i < 16; ++i) {
                        const int dr = p.r - palette[i].r, dg = p.g - palette[i].g, db = p.b - palette[i].b;
                        const int d = dr * dr + dg * dg + db * db;
                        if (d < bestD) bestD = d, best = i;
                    }
                    ++votes[best];
                }
            int winner = 16;
            for (int i = 0; i < 16; ++i)
                if (votes[i] > votes[winner]) winner = i;
            out.at(x, y) = winner == 16 ? Rgba{0, 0, 0, 0} : palette[winner];
        }
    return out;
}

// The kit's badge: a yellow disc ringed in navy with "Q!" on it; at 16
// pixels there is room for the Q alone. Sizes are in output pixels (p).
Canvas Badge(const Fonts& f, int size) {
    const float p = kDetail, s = static_cast<float>(size), mid = s / 2 * p;
    Canvas c(size * kDetail, size * kDetail);
    const float r = (s / 2 - 0.5f) * p;
    c.FillEllipse(mid, mid, r, r, kBlack);
    c.FillEllipse(mid, mid, r - p, r - p, kNavy16);
    c.FillEllipse(mid, mid, r - (size >= 32 ? 2.5f : 2.0f) * p, r - (size >= 32 ? 2.5f : 2.0f) * p, kYellow);
    if (size >= 32) {
        c.FillEllipse(10 * p, 6.6f * p, 3.2f * p, 1.2f * p, kWhite16);
        const float qs = 17 * p, overlap = 1.0f * p;
        const float qw = f.bold.Measure("Q", qs), bw = f.bold.Measure("!", qs);
        const float x = mid - (qw + bw - overlap) / 2, base = mid + f.bold.CapHeight(qs) / 2;
        f.bold.Draw(c, x, base, qs, "Q", kNavy16);
        f.bold.Draw(c, x + qw - overlap, base, qs, "!", kRed16);
    } else {
        CentredText(c, f.bold, 10.5f * p, "Q", mid, mid - 0.3f * p, kNavy16);
    }
    return Reduce(c, size);
}

// The help agent: a round teal face with big eyes and a smile.
Canvas AgentFace() {
    const float u = kDetail;
    Canvas c(32 * kDetail, 32 * kDetail);
    c.StrokeLine({16 * u, 7 * u}, {19 * u, 2.5f * u}, 1.8f * u, kBlack);
    c.FillEllipse(20 * u, 2.8f * u, 2.6f * u, 2.4f * u, kBlack);
    c.FillEllipse(20 * u, 2.8f * u, 1.6f * u, 1.4f * u, kLime);
    c.FillEllipse(16 * u, 18 * u, 15 * u, 13.5f * u, kBlack);
    c.FillEllipse(16 * u, 18 * u, 13.8f * u, 12.3f * u, kTeal);
    c.FillEllipse(10.5f * u, 10.5f * u, 3.2f * u, 2 * u, kAqua);
    for (float ex : {11.0f, 21.0f}) {
        c.FillEllipse(ex * u, 15.5f * u, 4.6f * u, 5.4f * u, kBlack);
        c.FillEllipse(ex * u, 15.5f * u, 3.6f * u, 4.4f * u, kWhite16);
        c.FillEllipse((ex + 0.9f) * u, 16.5f * u, 2.0f * u, 2.4f * u, kBlack);
    }
    std::vector<Point> smile;
    for (int i = 0; i <= 16; ++i) {
        const float t = 3.14159265f * (0.15f + 0.7f * i / 16);
        smile.push_back({(16 + 6.5f * std::cos(t)) * u, (22.5f + 4 * std::sin(t)) * u});
    }
    c.StrokePolyline(smile, 1.8f * u, kBlack);
    c.FillEllipse(6.5f * u, 22 * u, 1.8f * u, 1.2f * u, kGreen);
    c.FillEllipse(25.5f * u, 22 * u, 1.8f * u, 1.2f * u, kGreen);
    return Reduce(c, 32);
}

ArtFile Icon(std::string name, std::vector<Canvas> images) {
    return {std::move(name), ArtFile::Kind::Icon, std::move(images), {}};
}

}  // namespace

std::vector<ArtFile> Icons(const Fonts& f) {
    std::vector<ArtFile> out;
    out.push_back(Icon("quibbet.ico", {Badge(f, 32)}));
    out.push_back(Icon("quibbet_cd.ico", {Badge(f, 32), Badge(f, 16)}));
    out.push_back(Icon("agent.ico", {AgentFace()}));
    return out;
}

}  // namespace kitart
