#include "sstab.h"
#include <commctrl.h>

namespace {
// The dialog manager looks into a control parent for the next stop, but
// never stops at the parent itself: an empty first child of the tab control,
// of a class of its own, is the tab control's own stop and hands the focus
// on to it.
constexpr char kStopClass[] = "QuibbetTabStop";

LRESULT CALLBACK StopProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SETFOCUS) {
        SetFocus(GetParent(hwnd));
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

HWND CreateStop(HWND tabControl)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA wc{};
    if (!GetClassInfoA(instance, kStopClass, &wc)) {
        wc.lpfnWndProc = StopProc;
        wc.hInstance = instance;
        wc.lpszClassName = kStopClass;
        RegisterClassA(&wc);
    }
    return CreateWindowExA(0, kStopClass, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0, tabControl, nullptr,
                           instance, nullptr);
}
}

bool SSTab::Create(HWND parent, int id, const TwipsRect& place, int tabs)
{
    // A control parent, so that Shift+Tab from the control after it goes back
    // into the selected tab, and Tab from the tab's last control goes on.
    ControlDesign design{id, WC_TABCONTROLA, "", WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                         place.left, place.top, place.width, place.height, WS_EX_CONTROLPARENT};
    hwnd_ = CreateControl(parent, design);
    if (!hwnd_)
        return false;
    CreateStop(hwnd_);
    for (int i = 0; i < tabs; ++i) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>("");
        SendMessageA(hwnd_, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
    }
    SetWindowSubclass(hwnd_, Subclass, 0, reinterpret_cast<DWORD_PTR>(this));
    return true;
}

void SSTab::SetTabCaption(int tab, const std::string& caption)
{
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(caption.c_str());
    SendMessageA(hwnd_, TCM_SETITEMA, tab, reinterpret_cast<LPARAM>(&item));
}

std::string SSTab::TabCaption(int tab) const
{
    char text[512] = "";
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(hwnd_, TCM_GETITEMA, tab, reinterpret_cast<LPARAM>(&item));
    return item.pszText ? item.pszText : "";
}

int SSTab::Tab() const
{
    return static_cast<int>(SendMessageA(hwnd_, TCM_GETCURSEL, 0, 0));
}

void SSTab::SetTab(int tab)
{
    SendMessageA(hwnd_, TCM_SETCURSEL, tab, 0);
    ShowSelectedTab();
}

HWND SSTab::AddControl(int tab, const ControlDesign& design, int offsetLeftTwips, int offsetTopTwips)
{
    ControlDesign onTab = design;
    if (tab != Tab())
        onTab.style &= ~WS_VISIBLE;
    HWND control = CreateControl(hwnd_, onTab, offsetLeftTwips, offsetTopTwips);
    if (control && tab != Tab())
        ShowWindow(control, SW_HIDE);
    controls_.push_back({tab, control});
    return control;
}

void SSTab::OnNotify(const NMHDR& header)
{
    if (header.hwndFrom == hwnd_ && header.code == TCN_SELCHANGE)
        ShowSelectedTab();
}

void SSTab::ShowSelectedTab()
{
    int selected = Tab();
    HWND focus = GetFocus();
    for (const Placed& p : controls_) {
        if (p.tab != selected && p.control == focus)
            SetFocus(hwnd_);
        ShowWindow(p.control, p.tab == selected ? SW_SHOWNA : SW_HIDE);
    }
}

LRESULT CALLBACK SSTab::Subclass(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    SSTab* self = reinterpret_cast<SSTab*>(data);
    switch (msg) {
    // The controls on the tabs are the window's own in all but name: what they
    // say goes to the window that holds the tab control, the dialog manager's
    // messages (Tab in a text box, Enter's default button) among them.
    case WM_COMMAND:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_NEXTDLGCTL:
    case DM_GETDEFID:
    case DM_SETDEFID:
        return SendMessageA(GetParent(hwnd), msg, wParam, lParam);
    // Esc in a text box closes the text box's parent, as a dialog is closed.
    // Here that is the tab control, which lives as long as the window: the
    // window hears Esc as the dialog manager says it, a Cancel that it may
    // have no button for.
    case WM_CLOSE:
        SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    case WM_NOTIFY:
        if (reinterpret_cast<NMHDR*>(lParam)->hwndFrom != hwnd)
            return SendMessageA(GetParent(hwnd), msg, wParam, lParam);
        break;
    // Tab from the tab control goes on into the selected tab's first control.
    case WM_GETDLGCODE:
        if (lParam && reinterpret_cast<MSG*>(lParam)->message == WM_KEYDOWN &&
            reinterpret_cast<MSG*>(lParam)->wParam == VK_TAB && GetKeyState(VK_SHIFT) >= 0) {
            for (const Placed& p : self->controls_) {
                if (p.tab == self->Tab() && (GetWindowLongPtrA(p.control, GWL_STYLE) & WS_TABSTOP))
                    return DefSubclassProc(hwnd, msg, wParam, lParam) | DLGC_WANTTAB;
            }
        }
        break;
    case WM_KEYDOWN:
        if (wParam == VK_TAB) {
            for (const Placed& p : self->controls_) {
                if (p.tab == self->Tab() && (GetWindowLongPtrA(p.control, GWL_STYLE) & WS_TABSTOP)) {
                    SetFocus(p.control);
                    return 0;
                }
            }
        }
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, Subclass, 0);
        self->hwnd_ = nullptr;
        self->controls_.clear();
        break;
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}
