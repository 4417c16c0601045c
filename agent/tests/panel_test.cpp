#include "agent_fixture.h"
#include "resource.h"

namespace {

TEST_F(AgentTest, MoveToHereConvertsEachFieldOrBeepsWithoutAMove)
{
    struct Case {
        const char *x, *y;
        const char* result;
    };
    const Case cases[] = {
        {"100.5", "-14", "MoveTo 100 -14"},
        {"101.5", "0", "MoveTo 102 0"},
        {"-0.5", "2.5", "MoveTo 0 2"},
        {" 32767 ", "-32768", "MoveTo 32767 -32768"},
        {"32768", "0", "Beep"},
        {"0", "-32769", "Beep"},
        {"", "100", "Beep"},
        {"100", "abc", "Beep"},
    };
    Form1& f = StartAgent();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + ", " + c.y);
        SetWindowTextA(f.Text3, c.x);
        SetWindowTextA(f.Text2, c.y);
        size_t mark = Mark();
        ClickButton(f.Command8);
        EXPECT_EQ(Since(mark), Log{c.result});
    }
}

TEST_F(AgentTest, DoThisPlaysTheComboTextAndBeepsWhenTheCharacterLacksIt)
{
    Form1& f = StartAgent();
    struct Case {
        const char* text;
        Log calls;
    };
    const Case cases[] = {
        {"GesturingRight", {"Play GesturingRight"}},
        {"Blink", {"Play Blink"}},
        {"Cartwheel", {"Play Cartwheel", "Beep"}},
        {"", {"Play ", "Beep"}},
    };
    for (const Case& c : cases) {
        SetWindowTextA(f.Combo1, c.text);
        size_t mark = Mark();
        ClickButton(f.Command6);
        EXPECT_EQ(Since(mark), c.calls) << c.text;
    }
}

TEST_F(AgentTest, SayThisSpeaksText1AsItStands)
{
    Form1& f = StartAgent();
    size_t mark = Mark();
    ClickButton(f.Command7);
    SetWindowTextA(f.Text1, "");
    ClickButton(f.Command7);
    EXPECT_EQ(Since(mark), (Log{"Speak I'm Ziggle!", "Speak "}));
}

TEST_F(AgentTest, ShowHideButtonDoesWhatItsCaptionSaysAndFlipsIt)
{
    Form1& f = StartAgent();
    size_t mark = Mark();
    ClickButton(f.ButtonHide1);
    EXPECT_EQ(WindowText(f.ButtonHide1), "Show Quibbet! Agent");
    ClickButton(f.ButtonHide1);
    EXPECT_EQ(WindowText(f.ButtonHide1), "Hide Quibbet! Agent");
    // Hidden by other means, the caption still decides.
    agent->character.Hide();
    ClickButton(f.ButtonHide1);
    EXPECT_EQ(Since(mark), (Log{"Hide", "Show", "Hide", "Hide"}));
    EXPECT_EQ(WindowText(f.ButtonHide1), "Show Quibbet! Agent");
}

TEST_F(AgentTest, EnterPressesMoveToHereOnlyOnceTheXOrYFieldHasHadTheFocus)
{
    Form1& f = StartAgent();
    TrayNotify(WM_LBUTTONUP);
    SetActiveWindow(f.hwnd());
    SetWindowTextA(f.Text3, "12");
    SetWindowTextA(f.Text2, "34");

    size_t mark = Mark();
    SetFocus(f.Text1);
    ASSERT_EQ(GetFocus(), f.Text1);
    PressKey(VK_RETURN);
    EXPECT_EQ(Since(mark), Log{}) << "no default button yet";
    EXPECT_EQ(SendMessageA(f.hwnd(), DM_GETDEFID, 0, 0), 0);

    for (HWND field : {f.Text2, f.Text3}) {
        SetFocus(field);
        EXPECT_EQ(SendMessageA(f.hwnd(), DM_GETDEFID, 0, 0), MAKELRESULT(IDC_COMMAND8, DC_HASDEFID));
        EXPECT_EQ(GetWindowLongPtrA(f.Command8, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    }
    for (HWND box : {f.Text1, f.Text3}) {
        SetFocus(box);
        mark = Mark();
        PressKey(VK_RETURN);
        EXPECT_EQ(Since(mark), Log{"MoveTo 12 34"});
    }
}

TEST_F(AgentTest, DoubleClickOnTheBackgroundShowsTheTwipsPerPixel)
{
    Form1& f = StartAgent();
    HDC screen = GetDC(nullptr);
    bool at96 = GetDeviceCaps(screen, LOGPIXELSX) == 96 && GetDeviceCaps(screen, LOGPIXELSY) == 96;
    ReleaseDC(nullptr, screen);
    ASSERT_TRUE(at96) << "the tests run at 96 dpi";
    size_t mark = Mark();
    SendMessageA(f.hwnd(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
    SendMessageA(f.hwnd(), WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(Since(mark), (Log{"Message [QuibbetHelp1] Screen.TwipsPerPixelX:15 Screen.TwipsPerPixelY:15 style 0"}));
}
}  // namespace
