// The listening key of the real control in this process: the key pressed and
// let go as the user does, through the system's input, with a stand-in
// recogniser and with the system's own, of which this machine has none.
#include "voice_input.h"

#include <gtest/gtest.h>

#include <functional>

#include "control.h"
#include "sapi_recognizer.h"
#include "test_character.h"
#include "win_services.h"

namespace agentctl {
namespace {

// Plays the program, the sound output and the voice at once, so one object serves all three roles
// in Services and the control. Only Command leaves a trace, as "name / voice"; the rest do
// nothing.
struct Recorder : AgentEvents, Sound, Speech {
    std::vector<std::string> commands;
    void Command(const UserInput& input) override { commands.push_back(input.Name + " / " + input.Voice); }
    void ActivateInput(const std::string&) override {}
    void Click(const std::string&, std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
    void DblClick(const std::string&, std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
    void Move(const std::string&, std::int16_t, std::int16_t, std::int16_t) override {}
    std::optional<std::uint32_t> PlayFile(const std::string&) override { return std::nullopt; }
    void PlayMemory(const std::uint8_t*, std::size_t) override {}
    void Stop() override {}
    bool Speak(const std::string&) override { return false; }
    bool Speaking() override { return false; }
};

// Hears nothing by itself: Start keeps the address of the Hearing it is given, and the test
// reports phrases or failures through it. Reset clears that pointer, so it can't be used again
// until the next Start.
struct StandInRecognizer : Recognizer {
    std::vector<std::vector<std::string>> prepared;
    std::vector<std::string> log;
    Hearing* hearing = nullptr;
    bool Prepare(const std::vector<std::string>& phrases) override
    {
        prepared.push_back(phrases);
        return true;
    }
    bool Start(Hearing& h) override
    {
        log.push_back("start");
        hearing = &h;
        return true;
    }
    bool Finish() override
    {
        log.push_back("finish");
        return true;
    }
    void Reset() override
    {
        log.push_back("reset");
        hearing = nullptr;
    }
};

// Goes through SendInput because a registered hot key answers to keyboard input, not to a key
// message posted to a window. The key's state belongs to the whole desktop, so each press needs
// its release.
void ListeningKey(bool down)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = kListeningKey;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof input);
}

// Runs this thread's messages until done() holds, or returns false once ms have passed. The
// condition is tried before the first wait, so one that already holds returns at once. Waiting at
// most 10 ms at a time lets a condition that depends on the clock be looked at even when no
// message comes. The unsigned subtraction stays right when the tick count wraps round to zero.
bool PumpUntil(const std::function<bool()>& done, DWORD ms = 5000)
{
    DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > ms) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        DispatchPendingMessages([](MSG&) { return false; });
    }
    return true;
}

// The condition never holds, so this runs messages for the full time and drops the false result.
void Pump(DWORD ms) { PumpUntil([] { return false; }, ms); }

// From the menu's own loop, once it is open: down past Hide to the first
// command, and Enter, as the user picks it with the keys.
HWND menuKeysTo = nullptr;
// An open menu runs its own message loop, and the test's code stands still until it closes. A
// timer callback is dispatched by that loop and so can act meanwhile. It has no parameter for the
// test's own data, hence the global window handle.
void CALLBACK PickFirstCommand(HWND, UINT, UINT_PTR timer, DWORD)
{
    // A timer repeats until it is killed; without this, more keys would be posted at the next
    // interval.
    KillTimer(nullptr, timer);
    for (WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN}) PostMessageA(menuKeysTo, WM_KEYDOWN, key, 0);
}

// The control is declared after the recorder, the clock and the recognisers it is given, so it is
// destroyed before them. The tester pointer is borrowed from the control and is null until Start
// has run.
class VoiceInputTest : public ::testing::Test {
protected:
    Recorder recorder;
    TickClock clock;
    StandInRecognizer standIn;
    SapiRecognizer system;  // this machine has no speech recogniser
    std::unique_ptr<Control> control;
    CharacterWindow* tester = nullptr;

    // This runs even when an assertion ends the test early, so the key is not left held down for
    // the next test.
    void TearDown() override { ListeningKey(false); }

    void Start(Recognizer* recognizer)
    {
        control = std::make_unique<Control>(recorder, Services{&clock, &recorder, &recorder, 5}, recognizer);
        std::string error;
        ASSERT_TRUE(control->Adopt("Tester", testing::TestCharacter(), &error)) << error;
        tester = control->Find("Tester");
        Commands& commands = tester->GetCommands();
        commands.SetCaption("Quibbet! Internet Agent");
        commands.Add("GoLeft", "Move to the left", "move left", "True", "True");
        commands.Add("Thanks", "Thank you, Ziggle!", "Thank you, Ziggle!", "True", "True");
        tester->Show();
        // Waits for the showing animation to finish, so the test begins with a visible character
        // at rest.
        ASSERT_TRUE(PumpUntil([&] { return tester->performer().visible() && tester->performer().Resting(); }));
    }
    // "(none)" stands for a hidden balloon, so one comparison covers both whether it shows and
    // what it says.
    std::string Balloon() const { return tester->balloon().visible() ? tester->balloon().shownText() : "(none)"; }

    void ChooseFirstCommandFromTheMenu()
    {
        menuKeysTo = tester->hwnd();
        // The timer has to be set before the clicks, because the second SendMessage doesn't return
        // while the menu is open.
        SetTimer(nullptr, 0, 300, PickFirstCommand);
        SendMessageA(tester->hwnd(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(2, 2));
        SendMessageA(tester->hwnd(), WM_RBUTTONUP, 0, MAKELPARAM(2, 2));  // returns once the menu has closed
    }
};

TEST_F(VoiceInputTest, WhileTheKeyIsHeldTheCharacterListensAndAPhraseRaisesItsCommand)
{
    Start(&standIn);
    ASSERT_TRUE(control->voice().holdsKey());
    // A long line, so that there are still words to come when the key goes down.
    const std::string words = "One two three four five six seven eight nine ten eleven twelve thirteen fourteen";
    tester->Speak(words, "");
    ASSERT_TRUE(PumpUntil([&] { return tester->balloon().visible(); }));

    ListeningKey(true);
    ASSERT_TRUE(PumpUntil([&] { return Balloon() == kListeningSign; })) << Balloon();
    EXPECT_EQ(standIn.prepared, (std::vector<std::vector<std::string>>{{"move left", "Thank you Ziggle"}}));
    ASSERT_NE(standIn.hearing, nullptr);
    // Gives the words still being said time to overwrite the sign, which the next check rules out.
    Pump(400);
    EXPECT_EQ(Balloon(), kListeningSign) << "what the character says waits behind the sign";

    standIn.hearing->Heard("Move Left");
    // The command carries its own voice text, "move left", while the sign quotes the words as they
    // were heard, "Move Left".
    EXPECT_EQ(recorder.commands, (std::vector<std::string>{"GoLeft / move left"}));
    EXPECT_EQ(Balloon(), "Heard \"Move Left\"");
    ListeningKey(false);
    // The release takes effect only as messages are run, so it is waited for.
    ASSERT_TRUE(PumpUntil([&] { return !standIn.log.empty() && standIn.log.back() == "finish"; }));

    // The sign goes, and the balloon again holds the words said so far.
    ASSERT_TRUE(PumpUntil([&] { return Balloon() != "Heard \"Move Left\""; }, kResultSignMs + 1000));
    // rfind from position 0 can match only at the start, so this asks whether the balloon holds a
    // beginning of the line. An empty balloon would pass too; the size check rules that out, along
    // with "One" alone, which is 3 bytes.
    EXPECT_EQ(words.rfind(Balloon(), 0), 0u) << Balloon();
    EXPECT_GT(Balloon().size(), 3u);
}

TEST_F(VoiceInputTest, ARecogniserThatFailsLeavesTheMenuWorkingAndIsMadeAfreshAtTheNextPress)
{
    Start(&standIn);
    ListeningKey(true);
    ASSERT_TRUE(PumpUntil([&] { return Balloon() == kListeningSign; }));
    standIn.hearing->Failed();
    // Nothing was being said, so once the sign goes there is no balloon left.
    EXPECT_EQ(Balloon(), "(none)");
    ListeningKey(false);
    Pump(200);

    ChooseFirstCommandFromTheMenu();
    EXPECT_EQ(recorder.commands, (std::vector<std::string>{"GoLeft / move left"}));

    ListeningKey(true);
    ASSERT_TRUE(PumpUntil([&] { return Balloon() == kListeningSign; }));
    // The phrases are the same as at the first press, so a second Prepare shows that the failure
    // discarded what had been made.
    EXPECT_EQ(standIn.prepared.size(), 2u);
}

TEST_F(VoiceInputTest, WithoutARecogniserTheKeyDoesNothingAndIsGivenBack)
{
    Start(&system);
    ASSERT_TRUE(control->voice().holdsKey());
    tester->Speak("Still here", "");
    bool listened = false;
    ListeningKey(true);
    ASSERT_TRUE(PumpUntil([&] {
        // Remembers the sign from any earlier poll, since it could be gone again by the time the
        // key is given back.
        listened = listened || Balloon() == kListeningSign;
        return !control->voice().holdsKey();
    }));
    ListeningKey(false);
    EXPECT_FALSE(listened);
    ASSERT_TRUE(PumpUntil([&] { return Balloon() == "Still here"; })) << "the character goes on as it was";

    // Windows refuses a hot key that is already registered, so success proves the control has let
    // go of it. The test then gives it up as well, before pressing the key again.
    ASSERT_TRUE(RegisterHotKey(nullptr, 7, 0, kListeningKey)) << "other programs have the key again";
    UnregisterHotKey(nullptr, 7);
    ListeningKey(true);
    Pump(300);
    ListeningKey(false);
    EXPECT_NE(Balloon(), kListeningSign);
    EXPECT_TRUE(recorder.commands.empty());

    ChooseFirstCommandFromTheMenu();
    EXPECT_EQ(recorder.commands, (std::vector<std::string>{"GoLeft / move left"}));
}

}  // namespace
}  // namespace agentctl
