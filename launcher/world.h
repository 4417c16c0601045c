#pragma once
// What the launcher asks of the world outside its windows, beyond what every
// program asks. The program runs with the real one; tests stand in and record
// what was asked.
#include <windows.h>
#include <string>
#include "outside_world.h"

namespace launcher {

class LauncherWorld : public OutsideWorld {
public:
    virtual std::string ProgramFolder() = 0;
    // Starts a command line with window style 1 (normal) or 2 (minimized),
    // without waiting. False, with the system's reason, when nothing started.
    virtual bool StartProgram(const std::string& commandLine, int windowStyle, std::string* reason) = 0;
    // Whether a path names an existing file, not a folder.
    virtual bool FileExists(const std::string& path) = 0;
    virtual void SetTimer(HWND hwnd, UINT_PTR id, UINT milliseconds) = 0;
    virtual void KillTimer(HWND hwnd, UINT_PTR id) = 0;
};

// The world as it is: Windows itself.
class RealLauncherWorld : public SystemWorld<LauncherWorld> {
public:
    std::string ProgramFolder() override;
    bool StartProgram(const std::string& commandLine, int windowStyle, std::string* reason) override;
    bool FileExists(const std::string& path) override;
    void SetTimer(HWND hwnd, UINT_PTR id, UINT milliseconds) override;
    void KillTimer(HWND hwnd, UINT_PTR id) override;
};
}  // namespace launcher
