#include "balloon_window.h"

#include <algorithm>

namespace agentctl {
namespace {
constexpr int kMaxTextWidth = 220, kPad = 10, kRadius = 22, kTail = 18, kTailBase = 14, kGap = 4;
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX | DT_LEFT;
}  // namespace

bool BalloonWindow::Create(HWND owner)
{
    font_ = Font(CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Tahoma"));
    fill_ = Brush(CreateSolidBrush(RGB(255, 255, 225)));
    edge_ = Brush(CreateSolidBrush(RGB(64, 64, 64)));
    return Window::Create({"QuibbetAgentBalloon"}, WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, WS_POPUP,
                          "", 0, 0, 10, 10, owner);
}

void BalloonWindow::Say(const std::string& text, std::size_t shownBytes, const RECT& character)
{
    shown_ = std::min(shownBytes, text.size());
    if (text != text_ || !visible()) {
        text_ = text;
        ScopedGetDC dc(hwnd());
        ScopedSelectObject font(dc, font_.get());
        RECT r{0, 0, kMaxTextWidth, 0};
        DrawTextA(dc, text_.c_str(), static_cast<int>(text_.size()), &r, kTextFormat | DT_CALCRECT);
        textSize_ = {std::max<LONG>(r.right, 2 * kRadius), r.bottom};
        Place(character);
    }
    InvalidateRect(hwnd(), nullptr, FALSE);
}

void BalloonWindow::Follow(const RECT& character)
{
    if (visible()) Place(character);
}

void BalloonWindow::Hide()
{
    if (hwnd()) ShowWindow(hwnd(), SW_HIDE);
}

void BalloonWindow::Place(const RECT& character)
{
    int bodyWidth = textSize_.cx + 2 * kPad, bodyHeight = textSize_.cy + 2 * kPad;
    int width = bodyWidth, height = bodyHeight + kTail;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromRect(&character, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;

    int centre = (character.left + character.right) / 2;
    int x = std::clamp(centre - width / 2, static_cast<int>(work.left), static_cast<int>(work.right) - width);
    below_ = character.top - kGap - height < work.top;
    int y = below_ ? static_cast<int>(character.bottom) + kGap : static_cast<int>(character.top) - kGap - height;
    y = std::clamp(y, static_cast<int>(work.top), static_cast<int>(work.bottom) - height);

    // The tail leans a little towards the character's middle.
    int tailX = std::clamp(centre - x, kRadius + kTailBase, bodyWidth - kRadius - kTailBase);
    int bodyTop = below_ ? kTail : 0, edgeY = below_ ? kTail + 1 : bodyHeight - 1;
    int tipY = below_ ? 0 : height;
    POINT tail[3] = {{tailX - kTailBase, edgeY}, {tailX, edgeY}, {tailX - kTailBase / 3, tipY}};
    shape_ = GdiObject<HRGN>(CreateRoundRectRgn(0, bodyTop, bodyWidth + 1, bodyTop + bodyHeight + 1, kRadius, kRadius));
    GdiObject<HRGN> tailShape(CreatePolygonRgn(tail, 3, WINDING));
    CombineRgn(shape_.get(), shape_.get(), tailShape.get(), RGN_OR);

    // The window keeps a copy of its own: SetWindowRgn takes what it is given.
    HRGN windowShape = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(windowShape, shape_.get(), nullptr, RGN_COPY);
    if (!SetWindowRgn(hwnd(), windowShape, FALSE)) DeleteObject(windowShape);
    SetWindowPos(hwnd(), HWND_TOPMOST, x, y, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void BalloonWindow::Paint(HDC dc)
{
    FillRgn(dc, shape_.get(), fill_.get());
    FrameRgn(dc, shape_.get(), edge_.get(), 1, 1);
    ScopedSelectObject font(dc, font_.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    RECT r{kPad, (below_ ? kTail : 0) + kPad, kPad + textSize_.cx, (below_ ? kTail : 0) + kPad + textSize_.cy};
    DrawTextA(dc, text_.c_str(), static_cast<int>(shown_), &r, kTextFormat);
}

LRESULT BalloonWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT: {
        PaintDC dc(hwnd());
        if (shape_) Paint(dc);
        return 0;
    }
    case WM_PRINTCLIENT:
        if (shape_) Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_ERASEBKGND:  // Paint covers the whole shape
        return 1;
    case WM_MOUSEACTIVATE:  // the user's program keeps the focus
        return MA_NOACTIVATE;
    }
    return Window::HandleMessage(msg, wParam, lParam);
}

}  // namespace agentctl
