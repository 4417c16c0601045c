#pragma once
// What both programs ask of the world outside their windows: message boxes,
// the beep, the shell, the foreground and the end of the program. Each
// program's own interface extends this one with what only it asks; the
// program runs with the system's answers, and a test stands in for them and
// records exactly what was asked.
#include <windows.h>
#include <string>
#include "shellopen.h"

class OutsideWorld {
public:
    virtual ~OutsideWorld() = default;

    // A message box, modal to `owner` when there is one; `style` holds its
    // MB_ buttons and icon. The button that closed it.
    virtual int ShowMessage(HWND owner, const std::string& text, const std::string& title, UINT style) = 0;
    // The system beep.
    virtual void Beep() = 0;
    // The shell's "Open" of a file, page or web address, owned by `owner`
    // (nullptr: none).
    virtual void OpenDocument(HWND owner, const std::string& document) = 0;
    // Brings a window of the program to the front, as far as the system
    // lets a program do that.
    virtual void SetForeground(HWND hwnd) = 0;
    // The main window has unloaded: the program ends.
    virtual void EndProgram() = 0;
};

// The system's own answers to what every program asks, for a program's real
// world to build on: `class RealLauncherWorld : public SystemWorld<LauncherWorld>`.
template <typename World>
class SystemWorld : public World {
public:
    int ShowMessage(HWND owner, const std::string& text, const std::string& title, UINT style) override
    {
        return MessageBoxA(owner, text.c_str(), title.c_str(), style);
    }
    void Beep() override { MessageBeep(MB_OK); }
    void OpenDocument(HWND owner, const std::string& document) override { ShellOpen(owner, document); }
    void SetForeground(HWND hwnd) override { SetForegroundWindow(hwnd); }
    void EndProgram() override { PostQuitMessage(0); }
};
