#pragma once
// The user's keys and clicks as a window test makes them: posted, and taken
// through the message loop that `pump` runs, as the program's own loop
// would take them.
#include <windows.h>
#include <functional>

// Keys held down while another is pressed.
inline constexpr int kShiftHeld = 1, kCtrlHeld = 2;

// A key pressed and let go, each half posted to the control with the focus
// (the active window when none has it) and pumped, with Shift or Ctrl held
// down meanwhile.
void PressKey(WPARAM key, int held, const std::function<void()>& pump);

// A push button pressed and let go with the mouse.
void ClickButton(HWND button, const std::function<void()>& pump);
