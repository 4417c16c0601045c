#pragma once
// The one base class of the kit's windows: it registers a class on first use,
// keeps `this` in the window and hands every message to HandleMessage.
#include <windows.h>

class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND hwnd() const { return hwnd_; }
    bool Exists() const { return hwnd_ != nullptr; }

protected:
    struct ClassSpec {
        const char* name;
        HICON icon = nullptr;
        HBRUSH background = nullptr;
        UINT style = 0;
    };
    // Creates the window; false when the system refuses it.
    bool Create(const ClassSpec& spec, DWORD exStyle, DWORD style, const char* caption,
                int x, int y, int width, int height, HWND parent = nullptr, HMENU menu = nullptr);

    // Every message of the window; the default hands it to DefWindowProc.
    virtual LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT msg, WPARAM wParam, LPARAM lParam);

    // For a window with controls, from its WM_ACTIVATE: the control that had
    // the focus gets it back when the window is active again. True when it did.
    bool RestoreFocusOnActivate(WPARAM wParam);

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    HWND hwnd_ = nullptr;
    HWND lastFocus_ = nullptr;
};

// The thread's message loop until WM_QUIT: each message goes first to
// `preTranslate` (shortcuts, dialog keys), which returns true when it took it.
// The quit code.
template <typename PreTranslate>
int RunMessageLoop(PreTranslate preTranslate)
{
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (preTranslate(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

// The same for the messages waiting now, without waiting for more: what a
// window test does where the program would go back to its loop.
template <typename PreTranslate>
void DispatchPendingMessages(PreTranslate preTranslate)
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (preTranslate(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}
