/*
 * Puts up the address window and sends the typed text to BrowseTo. Show calls Load only when no
 * window exists, and Load builds the frame, the controls and the starting text in that order.
 * HandleMessage passes WM_COMMAND to OnCommand, which picks UrlField_Change or GoThere_Click by
 * control id and notification code. The loaded_ flag links the two paths: it decides whether a
 * change in the field enables the button.
 */
#include "Form2.h"
#include "BrowserNav.h"
#include "forms.h"
#include "resource.h"

namespace agent {

Form2::Form2(AgentWorld& world) : world_(world) {}

bool Form2::Load()
{
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_AGENT));
    // WS_VISIBLE is left out, so the window stays hidden while its controls are made.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (!Create({"QuibbetWebAddress", icon, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)}, 0, style,
                "Select a web site to visit", CW_USEDEFAULT, CW_USEDEFAULT, 0, 0))
        return false;
    // A twip is 1/1440 inch, so at 96 DPI this is 485 by 61 pixels. Centring comes after, as it
    // depends on the final size.
    SetClientSizeTwips(hwnd(), 7275, 915);
    CenterOnScreen(hwnd());
    tooltips_ = CreateTooltips(hwnd());

    // In the design's tab order; "Go there" is the default button, disabled
    // until the address is first changed.
    UrlField = CreateControl(hwnd(), {IDC_URLFIELD, "EDIT", "http://", WS_TABSTOP | ES_AUTOHSCROLL, 120, 360, 5775,
                                      285, WS_EX_CLIENTEDGE});
    Label1 = CreateControl(hwnd(), {IDC_LABEL1_FORM2, "STATIC", "Enter a web address in this field:", SS_LEFT, 120,
                                    120, 2535, 255});
    GoThere = CreateControl(hwnd(), {IDC_GOTHERE, "BUTTON", "Go there", WS_TABSTOP | WS_DISABLED | BS_DEFPUSHBUTTON,
                                     6000, 360, 1215, 375});
    AddTooltip(tooltips_, UrlField, "Type a web address here");
    AddTooltip(tooltips_, GoThere, "Click here when you've entered a URL");
    Form_Load();
    loaded_ = true;
    return true;
}

void Form2::Form_Load()
{
    SetWindowTextA(UrlField, "http://");
}

void Form2::Show()
{
    // Taken before Load, which changes the answer. A window that already existed is shown again
    // without moving the focus to the field.
    bool fresh = !Exists();
    if (fresh && !Load())
        return;
    ShowWindow(hwnd(), SW_SHOWNORMAL);
    world_.SetForeground(hwnd());
    if (fresh)
        SetFocus(UrlField);
}

void Form2::Form_Click() {}

void Form2::UrlField_Change()
{
    // SetWindowTextA on an edit control raises EN_CHANGE too, so a change that arrives before Load
    // sets the flag leaves the button as it is.
    if (loaded_)
        EnableWindow(GoThere, TRUE);
}

void Form2::GoThere_Click()
{
    BrowseTo(world_, WindowText(UrlField));
    ShowWindow(hwnd(), SW_HIDE);
}

void Form2::OnCommand(int id, int code)
{
    switch (id) {
    case IDC_URLFIELD:
        if (code == EN_CHANGE) UrlField_Change();
        break;
    case IDC_GOTHERE:
        if (code == BN_CLICKED) GoThere_Click();
        break;
    }
}

LRESULT Form2::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    // Enter presses "Go there" whenever it is enabled.
    case DM_GETDEFID:
        return MAKELRESULT(IDC_GOTHERE, DC_HASDEFID);
    case WM_LBUTTONUP:
        Form_Click();
        return 0;
    case WM_ACTIVATE:
        if (RestoreFocusOnActivate(wParam))
            return 0;
        break;
    }
    return Default(msg, wParam, lParam);
}

}  // namespace agent
