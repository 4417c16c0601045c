/*
 * Records how the program was started, then builds a small window of fixed size that shows the
 * command line and what became of the record. Load writes the log first, since the window displays
 * the outcome; a log that can't be written is only reported there and doesn't make Load fail.
 * Destroying the window posts the quit message that ends the message loop.
 */
#include "StandIn.h"
#include "files.h"
#include "forms.h"

namespace {
constexpr int kClientWidth = 480, kClientHeight = 196, kMargin = 16;

// Falls back to the bare number, such as "error 5", when the system has no text for the code.
std::string SystemReason(DWORD error)
{
    std::string reason = SystemErrorText(error);
    return reason.empty() ? "error " + std::to_string(error) : reason;
}

// The show value means something only when the starter set the flag; "unset" keeps that case apart
// from a real 0, which is SW_HIDE.
std::string ShowWindowOfStart()
{
    STARTUPINFOA si{};
    si.cb = sizeof si;
    GetStartupInfoA(&si);
    return si.dwFlags & STARTF_USESHOWWINDOW ? std::to_string(si.wShowWindow) : "unset";
}

HWND Child(HWND parent, const char* windowClass, const char* text, DWORD style, int x, int y, int w, int h,
           DWORD exStyle = 0)
{
    HWND child = CreateWindowExA(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    // A new control uses the old system font until it is sent another.
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return child;
}
}

std::string StandIn::LogStart() const
{
    char path[MAX_PATH];
    DWORD length = GetEnvironmentVariableA("QB_STANDIN_LOG", path, sizeof path);
    if (length == 0)
        return "Not logged: QB_STANDIN_LOG is not set.";
    // When the buffer is too small, the call returns the size it needs and not the length copied,
    // so path holds nothing usable.
    if (length >= sizeof path)
        return "Not logged: QB_STANDIN_LOG is longer than a path can be.";

    ScopedHandle file = OwnHandle(CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return std::string("Could not open the log ") + path + ": " + SystemReason(GetLastError());
    const std::string line = name_ + "\t" + GetCommandLineA() + "\t" + ShowWindowOfStart() + "\n";
    DWORD written = 0;
    BOOL ok = WriteFile(file.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    // Taken before the file is closed, as closing may change the last error.
    DWORD error = GetLastError();
    file.reset();
    if (!ok || written != line.size())
        return std::string("Could not write to the log ") + path + ": " + SystemReason(error);
    return std::string("Logged to ") + path;
}

bool StandIn::Load()
{
    const std::string logged = LogStart();
    const std::string caption = name_ + " - demo stand-in";
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    if (!Create({"QuibbetStandIn", LoadIconA(nullptr, IDI_APPLICATION), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)},
                0, style, caption.c_str(), CW_USEDEFAULT, CW_USEDEFAULT, 0, 0))
        return false;
    // Turns the wanted client area into the outer size. The frame makes left and top negative,
    // hence the differences.
    RECT r{0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&r, style, FALSE, 0);
    SetWindowPos(hwnd(), nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
    CenterOnScreen(hwnd());

    LOGFONTA lf{};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    lf.lfWeight = FW_BOLD;
    // Kept in a member because a control doesn't own its font, which must last as long as the
    // title uses it. If this fails, the title keeps the plain font from Child.
    bold_.reset(CreateFontIndirectA(&lf));

    const int width = kClientWidth - 2 * kMargin;
    HWND title = Child(hwnd(), "STATIC", ("This demo kit's stand-in for " + role_).c_str(), SS_LEFT | SS_NOPREFIX,
                       kMargin, 16, width, 18);
    if (bold_)
        SendMessageA(title, WM_SETFONT, reinterpret_cast<WPARAM>(bold_.get()), FALSE);
    Child(hwnd(), "STATIC", "Started with this command line:", SS_LEFT, kMargin, 46, width, 16);
    // A read-only box, so that a long command line wraps and can be copied.
    Child(hwnd(), "EDIT", GetCommandLineA(), ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_TABSTOP,
          kMargin, 64, width, 48, WS_EX_CLIENTEDGE);
    Child(hwnd(), "STATIC", logged.c_str(), SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS, kMargin, 122, width, 16);
    Close = Child(hwnd(), "BUTTON", "Close", BS_DEFPUSHBUTTON | WS_TABSTOP, kClientWidth - kMargin - 88,
                  kClientHeight - kMargin - 26, 88, 26);
    // Child creates controls without an id. With IDCANCEL, a click on the button arrives as the
    // same command that the dialog manager sends for Esc.
    SetWindowLongPtrA(Close, GWLP_ID, IDCANCEL);
    return true;
}

LRESULT StandIn::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    // Close, Enter and Esc all end the stand-in.
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK)
            DestroyWindow(hwnd());
        return 0;
    // IsDialogMessage asks this on Enter; a window that is no real dialog has to name its default
    // button itself.
    case DM_GETDEFID:
        return MAKELRESULT(IDCANCEL, DC_HASDEFID);
    case WM_ACTIVATE:
        if (RestoreFocusOnActivate(wParam))
            return 0;
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return Default(msg, wParam, lParam);
}
