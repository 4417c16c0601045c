/*
 * Turns designs measured in twips into Win32 child controls, and sizes, centres and adds tooltips
 * to windows. Measures go through the twips helpers, which ask the screen for its DPI on each
 * call. CreateControl gives a control the shared font and then settles its place in the z-order
 * against the labels beside it. MakeSolidFrame is a separate step for a group box that already
 * exists.
 */
#include "forms.h"
#include <commctrl.h>

namespace {
int LogicalPixels(int index)
{
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, index);
    ReleaseDC(nullptr, screen);
    // The fallback keeps the divisions in TwipsPerPixelX and TwipsPerPixelY from dividing by zero.
    return dpi > 0 ? dpi : 96;
}

HFONT MakeFont(int weight)
{
    LOGFONTA lf{};
    // 8.25 points, counted in hundredths: at 96 DPI, 825 * 96 / 7200 gives 11. The minus sign asks
    // for character height rather than cell height.
    lf.lfHeight = -MulDiv(825, LogicalPixels(LOGPIXELSY), 7200);
    lf.lfWeight = weight;
    lf.lfCharSet = ANSI_CHARSET;
    lstrcpynA(lf.lfFaceName, "MS Sans Serif", LF_FACESIZE);
    return CreateFontIndirectA(&lf);
}
}

int LogicalPixelsX() { return LogicalPixels(LOGPIXELSX); }
int LogicalPixelsY() { return LogicalPixels(LOGPIXELSY); }
// Whole pixels only: 15 at 96 DPI, but 8 rather than 8.57 at 168. The conversions below therefore
// work from the DPI, and MulDiv rounds to the nearest pixel.
int TwipsPerPixelX() { return 1440 / LogicalPixels(LOGPIXELSX); }
int TwipsPerPixelY() { return 1440 / LogicalPixels(LOGPIXELSY); }
int TwipsToPixelsX(int twips) { return MulDiv(twips, LogicalPixels(LOGPIXELSX), 1440); }
int TwipsToPixelsY(int twips) { return MulDiv(twips, LogicalPixels(LOGPIXELSY), 1440); }

namespace {
bool IsLabel(const char* windowClass, DWORD style)
{
    if (lstrcmpiA(windowClass, "STATIC") != 0)
        return false;
    // The type is one value in the low bits, not a set of flags, so it is masked and compared
    // whole. Icons, bitmaps and other static types are no labels.
    switch (style & SS_TYPEMASK) {
    case SS_LEFT: case SS_CENTER: case SS_RIGHT: case SS_SIMPLE: case SS_LEFTNOWORDWRAP: return true;
    default: return false;
    }
}

bool IsLabel(HWND control)
{
    char name[16] = "";
    GetClassNameA(control, name, sizeof name);
    return IsLabel(name, static_cast<DWORD>(GetWindowLongPtrA(control, GWL_STYLE)));
}

// A new control comes below its siblings; a windowed one goes up above the labels.
void RaiseAboveLabels(HWND control)
{
    for (HWND sibling = GetWindow(control, GW_HWNDFIRST); sibling && sibling != control;
         sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (!IsLabel(sibling))
            continue;
        // SetWindowPos places a window below the one it is given, so the label's upper neighbour
        // is passed. With edit, label A, label B and a new button, the order becomes edit, button,
        // label A, label B.
        HWND above = GetWindow(sibling, GW_HWNDPREV);
        SetWindowPos(control, above ? above : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
}
}

HWND CreateControl(HWND parent, const ControlDesign& d, int offsetLeftTwips, int offsetTopTwips)
{
    bool label = IsLabel(d.windowClass, d.style);
    bool frame = lstrcmpiA(d.windowClass, "BUTTON") == 0 && (d.style & BS_TYPEMASK) == BS_GROUPBOX;
    // WS_VISIBLE is added whatever the design says, so a caller that wants a hidden control must
    // hide it afterwards. Clipping keeps a label from painting over the controls above it.
    DWORD style = WS_CHILD | WS_VISIBLE | d.style | (label ? WS_CLIPSIBLINGS : 0);
    HWND control = CreateWindowExA(d.exStyle, d.windowClass, d.text, style,
                                   TwipsToPixelsX(offsetLeftTwips + d.left), TwipsToPixelsY(offsetTopTwips + d.top),
                                   TwipsToPixelsX(d.width), TwipsToPixelsY(d.height), parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(d.id)), GetModuleHandleA(nullptr), nullptr);
    if (!control)
        return nullptr;
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(DefaultFont()), FALSE);
    // A frame stays at the bottom, where it can't cover the controls it surrounds.
    if (!label && !frame)
        RaiseAboveLabels(control);
    return control;
}

namespace {
LRESULT CALLBACK SolidFrameSubclass(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (msg) {
    case WM_ERASEBKGND: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        // The parent picks the colour as it would for a static control; without a brush from it,
        // the button face colour fills in.
        auto brush = reinterpret_cast<HBRUSH>(
            SendMessageA(GetParent(hwnd), WM_CTLCOLORSTATIC, wParam, reinterpret_cast<LPARAM>(hwnd)));
        RECT r;
        GetClientRect(hwnd, &r);
        FillRect(dc, &r, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    // A group box normally lets the mouse through to what lies beneath; this answer makes it
    // receive mouse messages itself.
    case WM_NCHITTEST:
        return HTCLIENT;
    // The mouse rests on a frame, but a click is no press of a button.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
        return 0;
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, SolidFrameSubclass, 0);
        break;
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}
}

void MakeSolidFrame(HWND groupBox)
{
    // A repeated call updates the same subclass entry instead of stacking another.
    SetWindowSubclass(groupBox, SolidFrameSubclass, 0, 0);
    InvalidateRect(groupBox, nullptr, TRUE);
}

void SetClientSizeTwips(HWND hwnd, int widthTwips, int heightTwips)
{
    RECT r{0, 0, TwipsToPixelsX(widthTwips), TwipsToPixelsY(heightTwips)};
    DWORD style = static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE));
    DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_EXSTYLE));
    AdjustWindowRectEx(&r, style, GetMenu(hwnd) != nullptr, exStyle);
    SetWindowPos(hwnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that wraps takes more than one line: measure again.
    RECT client;
    GetClientRect(hwnd, &client);
    // AdjustWindowRectEx allows for a single menu line. If 300 pixels were wanted and a second
    // line takes 20, the client area is 280 high and the window grows by 20.
    int missing = TwipsToPixelsY(heightTwips) - client.bottom;
    if (missing > 0) {
        RECT w;
        GetWindowRect(hwnd, &w);
        SetWindowPos(hwnd, nullptr, 0, 0, w.right - w.left, w.bottom - w.top + missing,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

namespace {
void CenterIn(HWND hwnd, const RECT& area)
{
    RECT w;
    GetWindowRect(hwnd, &w);
    // A window larger than the area sticks out evenly: 800 wide in an area 600 wide starting at
    // 100, it lands at 100 - 100 = 0.
    int x = area.left + ((area.right - area.left) - (w.right - w.left)) / 2;
    int y = area.top + ((area.bottom - area.top) - (w.bottom - w.top)) / 2;
    SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
}

void CenterOnScreen(HWND hwnd)
{
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    CenterIn(hwnd, work);
}

void CenterOnOwner(HWND hwnd, HWND owner)
{
    if (!owner) {
        CenterOnScreen(hwnd);
        return;
    }
    RECT area;
    GetWindowRect(owner, &area);
    CenterIn(hwnd, area);
}

std::string WindowText(HWND hwnd)
{
    // Longer text is cut to 4095 characters; an empty text and a failure both give an empty
    // string.
    char text[4096];
    int length = GetWindowTextA(hwnd, text, sizeof text);
    return std::string(text, length > 0 ? length : 0);
}

HFONT DefaultFont()
{
    // Made on first use and shared by every caller, so no caller may delete it.
    static HFONT font = MakeFont(FW_NORMAL);
    return font;
}

HFONT DefaultBoldFont()
{
    static HFONT font = MakeFont(FW_BOLD);
    return font;
}

HWND CreateTooltips(HWND owner)
{
    // Being an owned popup, the tooltip window is destroyed along with its owner.
    return CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

void AddTooltip(HWND tooltips, HWND control, const char* text)
{
    TOOLINFOA ti{};
    ti.cbSize = sizeof ti;
    // The first flag says that uId is a window handle; the second lets the tooltip watch the
    // control's mouse messages itself, so nobody has to relay them.
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = GetParent(control);
    ti.uId = reinterpret_cast<UINT_PTR>(control);
    ti.lpszText = const_cast<char*>(text);
    SendMessageA(tooltips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
}
