#include "NowLoading.h"
#include "forms.h"

namespace launcher {

bool NowLoading::Load()
{
    // A sizing border and a caption, but no control box.
    DWORD style = WS_POPUP | WS_CAPTION | WS_THICKFRAME;
    if (!Create({"QuibbetNowLoading", nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)}, 0, style,
                edition_.splashCaption, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0))
        return false;
    SetClientSizeTwips(hwnd(), 4680, 1305);
    Label1 = CreateControl(hwnd(), {1, "STATIC", "Now loading... one moment.", SS_LEFT, 1260, 420, 2370, 510});
    form_load();
    return true;
}

void NowLoading::form_load()
{
    Repaint();
}

void NowLoading::Show()
{
    CenterOnScreen(hwnd());
    ShowWindow(hwnd(), SW_SHOW);
}

void NowLoading::Hide()
{
    ShowWindow(hwnd(), SW_HIDE);
}

void NowLoading::Repaint()
{
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

LRESULT NowLoading::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    // The splash cannot be moved: its caption is no handle to drag.
    case WM_NCHITTEST: {
        LRESULT hit = Default(msg, wParam, lParam);
        return hit == HTCAPTION ? HTNOWHERE : hit;
    }
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MOVE)
            return 0;
        break;
    // Nor has it a control box: Alt+F4 is no way out of it, which would leave
    // the launcher without a window until its timer ends it.
    case WM_CLOSE:
        return 0;
    }
    return Default(msg, wParam, lParam);
}
}  // namespace launcher
