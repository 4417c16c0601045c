#include <windows.h>
#include "StandIn.h"

// A kit program that the demo kit does not ship: it says what it stands in
// for, shows how it was started and ends when the user closes it.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int show)
{
    StandIn window(STANDIN_NAME, STANDIN_ROLE);
    if (!window.Load())
        return 1;
    ShowWindow(window.hwnd(), show);
    SetFocus(window.Close);

    return RunMessageLoop([&window](MSG& msg) { return window.Exists() && IsDialogMessageA(window.hwnd(), &msg); });
}
