#pragma once
// What the agent asks of the world outside its windows, so that a test can
// stand in for it and see exactly what would have been shown, sounded,
// opened or handed to the shell.
#include <windows.h>
#include <shellapi.h>
#include <string>

// The title of a message box that has none of its own.
inline constexpr char kProgramTitle[] = "QuibbetHelp1";

struct AgentOutside {
    virtual ~AgentOutside() = default;
    // A message box, modal to `owner` when there is one; `style` holds its
    // MB_ buttons and icon. The button that closed it.
    virtual int ShowMessage(HWND owner, const std::string& text, const std::string& title, UINT style) = 0;
    // The system beep.
    virtual void Beep() = 0;
};

// The rest of what the agent's windows ask: the shell, the tray, the
// foreground and the end of the program.
struct AgentWorld : AgentOutside {
    // The shell's "Open" of a page, file or web address, owned by `owner`.
    virtual void OpenDocument(HWND owner, const std::string& document) = 0;
    // Shell_NotifyIconA with the record as it stands.
    virtual void NotifyIcon(DWORD message, const NOTIFYICONDATAA& data) = 0;
    virtual void SetForeground(HWND hwnd) = 0;
    // A popup menu at a screen point, its items chosen with the left button;
    // the id of the item chosen, 0 for none.
    virtual UINT TrackPopup(HMENU menu, POINT at, HWND owner) = 0;
    // The main window has unloaded: the program ends at once.
    virtual void EndProgram() = 0;
};

// The real world: the system's message boxes, beep, shell and tray.
class WindowsOutside : public AgentWorld {
public:
    int ShowMessage(HWND owner, const std::string& text, const std::string& title, UINT style) override;
    void Beep() override;
    void OpenDocument(HWND owner, const std::string& document) override;
    void NotifyIcon(DWORD message, const NOTIFYICONDATAA& data) override;
    void SetForeground(HWND hwnd) override;
    UINT TrackPopup(HMENU menu, POINT at, HWND owner) override;
    void EndProgram() override;
};
