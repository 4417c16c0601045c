#include "outside.h"
#include "shellopen.h"

namespace agent {

int WindowsOutside::ShowMessage(HWND owner, const std::string& text, const std::string& title, UINT style)
{
    return MessageBoxA(owner, text.c_str(), title.c_str(), style);
}

void WindowsOutside::Beep()
{
    MessageBeep(MB_OK);
}

void WindowsOutside::OpenDocument(HWND owner, const std::string& document)
{
    ShellOpen(owner, document);
}

void WindowsOutside::NotifyIcon(DWORD message, const NOTIFYICONDATAA& data)
{
    Shell_NotifyIconA(message, const_cast<NOTIFYICONDATAA*>(&data));
}

void WindowsOutside::SetForeground(HWND hwnd)
{
    SetForegroundWindow(hwnd);
}

UINT WindowsOutside::TrackPopup(HMENU menu, POINT at, HWND owner)
{
    UINT chosen = static_cast<UINT>(TrackPopupMenuEx(
        menu, TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, owner, nullptr));
    // Lets the owner see that the menu has gone, so that the next one opens.
    PostMessageA(owner, WM_NULL, 0, 0);
    return chosen;
}

void WindowsOutside::EndProgram()
{
    PostQuitMessage(0);
}

}  // namespace agent
