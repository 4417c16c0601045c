#include "outside.h"

namespace agent {

namespace {
// Long enough for the tray to have the request; the answer is not awaited.
constexpr DWORD kIconRemovalMs = 100;

DWORD WINAPI RemoveIcon(void* record)
{
    Shell_NotifyIconA(NIM_DELETE, static_cast<NOTIFYICONDATAA*>(record));
    delete static_cast<NOTIFYICONDATAA*>(record);
    return 0;
}
}  // namespace

void RealAgentWorld::NotifyIcon(DWORD message, const NOTIFYICONDATAA& data)
{
    // The icon is removed as the program ends, which must not wait on the
    // tray: a tray that hides with its last icon answers only once it has
    // gone, which under Wine on an X display without a window manager takes
    // 2 s. The tray has the request as soon as it is made.
    if (message == NIM_DELETE) {
        auto* record = new NOTIFYICONDATAA(data);
        if (HANDLE removal = CreateThread(nullptr, 0, RemoveIcon, record, 0, nullptr)) {
            WaitForSingleObject(removal, kIconRemovalMs);
            CloseHandle(removal);
            return;
        }
        delete record;
    }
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
