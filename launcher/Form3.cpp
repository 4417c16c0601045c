/*
 * Builds the two-tab help window and shows the text that belongs to the list entry chosen on a
 * tab. Load creates the controls, fills tab 0 from string resources and then has form_load fill
 * tab 1 from the settings. Both tabs work by position: row i of a list box belongs to element i of
 * List1Def or List2Def, so a row and its text must be added together and in the same order.
 * HandleMessage passes clicks and selection changes to their handlers, tab notifications to SSTab1
 * and colour requests to OnControlColour. Load must succeed before Show or the click handlers run,
 * as they use the handles it creates.
 */
#include "Form3.h"
#include <commctrl.h>
#include "forms.h"
#include "numtext.h"
#include "resource.h"
#include "settings.h"

namespace launcher {

namespace {
// The window has no default button, so Enter in a text box starts a new line.
constexpr DWORD kTextBoxStyle = WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
// This style must stay without LBS_SORT: a sorted list box would move its rows, and a row number
// would no longer find its text. LBS_NOTIFY makes the list report LBN_SELCHANGE, which OnCommand
// waits for.
constexpr DWORD kListStyle = WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
constexpr DWORD kFrameStyle = BS_GROUPBOX | WS_CLIPSIBLINGS;
// These repeat Frame2's left and top in Load and must change with them, because PartnerDefText is
// placed relative to that frame.
constexpr int kTwipsOfFrame2Left = 2865, kTwipsOfFrame2Top = 495;

std::string LoadText(int id)
{
    // LoadStringA cuts a longer text to 4095 characters and its terminator. It returns 0 for an id
    // that does not exist, which gives an empty string here.
    char text[4096];
    int length = LoadStringA(GetModuleHandleA(nullptr), id, text, sizeof text);
    return std::string(text, length > 0 ? length : 0);
}

// LB_GETCURSEL answers LB_ERR, which is -1, when no row is chosen. That or an index past the end
// gives an empty string, so the text box is cleared.
std::string ListEntry(const std::vector<std::string>& list, LRESULT index)
{
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[index] : std::string();
}
}

Form3::Form3(const Edition& edition, LauncherWorld& world) : edition_(edition), world_(world) {}

bool Form3::Load()
{
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_PROGRAM));
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    if (!Create({"QuibbetHelp", icon, reinterpret_cast<HBRUSH>(COLOR_MENU + 1)}, 0, style, edition_.helpCaption,
                CW_USEDEFAULT, CW_USEDEFAULT, 0, 0))
        return false;
    // Create was given no size. At 96 dpi, where a pixel is 15 twips, this makes a client area of
    // 485 by 352 pixels.
    SetClientSizeTwips(hwnd(), 7275, 5280);
    tooltips_ = CreateTooltips(hwnd());

    // Created in the focus order of the design: the button, the tabs, then
    // each tab's list and text box.
    Command1 = CreateControl(hwnd(), {IDC_COMMAND1, "BUTTON", "OK", WS_TABSTOP | BS_PUSHBUTTON, 5955, 4755, 1215, 390});
    SSTab1.Create(hwnd(), IDC_SSTAB1, {75, edition_.helpTabTop, 7095, 4275}, 2);
    SSTab1.SetTabCaption(0, edition_.helpTab0Caption);

    List1 = SSTab1.AddControl(0, {IDC_LIST1, "LISTBOX", "", kListStyle, 120, 600, 2700, 3570, 0});
    DefText1 = SSTab1.AddControl(0, {IDC_DEFTEXT1, "EDIT", "", kTextBoxStyle | ES_READONLY, 3000, 705, 3960, 3345});
    // Each frame is created after its tab's text box: a new child window goes to the bottom of the
    // Z order, so the frame lies beneath the text it surrounds.
    Frame1 = SSTab1.AddControl(0, {IDC_FRAME1, "BUTTON", "Definition", kFrameStyle, 2865, 495, 4110, 3660});
    PartnerList = SSTab1.AddControl(
        1, {IDC_PARTNERLIST, "LISTBOX", "", kListStyle, 120, 600, 2700, edition_.partnerListHeight});
    PartnerDefText = SSTab1.AddControl(1, {IDC_PARTNERDEFTEXT, "EDIT", "", kTextBoxStyle, 130, 210, 3960, 3345},
                                       kTwipsOfFrame2Left, kTwipsOfFrame2Top);
    Frame2 = SSTab1.AddControl(1, {IDC_FRAME2, "BUTTON", "Definition", kFrameStyle, 2865, 495, 4110, 3660});
    for (HWND frame : {Frame1, Frame2}) {
        SendMessageA(frame, WM_SETFONT, reinterpret_cast<WPARAM>(DefaultBoldFont()), FALSE);
        MakeSolidFrame(frame);
    }

    AddTooltip(tooltips_, SSTab1.hwnd(), "Click a tab to see a topic");
    AddTooltip(tooltips_, Frame1, "This area displays definitions of the topics at left");
    AddTooltip(tooltips_, Frame2, "This area displays definitions of the topics at left");
    AddTooltip(tooltips_, DefText1, "This is the definition for the term hilighted at left");
    AddTooltip(tooltips_, PartnerList, "Click a topic to see the definition at right");
    AddTooltip(tooltips_, Command1, "Click here to close this help window");

    // Resource ids count from 1 but rows from 0: row 0 holds IDS_TOPIC + 1 and its answer is
    // IDS_ANSWER + 1.
    for (int i = 1; i <= edition_.fixedTopics; ++i) {
        SendMessageA(List1, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LoadText(IDS_TOPIC + i).c_str()));
        List1Def.push_back(LoadText(IDS_ANSWER + i));
    }

    // This comes last because it needs SSTab1 and PartnerList to exist.
    form_load();
    return true;
}

void Form3::form_load()
{
    initHelpContent();
}

std::string Form3::Setting(const std::string& key, const char* fallback) const
{
    return ReadSetting(world_.ProgramFolder(), "Partnerhelp", key.c_str(), fallback);
}

void Form3::initHelpContent()
{
    SSTab1.SetTabCaption(1, Setting("Partner_HelpTab_Title", "Brand One Support"));
    const std::string count = Setting("HowManyItems", "9");
    // The list box and List2Def are emptied together, so a repeated call neither doubles the
    // topics nor shifts the rows against their texts.
    SendMessageA(PartnerList, LB_RESETCONTENT, 0, 0);
    List2Def.clear();

    // A count that is no number leaves the partner tab empty; start-up goes on.
    const int n = TextToInt16(count).value_or(0);
    // With a count of 9 this reads HelpItem1 and HelpDef1 up to HelpItem9 and HelpDef9. A count of
    // zero or below adds nothing.
    for (int i = 1; i <= n; ++i) {
        const std::string number = std::to_string(i);
        std::string title = Setting("HelpItem" + number, "BrandOne");
        std::string definition = Setting("HelpDef" + number, "BrandOne");
        SendMessageA(PartnerList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(title.c_str()));
        List2Def.push_back(definition);
    }
}

void Form3::Show()
{
    // Only the first showing centres the window and puts the focus on OK. Later ones leave it
    // where the user moved it, and a window that is already visible is just brought forward.
    if (!shownBefore_) {
        shownBefore_ = true;
        CenterOnScreen(hwnd());
        ShowWindow(hwnd(), SW_SHOWNORMAL);
        SetFocus(Command1);
        return;
    }
    if (!IsWindowVisible(hwnd()))
        ShowWindow(hwnd(), SW_SHOW);
    world_.SetForeground(hwnd());
}

void Form3::RestoreNormal()
{
    // SW_RESTORE would also show a hidden window, so it is sent only to a minimized one.
    if (IsIconic(hwnd()))
        ShowWindow(hwnd(), SW_RESTORE);
}

void Form3::Command1_Click()
{
    // Hiding keeps the window with its contents, chosen rows and position for the next Show.
    ShowWindow(hwnd(), SW_HIDE);
}

void Form3::List1_Click()
{
    LRESULT index = SendMessageA(List1, LB_GETCURSEL, 0, 0);
    SetWindowTextA(DefText1, ListEntry(List1Def, index).c_str());
}

void Form3::PartnerList_Click()
{
    LRESULT index = SendMessageA(PartnerList, LB_GETCURSEL, 0, 0);
    SetWindowTextA(PartnerDefText, ListEntry(List2Def, index).c_str());
}

void Form3::OnCommand(int id, int code)
{
    switch (id) {
    case IDC_COMMAND1:
        if (code == BN_CLICKED) Command1_Click();
        break;
    case IDC_LIST1:
        // LBN_SELCHANGE also comes when the arrow keys move the selection, but not after
        // LB_SETCURSEL: code that selects a row itself must call the click handler to show the
        // text.
        if (code == LBN_SELCHANGE) List1_Click();
        break;
    case IDC_PARTNERLIST:
        if (code == LBN_SELCHANGE) PartnerList_Click();
        break;
    }
}

HBRUSH Form3::OnControlColour(HDC dc, HWND control)
{
    int colour;
    if (control == Frame1 || control == Frame2)
        colour = COLOR_SCROLLBAR;
    else if (control == List1 && edition_.list1InfoBackground)
        colour = COLOR_INFOBK;
    else
        colour = COLOR_WINDOW;  // a locked text box keeps the look of a text box
    // The text background must match the returned brush, or the letters would stand on strips of
    // another colour. The brush belongs to the system and must not be deleted.
    SetBkColor(dc, GetSysColor(colour));
    SetTextColor(dc, GetSysColor(colour == COLOR_INFOBK ? COLOR_INFOTEXT : COLOR_WINDOWTEXT));
    return GetSysColorBrush(colour);
}

LRESULT Form3::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        SSTab1.OnNotify(*reinterpret_cast<NMHDR*>(lParam));
        return 0;
    // A read-only edit control such as DefText1 asks for its colours with WM_CTLCOLORSTATIC, an
    // editable one such as PartnerDefText with WM_CTLCOLOREDIT, so both lead to the same method.
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        return reinterpret_cast<LRESULT>(OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
    // OK is no default button, but like any push button it takes Enter
    // while it has the focus.
    case DM_GETDEFID:
        return GetFocus() == Command1 ? MAKELRESULT(IDC_COMMAND1, DC_HASDEFID) : 0;
    // The control that had the focus gets it back when the window is shown
    // again or the user comes back to it.
    case WM_ACTIVATE:
        if (RestoreFocusOnActivate(wParam))
            return 0;
        break;
    }
    return Default(msg, wParam, lParam);
}
}  // namespace launcher
