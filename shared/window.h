#pragma once
// The one base class of the kit's windows: it registers a class on first use,
// keeps `this` in the window and hands every message to HandleMessage.
//
// How a window goes:
// - The user closes it, or code calls DestroyWindow: the object gets every
//   message up to WM_NCDESTROY, then stays, empty (Exists() is false), so
//   that its owner knows to build it afresh at the next use.
// - The object goes first: ~Window destroys the window, but by then the
//   derived part of the object is gone, so the window is cut loose and its
//   last messages reach DefWindowProc alone. A derived window whose going
//   does something of its own (WM_DESTROY ends the program, takes the tray
//   icon away) must therefore destroy its window in its own destructor, while
//   its members still exist; each Form1 does, through its Unload.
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

// One message, offered first to `preTranslate` (shortcuts, dialog keys),
// which returns true when it took it.
template <typename PreTranslate>
void DispatchThrough(MSG& msg, PreTranslate& preTranslate)
{
    if (preTranslate(msg))
        return;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

// The thread's message loop until WM_QUIT. The quit code.
template <typename PreTranslate>
int RunMessageLoop(PreTranslate preTranslate)
{
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchThrough(msg, preTranslate);
    return static_cast<int>(msg.wParam);
}

// A modal window's loop, run beside the program's own while the window is
// up: until `done` says it has finished. A WM_QUIT that comes meanwhile ends
// it and is posted again, so that the loop that waits outside sees it too;
// false then.
template <typename Done, typename PreTranslate>
bool RunModalLoop(Done done, PreTranslate preTranslate)
{
    MSG msg;
    while (!done()) {
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0)
                PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        DispatchThrough(msg, preTranslate);
    }
    return true;
}

// The messages waiting now, without waiting for more: what a window test
// does where the program would go back to its loop.
template <typename PreTranslate>
void DispatchPendingMessages(PreTranslate preTranslate)
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchThrough(msg, preTranslate);
}
