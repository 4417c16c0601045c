// Every way into the launcher's roads, as the user takes it: each menu item
// by its command, each shown button by a click, each shortcut and key through
// the message loop. What each must ask of the world, with the steps the
// windows take in between, is written beside it for the three editions.
#include "launcher_fixture.h"
#include "resource.h"

namespace launcher {

namespace {
const char kKit[] = "C:\\Kit";

using Steps = std::vector<std::string>;
// In an edition whose design hides the control, no user can click it.
const Steps kHidden = {"(hidden)"};

enum class Way { Menu, Button, Key };
struct Road {
    const char* what;
    Way way;
    UINT id;  // menu item, button, or key (with Ctrl where the name says so)
    Steps Quibbet, Quibbet2, Quibbet_CD;
};

const std::string kSignUp = "start \"C:\\Kit\\C00\\GetOn.exe\" style 1";
const std::string kQuestion = "message [Are you sure you want to quit?] To exit the Quibbet! Starter Kit, click "
                              "Yes.\nOtherwise, click No to continue. style 4";
const std::string kQuestionCD = "message [Are you sure you want to quit?] To exit the Quibbet Starter Kit, click "
                                "Yes.\nOtherwise, click No to continue. style 4";
const std::string kHelpPage = "open http://help.quibbet.com/main/help/item/0,11,home-6595,00.html#generala";
const std::string kAbout = "The Quibbet! Starter Kit v2.0 is brought to you by\nCorvell: Tarnholm. style 0";

// The orders of steps differ by edition and are part of each road.
const Steps kGetOnline = {"load splash", "show splash", "hide main", "paint splash", kSignUp, "timer off",
                          "timer 10000"};
const Steps kTutorials = {"load splash", "hide main", "show splash", "start \\Tuts.exe style 1", "timer off",
                          "timer 10000"};
const Steps kTutorials2 = {"hide main", "load splash", "show splash", "start \\Tuts.exe style 1", "timer off",
                           "timer 10000"};
const Steps kTutorialsCD = {"hide main", "load splash", "show splash", "paint splash", "start Tuts.exe style 1",
                            "timer off", "timer 10000"};
const Steps kPartnerJoined = {"open C:\\Kit\\HTML\\index.htm"};
const Steps kPartnerCD = {"open \\HTML\\index.htm", "timer off", "timer 8000"};
const Steps kHelp = {"show help"};

const Road kRoads[] = {
    // The menu items, the hidden ones included: their handlers are in every design.
    {"File > Learn about the Web", Way::Menu, IDM_LEARNWEB, kTutorials, kTutorials2, kTutorialsCD},
    {"File > Get online with", Way::Menu, IDM_GETONLINE, kGetOnline, kGetOnline, kGetOnline},
    {"File > About (partner)", Way::Menu, IDM_LEARNPARTNER, kPartnerJoined, kPartnerJoined, kPartnerCD},
    {"File > Exit", Way::Menu, IDM_EXIT, {kQuestion}, {kQuestion}, {kQuestionCD}},
    {"Help > How do I use this Starter Kit?", Way::Menu, IDM_HELPUSING, kHelp, kHelp, kHelp},
    {"Help > How do I get on the Internet?", Way::Menu, IDM_HELPGETON, {}, {}, {}},
    {"Help > What is Quibbet?", Way::Menu, IDM_HELPWHATSQUIBBET, {kHelpPage}, {kHelpPage}, {kHelpPage}},
    {"Help > What is (provider)?", Way::Menu, IDM_HELPWHATSISP, {}, {}, {}},
    {"Help > What is (partner)?", Way::Menu, IDM_HELPWHATSPARTNER, {}, {}, {}},
    {"Help > About the Quibbet Starter Kit...", Way::Menu, IDM_ABOUTQUIBBET, {"message [Quibbet] " + kAbout},
     {"message [Quibbet2] " + kAbout}, {}},
    {"Agent > Download", Way::Menu, IDM_AGENTDOWNLOAD, {}, {}, {}},
    {"Agent > Launch my Agent", Way::Menu, IDM_AGENTLAUNCH, {"start \"C:\\Kit\\Agent\\QuibbetHelp.exe\" style 2"},
     {}, {}},
    // The buttons the designs show.
    {"Get Online button", Way::Button, IDC_BUTTONGETON, kGetOnline, kGetOnline, kGetOnline},
    {"tutorials button", Way::Button, IDC_BUTTONTUTORIALS, kTutorials, kTutorials2, kTutorialsCD},
    {"partner button", Way::Button, IDC_BUTTONPARTNER, kHidden, kHidden, kPartnerCD},
    {"Exit button", Way::Button, IDC_BUTTONQUIT, {kQuestion}, {kQuestion}, {kQuestionCD}},
    // The menu's shortcuts, and the keys of the dialog manager.
    {"Ctrl+Q", Way::Key, 'Q', {kQuestion}, {kQuestion}, {kQuestionCD}},
    {"F1", Way::Key, VK_F1, kHelp, kHelp, kHelp},
    {"Esc", Way::Key, VK_ESCAPE, {}, {}, {}},
    {"Enter on the first control (no button)", Way::Key, VK_RETURN, {}, {}, kPartnerCD},
};

class CommandsTest : public LauncherTest {
protected:
    const Steps& Expected(const Road& road) const
    {
        return editionName == "Quibbet" ? road.Quibbet : editionName == "Quibbet2" ? road.Quibbet2 : road.Quibbet_CD;
    }

    // The start screen shown, as after start-up, with the focus on its first
    // control; the program folder is C:\Kit with the kit's programs in it.
    void Ready()
    {
        LoadLauncher();
        world.folder = kKit;
        world.files = {"C:\\Kit\\C00\\GetOn.exe", "C:\\Kit\\Agent\\QuibbetHelp.exe"};
        form->Show();
        Pump();
        world.calls.clear();
        RecordWindowSteps();
    }

    void Take(const Road& road)
    {
        switch (road.way) {
        case Way::Menu: Choose(road.id); break;
        case Way::Button: Click(GetDlgItem(form->hwnd(), road.id)); break;
        case Way::Key: Press(road.id, road.id == 'Q' ? kCtrl : kNone); break;
        }
    }

    // The calls up to the last one the road must make: what the message loop
    // does afterwards (a later paint) is no step of the road.
    static Steps UpTo(const Steps& calls, size_t count)
    {
        return Steps(calls.begin(), calls.begin() + std::min(count, calls.size()));
    }
};

TEST_F(CommandsTest, EveryMenuItemButtonAndKeyTakesItsRoad)
{
    for (const Road& road : kRoads) {
        const Steps& expected = Expected(road);
        if (expected == kHidden)
            continue;
        Ready();
        Take(road);
        EXPECT_EQ(UpTo(world.calls, expected.size()), expected) << road.what;
        if (expected.empty()) {
            EXPECT_EQ(world.calls, Steps{}) << road.what;
        }
        form.reset();
        Pump();
    }
}

TEST_F(CommandsTest, EnterPressesTheButtonThatHasTheFocus)
{
    Ready();
    SetFocus(GetDlgItem(form->hwnd(), IDC_BUTTONTUTORIALS));
    Press(VK_RETURN);
    const Steps& expected = editionName == "Quibbet" ? kTutorials : editionName == "Quibbet2" ? kTutorials2 : kTutorialsCD;
    EXPECT_EQ(UpTo(world.calls, expected.size()), expected);
}

TEST_F(CommandsTest, TabAndShiftTabGoRoundTheControlsInDesignOrder)
{
    Ready();
    std::vector<int> forward, backward;
    const HWND first = GetFocus();
    do {
        forward.push_back(GetDlgCtrlID(GetFocus()));
        Press(VK_TAB);
    } while (GetFocus() != first && forward.size() < 10);
    do {
        Press(VK_TAB, kShift);
        backward.insert(backward.begin(), GetDlgCtrlID(GetFocus()));
    } while (GetFocus() != first && backward.size() < 10);
    EXPECT_EQ(forward, backward);
    std::vector<int> expected = {IDC_PICTUREMAIN, IDC_BUTTONGETON, IDC_BUTTONTUTORIALS, IDC_BUTTONQUIT};
    if (editionName == "Quibbet_CD")
        expected = {IDC_PICTURE1, IDC_BUTTONGETON, IDC_BUTTONTUTORIALS, IDC_BUTTONPARTNER, IDC_BUTTONQUIT};
    EXPECT_EQ(forward, expected);
}

TEST_F(CommandsTest, TheSplashIgnoresAltF4AndKeepsTheRoadGoing)
{
    Ready();
    Click(GetDlgItem(form->hwnd(), IDC_BUTTONGETON));
    NowLoading* splash = form->LoadedSplash();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(IsWindowVisible(splash->hwnd()));
    SetForegroundWindow(splash->hwnd());
    PostMessageA(splash->hwnd(), WM_SYSKEYDOWN, VK_F4, 1 | (1 << 29));
    Pump();
    for (WPARAM key : {VK_ESCAPE, VK_RETURN})
        Press(key);
    ASSERT_EQ(form->LoadedSplash(), splash);
    EXPECT_TRUE(IsWindowVisible(splash->hwnd()));
    EXPECT_TRUE(form->Timer1Enabled());
    EXPECT_EQ(form->Timer1Interval(), 10000u);
}
}
}  // namespace launcher
