#pragma once
// A tabbed container on the system's tab control: the controls that lie on a
// tab are its children, placed relative to it, and only the selected tab's
// controls show. In the window's focus order the container is itself a stop,
// and the selected tab's controls follow it, with Tab and Shift+Tab alike.
// The controls on a tab speak to the dialog manager through their parent, the
// tab control; what they say goes on to the window that holds it.
#include <windows.h>
#include <string>
#include <vector>
#include "forms.h"

class SSTab {
public:
    // Places are in twips within `parent`; tab 0 is selected.
    bool Create(HWND parent, int id, const TwipsRect& place, int tabs);
    HWND hwnd() const { return hwnd_; }

    void SetTabCaption(int tab, const std::string& caption);
    std::string TabCaption(int tab) const;
    int Tab() const;
    void SetTab(int tab);

    // A control on `tab`, its place in twips relative to the tab control
    // (plus an offset for a control inside a frame on the tab).
    HWND AddControl(int tab, const ControlDesign& design, int offsetLeftTwips = 0, int offsetTopTwips = 0);

    // The parent hands on the tab control's notifications.
    void OnNotify(const NMHDR& header);

private:
    static LRESULT CALLBACK Subclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    void ShowSelectedTab();

    struct Placed {
        int tab;
        HWND control;
    };
    HWND hwnd_ = nullptr;
    std::vector<Placed> controls_;
};
