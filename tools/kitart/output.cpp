/*
 * Saves the finished art and builds a contact sheet on which it can be judged by eye. KitArt
 * gathers the pictures; WriteKitArt writes them and keeps a copy of each picture as its file will
 * show it, then draws the mock windows, previews and sheet from those copies. Icons are the
 * exception and are previewed from their source images. Work stops at the first write that fails,
 * so the list of names at the end is reached only after the rest has been written.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "kit.h"

namespace kitart {
namespace {

constexpr Rgba kSheet{228, 230, 236, 255};
constexpr Rgba kCaption{40, 44, 60, 255};

// Repeats source pixels without blending, by integer division: with factor 4, columns 0 to 3 read
// column 0 and column 4 reads column 1.
Canvas Enlarged(const Canvas& c, int factor) {
    Canvas out(c.width() * factor, c.height() * factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.at(x, y) = c.at(x / factor, y / factor);
    return out;
}

// A picture button as the window shows it: its back colour, the picture
// centred on it, and the transparent colour letting the back colour through.
void PlaceButton(Canvas& window, const Canvas& picture, int top, int height, Rgba back, bool keyed) {
    const int left = 8, width = 125;
    window.FillRect(left, top, left + width, top + height, back);
    // Half the spare room goes on either side: a 121 by 51 picture in a 125 by 55 button starts 2
    // pixels in, at x 10.
    const int x0 = left + (width - picture.width()) / 2, y0 = top + (height - picture.height()) / 2;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgba p = picture.at(x, y);
            // The match is exact, so a pixel one step away from the key colour stays visible.
            window.at(x0 + x, y0 + y) = keyed && p == kTransparentKey ? back : p;
        }
}

void Frame(Canvas& c, int x0, int y0, int x1, int y1) {
    c.FillRect(x0, y0, x1, y0 + 1, {128, 128, 128, 255});
    c.FillRect(x0, y0, x0 + 1, y1, {128, 128, 128, 255});
}

// The main window's client area of one edition, at its places in pixels.
Canvas Window(const std::map<std::string, const Canvas*>& art, bool cd, bool second) {
    Canvas w(634, 402, {255, 255, 255, 255});
    const Rgba strip = cd ? kButtonGround : kStripGround;
    w.FillRect(0, 0, 141, 402, strip);
    if (cd) {
        w.Blit(art.at("left_cd.bmp")->Scaled(142, 482), 0, 0);
        Frame(w, 0, 0, 142, 402);
        w.Blit(art.at("main_cd.bmp")->Scaled(496, 404), 141, 0);
        Frame(w, 141, 0, 634, 402);
        PlaceButton(w, *art.at("getonline_cd.bmp"), 120, 55, kButtonGround, false);
        PlaceButton(w, *art.at("tutorials_cd.bmp"), 176, 55, kButtonGround, false);
        PlaceButton(w, *art.at("partner_cd.bmp"), 234, 55, kButtonGround, false);
    } else {
        w.Blit(*art.at("left.bmp"), 0, 0);
        // At x 140 the 494 wide picture ends exactly at the window's right edge, 634.
        w.Blit(*art.at(second ? "main_quibbet2.bmp" : "main_quibbet.bmp"), 140, -2);
        PlaceButton(w, *art.at(second ? "getonline_quibbet2.bmp" : "getonline_quibbet.bmp"), 119, 55, kStripGround, true);
        PlaceButton(w, *art.at("tutorials.bmp"), second ? 176 : 177, 55, kButtonGround, false);
    }
    PlaceButton(w, *art.at("quit.bmp"), 370, 25, kButtonGround, false);
    return w;
}

// Lays pictures out in rows with captions under them.
class Sheet {
public:
    Sheet(const Fonts& f, int width) : fonts_(f), width_(width) {}

    void Add(const std::string& caption, Canvas picture) { items_.push_back({caption, std::move(picture)}); }
    // An empty picture stands for a row break; Render tests for its zero width.
    void Break() { items_.push_back({"", Canvas(0, 0)}); }

    // Works in two passes, because the sheet's height is known only once the last row has been
    // placed.
    Canvas Render() const {
        const int pad = 16, captionH = 18;
        struct Place {
            int x, y;
        };
        std::vector<Place> places;
        int x = pad, y = pad, rowH = 0;
        for (const Item& item : items_) {
            const int w = item.picture.width(), h = item.picture.height() + captionH;
            // A row also ends when the next picture would cross the right margin. The x > pad test
            // lets one wider than the sheet stand at a row's start instead of wrapping again. At
            // width 1330 two windows of 634 fit, as 666 + 634 + 16 is 1316, and a third wraps.
            if (w == 0 || (x + w + pad > width_ && x > pad)) {
                x = pad;
                y += rowH + pad;
                rowH = 0;
            }
            // Breaks get a place too, so that places and items_ share one index.
            places.push_back({x, y});
            if (w == 0) continue;
            x += std::max(w, static_cast<int>(fonts_.regular.Measure(item.caption, 11))) + pad;
            rowH = std::max(rowH, h);
        }
        Canvas sheet(width_, y + rowH + pad, kSheet);
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            if (item.picture.width() == 0) continue;
            const Place p = places[i];
            sheet.FillRect(p.x - 1, p.y - 1, p.x + item.picture.width() + 1, p.y + item.picture.height() + 1, {160, 164, 176, 255});
            sheet.Blit(item.picture, p.x, p.y);
            fonts_.regular.Draw(sheet, p.x, p.y + item.picture.height() + 14, 11, item.caption, kCaption);
        }
        return sheet;
    }

private:
    struct Item {
        std::string caption;
        Canvas picture;
    };
    // Held by reference: the Fonts must outlive the sheet.
    const Fonts& fonts_;
    int width_;
    std::vector<Item> items_;
};

bool Write(const ArtFile& file, const std::string& path) {
    switch (file.kind) {
        case ArtFile::Kind::Bmp24: return canvas::WriteBmp24(file.images.front(), path);
        // Run-length coded: the grounds of the 256-colour art shrink to little.
        case ArtFile::Kind::Bmp8: return canvas::WriteBmp8Rle(file.images.front(), path, file.keep);
        case ArtFile::Kind::Icon: {
            std::vector<canvas::IconImage> images;
            // Stores the address of a canvas in file.images, so c has to be a reference; a copy
            // would be gone before the write.
            for (const Canvas& c : file.images) images.push_back({&c});
            return canvas::WriteIco16Colour(images, path);
        }
    }
    return false;
}

// What a picture will look like once written: an 8-bit one in its palette.
Canvas AsWritten(const ArtFile& file) {
    const Canvas& c = file.images.front();
    if (file.kind != ArtFile::Kind::Bmp8) return c;
    // Uses the same keep list as the writer, so the copy shows the palette the file gets.
    const canvas::Palettized q = canvas::Quantize(c, file.keep);
    Canvas out(c.width(), c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) out.at(x, y) = q.palette[q.indices[static_cast<std::size_t>(y) * c.width() + x]];
    return out;
}

std::string Stem(const std::string& name) { return name.substr(0, name.rfind('.')); }

}  // namespace

std::vector<ArtFile> KitArt(const Fonts& f) {
    std::vector<ArtFile> all = ScenePictures(f);
    for (auto* part : {&ButtonPictures, &Icons})
        for (ArtFile& file : (*part)(f)) all.push_back(std::move(file));
    return all;
}

bool WriteKitArt(const std::vector<ArtFile>& art, const Fonts& f, const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(fs::path(dir) / "previews", error);
    if (error) return false;

    std::vector<Canvas> written;
    std::map<std::string, const Canvas*> byName;
    // byName keeps pointers into written. Reserving the full size up front stops push_back from
    // moving the canvases and leaving those pointers dangling.
    written.reserve(art.size());
    for (const ArtFile& file : art) {
        if (!Write(file, dir + "/" + file.name)) return false;
        written.push_back(AsWritten(file));
        byName[file.name] = &written.back();
    }

    Sheet sheet(f, 1330);
    sheet.Add("Quibbet: main window", Window(byName, false, false));
    sheet.Add("Quibbet2: main window", Window(byName, false, true));
    sheet.Add("Quibbet_CD: main window", Window(byName, true, false));
    sheet.Break();
    for (std::size_t i = 0; i < art.size(); ++i) {
        const ArtFile& file = art[i];
        Canvas preview = file.kind == ArtFile::Kind::Icon ? Canvas(0, 0) : written[i];
        if (file.kind == ArtFile::Kind::Icon) {
            // Each image at its size and enlarged, side by side.
            int w = 0;
            // An image takes 5 widths and two gaps of 4: itself, a gap, its fourfold copy, a gap.
            // Sizes 32 and 16 give 168 + 88 = 256.
            for (const Canvas& c : file.images) w += c.width() * 5 + 8;
            preview = Canvas(w, file.images.front().height() * 4, kSheet);
            int x = 0;
            for (const Canvas& c : file.images) {
                preview.Blit(c, x, 0);
                preview.Blit(Enlarged(c, 4), x + c.width() + 4, 0);
                x += c.width() * 5 + 8;
            }
        }
        if (i > 0 && file.kind != art[i - 1].kind && file.kind == ArtFile::Kind::Icon) sheet.Break();
        // Has to come before the next statement, which may move preview away.
        if (!canvas::WritePng(preview, dir + "/previews/" + Stem(file.name) + ".png")) return false;
        sheet.Add(file.name, file.name.rfind("main_", 0) == 0 ? preview.Scaled(preview.width() / 2, preview.height() / 2)
                                                              : std::move(preview));
    }
    if (!canvas::WritePng(sheet.Render(), dir + "/preview.png")) return false;

    std::ofstream stamp(dir + "/art.stamp", std::ios::trunc);
    for (const ArtFile& file : art) stamp << file.name << '\n';
    // Closing flushes the buffer, so a failed write shows in the stream's state before that is
    // returned.
    stamp.close();
    return static_cast<bool>(stamp);
}

}  // namespace kitart
