/*
 * Plays keys and clicks by posting messages and running the caller's pump after each. Posted keys
 * leave the thread's key state alone, so PressKey sets Shift and Ctrl there itself and clears both
 * at the end.
 */
#include "input.h"

void PressKey(WPARAM key, int held, const std::function<void()>& pump)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    auto hold = [&keys](int down) {
        keys[VK_SHIFT] = keys[VK_LSHIFT] = (down & kShiftHeld) ? 0x80 : 0;
        keys[VK_CONTROL] = keys[VK_LCONTROL] = (down & kCtrlHeld) ? 0x80 : 0;
        SetKeyboardState(keys);
    };
    hold(held);
    // Chosen once, so the release follows the press even if the focus moves.
    HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
    PostMessageA(target, WM_KEYDOWN, key, 1);
    pump();
    // The key may have closed the window it went to.
    if (IsWindow(target))
        PostMessageA(target, WM_KEYUP, key, 0xC0000001);
    pump();
    hold(0);
}

void ClickButton(HWND button, const std::function<void()>& pump)
{
    PostMessageA(button, BM_CLICK, 0, 0);
    pump();
}
