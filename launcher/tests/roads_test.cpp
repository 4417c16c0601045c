#include "launcher_fixture.h"
#include "resource.h"

namespace launcher {

namespace {
const char kKit[] = "C:\\Kit";

struct RoadExpectations {
    const char* edition;
    const char* getOnline;      // command line with the default settings
    const char* tutorials;
    const char* partnerPage;
    bool partnerArmsTimer;
    const char* quitFirstLine;
    bool yesEnds;
    const char* agent;          // nullptr: the agent road does nothing
};

const RoadExpectations kExpectations[] = {
    {"Quibbet", "\"C:\\Kit\\C00\\GetOn.exe\"", "\\Tuts.exe", "C:\\Kit\\HTML\\index.htm", false,
     "To exit the Quibbet! Starter Kit, click Yes.", true, "\"C:\\Kit\\Agent\\QuibbetHelp.exe\""},
    {"Quibbet2", "\"C:\\Kit\\C00\\GetOn.exe\"", "\\Tuts.exe", "C:\\Kit\\HTML\\index.htm", false,
     "To exit the Quibbet! Starter Kit, click Yes.", true, nullptr},
    {"Quibbet_CD", "\"C:\\Kit\\C00\\GetOn.exe\"", "Tuts.exe", "\\HTML\\index.htm", true,
     "To exit the Quibbet Starter Kit, click Yes.", false, nullptr},
};

class RoadsTest : public LauncherTest {
protected:
    const RoadExpectations& expected() const
    {
        for (const auto& e : kExpectations)
            if (editionName == e.edition) return e;
        ADD_FAILURE() << "no expectations for " << editionName;
        return kExpectations[0];
    }

    // Loaded from the test's own kit folder; the roads then see the program
    // folder as C:\Kit, with the kit's programs in it, so that command lines
    // read plainly. The tutorials road reads its setting at its start, so it
    // keeps the real folder.
    Form1& Ready(const char* ini = nullptr, bool asKit = true)
    {
        world.folder = kit->path();
        LoadLauncher(ini);
        if (asKit) {
            world.folder = kKit;
            world.files = {"C:\\Kit\\C00\\GetOn.exe", "C:\\KitC00\\GetOn.exe", "C:\\Kit\\Agent\\QuibbetHelp.exe"};
        }
        form->Show();
        world.calls.clear();
        return *form;
    }

    // What the windows looked like when the program was started.
    void WatchStart()
    {
        world.onStart = [this] {
            mainVisibleAtStart = IsWindowVisible(form->hwnd()) != FALSE;
            NowLoading* splash = form->LoadedSplash();
            splashVisibleAtStart = splash && IsWindowVisible(splash->hwnd());
        };
    }

    std::vector<std::string> Armed(const std::string& start, unsigned interval)
    {
        return {start, "timer off", "timer " + std::to_string(interval)};
    }

    bool mainVisibleAtStart = true, splashVisibleAtStart = false;
};

TEST_F(RoadsTest, GetOnlineStartsTheSignUpProgramBehindTheSplashAndArmsTenSeconds)
{
    Ready();
    WatchStart();
    Click(form->ButtonGetOn.hwnd());
    EXPECT_EQ(world.calls, Armed("start " + std::string(expected().getOnline) + " style 1", 10000));
    EXPECT_FALSE(mainVisibleAtStart);
    EXPECT_TRUE(splashVisibleAtStart);
    EXPECT_TRUE(form->Timer1Enabled());
    EXPECT_EQ(form->Timer1Interval(), 10000u);
    ASSERT_NE(form->LoadedSplash(), nullptr);
    EXPECT_EQ(WindowText(form->LoadedSplash()->hwnd()), edition.splashCaption);
    EXPECT_EQ(WindowText(form->LoadedSplash()->Label1), "Now loading... one moment.");
    EXPECT_FALSE(GetWindowLongPtrA(form->LoadedSplash()->hwnd(), GWL_STYLE) & WS_SYSMENU);
}

TEST_F(RoadsTest, GetOnlineCommandLinesFromTheSettings)
{
    struct Case {
        const char* setting;
        const char* command;  // in the base edition, which reads the setting
    };
    const Case cases[] = {
        {"\\C00\\GetOn.exe", "\"C:\\Kit\\C00\\GetOn.exe\""},
        {"C00\\GetOn.exe", "\"C:\\KitC00\\GetOn.exe\""},
        {"\\C00\\GetOn.exe /isp Linkmere", "\"C:\\Kit\\C00\\GetOn.exe\" /isp Linkmere"},
    };
    for (const Case& c : cases) {
        Ready(("[PartnerInfo]\r\ngetOnlinePath=" + std::string(c.setting) + "\r\n").c_str());
        Click(form->ButtonGetOn.hwnd());
        ASSERT_FALSE(world.calls.empty());
        EXPECT_EQ(world.calls.front(),
                  "start " + std::string(edition.readsKitPaths ? c.command : expected().getOnline) + " style 1");
        form.reset();
    }
}

TEST_F(RoadsTest, TheGetOnlineMenuItemTakesTheSameRoad)
{
    Ready();
    Choose(IDM_GETONLINE);
    EXPECT_EQ(world.calls, Armed("start " + std::string(expected().getOnline) + " style 1", 10000));
}

TEST_F(RoadsTest, TutorialsStartThePlayerUnchangedBehindTheSplash)
{
    Ready("[PartnerInfo]\r\nTutPath=\\Tuts.exe\r\n", false);
    kit->WriteIni("[PartnerInfo]\r\nTutPath=X:\\Player\\Play.exe /all\r\n");  // changed after start-up
    WatchStart();
    Choose(IDM_LEARNWEB);
    const std::string command = edition.readsKitPaths ? "X:\\Player\\Play.exe /all" : expected().tutorials;
    EXPECT_EQ(world.calls, Armed("start " + command + " style 1", 10000));
    EXPECT_FALSE(mainVisibleAtStart);
    EXPECT_TRUE(splashVisibleAtStart);
}

TEST_F(RoadsTest, AFailedStartSaysWhyAndGivesTheStartScreenBack)
{
    Ready();
    world.startSucceeds = false;
    Click(form->ButtonGetOn.hwnd());
    ASSERT_EQ(world.calls.size(), 2u);
    EXPECT_EQ(world.calls[1], "message [" + editionName + "] This program could not be started:\n" +
                                  expected().getOnline + "\n\nThe system cannot find the file specified. style " +
                                  std::to_string(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_TRUE(IsWindowVisible(form->hwnd()));
    EXPECT_FALSE(IsWindowVisible(form->LoadedSplash()->hwnd()));
    EXPECT_FALSE(form->Timer1Enabled());
}

TEST_F(RoadsTest, TheAgentRoadStartsTheAgentMinimizedAndNothingElse)
{
    Ready();
    Choose(IDM_AGENTLAUNCH);
    Choose(IDM_AGENTLAUNCH);
    std::vector<std::string> calls;
    if (expected().agent)
        calls.assign(2, "start " + std::string(expected().agent) + " style 2");
    EXPECT_EQ(world.calls, calls);
    EXPECT_TRUE(IsWindowVisible(form->hwnd()));
    EXPECT_EQ(form->LoadedSplash(), nullptr);
}

TEST_F(RoadsTest, TheTickEndsTheLauncher)
{
    Ready();
    Click(form->ButtonGetOn.hwnd());
    world.calls.clear();
    SendMessageA(form->hwnd(), WM_TIMER, 1, 0);
    EXPECT_FALSE(form->Exists());
    EXPECT_EQ(world.calls, (std::vector<std::string>{"timer off", "timer off", "end"}));
}

TEST_F(RoadsTest, ThePartnerPage)
{
    Ready();
    Click(form->ButtonPartner.hwnd());
    std::vector<std::string> calls = {"open " + std::string(expected().partnerPage)};
    if (expected().partnerArmsTimer) {
        calls.push_back("timer off");
        calls.push_back("timer 8000");
    }
    EXPECT_EQ(world.calls, calls);
    EXPECT_TRUE(IsWindowVisible(form->hwnd()));
}

TEST_F(RoadsTest, GetOnlineAfterThePartnerPageRearmsTheTimerWithTenSeconds)
{
    Ready();
    Click(form->ButtonPartner.hwnd());
    Click(form->ButtonGetOn.hwnd());
    ASSERT_FALSE(world.calls.empty());
    EXPECT_EQ(world.calls.back(), "timer 10000");
    EXPECT_EQ(form->Timer1Interval(), 10000u);
}

TEST_F(RoadsTest, TheQuitQuestion)
{
    const std::string question = "message [Are you sure you want to quit?] " + std::string(expected().quitFirstLine) +
                                 "\nOtherwise, click No to continue. style 4";
    Ready();
    world.answer = IDNO;
    Click(form->ButtonQuit.hwnd());
    EXPECT_EQ(world.calls, std::vector<std::string>{question});
    EXPECT_TRUE(form->Exists());

    world.calls.clear();
    world.answer = IDYES;
    Choose(IDM_EXIT);
    std::vector<std::string> calls = {question};
    if (expected().yesEnds) {
        calls.push_back("end");
    } else {
        calls.push_back("open " + std::string(expected().partnerPage));
        calls.push_back("timer off");
        calls.push_back("timer 8000");
    }
    EXPECT_EQ(world.calls, calls);
    EXPECT_EQ(form->Exists(), !expected().yesEnds);
}

TEST_F(RoadsTest, CtrlQAsksTheSameQuestion)
{
    Ready();
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG msg{};
    msg.hwnd = form->hwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = 'Q';
    msg.lParam = 1;
    EXPECT_TRUE(form->PreTranslateMessage(msg));
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    ASSERT_EQ(world.calls.size(), 1u);
    EXPECT_EQ(world.calls[0].rfind("message [Are you sure you want to quit?]", 0), 0u);
}

TEST_F(RoadsTest, AboutAndTheServicesHelpPage)
{
    Ready();
    Choose(IDM_ABOUTQUIBBET);
    Choose(IDM_HELPWHATSQUIBBET);
    std::vector<std::string> calls;
    if (edition.hasAbout)
        calls.push_back("message [" + editionName +
                        "] The Quibbet! Starter Kit v2.0 is brought to you by\nCorvell: Tarnholm. style 0");
    calls.push_back("open http://help.quibbet.com/main/help/item/0,11,home-6595,00.html#generala");
    EXPECT_EQ(world.calls, calls);
}
}

namespace {
// What the user does once the software dialog is up, while it runs modally.
Form1* gDialogOwner = nullptr;
UINT_PTR gDialogTimer = 0;
std::function<void(Form2&)> gInDialog;

void CALLBACK ActInDialog(HWND, UINT, UINT_PTR, DWORD)
{
    KillTimer(nullptr, gDialogTimer);
    Form2* dialog = gDialogOwner->LoadedSoftwareDialog();
    if (dialog)
        gInDialog(*dialog);
}

class SoftwareRoadTest : public RoadsTest {
protected:
    void OpenSoftware(std::function<void(Form2&)> act)
    {
        gDialogOwner = form.get();
        gInDialog = std::move(act);
        gDialogTimer = SetTimer(nullptr, 0, 10, ActInDialog);
        Choose(IDM_GETSOFTWARE);
    }
};

TEST_F(SoftwareRoadTest, OpensTheDialogModallyAndKeepsItUntilItIsClosed)
{
    Ready();
    bool ownerDisabled = false;
    OpenSoftware([&](Form2& dialog) {
        ownerDisabled = !IsWindowEnabled(form->hwnd());
        SendMessageA(dialog.Check1, BM_CLICK, 0, 0);
        SendMessageA(dialog.Command1, BM_CLICK, 0, 0);
    });
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(form->hwnd()));
    Form2* first = form->LoadedSoftwareDialog();
    ASSERT_NE(first, nullptr);

    bool kept = false;
    OpenSoftware([&](Form2& dialog) {
        kept = SendMessageA(dialog.Check1, BM_GETCHECK, 0, 0) == BST_CHECKED;
        SendMessageA(dialog.hwnd(), WM_CLOSE, 0, 0);
    });
    EXPECT_TRUE(kept);
    EXPECT_EQ(form->LoadedSoftwareDialog(), nullptr);

    bool fresh = false;
    OpenSoftware([&](Form2& dialog) {
        fresh = SendMessageA(dialog.Check1, BM_GETCHECK, 0, 0) == BST_UNCHECKED &&
                SendMessageA(dialog.Check5, BM_GETCHECK, 0, 0) == BST_CHECKED;
        SendMessageA(dialog.Command1, BM_CLICK, 0, 0);
    });
    EXPECT_TRUE(fresh);
}
}
}  // namespace launcher
