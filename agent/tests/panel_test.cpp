/*
 * Works the agent's panel as a user would and checks the log and the controls after each step. The
 * first tests click buttons by sending their command directly and look at what each one requests.
 * The later ones depend on focus, default button and real hit testing, so they first bring the
 * window up through the tray icon and then post keys and mouse messages through the message loop.
 * The last test lets a real message box appear and inspects it from a timer.
 */
#include "agent_fixture.h"
#include "resource.h"

namespace {

TEST_F(AgentTest, MoveToHereConvertsEachFieldOrBeepsWithoutAMove)
{
    struct Case {
        const char *x, *y;
        const char* result;
    };
    // Halves round to the even neighbour: 100.5 gives 100, 101.5 gives 102 and 2.5 gives 2. Values
    // must fit 16 signed bits, so 32767 passes and 32768 beeps. One bad field is enough to prevent
    // the move, even if the other is good.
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
    // The request is made in any case and the beep follows from its refusal, so a missing
    // animation, or an empty name, leaves two lines.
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
    // A left click on the tray icon brings the window up, which the focus and the keys below need.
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
        // The window names "MoveTo here" as its default button as soon as either field has the
        // focus; the zero above meant that it had none.
        EXPECT_EQ(SendMessageA(f.hwnd(), DM_GETDEFID, 0, 0), MAKELRESULT(IDC_COMMAND8, DC_HASDEFID));
        EXPECT_EQ(GetWindowLongPtrA(f.Command8, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    }
    // Text1 comes first on purpose: Enter did nothing there before, and now the default button set
    // by the other fields still holds.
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
    // An inch has 1440 twips, so 96 pixels to the inch give the 15 expected below; another
    // resolution would give another number.
    ASSERT_TRUE(at96) << "the tests run at 96 dpi";
    size_t mark = Mark();
    SendMessageA(f.hwnd(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
    SendMessageA(f.hwnd(), WM_KEYDOWN, 'A', 0);
    // Exactly one line, so the key sent after the double-click must bring up nothing.
    EXPECT_EQ(Since(mark), (Log{"Message [QuibbetHelp1] Screen.TwipsPerPixelX:15 Screen.TwipsPerPixelY:15 style 0"}));
}

// Masks out the rest of the style. BS_DEFPUSHBUTTON marks the button that is drawn with the thick
// border and takes Enter.
LONG_PTR ButtonType(HWND button) { return GetWindowLongPtrA(button, GWL_STYLE) & BS_TYPEMASK; }

POINT Middle(HWND control)
{
    RECT r;
    GetClientRect(control, &r);
    return {r.right / 2, r.bottom / 2};
}

TEST_F(AgentTest, AFocusedButtonTakesEnterAndTheDefaultButtonGetsItBackInATextBox)
{
    Form1& f = StartAgent();
    TrayNotify(WM_LBUTTONUP);
    SetWindowTextA(f.Text3, "12");
    SetWindowTextA(f.Text2, "34");
    SetFocus(f.Text3);  // "MoveTo here" is the default button from now on
    Pump();

    // A click gives "Say this" the focus, and Enter says the text again.
    size_t mark = Mark();
    // Real mouse messages are needed here, because ClickButton sends only the command and would
    // not move the focus.
    Mouse(f.Command7, Middle(f.Command7), {WM_LBUTTONDOWN, WM_LBUTTONUP});
    ASSERT_EQ(GetFocus(), f.Command7);
    PressKey(VK_RETURN);
    EXPECT_EQ(Since(mark), (Log{"Speak I'm Ziggle!", "Speak I'm Ziggle!"}));
    EXPECT_EQ(ButtonType(f.Command7), BS_DEFPUSHBUTTON);
    EXPECT_EQ(ButtonType(f.Command8), BS_PUSHBUTTON);

    // Tab on to the Y field: Enter and the thick border are the default button's again.
    PressKey(VK_TAB);
    ASSERT_EQ(GetFocus(), f.Text2);
    EXPECT_EQ(ButtonType(f.Command7), BS_PUSHBUTTON);
    EXPECT_EQ(ButtonType(f.Command8), BS_DEFPUSHBUTTON);
    mark = Mark();
    PressKey(VK_RETURN);
    EXPECT_EQ(Since(mark), Log{"MoveTo 12 34"});

    struct Case {
        HWND button;
        const char* request;
    };
    // Each button, once focused, must answer Enter with its own request and not with the default
    // button's move. "Hide" and "Play Blink" rest on the caption and the combo text that the panel
    // starts with.
    const Case cases[] = {
        {f.ButtonHide1, "Hide"},          {f.Command1, "MoveTo 331 -14"}, {f.Command2, "MoveTo -28 223"},
        {f.Command3, "MoveTo 701 229"},   {f.Command4, "MoveTo 359 473"}, {f.Command5, "MoveTo 345 241"},
        {f.Command6, "Play Blink"},       {f.Command8, "MoveTo 12 34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(WindowText(c.button));
        SetFocus(c.button);
        mark = Mark();
        PressKey(VK_RETURN);
        EXPECT_EQ(Since(mark), Log{c.request});
    }
}

TEST_F(AgentTest, DoubleClickOnALabelIsNoDoubleClickOnTheBackground)
{
    Form1& f = StartAgent();
    TrayNotify(WM_LBUTTONUP);
    // The order in which Windows reports a double-click: the second press arrives as
    // WM_LBUTTONDBLCLK in place of a plain button-down.
    const std::initializer_list<UINT> doubleClick = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP};
    size_t mark = Mark();
    for (HWND label : {f.Label1, f.Label3})
        Mouse(label, Middle(label), doubleClick);
    EXPECT_EQ(Since(mark), Log{});

    // The same messages on the bare background do bring up the box, which shows that the silence
    // above was due to the labels.
    Mouse(f.hwnd(), {5, 5}, doubleClick);
    ASSERT_EQ(Since(mark).size(), 1u);
    EXPECT_EQ(Since(mark)[0].rfind("Message [QuibbetHelp1] Screen.TwipsPerPixelX:", 0), 0u);
}

TEST_F(AgentTest, TheFocusStartsOnTheFirstControlAndComesBackToTheLastOne)
{
    Form1& f = StartAgent();
    TrayNotify(WM_LBUTTONUP);
    EXPECT_EQ(GetFocus(), f.ButtonHide1);
    PressKey(VK_TAB);
    ASSERT_EQ(GetFocus(), f.Text1);

    // Minimizing hides the window altogether, and the tray icon brings it back with the focus
    // where it was, not on the first control.
    ShowWindow(f.hwnd(), SW_MINIMIZE);
    Pump();
    ASSERT_FALSE(IsWindowVisible(f.hwnd()));
    TrayNotify(WM_LBUTTONUP);
    EXPECT_EQ(GetFocus(), f.Text1);
}

// Sees the message box that is up, then closes it, from the box's own message loop.
struct BoxSeen {
    HWND window = nullptr;  // the agent window
    HWND owner = nullptr;
    bool seen = false, windowEnabled = true;
};
// Global because a timer procedure has no parameter through which a test could hand it its own
// data.
BoxSeen g_box;

BOOL CALLBACK FindBox(HWND window, LPARAM found)
{
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    // "#32770" is the system's window class for dialogs, message boxes included. Returning FALSE
    // on a match ends the enumeration.
    if (std::string(name) != "#32770" || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

void CALLBACK SeeAndCloseTheBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&box));
    // The box may not be up yet; the timer keeps running and looks again at the next tick.
    if (!box)
        return;
    KillTimer(nullptr, timer);
    g_box.seen = true;
    g_box.owner = GetWindow(box, GW_OWNER);
    g_box.windowEnabled = IsWindowEnabled(g_box.window) != FALSE;
    // Posted, not sent, so the box closes from its own loop after this procedure has returned.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}

TEST_F(AgentTest, TheTwipsBoxIsModalToTheWindowItCameFrom)
{
    Form1& f = StartAgent();
    TrayNotify(WM_LBUTTONUP);
    world.realBoxes = true;
    // Sets the window and puts the other members back to their defaults, so seen cannot be left
    // over from earlier.
    g_box = {f.hwnd()};
    // Must be started before the double-click, since Mouse does not return until the box is
    // closed. The box's own message loop delivers the ticks meanwhile.
    SetTimer(nullptr, 0, 100, SeeAndCloseTheBox);
    Mouse(f.hwnd(), {5, 5}, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP});
    ASSERT_TRUE(g_box.seen);
    EXPECT_EQ(g_box.owner, f.hwnd());
    EXPECT_FALSE(g_box.windowEnabled) << "no second double-click reaches the window while the box is up";
    EXPECT_TRUE(IsWindowEnabled(f.hwnd()));
    EXPECT_EQ(world.messageOwners, std::vector<HWND>{f.hwnd()});
}
}  // namespace
