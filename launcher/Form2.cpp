#include "Form2.h"
#include "PictureButton.h"
#include "forms.h"
#include "resource.h"

namespace launcher {

namespace {
// Esc and Enter reach a window through the dialog manager as these two ids.
constexpr int kCommand1 = IDCANCEL, kDownload = IDOK;
constexpr int kCheck1 = 501, kFrame1 = 507, kFrame2 = 508, kPicture1 = 509, kDescText = 510;
constexpr DWORD kCheckStyle = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kFrameStyle = BS_GROUPBOX | WS_CLIPSIBLINGS;
constexpr int kFrame1Left = 2520, kFrame1Top = 240;

const char kDescription[] =
    "Quicken looks and works just like your checkbook, so it's easy to learn. This tool manages all of your "
    "finances: it tracks checking, savings, credit cards, investments, and loans for you. Quicken helps you create "
    "budgets, reports, and graphs to reveal where your money goes; it can even help with taxes and remind you when "
    "your bills are due. The new version adds several features and is easier to use. ";

struct CheckDesign {
    const char* text;
    int top, width;
};

const CheckDesign kChecks[] = {
    {"Adobe Photodeluxe", 555, 1920}, {"Buensoft Spanish", 915, 2010}, {"Jedi Knight", 1275, 1215},
    {"McAfee VirusScan", 1620, 1995}, {"Quicken 97", 1980, 1215},      {"Resume Master", 2340, 1740},
};
}

Form2::Form2(const Edition& edition, LauncherWorld& world) : edition_(edition), world_(world) {}

bool Form2::Load()
{
    logo_.reset(LoadPicture(IDB_SOFTWARE_LOGO));
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    if (!Create({"QuibbetSoftware", nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)},
                WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE, style, "Quibbet! Starter Kit - Software", 0, 0, 0, 0))
        return false;
    SetClientSizeTwips(hwnd(), 6060, 4380);

    // Created in the design's tab order; the frames come last so that their
    // contents lie above them.
    HWND* checks[] = {&Check1, &Check2, &Check3, &Check4, &Check5, &Check6};
    for (int i = 0; i < 6; ++i) {
        const CheckDesign& c = kChecks[i];
        *checks[i] = CreateControl(hwnd(), {kCheck1 + i, "BUTTON", c.text, kCheckStyle | (i == 0 ? WS_GROUP : 0),
                                            225, c.top, c.width, 195});
    }
    SendMessageA(Check5, BM_SETCHECK, BST_CHECKED, 0);
    Command1 = CreateControl(hwnd(), {kCommand1, "BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 3255,
                                      3945, 1335, 390});
    Download = CreateControl(hwnd(), {kDownload, "BUTTON", "Install now", BS_DEFPUSHBUTTON | WS_TABSTOP, 4680, 3945,
                                      1335, 390});
    Picture1 = CreateControl(hwnd(), {kPicture1, "STATIC", "", SS_OWNERDRAW, 2670, 570, 3045, 870, WS_EX_CLIENTEDGE});
    DescText = CreateControl(hwnd(), {kDescText, "STATIC", kDescription, SS_LEFT, 150, 1365, 3045, 2100},
                             kFrame1Left, kFrame1Top);
    Frame1 = CreateControl(hwnd(), {kFrame1, "BUTTON", "Software Description", kFrameStyle, kFrame1Left, kFrame1Top,
                                    3465, 3615});
    Frame2 = CreateControl(hwnd(), {kFrame2, "BUTTON", "Select items to install", kFrameStyle, 90, 240, 2340, 3615});
    return Check1 && Check6 && Command1 && Download && Picture1 && DescText && Frame1 && Frame2;
}

void Form2::ShowModal(HWND owner)
{
    if (!Exists())
        return;
    owner_ = owner;
    // A top-level window's owner is fixed when it is created, and this one is
    // loaded before anyone shows it.
    SetWindowLongPtrA(hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    CenterOnOwner(hwnd(), owner);
    // Showing it activates it, which gives the focus back to the control that
    // had it when the dialog was hidden; the first time, it starts on Check1.
    ShowWindow(hwnd(), SW_SHOW);
    if (!IsChild(hwnd(), GetFocus()))
        SetFocus(Check1);
    if (owner_)
        EnableWindow(owner_, FALSE);

    RunModalLoop([this] { return !Exists() || !IsWindowVisible(hwnd()); },
                 [](MSG& msg) {
                     HWND root = GetAncestor(msg.hwnd, GA_ROOT);
                     return root && IsDialogMessageA(root, &msg);
                 });

    GiveInputBack();
    if (owner_ && IsWindowVisible(owner_))
        SetActiveWindow(owner_);
}

void Form2::Download_Click()
{
    world_.ShowMessage(hwnd(), "If this weren't a demo, I'd be downloading the software right now!", edition_.name,
                       MB_OK);
    Hide();
}

void Form2::Command1_Click()
{
    Hide();
}

void Form2::Hide()
{
    // The owner takes input again before the dialog goes, so that Windows
    // hands the activation to it and not to another program.
    GiveInputBack();
    ShowWindow(hwnd(), SW_HIDE);
}

void Form2::GiveInputBack()
{
    if (owner_ && IsWindow(owner_))
        EnableWindow(owner_, TRUE);
}

void Form2::OnCommand(int id)
{
    switch (id) {
    case kDownload: Download_Click(); break;
    case kCommand1: Command1_Click(); break;
    }
}

void Form2::OnPaint(HDC dc) const
{
    // Frame1's back colour fills the whole frame; a group box draws only its line and caption.
    RECT frame;
    GetWindowRect(Frame1, &frame);
    MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&frame), 2);
    FillRect(dc, &frame, GetSysColorBrush(COLOR_MENU));
}

void Form2::DrawPicture1(const DRAWITEMSTRUCT& item) const
{
    // The logo is wider than its box at the usual resolutions: it is shown
    // whole, scaled down in proportion, on the white of its own ground.
    RECT r = item.rcItem;
    FillRect(item.hDC, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    BITMAP info{};
    if (!logo_ || !GetObjectA(logo_.get(), sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return;
    int boxWidth = r.right - r.left, boxHeight = r.bottom - r.top;
    int width = info.bmWidth, height = info.bmHeight;
    if (width > boxWidth) {
        height = MulDiv(height, boxWidth, width);
        width = boxWidth;
    }
    if (height > boxHeight) {
        width = MulDiv(width, boxHeight, height);
        height = boxHeight;
    }
    int left = r.left + (boxWidth - width) / 2, top = r.top + (boxHeight - height) / 2;
    DrawPicture(item.hDC, logo_.get(), {left, top, left + width, top + height}, true);
}

LRESULT Form2::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
            OnCommand(LOWORD(wParam));
        return 0;
    // Enter presses "Cancel" when it has the focus, and "Install now" otherwise.
    case DM_GETDEFID:
        return MAKELRESULT(GetFocus() == Command1 ? kCommand1 : kDownload, DC_HASDEFID);
    case WM_CTLCOLORSTATIC: {
        HWND control = reinterpret_cast<HWND>(lParam);
        if (control != Frame1 && control != DescText)
            break;
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_MENU));
        SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_MENU));
    }
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.hwndItem == Picture1)
            DrawPicture1(item);
        return TRUE;
    }
    case WM_PAINT: {
        PaintDC dc(hwnd());
        OnPaint(dc);
        return 0;
    }
    case WM_PRINTCLIENT:
        OnPaint(reinterpret_cast<HDC>(wParam));
        return 0;
    // The control that had the focus gets it back when the dialog is active again.
    case WM_ACTIVATE:
        if (RestoreFocusOnActivate(wParam))
            return 0;
        break;
    // Closed by its close button, the dialog is discarded; the owner comes back first.
    case WM_CLOSE:
        GiveInputBack();
        break;
    }
    return Default(msg, wParam, lParam);
}
}  // namespace launcher
