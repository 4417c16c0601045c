/*
 * Composes the button pictures and returns them as named files ready for writing. Each picture
 * starts from a ground canvas, gets a provider band or an emblem where it has one, and then a
 * label whose last line ends in an arrow disc. Pressed versions are drawn afresh with their
 * content moved by a pixel, not derived from the normal ones. The two-line label fitting is shared
 * by all of them, so a change there alters every picture.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "kit.h"

namespace kitart {
namespace {

// The arrow has a fixed size in pixels and does not shrink with the label, so it takes 5 + 2 * 7 =
// 19 pixels of the last line.
constexpr float kArrowRadius = 7;
constexpr float kArrowGap = 5;

// A label broken into at most two lines at the size that best fits.
struct Label {
    std::vector<std::string> lines;
    // Shared by both lines, so the wider one decides it.
    float size;
};

// One line if it fits at a readable size, else the most even break in two;
// the arrow rides on the last line.
Label FitLabel(const Font& font, const std::string& text, float maxWidth, float size) {
    const float arrow = kArrowGap + 2 * kArrowRadius;
    // The arrow's room comes off first: in a Get Online picture 111 pixels leave 92 for the words.
    const float one = FitSize(font, text, maxWidth - arrow, size);
    // Shrinking by up to 14 percent is preferred to a second line: a wanted size of 13 stays on
    // one line down to 11.18.
    if (one >= 0.86f * size) return {{text}, one};
    Label best{{text}, one};
    // Tries a break at each space and drops that space. The single line remains the starting best,
    // so text without spaces, or text that gains nothing from a break, stays whole.
    for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
        const std::string first = text.substr(0, at), second = text.substr(at + 1);
        // Both halves are measured at full size, and the second also carries the arrow; the wider
        // one limits the scale.
        const float w = std::max(font.Measure(first, size), font.Measure(second, size) + arrow);
        const float fitted = std::min(size, size * maxWidth / w);
        // Strictly greater, so the earliest break wins a tie.
        if (fitted > best.size) best = {{first, second}, fitted};
    }
    return best;
}

// Draws the label and its arrow centred in the band from top to bottom.
void LabelWithArrow(Canvas& c, const Font& font, const std::string& text, float cx, float top, float bottom,
                    float maxWidth, float size, bool pressed) {
    const Label label = FitLabel(font, text, maxWidth, size);
    const float cap = font.CapHeight(label.size), lead = label.size * 1.18f;
    // Height from the top of the first line's capitals to the last baseline; descenders are not
    // counted. At size 10 two lines take the cap height plus 11.8.
    const float block = cap + lead * (label.lines.size() - 1);
    // Text is drawn from its baseline, so one cap height is added to the top of the centred block.
    float baseline = top + (bottom - top - block) / 2 + cap;
    for (std::size_t i = 0; i < label.lines.size(); ++i, baseline += lead) {
        const bool last = i + 1 == label.lines.size();
        const float w = font.Measure(label.lines[i], label.size);
        // Each line is centred by itself, the last one together with its arrow, so its words sit
        // left of cx.
        const float group = last ? w + kArrowGap + 2 * kArrowRadius : w;
        const float x = cx - group / 2;
        font.Draw(c, x, baseline, label.size, label.lines[i], kNavy);
        // Half a cap height above the baseline is the middle of the capitals, which lines the disc
        // up with the words.
        if (last) ArrowDisc(c, x + w + kArrowGap + kArrowRadius, baseline - cap / 2, kArrowRadius, pressed);
    }
}

// The ground of a button picture; a pressed one is sunk into it.
Canvas Ground(int w, int h, Rgba ground, bool pressed) {
    Canvas c(w, h, ground);
    if (!pressed) return c;
    // Sunken look: a slightly darker face, shade along the top and left edges, and a light line
    // near the bottom. The face goes first because the others lie on it.
    c.FillRoundRect(1, 1, w - 1.0f, h - 1.0f, 5, Darker(ground, 0.07f));
    c.FillRoundRect(1, 1, w - 1.0f, 3.5f, 2, {120, 100, 20, 60});
    c.FillRoundRect(1, 1, 3, h - 1.0f, 2, {120, 100, 20, 45});
    c.StrokeLine({4, h - 1.5f}, {w - 4.0f, h - 1.5f}, 1, {255, 255, 255, 200});
    return c;
}

// The provider's name on a yellow band, or on a dark one when pressed.
void ProviderBand(Canvas& c, const Fonts& f, const std::string& provider, bool pressed) {
    // One offset moves the band and its text together when pressed. The shadow and the gloss are
    // left out then, as the band should no longer look raised.
    const float o = pressed ? 1 : 0;
    const float x0 = 3 + o, y0 = 2 + o, x1 = c.width() - 3 + o, y1 = 21 + o;
    if (!pressed) c.FillRoundRect(x0 + 0.5f, y0 + 1.5f, x1 + 0.5f, y1 + 1.5f, 5, {130, 100, 0, 50});
    const Rgba top = pressed ? Rgba{44, 70, 150, 255} : Rgba{255, 238, 110, 255};
    const Rgba bottom = pressed ? Rgba{10, 26, 78, 255} : Rgba{246, 190, 22, 255};
    c.FillRoundRect(x0, y0, x1, y1, 5, pressed ? Rgba{6, 14, 50, 255} : Rgba{196, 140, 0, 255});
    // Inset by one pixel over the darker shape just drawn, which stays visible as a rim.
    c.Fill({canvas::RoundRectContour(x0 + 1, y0 + 1, x1 - 1, y1 - 1, 4)}, canvas::LinearGradient({0, y0}, {0, y1}, top, bottom));
    if (!pressed) c.FillRoundRect(x0 + 3, y0 + 1.5f, x1 - 3, y0 + 6, 3, {255, 255, 255, 90});
    // On the 121-pixel canvas the band is 115 wide, so the name gets 105, and a short name is not
    // enlarged beyond 13.
    const float size = FitSize(f.condensed, provider, x1 - x0 - 10, 13);
    CentredText(c, f.condensed, size, provider, (x0 + x1) / 2, (y0 + y1) / 2, pressed ? kGold : kNavy);
}

// A Get Online picture: drawn on the strip's own ground, which then becomes
// the transparent colour, so that its antialiased edges leave no halo.
Canvas GetOnline(const Fonts& f, const std::string& provider, bool pressed) {
    Canvas c(121, 51, kStripGround);
    ProviderBand(c, f, provider, pressed);
    const float o = pressed ? 1 : 0;
    LabelWithArrow(c, f.condensed, "Get Online now", 60.5f + o, 22 + o, 50 + o, 111, 13, pressed);
    // Has to run before Replace: afterwards the ground holds the key colour too, and this loop
    // would spoil the transparent area.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.at(x, y) == kTransparentKey) c.at(x, y).b = 129;  // ink must never read as a hole
    c.Replace(kStripGround, kTransparentKey);
    return c;
}

// A picture with an emblem over its label.
using Emblem = std::function<void(Canvas&, float top, float height)>;

Canvas EmblemButton(const Fonts& f, int w, int h, Rgba ground, const Emblem& emblem, float emblemHeight,
                    const std::string& label, bool pressed) {
    Canvas c = Ground(w, h, ground, pressed);
    const float o = pressed ? 1 : 0;
    // Taller pictures get one more pixel of margin above the emblem.
    const float top = h >= 49 ? 4 : 3;
    emblem(c, top + o, emblemHeight);
    // The label's band is what remains below the emblem: with h 51 and an emblem of 20 it runs
    // from 25 to 50, or 26 to 51 when pressed.
    LabelWithArrow(c, f.condensed, label, w / 2.0f + o, top + emblemHeight + 1 + o, h - 1 + o, w - 10.0f, 12.5f, pressed);
    return c;
}

Canvas LabelButton(const Fonts& f, int w, int h, const std::string& label, bool pressed) {
    Canvas c = Ground(w, h, kButtonGround, pressed);
    const float o = pressed ? 1 : 0;
    LabelWithArrow(c, f.condensed, label, w / 2.0f + o, o, h + o, w - 10.0f, 15, pressed);
    return c;
}

// The mark's width depends on the height, which is known only when the emblem is drawn, so
// centring happens inside the lambda. It holds the fonts by reference, so they must outlive it;
// width must equal that of the button it is used on.
Emblem MarkEmblem(const Fonts& f, bool bang, float width) {
    return [&f, bang, width](Canvas& c, float top, float h) {
        QuibbetMark(c, f, (width - QuibbetMarkWidth(f, h, bang)) / 2, top, h, bang);
    };
}

Emblem LogoEmblem(const Fonts& f, Partner p, float width) {
    return [&f, p, width](Canvas& c, float top, float h) {
        PartnerLogo(c, f, p, (width - PartnerLogoWidth(f, p, h)) / 2, top, h);
    };
}

ArtFile Bmp24(std::string name, Canvas c) { return {std::move(name), ArtFile::Kind::Bmp24, {std::move(c)}, {}}; }
ArtFile Bmp8(std::string name, Canvas c, std::vector<Rgba> keep) {
    return {std::move(name), ArtFile::Kind::Bmp8, {std::move(c)}, std::move(keep)};
}

}  // namespace

std::vector<ArtFile> ButtonPictures(const Fonts& f) {
    const std::vector<Rgba> ground{kButtonGround};
    const std::vector<Rgba> key{kTransparentKey};
    std::vector<ArtFile> out;
    out.push_back(Bmp24("getonline_quibbet.bmp", GetOnline(f, "Linkmere", false)));
    out.push_back(Bmp8("getonline_quibbet_down.bmp", GetOnline(f, "Linkmere", true), key));
    out.push_back(Bmp24("getonline_quibbet2.bmp", GetOnline(f, "Skelmir Dastra", false)));
    out.push_back(Bmp24("getonline_quibbet2_down.bmp", GetOnline(f, "Skelmir Dastra", true)));

    // The height becomes the diameter: 20 gives a radius of 10, centred at y 14. The x of 60.5 is
    // the middle of a 121-pixel picture and would need changing with it.
    const Emblem globe = [](Canvas& c, float top, float h) { Globe(c, 60.5f, top + h / 2, h / 2); };
    out.push_back(Bmp24("getonline_cd.bmp", EmblemButton(f, 121, 51, kButtonGround, globe, 20, "Get Online Now", false)));

    out.push_back(Bmp8("tutorials.bmp",
                       EmblemButton(f, 121, 51, kButtonGround, MarkEmblem(f, true, 121), 18, "Learn about the Web", false),
                       ground));
    out.push_back(Bmp8("tutorials_down.bmp",
                       EmblemButton(f, 121, 46, kButtonGround, MarkEmblem(f, true, 121), 16, "Learn about the Web", true),
                       ground));
    out.push_back(Bmp24("tutorials_cd.bmp",
                        EmblemButton(f, 121, 51, kButtonGround, MarkEmblem(f, false, 121), 18, "Learn about the Web", false)));

    // Each pass adds one state of both partner pictures, first the plain name, then the one with
    // _down before the extension.
    for (bool pressed : {false, true}) {
        const std::string down = pressed ? "_down" : "";
        out.push_back(Bmp8("partner" + down + ".bmp",
                           EmblemButton(f, 121, 46, kButtonGround, LogoEmblem(f, Partner::BrandOne, 121), 16,
                                        "See how we can help", pressed),
                           ground));
        out.push_back(Bmp8("partner_quibbet2" + down + ".bmp",
                           EmblemButton(f, 121, 46, kButtonGround, LogoEmblem(f, Partner::Ambrell, 121), 16,
                                        "See how we can help", pressed),
                           ground));
    }
    // This picture is 119 wide, so the logo is centred for 119 as well. Its height of 49 just
    // reaches the larger top margin.
    out.push_back(Bmp24("partner_cd.bmp", EmblemButton(f, 119, 49, kButtonGround, LogoEmblem(f, Partner::Ambrell, 119),
                                                        19, "Back to Ambrell", false)));
    for (bool pressed : {false, true}) {
        const std::string down = pressed ? "_down" : "";
        out.push_back(Bmp8("getsoft" + down + ".bmp", LabelButton(f, 121, 46, "Get software", pressed), ground));
        out.push_back(Bmp8("quit" + down + ".bmp", LabelButton(f, 121, 26, "Exit", pressed), ground));
    }
    return out;
}

}  // namespace kitart
