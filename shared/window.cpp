#include "window.h"

Window::~Window()
{
    // A window object that goes takes its window with it; the window must not
    // call back into an object that no longer exists.
    if (hwnd_) {
        SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

bool Window::Create(const ClassSpec& spec, DWORD exStyle, DWORD style, const char* caption,
                    int x, int y, int width, int height, HWND parent, HMENU menu)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA wc{};
    if (!GetClassInfoExA(instance, spec.name, &wc)) {
        wc.cbSize = sizeof wc;
        wc.style = spec.style;
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = instance;
        wc.hIcon = spec.icon;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = spec.background;
        wc.lpszClassName = spec.name;
        if (!RegisterClassExA(&wc))
            return false;
    }
    return CreateWindowExA(exStyle, spec.name, caption, style, x, y, width, height,
                           parent, menu, instance, this) != nullptr;
}

LRESULT Window::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    return Default(msg, wParam, lParam);
}

LRESULT Window::Default(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A control that moves the focus itself (Tab in a multi-line text box)
    // asks its window as it would ask a dialog; the window answers as one.
    if (msg == WM_NEXTDLGCTL) {
        HWND next = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                   : GetNextDlgTabItem(hwnd_, GetFocus(), wParam != 0);
        if (next && next != GetFocus()) {
            if (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
                SendMessageA(next, EM_SETSEL, 0, -1);
            SetFocus(next);
        }
        return 0;
    }
    return DefWindowProcA(hwnd_, msg, wParam, lParam);
}

bool Window::RestoreFocusOnActivate(WPARAM wParam)
{
    if (LOWORD(wParam) == WA_INACTIVE) {
        lastFocus_ = GetFocus();
        return false;
    }
    if (!lastFocus_ || !IsChild(hwnd_, lastFocus_))
        return false;
    SetFocus(lastFocus_);
    return true;
}

LRESULT CALLBACK Window::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Window* self;
    if (msg == WM_NCCREATE) {
        self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    }
    if (!self)
        return DefWindowProcA(hwnd, msg, wParam, lParam);

    LRESULT result = self->HandleMessage(msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        // The user closed the window: the object stays, empty, so that its
        // owner can see that the next use must build it afresh.
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
    }
    return result;
}
