#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "canvas.h"

// Kept private to this file, so that nothing clashes with another user of stb.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#if defined(__clang__) || defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_truetype.h>
#if defined(__clang__) || defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace canvas {

struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

namespace {

// Decodes UTF-8; a malformed byte stands for itself.
std::vector<int> Codepoints(const std::string& text) {
    std::vector<int> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        int cp = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = i + extra < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) cp = b, ++i;
        else i += 1 + extra;
        out.push_back(cp);
    }
    return out;
}

}  // namespace

Font::Font(const std::string& ttfPath) {
    auto face = std::make_shared<Face>();
    std::ifstream in(ttfPath, std::ios::binary);
    if (in) face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = face->data.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(face->data.data(), 0);
    if (in.bad() || offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset))
        throw std::runtime_error("cannot read the font " + ttfPath);
    face_ = std::move(face);
}

float Font::Measure(const std::string& text, float pixelHeight) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&face_->info, pixelHeight);
    const std::vector<int> cps = Codepoints(text);
    float width = 0;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&face_->info, cps[i], &advance, &bearing);
        width += advance * scale;
        if (i + 1 < cps.size()) width += stbtt_GetCodepointKernAdvance(&face_->info, cps[i], cps[i + 1]) * scale;
    }
    return width;
}

void Font::Draw(Canvas& canvas, float x, float baselineY, float pixelHeight, const std::string& text, Rgba c) const {
    Draw(canvas, x, baselineY, pixelHeight, text, Solid(c));
}

void Font::Draw(Canvas& canvas, float x, float baselineY, float pixelHeight, const std::string& text,
                const Paint& paint) const {
    const stbtt_fontinfo* info = &face_->info;
    const float scale = stbtt_ScaleForMappingEmToPixels(info, pixelHeight);
    const std::vector<int> cps = Codepoints(text);
    // The whole line is gathered into one mask and painted once, so glyphs
    // that touch do not darken where they meet.
    std::vector<float> mask(static_cast<std::size_t>(canvas.width()) * canvas.height());
    std::vector<unsigned char> glyph;
    const float baseY = std::floor(baselineY), shiftY = baselineY - baseY;
    float pen = x;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const float penX = std::floor(pen), shiftX = pen - penX;
        int x0, y0, x1, y1;
        stbtt_GetCodepointBitmapBoxSubpixel(info, cps[i], scale, scale, shiftX, shiftY, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        if (w > 0 && h > 0) {
            glyph.assign(static_cast<std::size_t>(w) * h, 0);
            stbtt_MakeCodepointBitmapSubpixel(info, glyph.data(), w, h, w, scale, scale, shiftX, shiftY, cps[i]);
            for (int gy = 0; gy < h; ++gy) {
                const int cy = static_cast<int>(baseY) + y0 + gy;
                if (cy < 0 || cy >= canvas.height()) continue;
                for (int gx = 0; gx < w; ++gx) {
                    const int cx = static_cast<int>(penX) + x0 + gx;
                    if (cx < 0 || cx >= canvas.width()) continue;
                    float& m = mask[static_cast<std::size_t>(cy) * canvas.width() + cx];
                    m = std::min(1.0f, m + glyph[static_cast<std::size_t>(gy) * w + gx] / 255.0f);
                }
            }
        }
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(info, cps[i], &advance, &bearing);
        pen += advance * scale;
        if (i + 1 < cps.size()) pen += stbtt_GetCodepointKernAdvance(info, cps[i], cps[i + 1]) * scale;
    }
    canvas.FillMask(mask, paint);
}

float Font::Ascent(float pixelHeight) const {
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
    return ascent * stbtt_ScaleForMappingEmToPixels(&face_->info, pixelHeight);
}

float Font::Descent(float pixelHeight) const {
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
    return -descent * stbtt_ScaleForMappingEmToPixels(&face_->info, pixelHeight);
}

float Font::CapHeight(float pixelHeight) const {
    int x0, y0, x1, y1;
    if (!stbtt_GetCodepointBox(&face_->info, 'H', &x0, &y0, &x1, &y1)) return Ascent(pixelHeight) * 0.7f;
    return y1 * stbtt_ScaleForMappingEmToPixels(&face_->info, pixelHeight);
}

}  // namespace canvas
