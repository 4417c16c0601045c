#include "Form1.h"
#include "commandline.h"
#include "forms.h"
#include "resource.h"
#include "settings.h"

namespace launcher {

namespace {
constexpr UINT_PTR kTimer1 = 1;
// The help window loads from the message loop: the first message there,
// after the first paint and before any input the user can give.
constexpr UINT kLoadHelpWindow = WM_APP + 1;

RECT PixelRect(const TwipsRect& t)
{
    int left = TwipsToPixelsX(t.left), top = TwipsToPixelsY(t.top);
    return {left, top, left + TwipsToPixelsX(t.width), top + TwipsToPixelsY(t.height)};
}

// An image control with a thin single border: the picture fills the inside.
void DrawFramedImage(HDC dc, HBITMAP picture, const TwipsRect& place)
{
    RECT r = PixelRect(place);
    Brush frame(CreateSolidBrush(RGB(0, 0, 0)));
    FrameRect(dc, &r, frame.get());
    InflateRect(&r, -1, -1);
    DrawPicture(dc, picture, r, true);
}
}

Form1::Form1(const Edition& edition, LauncherWorld& world) : edition_(edition), world_(world) {}

Form1::~Form1()
{
    Form_Terminate();
}

bool Form1::Load()
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HICON icon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_PROGRAM));
    Menu menu(LoadMenuA(instance, MAKEINTRESOURCEA(IDR_MENU)));
    hiddenMenu_.reset(LoadMenuA(instance, MAKEINTRESOURCEA(IDR_MENU_HIDDEN)));
    accelerators_ = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDR_ACCEL));
    image1_.reset(LoadPicture(IDB_LEFT));
    if (edition_.stretchedPictures)
        image2_.reset(LoadPicture(IDB_MAIN));

    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    if (!Create({"QuibbetLauncher", icon, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)}, 0, style, "",
                CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, menu.get()))
        return false;
    menu.release();  // the window's own now
    HANDLE small = LoadImageA(instance, MAKEINTRESOURCEA(IDI_PROGRAM), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                              GetSystemMetrics(SM_CYSMICON), LR_SHARED);
    SendMessageA(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    SetClientSizeTwips(hwnd(), 9510, 6030);
    CreateControls();
    form_load();
    return true;
}

void Form1::CreateControls()
{
    // Created in the design's tab order; the pictures of the left strip and,
    // in editions that stretch them, the main picture are drawn by the window.
    if (edition_.hasPicture1)
        Picture1.Create(hwnd(), IDC_PICTURE1, {9480, 6000, 180, 180}, 0, PictureBox::Fit::OwnSize, 0);
    if (!edition_.stretchedPictures)
        PictureMain.Create(hwnd(), IDC_PICTUREMAIN, edition_.mainPicture, IDB_MAIN, PictureBox::Fit::OwnSize,
                           WS_EX_CLIENTEDGE);
    ButtonGetOn.Create(hwnd(), IDC_BUTTONGETON, edition_.getOn, IDB_GETON, IDB_GETON_DOWN);
    ButtonTutorials.Create(hwnd(), IDC_BUTTONTUTORIALS, edition_.tutorials, IDB_TUTORIALS, IDB_TUTORIALS_DOWN);
    ButtonPartner.Create(hwnd(), IDC_BUTTONPARTNER, edition_.partner, IDB_PARTNER, IDB_PARTNER_DOWN);
    if (!edition_.getSoftLastInTabOrder)
        ButtonGetSoft1.Create(hwnd(), IDC_BUTTONGETSOFT1, edition_.getSoft, IDB_GETSOFT, IDB_GETSOFT_DOWN);
    ButtonQuit.Create(hwnd(), IDC_BUTTONQUIT, edition_.quit, IDB_QUIT, IDB_QUIT_DOWN);
    if (edition_.getSoftLastInTabOrder)
        ButtonGetSoft1.Create(hwnd(), IDC_BUTTONGETSOFT1, edition_.getSoft, IDB_GETSOFT, IDB_GETSOFT_DOWN);
    ButtonPartner.SetDefault(edition_.partnerIsDefault);
}

std::string Form1::Setting(const char* key, const char* fallback) const
{
    return ReadSetting(world_.ProgramFolder(), "PartnerInfo", key, fallback);
}

void Form1::form_load()
{
    Partner_ = Setting("Partner", edition_.defaultPartner);
    ISP_ = Setting("ISP", edition_.defaultIsp);
    PartnerInfoURL_ = Setting("PartnerInfoURL", "\\HTML\\index.htm");
    if (edition_.readsKitPaths) {
        AgentPath_ = Setting("AgentPath", "\\Agent\\QuibbetHelp.exe");
        getOnlinePath_ = Setting("getOnlinePath", "\\C00\\GetOn.exe");
    }
    SetWindowTextA(hwnd(), (edition_.captionPrefix + Partner_).c_str());
    SetMenuCaption(IDM_LEARNPARTNER, "About " + Partner_);
    SetMenuCaption(IDM_HELPWHATSPARTNER, "What is " + Partner_ + "?");
    SetMenuCaption(IDM_GETONLINE, "Get online with " + ISP_);
    PostMessageA(hwnd(), kLoadHelpWindow, 0, 0);
    SetTimer1Interval(0);
    SetTimer1Enabled(false);
}

void Form1::Show()
{
    CenterOnScreen(hwnd());
    ShowWindow(hwnd(), SW_SHOWNORMAL);
    UpdateWindow(hwnd());
    SetFocus(GetNextDlgTabItem(hwnd(), nullptr, FALSE));
}

bool Form1::PreTranslateMessage(MSG& msg)
{
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    if (!root)
        return false;
    // The shortcuts belong to the main window's menu: F1 in the help window does nothing.
    if (root == hwnd() && TranslateAcceleratorA(hwnd(), accelerators_, &msg))
        return true;
    return IsDialogMessageA(root, &msg) != FALSE;
}

Form3& Form1::HelpWindow()
{
    if (!LoadedHelpWindow()) {
        help_ = std::make_unique<Form3>(edition_, world_);
        help_->Load();
    }
    return *help_;
}

void Form1::SetMenuCaption(UINT id, const std::string& caption)
{
    MENUITEMINFOA item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STRING;
    item.dwTypeData = const_cast<char*>(caption.c_str());
    if (!SetMenuItemInfoA(GetMenu(hwnd()), id, FALSE, &item))
        SetMenuItemInfoA(hiddenMenu_.get(), id, FALSE, &item);
}

std::string Form1::MenuCaption(UINT id) const
{
    char text[512];
    int length = GetMenuStringA(GetMenu(hwnd()), id, text, sizeof text, MF_BYCOMMAND);
    if (length <= 0)
        length = GetMenuStringA(hiddenMenu_.get(), id, text, sizeof text, MF_BYCOMMAND);
    return std::string(text, length > 0 ? length : 0);
}

void Form1::SetTimer1Enabled(bool enabled)
{
    timer1Enabled_ = enabled;
    ApplyTimer1();
}

void Form1::SetTimer1Interval(unsigned milliseconds)
{
    timer1Interval_ = milliseconds;
    ApplyTimer1();
}

void Form1::ApplyTimer1()
{
    // Setting the timer again starts its count afresh, as arming a running timer must.
    if (timer1Enabled_ && timer1Interval_ > 0)
        world_.SetTimer(hwnd(), kTimer1, timer1Interval_);
    else
        world_.KillTimer(hwnd(), kTimer1);
}

void Form1::HelpUsing_Click(int)
{
    Form3& help = HelpWindow();
    help.Show();
    if (edition_.f1RestoresHelp)
        help.RestoreNormal();
}

NowLoading& Form1::Splash()
{
    if (!LoadedSplash()) {
        splash_ = std::make_unique<NowLoading>(edition_);
        splash_->Load();
    }
    return *splash_;
}

std::string Form1::KitCommand(const std::string& setting)
{
    return KitProgramCommand(world_.ProgramFolder(), setting,
                             [this](const std::string& path) { return world_.FileExists(path); });
}

bool Form1::StartKitProgram(const std::string& commandLine, int windowStyle)
{
    std::string reason;
    if (world_.StartProgram(commandLine, windowStyle, &reason))
        return true;
    // A program that can't be started must not leave the user in front of a
    // splash that never goes: say why, and give the start screen back.
    NowLoading* splash = LoadedSplash();
    HWND owner = splash && IsWindowVisible(splash->hwnd()) ? splash->hwnd() : hwnd();
    world_.ShowMessage(owner, "This program could not be started:\n" + commandLine + "\n\n" + reason, edition_.name,
                       MB_OK | MB_ICONEXCLAMATION);
    if (splash)
        splash->Hide();
    ShowWindow(hwnd(), SW_SHOW);
    return false;
}

void Form1::ButtonGetOn_Click()
{
    NowLoading& splash = Splash();
    splash.Show();
    ShowWindow(hwnd(), SW_HIDE);
    splash.Repaint();
    const std::string setting = edition_.getOnlineFixedPath ? edition_.getOnlineFixedPath : getOnlinePath_;
    if (!StartKitProgram(KitCommand(setting), 1))
        return;
    SetTimer1Enabled(true);
    SetTimer1Interval(10000);
}

void Form1::ButtonTutorials_Click()
{
    gototutorials();
}

void Form1::gototutorials()
{
    // The player's command is the kit maker's whole command line, used as it stands.
    std::string command;
    switch (edition_.tutorialsOrder) {
    case TutorialsOrder::ReadLoadHideShow:
        command = Setting("TutPath", "\\Tuts.exe");
        Splash();
        ShowWindow(hwnd(), SW_HIDE);
        Splash().Show();
        break;
    case TutorialsOrder::HideLoadShow:
    case TutorialsOrder::HideLoadShowRepaint:
        command = edition_.tutorialsFixedCommand;
        ShowWindow(hwnd(), SW_HIDE);
        Splash().Show();
        if (edition_.tutorialsOrder == TutorialsOrder::HideLoadShowRepaint)
            Splash().Repaint();
        break;
    }
    if (!StartKitProgram(command, 1))
        return;
    SetTimer1Enabled(true);
    SetTimer1Interval(10000);
}

void Form1::AgentLaunch_Click(int)
{
    if (edition_.agentRoad)
        StartKitProgram(KitCommand(AgentPath_), 2);
}

void Form1::OpenPartnerPage()
{
    if (edition_.partnerPageJoined)
        world_.OpenDocument(nullptr, world_.ProgramFolder() + PartnerInfoURL_);
    else
        world_.OpenDocument(nullptr, PartnerInfoURL_);
    if (edition_.partnerPageArmsTimer) {
        SetTimer1Enabled(true);
        SetTimer1Interval(8000);
    }
}

void Form1::ButtonPartner_Click()
{
    OpenPartnerPage();
}

void Form1::ButtonQuit_Click()
{
    const std::string prompt = std::string(edition_.quitPromptFirstLine) + "\n" + "Otherwise, click No to continue.";
    if (world_.ShowMessage(hwnd(), prompt, "Are you sure you want to quit?", MB_YESNO) != IDYES)
        return;
    if (edition_.quitOpensPartnerPage)
        OpenPartnerPage();
    else
        Unload();
}

void Form1::AboutQuibbet_Click(int)
{
    if (edition_.hasAbout)
        world_.ShowMessage(hwnd(), "The Quibbet! Starter Kit v2.0 is brought to you by\nCorvell: Tarnholm.", edition_.name,
                           MB_OK);
}

void Form1::HelpWhatsQuibbet_Click(int)
{
    world_.OpenDocument(nullptr, std::string(kServiceHelpSiteURL) + "/main/help/item/0,11,home-6595,00.html#generala");
}

void Form1::ButtonGetSoft1_Click()
{
    if (!LoadedSoftwareDialog()) {
        software_ = std::make_unique<Form2>(edition_, world_);
        software_->Load();
    }
    software_->ShowModal(hwnd());
}
void Form1::GetOnline_Click(int) { ButtonGetOn_Click(); }
void Form1::LearnWeb_Click(int) { ButtonTutorials_Click(); }
void Form1::LearnPartner_Click(int) { ButtonPartner_Click(); }
void Form1::GetSoftware_Click(int) { ButtonGetSoft1_Click(); }
void Form1::Exit_Click(int) { ButtonQuit_Click(); }

void Form1::Timer1_Timer()
{
    SetTimer1Interval(0);
    SetTimer1Enabled(false);
    Unload();
}

void Form1::Unload()
{
    if (Exists())
        DestroyWindow(hwnd());
}

void Form1::Form_Unload(int&)
{
    world_.EndProgram();
}

void Form1::Form_Terminate()
{
    Unload();
}

void Form1::OnCommand(int id)
{
    switch (id) {
    case IDC_BUTTONGETON: ButtonGetOn_Click(); break;
    case IDC_BUTTONTUTORIALS: ButtonTutorials_Click(); break;
    case IDC_BUTTONPARTNER: ButtonPartner_Click(); break;
    case IDC_BUTTONGETSOFT1: ButtonGetSoft1_Click(); break;
    case IDC_BUTTONQUIT: ButtonQuit_Click(); break;
    case IDM_LEARNWEB: LearnWeb_Click(11); break;
    case IDM_GETONLINE: GetOnline_Click(12); break;
    case IDM_LEARNPARTNER: LearnPartner_Click(13); break;
    case IDM_GETSOFTWARE: GetSoftware_Click(14); break;
    case IDM_EXIT: Exit_Click(14); break;
    case IDM_HELPUSING: HelpUsing_Click(21); break;
    case IDM_HELPWHATSQUIBBET: HelpWhatsQuibbet_Click(23); break;
    case IDM_ABOUTQUIBBET: AboutQuibbet_Click(26); break;
    case IDM_AGENTLAUNCH: AgentLaunch_Click(302); break;
    }
}

void Form1::OnPaint(HDC dc)
{
    RECT shape = PixelRect({0, -30, 2115, 6060});
    Brush fill(CreateSolidBrush(RGB(edition_.shapeFill.r, edition_.shapeFill.g, edition_.shapeFill.b)));
    FillRect(dc, &shape, fill.get());
    if (edition_.stretchedPictures) {
        DrawFramedImage(dc, image1_.get(), edition_.image1);
        DrawFramedImage(dc, image2_.get(), edition_.mainPicture);
    } else {
        DrawPicture(dc, image1_.get(), PixelRect(edition_.image1), false);
    }
}

LRESULT Form1::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_COMMAND:
        if (lParam == 0 || HIWORD(wParam) == BN_CLICKED)
            OnCommand(LOWORD(wParam));
        return 0;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        for (PictureButton* b : {&ButtonGetOn, &ButtonTutorials, &ButtonPartner, &ButtonGetSoft1, &ButtonQuit}) {
            if (b->hwnd() == item.hwndItem)
                b->Draw(item);
        }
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
    // Enter presses the default button of an edition that has one.
    case DM_GETDEFID:
        return ButtonPartner.IsDefault() ? MAKELRESULT(IDC_BUTTONPARTNER, DC_HASDEFID) : 0;
    case WM_ACTIVATE:
        if (RestoreFocusOnActivate(wParam))
            return 0;
        break;
    case kLoadHelpWindow:
        HelpWindow().initHelpContent();
        return 0;
    case WM_TIMER:
        if (wParam == kTimer1)
            Timer1_Timer();
        return 0;
    case WM_ENDSESSION:
        if (wParam)
            Unload();
        return 0;
    case WM_DESTROY: {
        int cancel = 0;
        Form_Unload(cancel);
        return 0;
    }
    }
    return Default(msg, wParam, lParam);
}
}  // namespace launcher
