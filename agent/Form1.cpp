#include "Form1.h"
#include <commctrl.h>
#include <cstring>
#include "BrowserNav.h"
#include "FileInput.h"
#include "forms.h"
#include "numtext.h"
#include "resource.h"
#include "twipstext.h"

namespace agent {
namespace {
constexpr char kTrayTip[] = "Quibbet! Internet Agent";
constexpr char kHideCaption[] = "Hide Quibbet! Agent";
constexpr char kShowCaption[] = "Show Quibbet! Agent";

constexpr DWORD kButtonStyle = WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kTextStyle = WS_TABSTOP | ES_AUTOHSCROLL;
// A drop-down combo box is as tall as its open list; its field keeps the font's height.
constexpr int kComboListTwips = 2700;

const char* const kGestures[] = {
    "Blink", "Bounce", "GesturingDownLeft", "GesturingDownLeftReturn", "GesturingRight", "GesturingRightReturn",
    "GesturingUpLeft", "GesturingUpLeftReturn", "Idle", "MovingDown", "MovingDownReturn", "MovingLeft",
    "MovingLeftReturn", "MovingRight", "MovingRightReturn", "MovingUp", "MovingUpReturn", "Speaking", "WavingLeft",
};

}  // namespace

Form1::Form1(AgentFactory makeAgent, AgentWorld& world, std::string programFolder)
    : AgentCharacter(&noCharacter_), makeAgent_(std::move(makeAgent)), world_(world),
      programFolder_(std::move(programFolder))
{
}

Form1::~Form1()
{
    Unload();
}

bool Form1::Load()
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HICON icon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_AGENT));
    mPopupSys.reset(LoadMenuA(instance, MAKEINTRESOURCEA(IDR_POPUPSYS)));
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    if (!Create({"QuibbetAgentWindow", icon, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), CS_DBLCLKS}, 0, style,
                "Quibbet! Agent", CW_USEDEFAULT, CW_USEDEFAULT, 0, 0))
        return false;
    HANDLE small = LoadImageA(instance, MAKEINTRESOURCEA(IDI_AGENT), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                              GetSystemMetrics(SM_CYSMICON), LR_SHARED);
    SendMessageA(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    SetClientSizeTwips(hwnd(), 7620, 2895);
    CenterOnScreen(hwnd());
    CreateControls();
    Agent1 = makeAgent_(*this);
    Form_Load();
    return true;
}

void Form1::CreateControls()
{
    // Created in the design's tab order.
    ButtonHide1 = CreateControl(hwnd(), {IDC_BUTTONHIDE1, "BUTTON", kHideCaption, kButtonStyle, 4920, 1920, 1575, 375});
    Text1 = CreateControl(hwnd(), {IDC_TEXT1, "EDIT", "I'm Ziggle!", kTextStyle, 120, 2400, 2175, 315, WS_EX_CLIENTEDGE});
    Command1 = CreateControl(hwnd(), {IDC_COMMAND1, "BUTTON", "Move Up", kButtonStyle, 5160, 120, 1095, 375});
    Command2 = CreateControl(hwnd(), {IDC_COMMAND2, "BUTTON", "Move Left", kButtonStyle, 3960, 600, 1095, 375});
    Command3 = CreateControl(hwnd(), {IDC_COMMAND3, "BUTTON", "Move Right", kButtonStyle, 6360, 600, 1095, 375});
    Command4 = CreateControl(hwnd(), {IDC_COMMAND4, "BUTTON", "MoveDown", kButtonStyle, 5160, 1080, 1095, 375});
    Command5 = CreateControl(hwnd(), {IDC_COMMAND5, "BUTTON", "Center", kButtonStyle, 5160, 600, 1095, 375});
    Command6 = CreateControl(hwnd(), {IDC_COMMAND6, "BUTTON", "Do this", kButtonStyle, 2400, 1920, 1575, 375});
    Combo1 = CreateControl(hwnd(), {IDC_COMBO1, "COMBOBOX", "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                                    120, 1920, 2175, 315 + kComboListTwips});
    Command7 = CreateControl(hwnd(), {IDC_COMMAND7, "BUTTON", "Say this", kButtonStyle, 2400, 2400, 1575, 375});
    Text2 = CreateControl(hwnd(), {IDC_TEXT2, "EDIT", "100", kTextStyle, 1800, 1440, 495, 285, WS_EX_CLIENTEDGE});
    Command8 = CreateControl(hwnd(), {IDC_COMMAND8, "BUTTON", "MoveTo here", kButtonStyle, 2400, 1440, 1575, 375});
    Text3 = CreateControl(hwnd(), {IDC_TEXT3, "EDIT", "100", kTextStyle, 840, 1440, 495, 285, WS_EX_CLIENTEDGE});
    // The labels take their own clicks: a double-click on one is not on the window's background.
    Label1 = CreateControl(hwnd(), {IDC_LABEL1, "STATIC", "X:", SS_LEFT | SS_NOTIFY, 600, 1440, 255, 255});
    Label3 = CreateControl(hwnd(), {IDC_LABEL3, "STATIC", "Y:", SS_LEFT | SS_NOTIFY, 1560, 1440, 255, 255});

    for (int i = 0; i < static_cast<int>(std::size(kGestures)); ++i) {
        LRESULT index = SendMessageA(Combo1, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kGestures[i]));
        SendMessageA(Combo1, CB_SETITEMDATA, index, i + 1);
    }
    SetWindowTextA(Combo1, "Blink");

    // The combo box's field is a window of its own, which the pointer rests on.
    tooltips_ = CreateTooltips(hwnd());
    AddTooltip(tooltips_, Combo1, "Select a Ziggle gesture here");
    COMBOBOXINFO combo{};
    combo.cbSize = sizeof combo;
    if (GetComboBoxInfo(Combo1, &combo) && combo.hwndItem)
        AddTooltip(tooltips_, combo.hwndItem, "Select a Ziggle gesture here");
}

bool Form1::PreTranslateMessage(MSG& msg)
{
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    if (!root || !(root == hwnd() || (LoadedForm2() && root == form2_->hwnd())))
        return false;
    // A click or the program may have moved the focus since the last message;
    // Tab moves it in IsDialogMessage.
    MarkDefaultButton(root);
    bool handled = IsDialogMessageA(root, &msg) != FALSE;
    if (IsWindow(root))
        MarkDefaultButton(root);
    return handled;
}

// As in a dialog: the push button that has the focus takes Enter and wears
// the thick border; with the focus anywhere else, the window's default button
// does, if it has one.
void Form1::MarkDefaultButton(HWND window)
{
    HWND focus = GetFocus();
    auto code = [](HWND control) { return SendMessageA(control, WM_GETDLGCODE, 0, 0); };
    HWND marked = nullptr;
    if (IsChild(window, focus) && (code(focus) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        marked = focus;
    } else {
        LRESULT id = SendMessageA(window, DM_GETDEFID, 0, 0);
        if (HIWORD(id) == DC_HASDEFID)
            marked = GetDlgItem(window, LOWORD(id));
    }
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        LRESULT c = code(child);
        if (child == marked && (c & DLGC_UNDEFPUSHBUTTON))
            SendMessageA(child, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        else if (child != marked && (c & DLGC_DEFPUSHBUTTON))
            SendMessageA(child, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
}

// A box of the window is modal to it while it is on the screen; at start-up
// and from the tray, when it is not, a box has no owner.
HWND Form1::MessageOwner() const
{
    return Exists() && IsWindowVisible(hwnd()) ? hwnd() : nullptr;
}

void Form1::Unload()
{
    if (Exists())
        DestroyWindow(hwnd());
}

// ---- Start-up --------------------------------------------------------------

void Form1::Form_Load()
{
    // Key preview stays off: keys go to the control that has the focus.
    // Shown minimized, as designed, which hides it (KeepMinimizedHidden).
    ShowWindow(hwnd(), SW_SHOWMINNOACTIVE);
    UpdateWindow(hwnd());

    static_assert(NOTIFYICONDATAA_V1_SIZE == 88, "the record is passed in its first, 88-byte form");
    TrayIconData.cbSize = NOTIFYICONDATAA_V1_SIZE;
    TrayIconData.hWnd = hwnd();
    TrayIconData.uID = 1;
    TrayIconData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    TrayIconData.uCallbackMessage = WMAPP_NOTIFYCALLBACK;
    TrayIconData.hIcon = reinterpret_cast<HICON>(GetClassLongPtrA(hwnd(), GCLP_HICON));
    // The first form's tip field is 64 bytes: the tip, its NUL, then blanks.
    std::memset(TrayIconData.szTip, ' ', 64);
    std::memcpy(TrayIconData.szTip, kTrayTip, sizeof kTrayTip);
    world_.NotifyIcon(NIM_ADD, TrayIconData);

    InitZiggle();
}

void Form1::InitZiggle()
{
    const std::string file = programFolder_ + "\\Ziggle.acs";
    std::string error;
    agentctl::LoadedCharacter* loaded = Agent1->Load("Ziggle", file, &error) ? Agent1->Item("Ziggle") : nullptr;
    if (!loaded) {
        // The agent stays in the tray without a character, so that the user can still end it.
        world_.ShowMessage(MessageOwner(), error.empty() ? "The character file " + file + " cannot be loaded." : error,
                           kProgramTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    AgentCharacter = loaded;
    initCharCommands();
    // The user may have ended the agent from the tray during a box of the reader.
    if (!Exists())
        return;
    if (!StartupRequest(AgentCharacter->Show(), file, "show itself")) return;
    if (!StartupRequest(Command3_Click(), file, "walk to its place")) return;
    StartupRequest(AgentCharacter->Speak("Hi! Right-click me to see what I can do."), file, "say its greeting");
}

void Form1::initCharCommands()
{
    agentctl::Commands& commands = AgentCharacter->GetCommands();
    commands.SetVisible(true);
    commands.SetCaption("Quibbet! Internet Agent");
    ReportsWhileLoaded reports(*this, world_);
    FileInput(programFolder_ + "\\Com.txt", commands, reports);
}

// A refused request of start-up ends start-up, and says so.
bool Form1::StartupRequest(bool queued, const std::string& file, const char* what)
{
    if (!queued)
        world_.ShowMessage(MessageOwner(),
                           "The character of " + file + " cannot " + what + ": the character control refused it.",
                           kProgramTitle, MB_OK | MB_ICONEXCLAMATION);
    return queued;
}

void Form1::KeepMinimizedHidden(WINDOWPOS& change)
{
    // A minimized window hides (Form_Resize), so a hidden one shown minimized
    // stays hidden and never comes on the screen: showing it first would
    // flash a taskbar button, and under Wine on an X display without a window
    // manager each hiding of a shown window waits 2 s. A shown window that is
    // minimized hides through Form_Resize, which hands the activation and the
    // focus on as hiding does.
    if (IsIconic(hwnd()) && !IsWindowVisible(hwnd()))
        change.flags &= ~SWP_SHOWWINDOW;
}

void Form1::Form_Resize(WPARAM sizeType)
{
    // Minimized, the window leaves the screen and the taskbar; the tray icon brings it back.
    if (sizeType == SIZE_MINIMIZED)
        ShowWindow(hwnd(), SW_HIDE);
}

// ---- Fixed moves -----------------------------------------------------------

bool Form1::Command1_Click() { return MoveToPlace(*AgentCharacter, Place::kUp); }
bool Form1::Command2_Click() { return MoveToPlace(*AgentCharacter, Place::kLeft); }
bool Form1::Command3_Click() { return MoveToPlace(*AgentCharacter, Place::kRight); }
bool Form1::Command4_Click() { return MoveToPlace(*AgentCharacter, Place::kDown); }
bool Form1::Command5_Click() { return MoveToPlace(*AgentCharacter, Place::kCenter); }

// ---- Tray icon and exit ----------------------------------------------------

void Form1::TrayIcon_Notify(UINT mouseMessage)
{
    switch (mouseMessage) {
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK: ShowNormal(); break;
    case WM_RBUTTONUP: ShowTrayMenu(); break;
    }
}

void Form1::ShowNormal()
{
    ShowWindow(hwnd(), SW_RESTORE);
    world_.SetForeground(hwnd());
    ShowWindow(hwnd(), SW_SHOW);
    // Activation gives the focus back to the control that had it; the first
    // time, it starts on the first control in tab order.
    if (!IsChild(hwnd(), GetFocus()))
        SetFocus(GetNextDlgTabItem(hwnd(), nullptr, FALSE));
}

void Form1::Taskbar_Created()
{
    // The shell started afresh (after Explorer ended) and knows no icons:
    // the tray icon is the user's only way back to the agent.
    if (TrayIconData.cbSize)
        world_.NotifyIcon(NIM_ADD, TrayIconData);
}

void Form1::ShowTrayMenu()
{
    // The window must be foreground before the popup menu opens, or the menu will not go away.
    world_.SetForeground(hwnd());
    POINT at{};
    GetCursorPos(&at);
    UINT chosen = world_.TrackPopup(GetSubMenu(mPopupSys.get(), 0), at, hwnd());
    OnCommand(static_cast<int>(chosen), BN_CLICKED);
}

void Form1::mPopRestore_Click() { ShowNormal(); }
void Form1::mPopExit_Click() { Unload(); }

void Form1::Form_Unload(int&)
{
    world_.NotifyIcon(NIM_DELETE, TrayIconData);
    world_.EndProgram();
}

// ---- Command dispatch and character events ---------------------------------

void Form1::Agent1_Command(const agentctl::UserInput& userInput) { AnswerCommand(userInput, *AgentCharacter, *this); }

void Form1::BrowseTo(const std::string& address) { agent::BrowseTo(world_, address); }

void Form1::ShowWebAddressDialog()
{
    if (!LoadedForm2())
        form2_ = std::make_unique<Form2>(world_);
    form2_->Show();
}

void Form1::SetText1(const std::string& text) { SetWindowTextA(Text1, text.c_str()); }

void Form1::Agent1_ActivateInput(const std::string&) { AgentCharacter->Play("Idle"); }

void Form1::Agent1_Click(const std::string&, std::int16_t, std::int16_t, std::int16_t, std::int16_t)
{
    AgentCharacter->Stop();
}

void Form1::Agent1_DblClick(const std::string&, std::int16_t, std::int16_t, std::int16_t, std::int16_t)
{
    SpeakIntroduction(*AgentCharacter, programFolder_);
}

void Form1::Agent1_Move(const std::string&, std::int16_t x, std::int16_t y, std::int16_t)
{
    SetWindowTextA(Text3, std::to_string(x).c_str());
    SetWindowTextA(Text2, std::to_string(y).c_str());
}

// ---- Control panel ---------------------------------------------------------

void Form1::Command6_Click()
{
    if (!AgentCharacter->Play(WindowText(Combo1)))
        world_.Beep();
}

void Form1::Command7_Click()
{
    AgentCharacter->Speak(WindowText(Text1));
}

void Form1::Command8_Click()
{
    std::optional<std::int16_t> x = TextToInt16(WindowText(Text3)), y = TextToInt16(WindowText(Text2));
    // A field that gives no 16-bit whole number moves nothing.
    if (!x || !y || !AgentCharacter->MoveTo(*x, *y))
        world_.Beep();
}

void Form1::ButtonHide1_Click()
{
    if (WindowText(ButtonHide1) == kHideCaption) {
        AgentCharacter->Hide();
        SetWindowTextA(ButtonHide1, kShowCaption);
    } else {
        AgentCharacter->Show();
        SetWindowTextA(ButtonHide1, kHideCaption);
    }
}

void Form1::Text3_GotFocus() { SendMessageA(hwnd(), DM_SETDEFID, IDC_COMMAND8, 0); }
void Form1::Text2_GotFocus() { SendMessageA(hwnd(), DM_SETDEFID, IDC_COMMAND8, 0); }

void Form1::SetDefaultButton(int id)
{
    defaultButton_ = id;
    MarkDefaultButton(hwnd());
}

void Form1::Form_DblClick()
{
    world_.ShowMessage(MessageOwner(), TwipsPerPixelText(LogicalPixelsX(), LogicalPixelsY()), kProgramTitle, MB_OK);
}

void Form1::Form_KeyDown()
{
    // Keys that reach the window itself, not one of its controls, do nothing.
}

// ---- Messages --------------------------------------------------------------

void Form1::OnCommand(int id, int code)
{
    switch (id) {
    case IDM_POPRESTORE: mPopRestore_Click(); break;
    case IDM_POPEXIT: mPopExit_Click(); break;
    case IDC_BUTTONHIDE1: if (code == BN_CLICKED) ButtonHide1_Click(); break;
    case IDC_COMMAND1: if (code == BN_CLICKED) Command1_Click(); break;
    case IDC_COMMAND2: if (code == BN_CLICKED) Command2_Click(); break;
    case IDC_COMMAND3: if (code == BN_CLICKED) Command3_Click(); break;
    case IDC_COMMAND4: if (code == BN_CLICKED) Command4_Click(); break;
    case IDC_COMMAND5: if (code == BN_CLICKED) Command5_Click(); break;
    case IDC_COMMAND6: if (code == BN_CLICKED) Command6_Click(); break;
    case IDC_COMMAND7: if (code == BN_CLICKED) Command7_Click(); break;
    case IDC_COMMAND8: if (code == BN_CLICKED) Command8_Click(); break;
    case IDC_TEXT3: if (code == EN_SETFOCUS) Text3_GotFocus(); break;
    case IDC_TEXT2: if (code == EN_SETFOCUS) Text2_GotFocus(); break;
    }
}

LRESULT Form1::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (taskbarCreated_ && msg == taskbarCreated_) {
        Taskbar_Created();
        return 0;
    }
    switch (msg) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WMAPP_NOTIFYCALLBACK:
        TrayIcon_Notify(LOWORD(lParam));
        return 0;
    case WM_WINDOWPOSCHANGING:
        KeepMinimizedHidden(*reinterpret_cast<WINDOWPOS*>(lParam));
        break;
    case WM_SIZE:
        Form_Resize(wParam);
        break;
    case WM_LBUTTONDBLCLK:
        Form_DblClick();
        return 0;
    case WM_KEYDOWN:
        Form_KeyDown();
        return 0;
    // Enter presses the default button once there is one.
    case DM_GETDEFID:
        return defaultButton_ ? MAKELRESULT(defaultButton_, DC_HASDEFID) : 0;
    case DM_SETDEFID:
        SetDefaultButton(static_cast<int>(wParam));
        return TRUE;
    case WM_ACTIVATE:
        if (RestoreFocusOnActivate(wParam))
            return 0;
        break;
    case WM_DESTROY: {
        int cancel = 0;
        Form_Unload(cancel);
        return 0;
    }
    }
    return Default(msg, wParam, lParam);
}

}  // namespace agent
