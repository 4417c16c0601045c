/*
 * Loads bitmap resources and paints them in two kinds of control, an owner-drawn push button and a
 * picture box with its own window class. Windows leaves the button's face to its parent, which
 * must pass the button's WM_DRAWITEM on to PictureButton::Draw, while the picture box paints
 * itself from its message handler. Both load their pictures in Create and hold them for later
 * paints.
 */
#include "PictureButton.h"
#include <commctrl.h>
#include "forms.h"

namespace launcher {

namespace {
// Only pixels of exactly this colour let the button's ground show through; a pixel one step off is
// drawn.
constexpr COLORREF kTransparent = RGB(255, 255, 128);

SIZE BitmapSize(HBITMAP bitmap)
{
    // The zeroed structure makes the size 0 by 0 if GetObjectA fails.
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}
}

// The caller owns the returned bitmap and must delete it; the result is null if the resource can't
// be loaded. The zero sizes keep the picture's own dimensions.
HBITMAP LoadPicture(int id)
{
    return static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0,
                                           LR_CREATEDIBSECTION));
}

void DrawPicture(HDC dc, HBITMAP picture, const RECT& place, bool stretch)
{
    if (!picture)
        return;
    SIZE size = BitmapSize(picture);
    MemoryDC source(dc);
    // Declared after the memory DC, the selection is undone before that DC is destroyed.
    ScopedSelectObject select(source, picture);
    const int width = place.right - place.left, height = place.bottom - place.top;
    // Stretching fills the rectangle without keeping proportions, so a caller that wants them must
    // work out the rectangle first. One shrinking side is enough for halftoning: 200 by 100 drawn
    // into 100 by 150 uses it.
    if (stretch && (width != size.cx || height != size.cy)) {
        // Halftoning blends what a smaller picture drops; a larger one only
        // repeats pixels, and halftoning it here costs as much as the rest of
        // the first paint.
        SetStretchBltMode(dc, width < size.cx || height < size.cy ? HALFTONE : COLORONCOLOR);
        StretchBlt(dc, place.left, place.top, width, height, source, 0, 0, size.cx, size.cy, SRCCOPY);
    } else {
        // Unstretched, the picture keeps its own size from the top left corner, and a larger one
        // runs past the rectangle.
        BitBlt(dc, place.left, place.top, size.cx, size.cy, source, 0, 0, SRCCOPY);
    }
}

bool PictureButton::Create(HWND parent, int id, const PictureButtonDesign& design, int pictureId,
                           int pressedPictureId)
{
    picture_.reset(LoadPicture(pictureId));
    pressed_.reset(LoadPicture(pressedPictureId));
    back_ = RGB(design.back.r, design.back.g, design.back.b);
    transparent_ = design.transparent;
    // BS_OWNERDRAW can't be combined with BS_DEFPUSHBUTTON, so Draw learns from default_ whether
    // to show the default frame.
    DWORD style = BS_OWNERDRAW | WS_TABSTOP | (design.enabled ? 0 : WS_DISABLED);
    const TwipsRect& p = design.place;
    hwnd_ = CreateControl(parent, {id, "BUTTON", "", style, p.left, p.top, p.width, p.height});
    if (!hwnd_)
        return false;
    if (!design.visible)
        ShowWindow(hwnd_, SW_HIDE);
    SetWindowSubclass(hwnd_, Subclass, 0, reinterpret_cast<DWORD_PTR>(this));
    return true;
}

void PictureButton::Draw(const DRAWITEMSTRUCT& item) const
{
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    bool down = (item.itemState & ODS_SELECTED) != 0;
    Brush back(CreateSolidBrush(back_));
    FillRect(dc, &r, back.get());

    // Without a pressed picture the normal one serves for both states, and the one-pixel shift
    // below still shows the press.
    HBITMAP picture = down && pressed_ ? pressed_.get() : picture_.get();
    if (picture) {
        SIZE size = BitmapSize(picture);
        // An 80 pixel picture in a 100 pixel button starts 10 pixels in, or 11 while pressed. One
        // of 120 starts at -10 and loses both sides evenly.
        int x = r.left + (r.right - r.left - size.cx) / 2 + (down ? 1 : 0);
        int y = r.top + (r.bottom - r.top - size.cy) / 2 + (down ? 1 : 0);
        MemoryDC source(dc);
        ScopedSelectObject select(source, picture);
        if (transparent_)
            // GDI's own, the same as the one in msimg32, whose loading the
            // launcher's start would otherwise wait for.
            GdiTransparentBlt(dc, x, y, size.cx, size.cy, source, 0, 0, size.cx, size.cy, kTransparent);
        else
            BitBlt(dc, x, y, size.cx, size.cy, source, 0, 0, SRCCOPY);
    }

    // The edge follows the picture, so that a picture as large as the button can't cover it.
    DrawEdge(dc, &r, down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    if (default_ || (item.itemState & ODS_FOCUS)) {
        Brush frame(CreateSolidBrush(RGB(64, 64, 64)));
        FrameRect(dc, &r, frame.get());
    }
    if (item.itemState & ODS_FOCUS) {
        RECT focus = r;
        InflateRect(&focus, -4, -4);
        // DrawFocusRect inverts pixels, and a second call at the same place would erase it; the
        // fill at the start of Draw gives it a fresh ground.
        DrawFocusRect(dc, &focus);
    }
}

LRESULT CALLBACK PictureButton::Subclass(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (msg) {
    // A button that has the focus takes Enter itself; otherwise Enter goes
    // to the window's default button, if it has one.
    case WM_GETDLGCODE:
        return DLGC_BUTTON | (GetFocus() == hwnd ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case WM_NCDESTROY:
        // The function and id 0 must match those given to SetWindowSubclass. This is the window's
        // last message, and it still goes on to the default handling below.
        RemoveWindowSubclass(hwnd, Subclass, 0);
        break;
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

bool PictureBox::Create(HWND parent, int id, const TwipsRect& place, int pictureId, Fit fit, DWORD exStyle,
                        COLORREF back)
{
    // An id of 0 loads nothing, and a box without a picture paints only its back colour.
    if (pictureId)
        picture_.reset(LoadPicture(pictureId));
    fit_ = fit;
    back_ = back;
    // For a child window the menu argument carries the control id.
    return Window::Create({"QuibbetPictureBox"}, exStyle, WS_CHILD | WS_VISIBLE | WS_TABSTOP, "",
                          TwipsToPixelsX(place.left), TwipsToPixelsY(place.top), TwipsToPixelsX(place.width),
                          TwipsToPixelsY(place.height), parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
}

void PictureBox::Paint(HDC dc) const
{
    RECT r;
    GetClientRect(hwnd(), &r);
    Brush back(CreateSolidBrush(back_));
    FillRect(dc, &r, back.get());
    DrawPicture(dc, picture_.get(), r, fit_ == Fit::Stretch);
}

LRESULT PictureBox::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT: {
        PaintDC dc(hwnd());
        Paint(dc);
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_ERASEBKGND:
        // Paint fills the whole client area, so erasing first would only add flicker.
        return 1;
    // Like any control, a picture box takes the focus when clicked.
    case WM_LBUTTONDOWN:
        SetFocus(hwnd());
        return 0;
    }
    return Default(msg, wParam, lParam);
}
}  // namespace launcher
