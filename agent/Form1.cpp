#include "Form1.h"
#include <commctrl.h>
#include <cstring>
#include "BrowserNav.h"
#include "FileInput.h"
#include "forms.h"
#include "numtext.h"
#include "resource.h"
#include "twipstext.h"

namespace {
// The service's co-branded home page: scheme and host, no trailing slash.
constexpr char kServiceHomeURL[] = "http://www.quibbet.com";
constexpr char kSearchPath[] = "/search/directory/results/1,61,brandone-0,00.html?keyword=&category=0-0-WW";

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

// One request of a spoken sequence, issued without waiting for the one before.
struct Step {
    enum Kind { kMoveTo, kSpeak, kPlay } kind;
    const char* text;  // speech, or an animation's name
    std::int16_t x = 0, y = 0;
    const char* sound = nullptr;  // below the program folder
};

const Step kSearchPageTour[] = {
    {Step::kMoveTo, nullptr, 109, 239},
    {Step::kSpeak, "This is the Quibbet search page."},
    {Step::kSpeak, "To locate a site or specific information,"},
    {Step::kSpeak, "type words that describe what you're searching for in this field."},
    {Step::kPlay, "GesturingRight"},
    {Step::kMoveTo, nullptr, 458, 281},
    {Step::kSpeak, "When you're ready to search, click the search button here."},
    {Step::kPlay, "GesturingRight"},
    {Step::kMoveTo, nullptr, 197, 384},
    {Step::kSpeak, "If you want to search for a general subject like those listed here,"},
    {Step::kSpeak, "all you have to do is click one of these links from the Quibbet Directory."},
    {Step::kMoveTo, nullptr, 523, 287},
    {Step::kSpeak, "If you want more help with searching, just click the 'Search Tips' link."},
    {Step::kSpeak, "Right-click me for additional help topics."},
    {Step::kPlay, "GesturingRight"},
};

const Step kIntroduction[] = {
    // \x92 is the right single quotation mark in the ANSI code page the control takes.
    {Step::kSpeak, "Hello, I\x92m here to help you learn how to browse the Web with Microsoft Internet Explorer.", 0,
     0, "\\WAV\\c01_1.wav"},
    {Step::kPlay, "Blink"},
    {Step::kSpeak, "I'll be standing by to help you with any questions you have.", 0, 0, "\\WAV\\c01_2.wav"},
    {Step::kPlay, "Blink"},
    {Step::kSpeak, "Click me with your right mouse button to see a list of help topics.", 0, 0, "\\WAV\\c02_1.wav"},
    {Step::kPlay, "Blink"},
    {Step::kSpeak, "You can also right-click me to make me go away.", 0, 0, "\\WAV\\c02_2.wav"},
};

// The command-file reader's beep and boxes while the window lives: the user
// can end the agent from the tray while one of them is up, and the rest are
// then for nobody.
class ReportsWhileLoaded : public AgentOutside {
public:
    ReportsWhileLoaded(const Window& window, AgentOutside& outside) : window_(window), outside_(outside) {}
    int ShowMessage(HWND owner, const std::string& text, const std::string& title, UINT style) override
    {
        return window_.Exists() ? outside_.ShowMessage(owner, text, title, style) : IDOK;
    }
    void Beep() override
    {
        if (window_.Exists())
            outside_.Beep();
    }

private:
    const Window& window_;
    AgentOutside& outside_;
};

void Perform(agentctl::AgentCharacter& character, const Step& step, const std::string& programFolder)
{
    switch (step.kind) {
    case Step::kMoveTo: character.MoveTo(step.x, step.y); break;
    case Step::kSpeak: character.Speak(step.text, step.sound ? programFolder + step.sound : std::string()); break;
    case Step::kPlay: character.Play(step.text); break;
    }
}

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
    agentctl::AgentCharacter* loaded = Agent1->Load("Ziggle", file, &error) ? Agent1->Item("Ziggle") : nullptr;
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

bool Form1::Command1_Click() { return AgentCharacter->MoveTo(331, -14); }
bool Form1::Command2_Click() { return AgentCharacter->MoveTo(-28, 223); }
bool Form1::Command3_Click() { return AgentCharacter->MoveTo(701, 229); }
bool Form1::Command4_Click() { return AgentCharacter->MoveTo(359, 473); }
bool Form1::Command5_Click() { return AgentCharacter->MoveTo(345, 241); }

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

// ---- Command dispatch ------------------------------------------------------

void Form1::Agent1_Command(const agentctl::UserInput& userInput)
{
    const std::string& name = userInput.Name;
    if (name == "Thanks") {
        AgentCharacter->Speak("You're welcome! | Don't mention it. | No, thank you! | It's my pleasure. | No problem!");
    } else if (name == "TutIndex") {
        AgentCharacter->Speak("I'll take you to the table of contents now.");
    } else if (name == "NavQuibbetHome") {
        AgentCharacter->Speak("I'll take you to Quibbet Online right now!");
        BrowseTo(world_, kServiceHomeURL);
    } else if (name == "TutBF") {
        // Recognised, and given neither speech nor action.
    } else if (name == "NavQuibbetSearch" || name == "TutSearch") {
        AgentCharacter->Speak("I'm launching the Quibbet search page now...");
        BrowseTo(world_, std::string(kServiceHomeURL) + kSearchPath);
        SearchPageTour();
    } else if (name == "GoSite") {
        if (!LoadedForm2())
            form2_ = std::make_unique<Form2>(world_);
        form2_->Show();
        AgentCharacter->Speak("Type a URL for a site you want to visit, then press 'Go There'.");
    } else if (name == "GoLeft") {
        Command2_Click();
    } else if (name == "GoRight") {
        Command3_Click();
    } else if (name == "GoDown") {
        Command4_Click();
    } else if (name == "GoUp") {
        Command1_Click();
    } else {
        SetWindowTextA(Text1, userInput.Voice.c_str());
    }
}

void Form1::SearchPageTour()
{
    for (const Step& step : kSearchPageTour)
        Perform(*AgentCharacter, step, programFolder_);
}

// ---- Character events ------------------------------------------------------

void Form1::Agent1_ActivateInput(const std::string&) { AgentCharacter->Play("Idle"); }

void Form1::Agent1_Click(const std::string&, std::int16_t, std::int16_t, std::int16_t, std::int16_t)
{
    AgentCharacter->Stop();
}

void Form1::Agent1_DblClick(const std::string&, std::int16_t, std::int16_t, std::int16_t, std::int16_t)
{
    for (const Step& step : kIntroduction)
        Perform(*AgentCharacter, step, programFolder_);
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
