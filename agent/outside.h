#pragma once
// What the agent asks of the world outside its windows, beyond what every
// program asks, so that a test can stand in for it and see exactly what
// would have been shown, sounded, opened or handed to the shell.
#include <windows.h>
#include <shellapi.h>
#include <string>
#include "outside_world.h"
#include "window.h"

namespace agent {

// The title of a message box that has none of its own.
inline constexpr char kProgramTitle[] = "QuibbetHelp1";

struct AgentWorld : OutsideWorld {
    // Shell_NotifyIconA with the record as it stands.
    virtual void NotifyIcon(DWORD message, const NOTIFYICONDATAA& data) = 0;
    // A popup menu at a screen point, its items chosen with the left button;
    // the id of the item chosen, 0 for none.
    virtual UINT TrackPopup(HMENU menu, POINT at, HWND owner) = 0;
};

// The real world: the system's message boxes, beep, shell and tray.
class RealAgentWorld : public SystemWorld<AgentWorld> {
public:
    void NotifyIcon(DWORD message, const NOTIFYICONDATAA& data) override;
    UINT TrackPopup(HMENU menu, POINT at, HWND owner) override;
};

// The beeps and boxes of the command-file reader while `window` lives: the
// user can end the agent from the tray while one of them is up, and the rest
// are then for nobody.
class ReportsWhileLoaded : public OutsideWorld {
public:
    ReportsWhileLoaded(const Window& window, OutsideWorld& world) : window_(window), world_(world) {}
    int ShowMessage(HWND owner, const std::string& text, const std::string& title, UINT style) override
    {
        return window_.Exists() ? world_.ShowMessage(owner, text, title, style) : IDOK;
    }
    void Beep() override
    {
        if (window_.Exists())
            world_.Beep();
    }
    void OpenDocument(HWND owner, const std::string& document) override { world_.OpenDocument(owner, document); }
    void SetForeground(HWND hwnd) override { world_.SetForeground(hwnd); }
    void EndProgram() override { world_.EndProgram(); }

private:
    const Window& window_;
    OutsideWorld& world_;
};

}  // namespace agent
