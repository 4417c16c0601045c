// The real control in this process: real windows on the display, the real
// clock, and sound and speech stood in for.
#include "control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "test_character.h"
#include "win_services.h"

namespace agentctl {
namespace {

// Everything the control tells the program, and every sound it starts, in order.
struct Recorder : AgentEvents, Sound {
    // Voice writes to this same log, so a test can compare the order of events, sounds and speech
    // with each other.
    std::vector<std::string> log;
    void Command(const UserInput& input) override { log.push_back("Command " + input.Name + " / " + input.Voice); }
    void ActivateInput(const std::string& id) override { log.push_back("ActivateInput " + id); }
    void Click(const std::string& id, std::int16_t button, std::int16_t shift, std::int16_t x, std::int16_t y) override
    {
        log.push_back(Args("Click " + id, button, shift, x, y));
    }
    void DblClick(const std::string& id, std::int16_t button, std::int16_t shift, std::int16_t x,
                  std::int16_t y) override
    {
        log.push_back(Args("DblClick " + id, button, shift, x, y));
    }
    void Move(const std::string& id, std::int16_t x, std::int16_t y, std::int16_t cause) override
    {
        log.push_back(Args("Move " + id, x, y, cause));
    }
    std::optional<std::uint32_t> PlayFile(const std::string& path) override
    {
        log.push_back("sound " + path);
        // One name stands for the file that cannot be played; any other path "plays" for 300 ms,
        // whether or not such a file exists.
        return path == "missing.wav" ? std::nullopt : std::optional<std::uint32_t>(300);
    }
    // Leaves no entry, so a sound that plays from memory cannot disturb the tests that compare the
    // whole log.
    void PlayMemory(const std::uint8_t*, std::size_t) override {}
    void Stop() override { log.push_back("sound stopped"); }

    // The default of `d` means "no fourth number", which lets Move entries (three numbers) and
    // click entries (four) share one format.
    static std::string Args(std::string what, int a, int b, int c, int d = 0x7FFF)
    {
        what += " " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
        return d == 0x7FFF ? what : what + " " + std::to_string(d);
    }
    bool Has(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
    long Count(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }
};

// A speech voice, none unless a test gives one, that speaks until it is stopped.
struct Voice : Speech {
    explicit Voice(std::vector<std::string>& log) : log(log) {}
    bool Speak(const std::string& text) override
    {
        if (!present) return false;
        log.push_back("voice says " + text);
        speaking = true;
        return true;
    }
    // Stays true until Stop, so a speech said by this voice does not end by itself and a test can
    // rely on finding it under way.
    bool Speaking() override { return speaking; }
    void Stop() override
    {
        log.push_back("voice stopped");
        speaking = false;
    }

    std::vector<std::string>& log;
    bool present = false, speaking = false;
};

class ControlTest : public ::testing::Test {
protected:
    // The order of these members matters: the control is given pointers to the recorder, the voice
    // and the clock, so it is declared after them and destroyed before them.
    Recorder recorder;
    Voice voice{recorder.log};
    TickClock clock;
    Control control{recorder, Services{&clock, &recorder, &voice, 5}};
    CharacterWindow* tester = nullptr;

    // The character is handed over ready-made, so only the loading test depends on files. A failed
    // ASSERT here makes the framework skip the test's body, which may therefore use `tester`
    // without checking it.
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(control.Adopt("Tester", testing::TestCharacter(), &error)) << error;
        tester = control.Find("Tester");
        ASSERT_NE(tester, nullptr);
    }

    // Runs the message loop until `done` or for at most `ms`.
    bool PumpUntil(const std::function<bool()>& done, DWORD ms = 5000)
    {
        // The unsigned difference below stays right even when the tick count wraps round to 0
        // during the wait.
        DWORD start = GetTickCount();
        // The condition is tested before any message is handled, so one that already holds returns
        // at once. Tests that pass a condition that is always false use the function as a plain
        // delay during which the windows keep working.
        while (!done()) {
            if (GetTickCount() - start > ms) return false;
            // Waits for a message but for 10 ms at most, so `done` is looked at again even when
            // nothing arrives, as when only the passing of time makes it true.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            MSG msg;
            // Empties the queue before waiting again, because the wait above reports newly arrived
            // messages and not those already seen and left behind.
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        return true;
    }
    void ShowAndSettle()
    {
        // Show only queues the request; the message loop performs it. Clearing the log afterwards
        // lets each test compare against its own entries alone.
        tester->Show();
        ASSERT_TRUE(PumpUntil([&] { return tester->performer().visible() && tester->performer().Resting(); }));
        recorder.log.clear();
    }
    // Packs a position in the window's client area the way mouse messages carry it, as two 16-bit
    // halves. A negative coordinate survives when the receiver reads the halves as signed, which
    // the drag test needs for a pointer left of the window.
    LPARAM At(int x, int y) { return MAKELPARAM(x, y); }
};

std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    // GetTempPathA ends the folder with a backslash, so the name can follow directly.
    std::string path = std::string(folder) + name;
    // Binary mode, since text mode would put a carriage return before every byte of value 10 and
    // spoil the character data.
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

TEST_F(ControlTest, LoadsACharacterFileAndRefusesBrokenOnesSayingWhy)
{
    std::vector<std::uint8_t> good = SerializeCharacter(testing::TestCharacter());
    std::string error;
    ASSERT_TRUE(control.Load("FromFile", WriteFile("agentctl_good.acs", good), &error)) << error;
    ASSERT_NE(control.Item("FromFile"), nullptr) << "loaded when Load returns";
    EXPECT_EQ(control.Item("Nobody"), nullptr);

    // The first half of a good file: it starts like a character file, so the fault shows only once
    // reading runs out of data.
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<std::uint8_t> notOne = {'R', 'I', 'F', 'F', 0, 0, 0, 0};
    struct Case {
        std::string file;
        std::string says;
    } cases[] = {
        {WriteFile("agentctl_cut.acs", cut), "agentctl_cut.acs cannot be loaded: "},
        {WriteFile("agentctl_riff.acs", notOne), "not a character file"},
        {WriteFile("agentctl_empty.acs", {}), "agentctl_empty.acs cannot be loaded"},
        {"Z:\\no\\such\\folder\\Ziggle.acs", "Z:\\no\\such\\folder\\Ziggle.acs cannot be opened"},
    };
    for (const Case& c : cases) {
        // Emptied so that the message of the case before cannot satisfy the search below.
        error.clear();
        EXPECT_FALSE(control.Load("Broken", c.file, &error)) << c.file;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // Each case uses the same id, so a failed load must leave nothing behind under it.
        EXPECT_EQ(control.Item("Broken"), nullptr);
    }
    // The file is the one that loaded above, so the id, in use since SetUp, is the only reason
    // left to refuse it.
    EXPECT_FALSE(control.Load("Tester", WriteFile("agentctl_good.acs", good), &error)) << "the id is taken";
}

TEST_F(ControlTest, TheWindowIsATopmostLayeredToolWindowThatTakesNoFocus)
{
    // Taken before the character appears, to be compared once it is on the screen.
    HWND before = GetForegroundWindow();
    ShowAndSettle();
    LONG_PTR ex = GetWindowLongPtrA(tester->hwnd(), GWL_EXSTYLE);
    for (LONG_PTR bit : std::initializer_list<LONG_PTR>{WS_EX_LAYERED, WS_EX_TOPMOST, WS_EX_TOOLWINDOW, WS_EX_NOACTIVATE}) EXPECT_TRUE(ex & bit);
    EXPECT_TRUE(IsWindowVisible(tester->hwnd()));
    EXPECT_EQ(GetForegroundWindow(), before);
    RECT r;
    GetWindowRect(tester->hwnd(), &r);
    // The window is exactly as large as the test character's 4 x 3 frame, with no border or
    // caption added.
    EXPECT_EQ(r.right - r.left, 4);
    EXPECT_EQ(r.bottom - r.top, 3);
}

TEST_F(ControlTest, PerformsRequestsInOrderThroughToTheMoveEvents)
{
    ShowAndSettle();
    int x = tester->performer().x(), y = tester->performer().y();
    EXPECT_TRUE(tester->MoveTo(static_cast<std::int16_t>(x - 30), static_cast<std::int16_t>(y)));
    EXPECT_TRUE(tester->Speak("Hello there", "hello.wav"));
    EXPECT_TRUE(tester->Play("Blink"));
    EXPECT_TRUE(tester->MoveTo(-28, 223));
    // Holds because no message has been handled since the requests were made, and performing them
    // needs the message loop.
    EXPECT_TRUE(recorder.log.empty()) << "requests return at once";
    // Three entries are enough: the two moves and the sound. The animation between them leaves
    // none.
    ASSERT_TRUE(PumpUntil([&] { return recorder.log.size() >= 3; }, 10000));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{Recorder::Args("Move Tester", x - 30, y, kProgramMoved),
                                                      "sound hello.wav",
                                                      Recorder::Args("Move Tester", -28, 223, kProgramMoved)}));
    RECT r;
    GetWindowRect(tester->hwnd(), &r);
    // Asks the system where the window is, not the performer, and so shows that a position left of
    // the primary screen reaches the real window unchanged.
    EXPECT_EQ(r.left, -28);
    EXPECT_EQ(r.top, 223);
}

TEST_F(ControlTest, TheBalloonShowsTheWordsAsTheyAreSaidAndThenGoes)
{
    ShowAndSettle();
    // The missing file makes the words go by time, so the whole text shows 2200 ms after the first
    // word (five words of 350 ms and the 450 ms pause after "file."). The bytes \x92 are not ASCII
    // and must come back unaltered. In C++ such an escape runs on for as long as hexadecimal
    // digits follow, so a word starting with a to f could not stand directly after it.
    tester->Speak("Gone file. Words \x92paced\x92 by time", "missing.wav");
    ASSERT_TRUE(PumpUntil([&] { return tester->balloon().visible(); }));
    // The first word's cue is at 0 ms, so it comes with the balloon; the second is due only 350 ms
    // later, which leaves time to look.
    EXPECT_EQ(tester->balloon().shownText(), "Gone");
    ASSERT_TRUE(PumpUntil([&] { return tester->balloon().shownText() == "Gone file. Words \x92paced\x92 by time"; }));
    EXPECT_TRUE(tester->balloon().visible());
    ASSERT_TRUE(PumpUntil([&] { return !tester->balloon().visible(); }));
}

TEST_F(ControlTest, RefusesAnAnimationTheCharacterLacks)
{
    ShowAndSettle();
    EXPECT_FALSE(tester->Play("Dance"));
    EXPECT_FALSE(tester->Play("blink"));
    EXPECT_TRUE(tester->performer().Resting()) << "nothing was queued";
}

TEST_F(ControlTest, StopEndsTheSpeechAndDropsTheQueue)
{
    // With this voice the speech lasts until it is stopped, so the move queued behind it is
    // certain to be still waiting when Stop is called.
    voice.present = true;
    ShowAndSettle();
    tester->Speak("One two three four five six seven eight", "");
    tester->MoveTo(10, 10);
    ASSERT_TRUE(PumpUntil([&] { return tester->balloon().visible(); }));
    ASSERT_TRUE(voice.speaking);
    tester->Stop();
    EXPECT_FALSE(tester->balloon().visible());
    EXPECT_FALSE(voice.speaking);
    // Half a second of running on, in which a request that survived Stop could show itself.
    PumpUntil([] { return false; }, 500);
    EXPECT_TRUE(recorder.Has("sound stopped"));
    EXPECT_TRUE(recorder.Has("voice stopped"));
    // `rfind` with position 0 matches only at the start of the entry, so this asks whether the
    // entry is a Move event.
    for (const std::string& entry : recorder.log) EXPECT_EQ(entry.rfind("Move", 0), std::string::npos) << entry;
}

TEST_F(ControlTest, AMoveAfterASpeechTakesTheLingeringBalloonAwayAsTheGlideStarts)
{
    ShowAndSettle();
    int x = tester->performer().x(), y = tester->performer().y();
    tester->Speak("Hi there", "");
    tester->MoveTo(static_cast<std::int16_t>(x - 60), static_cast<std::int16_t>(y));
    // Waits for the last word, so that the balloon is complete before the glide takes it away.
    ASSERT_TRUE(PumpUntil([&] { return tester->balloon().shownText() == "Hi there"; }));
    ASSERT_TRUE(tester->balloon().visible());
    // The first change of position marks the start of the glide; the balloon has to be gone by
    // then, not only when the glide ends.
    ASSERT_TRUE(PumpUntil([&] { return tester->performer().x() != x; }));
    EXPECT_FALSE(tester->balloon().visible()) << "the words outlast the speech, but not the character's going";
}

TEST_F(ControlTest, MouseButtonsRaiseClickAndDblClickWithScreenPositions)
{
    ShowAndSettle();
    int x = tester->performer().x(), y = tester->performer().y();
    HWND w = tester->hwnd();
    // SendMessageA calls the window procedure directly when the window belongs to the same thread,
    // so the events are in the log when it returns and no pumping is needed.
    SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, At(1, 2));
    SendMessageA(w, WM_LBUTTONUP, MK_SHIFT, At(1, 2));
    ASSERT_GE(recorder.log.size(), 1u);
    // The event carries screen coordinates: the point (1, 2) in the window becomes (x + 1, y + 2).
    // Shift is reported as 1, and Control, below, as 2.
    EXPECT_EQ(recorder.log[0], Recorder::Args("Click Tester", kLeftButton, 1, x + 1, y + 2));
    EXPECT_TRUE(recorder.Has("ActivateInput Tester")) << "the character was not the input-active one";

    recorder.log.clear();
    SendMessageA(w, WM_LBUTTONDBLCLK, MK_LBUTTON | MK_CONTROL, At(3, 0));
    SendMessageA(w, WM_LBUTTONUP, MK_CONTROL, At(3, 0));
    // The whole log is compared: the release after a double-click raises no Click of its own, and
    // a character that already has the input is not announced again.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{Recorder::Args("DblClick Tester", kLeftButton, 2, x + 3, y)}));
}

TEST_F(ControlTest, AClickADoubleClickAndADragLeaveTheFocusInTheUsersProgram)
{
    ShowAndSettle();
    // The user's program, in the foreground with the focus in its text box.
    HWND program = CreateWindowExA(0, "EDIT", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 200, 80, nullptr,
                                   nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(program, nullptr);
    SetForegroundWindow(program);
    SetFocus(program);
    // Lets the change of foreground window and focus settle; the two assertions after it make sure
    // the test starts from the state it is about.
    PumpUntil([] { return false; }, 100);
    ASSERT_EQ(GetForegroundWindow(), program);
    ASSERT_EQ(GetFocus(), program);

    HWND w = tester->hwnd();
    struct Gesture {
        const char* name;
        std::vector<std::pair<UINT, LPARAM>> messages;
    };
    // The messages come in the order Windows sends them; a double-click is a full click, then
    // WM_LBUTTONDBLCLK in place of the second press, then a release. The second click meets a
    // character that is already input-active, unlike the first.
    const Gesture gestures[] = {
        {"click", {{WM_LBUTTONDOWN, At(1, 1)}, {WM_LBUTTONUP, At(1, 1)}}},
        {"second click", {{WM_LBUTTONDOWN, At(1, 1)}, {WM_LBUTTONUP, At(1, 1)}}},
        {"double-click",
         {{WM_LBUTTONDOWN, At(1, 1)}, {WM_LBUTTONUP, At(1, 1)}, {WM_LBUTTONDBLCLK, At(1, 1)}, {WM_LBUTTONUP, At(1, 1)}}},
        {"drag", {{WM_LBUTTONDOWN, At(1, 1)}, {WM_MOUSEMOVE, At(30, 20)}, {WM_LBUTTONUP, At(30, 20)}}},
    };
    for (const Gesture& g : gestures) {
        // A release carries no MK_LBUTTON, because the flags tell which buttons are down after the
        // event.
        for (const auto& [msg, at] : g.messages) SendMessageA(w, msg, msg == WM_LBUTTONUP ? 0 : MK_LBUTTON, at);
        // Gives any activation that was posted and not done at once the time to take effect before
        // the checks.
        PumpUntil([] { return false; }, 50);
        EXPECT_EQ(GetForegroundWindow(), program) << g.name;
        EXPECT_EQ(GetFocus(), program) << g.name;
    }
    EXPECT_EQ(recorder.Count("ActivateInput Tester"), 1) << "the character keeps the input while the user stays";
    DestroyWindow(program);
}

TEST_F(ControlTest, DraggingMovesTheCharacterAndRaisesMoveOnceAtTheEnd)
{
    ShowAndSettle();
    int x = tester->performer().x(), y = tester->performer().y();
    HWND w = tester->hwnd();
    SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, At(1, 1));
    SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, At(2, 1));  // within the drag threshold
    EXPECT_EQ(tester->performer().x(), x);
    // The pointer is now (-40, +20) from where it was pressed, so the window goes to x - 40, y +
    // 20 and the pressed point stays under the pointer.
    SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, At(-39, 21));
    SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, At(1 - 1, 1 + 1));  // relative to where the window now is
    // Seen from the window's new place this is again (-1, +1) from the pressed point, yet the
    // expected end stays x - 41, y + 21: the release ends the drag without moving the window.
    SendMessageA(w, WM_LBUTTONUP, 0, At(0, 2));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{Recorder::Args("Move Tester", x - 41, y + 21, kUserMoved)}));
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, x - 41);
}

// Closes the popup menu once it is open, from the menu's own message loop.
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    // A timer set without a window repeats until it is killed, and the id the system gave it is
    // known here only from the parameter.
    KillTimer(nullptr, timer);
    EndMenu();
}

TEST_F(ControlTest, RightClickRaisesClickThenOpensTheMenu)
{
    ShowAndSettle();
    int x = tester->performer().x(), y = tester->performer().y();
    // Set before the click, because the release below does not return while the menu is open, so
    // nothing after it could close the menu.
    SetTimer(nullptr, 0, 300, CloseMenu);
    SendMessageA(tester->hwnd(), WM_RBUTTONDOWN, MK_RBUTTON, At(2, 2));
    SendMessageA(tester->hwnd(), WM_RBUTTONUP, 0, At(2, 2));  // returns once the menu has closed
    ASSERT_GE(recorder.log.size(), 1u);
    EXPECT_EQ(recorder.log[0], Recorder::Args("Click Tester", kRightButton, 0, x + 2, y + 2));
    EXPECT_FALSE(recorder.Has("Command")) << "nothing was chosen";
}

// Describes each item by one string: "-" for a separator, otherwise its text, with " (greyed)"
// added when it cannot be chosen.
std::vector<std::string> MenuItems(HMENU menu)
{
    std::vector<std::string> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[128] = "";
        UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        if (state & MF_SEPARATOR) {
            items.push_back("-");
            continue;
        }
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        items.push_back(std::string(text) + (state & MF_GRAYED ? " (greyed)" : ""));
    }
    return items;
}

TEST_F(ControlTest, TheMenuOffersHideThenTheVisibleCommandsInOrder)
{
    Commands& commands = tester->GetCommands();
    commands.SetVisible(true);
    commands.SetCaption("Quibbet! Internet Agent");
    ASSERT_TRUE(commands.Add("NavQuibbetHome", "Quibbet &Home", "home page", "True", "True"));
    // Refused by its last flag only: "0" makes it invisible, so it gets neither a menu item nor a
    // place in `choices`.
    ASSERT_TRUE(commands.Add("Secret", "Secret", "", "True", "0"));
    ASSERT_TRUE(commands.Add("TutBF", "Browser basics", "basics", "False", "-1"));
    ASSERT_TRUE(commands.Add("Thanks", "Thank you, Ziggle", "thanks", " 1 ", "TRUE"));
    EXPECT_FALSE(commands.Add("Bad", "Bad", "", "maybe", "True"));

    std::vector<UserInput> choices;
    Menu menu = tester->BuildMenu(&choices);
    EXPECT_EQ(MenuItems(menu.get()), (std::vector<std::string>{"&Hide", "-", "Quibbet &Home",
                                                               "Browser basics (greyed)", "Thank you, Ziggle"}));
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[2].Name, "Thanks");
    EXPECT_EQ(choices[2].Voice, "thanks");
    // Item ids count the offered commands, in step with `choices`: position 4 in the menu, after
    // Hide, the separator and two commands, is choice 2.
    EXPECT_EQ(GetMenuItemID(menu.get(), 4), kFirstCommandItem + 2);

    commands.SetVisible(false);
    // With no command to offer, the separator goes too. The temporary menu lives until the end of
    // the statement, so its handle is good while the items are read.
    EXPECT_EQ(MenuItems(tester->BuildMenu().get()), (std::vector<std::string>{"&Hide"}));
}

}  // namespace
}  // namespace agentctl
