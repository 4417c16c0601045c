#pragma once
// A button that shows a picture centred on its back colour, and its pressed
// picture while the user holds it down.
#include <windows.h>
#include "edition.h"
#include "gdi.h"
#include "window.h"

namespace launcher {

class PictureButton {
public:
    bool Create(HWND parent, int id, const PictureButtonDesign& design, int pictureId, int pressedPictureId);
    HWND hwnd() const { return hwnd_; }

    // Enter presses the window's default button when no other button has the focus.
    void SetDefault(bool isDefault) { default_ = isDefault; }
    bool IsDefault() const { return default_; }

    // The owner draws it from WM_DRAWITEM.
    void Draw(const DRAWITEMSTRUCT& item) const;

private:
    static LRESULT CALLBACK Subclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

    HWND hwnd_ = nullptr;
    Bitmap picture_, pressed_;
    COLORREF back_ = 0;
    bool transparent_ = false;
    bool default_ = false;
};

// A picture box: the picture at its own size, or stretched to fill, or an
// empty box in its back colour. It takes the focus like a control.
class PictureBox : public Window {
public:
    enum class Fit { OwnSize, Stretch };
    bool Create(HWND parent, int id, const TwipsRect& place, int pictureId, Fit fit, DWORD exStyle,
                COLORREF back = RGB(255, 255, 255));

private:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) const;

    Bitmap picture_;
    Fit fit_ = Fit::OwnSize;
    COLORREF back_ = RGB(255, 255, 255);
};

HBITMAP LoadPicture(int id);
// Draws a bitmap at x, y (its own size) or stretched into the rectangle.
void DrawPicture(HDC dc, HBITMAP picture, const RECT& place, bool stretch);
}  // namespace launcher
