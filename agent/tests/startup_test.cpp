#include <cstring>
#include "agent_fixture.h"
#include "forms.h"
#include "resource.h"

namespace {
TEST_F(AgentTest, StartUpAddsTheIconThenLoadsFillsShowsWalksAndGreetsInThatOrder)
{
    StartAgent();
    EXPECT_EQ(log, (Log{
                       "NotifyIcon Add",
                       "Load Ziggle " + folder + "\\Ziggle.acs",
                       "Visible 1",
                       "Caption Quibbet! Internet Agent",
                       "Add Thanks|Thank you|thanks|True|True",
                       "Add GoSite|Go to a site|go to a site|True|True",
                       "Show",
                       "MoveTo 701 229",
                       "Speak Hi! Right-click me to see what I can do.",
                   }));
}

TEST_F(AgentTest, TrayRecordIsTheFirst88ByteFormWithTheProgramsOwnCallback)
{
    Form1& f = StartAgent();
    ASSERT_EQ(world.records.size(), 1u);
    const std::vector<std::uint8_t>& bytes = world.records[0];
    ASSERT_EQ(bytes.size(), 88u);
    auto word = [&](size_t at) {
        std::uint32_t value;
        std::memcpy(&value, &bytes[at], 4);
        return value;
    };
    EXPECT_EQ(word(0), 88u);
    EXPECT_EQ(word(4), reinterpret_cast<std::uintptr_t>(f.hwnd()));
    EXPECT_EQ(word(8), 1u);
    EXPECT_EQ(word(12), 7u);
    EXPECT_EQ(word(16), WM_APP + 1);
    EXPECT_EQ(word(20), reinterpret_cast<std::uintptr_t>(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_AGENT))));
    std::string tip(bytes.begin() + 24, bytes.end());
    EXPECT_EQ(tip, std::string("Quibbet! Internet Agent") + '\0' + std::string(40, ' '));
}

TEST_F(AgentTest, WindowIsHiddenMinimizedAndBuiltFromItsDesign)
{
    Form1& f = StartAgent();
    EXPECT_FALSE(IsWindowVisible(f.hwnd()));
    EXPECT_TRUE(IsIconic(f.hwnd()));
    EXPECT_EQ(WindowText(f.hwnd()), "Quibbet! Agent");
    LONG_PTR style = GetWindowLongPtrA(f.hwnd(), GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & (WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_EQ(GetMenu(f.hwnd()), nullptr);

    TrayNotify(WM_LBUTTONUP);
    RECT client;
    GetClientRect(f.hwnd(), &client);
    EXPECT_EQ(client.right, TwipsToPixelsX(7620));
    EXPECT_EQ(client.bottom, TwipsToPixelsY(2895));

    struct Design {
        HWND control;
        const char* text;
        int left, top, width, height;  // height 0: the font decides it
    };
    // In tab order.
    const Design design[] = {
        {f.ButtonHide1, "Hide Quibbet! Agent", 4920, 1920, 1575, 375},
        {f.Text1, "I'm Ziggle!", 120, 2400, 2175, 315},
        {f.Command1, "Move Up", 5160, 120, 1095, 375},
        {f.Command2, "Move Left", 3960, 600, 1095, 375},
        {f.Command3, "Move Right", 6360, 600, 1095, 375},
        {f.Command4, "MoveDown", 5160, 1080, 1095, 375},
        {f.Command5, "Center", 5160, 600, 1095, 375},
        {f.Command6, "Do this", 2400, 1920, 1575, 375},
        {f.Combo1, "Blink", 120, 1920, 2175, 0},
        {f.Command7, "Say this", 2400, 2400, 1575, 375},
        {f.Text2, "100", 1800, 1440, 495, 285},
        {f.Command8, "MoveTo here", 2400, 1440, 1575, 375},
        {f.Text3, "100", 840, 1440, 495, 285},
        {f.Label1, "X:", 600, 1440, 255, 255},
        {f.Label3, "Y:", 1560, 1440, 255, 255},
    };
    HWND child = GetWindow(f.hwnd(), GW_CHILD);
    for (const Design& d : design) {
        SCOPED_TRACE(d.text);
        EXPECT_EQ(child, d.control) << "out of tab order";
        child = GetWindow(child, GW_HWNDNEXT);
        EXPECT_EQ(WindowText(d.control), d.text);
        RECT r;
        GetWindowRect(d.control, &r);
        MapWindowPoints(nullptr, f.hwnd(), reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, TwipsToPixelsX(d.left));
        EXPECT_EQ(r.top, TwipsToPixelsY(d.top));
        EXPECT_EQ(r.right - r.left, TwipsToPixelsX(d.width));
        if (d.height) {
            EXPECT_EQ(r.bottom - r.top, TwipsToPixelsY(d.height));
        }
    }
    EXPECT_EQ(child, nullptr);
    for (HWND button : {f.ButtonHide1, f.Command1, f.Command6, f.Command8})
        EXPECT_EQ(GetWindowLongPtrA(button, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON) << "no default at design";
}

TEST_F(AgentTest, Combo1ListsTheNineteenGesturesWithItemDataOneToNineteen)
{
    Form1& f = StartAgent();
    const char* names[] = {"Blink", "Bounce", "GesturingDownLeft", "GesturingDownLeftReturn", "GesturingRight",
                           "GesturingRightReturn", "GesturingUpLeft", "GesturingUpLeftReturn", "Idle", "MovingDown",
                           "MovingDownReturn", "MovingLeft", "MovingLeftReturn", "MovingRight", "MovingRightReturn",
                           "MovingUp", "MovingUpReturn", "Speaking", "WavingLeft"};
    ASSERT_EQ(SendMessageA(f.Combo1, CB_GETCOUNT, 0, 0), 19);
    for (int i = 0; i < 19; ++i) {
        char text[64] = "";
        SendMessageA(f.Combo1, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(text, names[i]);
        EXPECT_EQ(SendMessageA(f.Combo1, CB_GETITEMDATA, i, 0), i + 1);
    }
    EXPECT_EQ(GetWindowLongPtrA(f.Combo1, GWL_STYLE) & 3, CBS_DROPDOWN);
}

TEST_F(AgentTest, MissingCharacterFileIsReportedAndTheWindowStillRestoresAndExits)
{
    DeleteFileA((folder + "\\Ziggle.acs").c_str());
    Form1& f = StartAgent();
    const std::string file = folder + "\\Ziggle.acs";
    EXPECT_EQ(log, (Log{"NotifyIcon Add", "Load Ziggle " + file,
                        "Message [QuibbetHelp1] The character file " + file + " cannot be opened. style " +
                            std::to_string(MB_OK | MB_ICONEXCLAMATION)}));

    size_t mark = Mark();
    TrayNotify(WM_LBUTTONUP);
    EXPECT_TRUE(IsWindowVisible(f.hwnd()));
    ClickButton(f.Command3);
    ClickButton(f.Command7);
    EXPECT_EQ(Since(mark), (Log{"Foreground"})) << "no character, no requests";

    world.popupChoice = IDM_POPEXIT;
    TrayNotify(WM_RBUTTONUP);
    EXPECT_FALSE(f.Exists());
    EXPECT_EQ(log.back(), "End");
}

TEST_F(AgentTest, RefusedStartUpRequestIsReportedAndEndsStartUp)
{
    struct Case {
        const char* refused;
        const char* lastRequest;
        const char* what;
    };
    const Case cases[] = {
        {"Show", "Show", "show itself"},
        {"MoveTo", "MoveTo 701 229", "walk to its place"},
        {"Speak", "Speak Hi! Right-click me to see what I can do.", "say its greeting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        log.clear();
        auto make = [&](agentctl::AgentEvents& events) {
            auto made = std::make_unique<RecordingAgent>(events, log);
            made->character.refused = {c.refused};
            return made;
        };
        WriteFile(folder + "\\Com.txt", "");
        form = std::make_unique<Form1>(make, world, folder);
        ASSERT_TRUE(form->Load());
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 2], c.lastRequest);
        EXPECT_EQ(log.back(), "Message [QuibbetHelp1] The character of " + folder + "\\Ziggle.acs cannot " + c.what +
                                  ": the character control refused it. style " +
                                  std::to_string(MB_OK | MB_ICONEXCLAMATION));
        form.reset();
    }
}

TEST_F(AgentTest, MissingCommandFileIsReportedBeforeTheCharacterShows)
{
    StartAgent(nullptr);
    const std::string path = folder + "\\Com.txt";
    EXPECT_EQ(Since(4), (Log{"Beep",
                             "Message [File Open Error] Error opening file " + path + ". style " +
                                 std::to_string(MB_OK | MB_ICONEXCLAMATION),
                             "Message [QuibbetHelp1] Error 53\r\nFile not found style 0", "Show", "MoveTo 701 229",
                             "Speak Hi! Right-click me to see what I can do."}));
}

TEST_F(AgentTest, MoveButtonsMoveToTheirFixedPlaces)
{
    Form1& f = StartAgent();
    size_t mark = Mark();
    for (HWND button : {f.Command1, f.Command2, f.Command3, f.Command4, f.Command5})
        ClickButton(button);
    EXPECT_EQ(Since(mark), (Log{"MoveTo 331 -14", "MoveTo -28 223", "MoveTo 701 229", "MoveTo 359 473",
                                "MoveTo 345 241"}));
}

TEST_F(AgentTest, ExitFromTheTrayDuringAStartUpBoxEndsStartUpThereAndQueuesNothing)
{
    // The tray menu works while a box of the command-file reader is up.
    world.whileShown = [this] {
        world.whileShown = nullptr;
        world.popupChoice = IDM_POPEXIT;
        TrayNotify(WM_RBUTTONUP);
    };
    Form1& f = StartAgent(nullptr);
    EXPECT_FALSE(f.Exists());
    const std::string path = folder + "\\Com.txt";
    EXPECT_EQ(log, (Log{"NotifyIcon Add", "Load Ziggle " + folder + "\\Ziggle.acs", "Visible 1",
                        "Caption Quibbet! Internet Agent", "Beep",
                        "Message [File Open Error] Error opening file " + path + ". style " +
                            std::to_string(MB_OK | MB_ICONEXCLAMATION),
                        "Foreground", "Popup", "NotifyIcon Delete", "End"}));
}

// A window for the controls of one test, hidden.
class Parent {
public:
    Parent()
        : hwnd_(CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 400, 300, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr))
    {
    }
    ~Parent() { DestroyWindow(hwnd_); }
    HWND get() const { return hwnd_; }

private:
    HWND hwnd_;
};

TEST(ControlLayout, LabelsLieBelowTheWindowedControlsAndFramesBelowWhatTheyHold)
{
    Parent parent;
    // In the order of a design: a field, its label, a button, another label, a frame round them.
    HWND field = CreateControl(parent.get(), {1, "EDIT", "", WS_TABSTOP, 0, 300, 3000, 285});
    HWND label = CreateControl(parent.get(), {2, "STATIC", "Field:", SS_LEFT, 0, 60, 2000, 255});
    HWND button = CreateControl(parent.get(), {3, "BUTTON", "Go", WS_TABSTOP | BS_PUSHBUTTON, 3100, 300, 900, 375});
    HWND note = CreateControl(parent.get(), {4, "Static", "Note", SS_CENTER, 0, 700, 2000, 255});
    HWND frame = CreateControl(parent.get(), {5, "BUTTON", "Frame", BS_GROUPBOX, 0, 0, 4500, 1200});

    std::vector<HWND> order;
    for (HWND c = GetWindow(parent.get(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        order.push_back(c);
    EXPECT_EQ(order, (std::vector<HWND>{field, button, label, note, frame}));
    for (HWND l : {label, note})
        EXPECT_TRUE(GetWindowLongPtrA(l, GWL_STYLE) & WS_CLIPSIBLINGS) << "a label paints nothing over a control";
    EXPECT_EQ(GetNextDlgTabItem(parent.get(), field, FALSE), button);
}
}  // namespace
