#include "outside.h"

namespace agent {

void RealAgentWorld::NotifyIcon(DWORD message, const NOTIFYICONDATAA& data)
{
    Shell_NotifyIconA(message, const_cast<NOTIFYICONDATAA*>(&data));
}

UINT RealAgentWorld::TrackPopup(HMENU menu, POINT at, HWND owner)
{
    UINT chosen = static_cast<UINT>(TrackPopupMenuEx(
        menu, TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, owner, nullptr));
    // Lets the owner see that the menu has gone, so that the next one opens.
    PostMessageA(owner, WM_NULL, 0, 0);
    return chosen;
}

}  // namespace agent
