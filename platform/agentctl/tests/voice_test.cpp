/*
 * Checks voice commands without windows, sound or real time: a command set becomes a list of
 * phrases, heard text is matched back to a command, and Listening is led through presses of the
 * key. The test plays the recogniser by calling the Hearing that Start received, and moves the
 * clock by hand. A press goes from KeyDown through the phrases heard to KeyUp, and then lasts
 * until Ended, a result sign running out or the finishing wait; what is heard later is ignored.
 */
#include "voice.h"

#include <gtest/gtest.h>

namespace agentctl {
namespace {

// The order matters, as the expected phrases below follow it. The last two arguments must both be
// "True" for a phrase to be offered: Hidden and Greyed in the next test each have one "False" and
// are left out.
CommandSet KitCommands()
{
    CommandSet set;
    set.Add("NavQuibbetHome", "Go to the Quibbet home page", "Quibbet home page", "True", "True");
    set.Add("GoLeft", "Move to the left", "move left", "True", "True");
    set.Add("Thanks", "Thank you, Ziggle!", "Thank you, Ziggle!", "True", "True");
    return set;
}

TEST(VoiceGrammar, HoldsThePhrasesOfTheOfferedEnabledCommandsEachOnce)
{
    CommandSet set;
    set.Add("Home", "Home", "  Quibbet   home\tpage ", "True", "True");
    set.Add("Hidden", "Hidden", "secret", "True", "False");
    set.Add("Greyed", "Greyed", "browser basics", "False", "True");
    set.Add("Thanks", "Thanks", "\"Thank you, Ziggle!\"", "True", "True");
    set.Add("NoVoice", "No voice", "", "True", "True");
    set.Add("Marks", "Marks", " ... !? ", "True", "True");
    set.Add("Again", "Again", "QUIBBET HOME PAGE", "True", "True");
    set.Add("Odd", "Odd", "what's e-mail | [caf\xe9]", "True", "True");
    // Eight commands leave three phrases. Hidden and Greyed are not offered, NoVoice and Marks
    // contain no words, and Again repeats Home but for case, where the first spelling is kept.
    // Runs of blanks become one and punctuation goes, but the apostrophe and hyphen inside words
    // stay.
    EXPECT_EQ(VoiceGrammar(set), (std::vector<std::string>{"Quibbet home page", "Thank you Ziggle",
                                                           "what's e-mail caf\xe9"}));
    set.SetVisible(false);
    EXPECT_TRUE(VoiceGrammar(set).empty()) << "a set the menu does not offer can't be said either";
}

TEST(MatchVoice, TakesTheWholePhraseWordForWordAndNothingLooser)
{
    CommandSet set = KitCommands();
    set.Add("Greyed", "Greyed", "browser basics", "False", "True");
    // Has the same phrase as GoLeft but was added later, so finding GoLeft in the cases below
    // shows that the first one wins.
    set.Add("Twin", "Twin", "move left", "True", "True");
    struct Case {
        std::string heard;
        const char* name;  // nullptr: no command
    } cases[] = {
        {"move left", "GoLeft"},
        {"Move Left", "GoLeft"},
        {" move\r\nleft. ", "GoLeft"},
        {"thank you ziggle", "Thanks"},
        {"quibbet home page", "NavQuibbetHome"},
        {"move", nullptr},
        {"move left now", nullptr},
        {"left move", nullptr},
        {"moveleft", nullptr},
        {"move lefts", nullptr},
        {"browser basics", nullptr},
        {"", nullptr},
        {" \t ", nullptr},
        {std::string("move\0left", 9), "GoLeft"},
        {std::string(100000, 'a'), nullptr},
        {"move left " + std::string(100000, ' '), "GoLeft"},
        {"m\xd3ve left", nullptr},
    };
    // The case with a zero byte is built with its length, 9, because a plain literal would end at
    // that byte; it matches, so the byte parts words as a blank does. Cutting the message to 40
    // bytes keeps the huge cases readable.
    for (const Case& c : cases) {
        const Command* found = MatchVoice(set, c.heard);
        EXPECT_EQ(found ? found->name : "(none)", c.name ? c.name : "(none)") << c.heard.substr(0, 40);
    }
}

TEST(MatchVoice, FoldsOnlyAsciiLetters)
{
    CommandSet set;
    set.Add("Cafe", "Cafe", "caf\xe9", "True", "True");
    EXPECT_NE(MatchVoice(set, "CAF\xe9"), nullptr);
    EXPECT_EQ(MatchVoice(set, "CAF\xc9"), nullptr) << "no code page is guessed at";
}

// Time stands still until a test moves it, so limits can be checked to the millisecond.
struct FakeClock : Clock {
    std::uint64_t now = 1000;
    std::uint64_t NowMs() override { return now; }
};

// The flags choose which call fails. A refused Prepare is logged but adds nothing to prepared, so
// the size of prepared counts the grammars really made.
struct FakeRecognizer : Recognizer {
    bool present = true, startFails = false, finishFails = false;
    std::vector<std::vector<std::string>> prepared;
    std::vector<std::string> log;
    Hearing* hearing = nullptr;
    bool Prepare(const std::vector<std::string>& phrases) override
    {
        log.push_back("prepare");
        if (!present) return false;
        prepared.push_back(phrases);
        return true;
    }
    bool Start(Hearing& h) override
    {
        log.push_back("start");
        if (startFails) return false;
        // Finish leaves this pointer set, so a test can still deliver phrases after the key is up;
        // only Reset clears it.
        hearing = &h;
        return true;
    }
    bool Finish() override
    {
        log.push_back("finish");
        return !finishFails;
    }
    void Reset() override
    {
        log.push_back("reset");
        hearing = nullptr;
    }
};

// Signs and commands share one log, so their order can be checked too. onCommand lets a test act
// from inside the event, as a program's handler may.
struct FakeStage : VoiceStage {
    std::vector<std::string> log;
    std::function<void(const UserInput&)> onCommand;
    void ShowSign(const std::string& text) override { log.push_back("sign " + text); }
    void HideSign() override { log.push_back("sign off"); }
    void Command(const UserInput& input) override
    {
        // Logged before the callback, so this entry stands ahead of whatever the callback sets
        // off.
        log.push_back("Command " + input.Name + " / " + input.Voice);
        if (onCommand) onCommand(input);
    }
};

class ListeningTest : public ::testing::Test {
protected:
    FakeClock clock;
    FakeRecognizer recognizer;
    FakeStage stage;
    // Members are built in the order they are declared, so the three objects passed here exist
    // before Listening does.
    Listening listening{recognizer, stage, clock};
    CommandSet set = KitCommands();

    // Moving the clock changes nothing by itself; Advance is what acts on the time that has
    // passed.
    void Wait(std::uint64_t ms)
    {
        clock.now += ms;
        listening.Advance();
    }
    // The swap empties the stage's log, so each check sees only what came since the last one. A
    // bare call throws away entries that don't matter to the test.
    std::vector<std::string> Log()
    {
        std::vector<std::string> log;
        log.swap(stage.log);
        return log;
    }
};

TEST_F(ListeningTest, APhraseHeardWhileTheKeyIsDownRaisesItsCommandAndShowsWhatWasHeard)
{
    ASSERT_EQ(listening.KeyDown(set), Press::kListening);
    EXPECT_EQ(Log(), (std::vector<std::string>{"sign Listening..."}));
    EXPECT_EQ(recognizer.prepared,
              (std::vector<std::vector<std::string>>{{"Quibbet home page", "move left", "Thank you Ziggle"}}));
    EXPECT_EQ(listening.KeyDown(set), Press::kListening) << "the key repeats while it is held";
    EXPECT_EQ(recognizer.log, (std::vector<std::string>{"prepare", "start"}));

    ASSERT_NE(recognizer.hearing, nullptr);
    recognizer.hearing->Heard("Thank you Ziggle");
    EXPECT_EQ(Log(), (std::vector<std::string>{"sign Heard \"Thank you Ziggle\"",
                                               "Command Thanks / Thank you, Ziggle!"}));
    Wait(kResultSignMs);
    EXPECT_EQ(Log(), (std::vector<std::string>{"sign Listening..."})) << "still listening while the key is down";

    listening.KeyUp();
    EXPECT_EQ(recognizer.log.back(), "finish");
    // A phrase may arrive after the key is up, while the recogniser finishes what it has heard,
    // and it still raises its command.
    recognizer.hearing->Heard("move left");
    EXPECT_EQ(Log(), (std::vector<std::string>{"sign Heard \"move left\"", "Command GoLeft / move left"}));
    // One millisecond short, the sign stays; at exactly kResultSignMs it goes. With the key
    // already up this also ends the press, so there is no next wake.
    Wait(kResultSignMs - 1);
    EXPECT_TRUE(Log().empty());
    Wait(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"sign off"}));
    EXPECT_EQ(listening.NextWake(), std::nullopt);

    recognizer.hearing->Heard("move left");
    EXPECT_TRUE(Log().empty()) << "a phrase after the press has ended is not acted on";
}

TEST_F(ListeningTest, TheGrammarIsMadeAfreshOnlyWhenTheSetsPhrasesChange)
{
    for (int press = 0; press < 2; ++press) {
        listening.KeyDown(set);
        listening.KeyUp();
        // Ends the press, so that the second round is a new one. Two presses with the same phrases
        // make one grammar.
        recognizer.hearing->Ended();
    }
    EXPECT_EQ(recognizer.prepared.size(), 1u);

    set.Add("GoUp", "Move up", "move up", "True", "True");
    listening.KeyDown(set);
    ASSERT_EQ(recognizer.prepared.size(), 2u);
    EXPECT_EQ(recognizer.prepared[1].back(), "move up");
    listening.KeyUp();
    recognizer.hearing->Ended();

    set.SetVisible(false);
    Log();
    // A hidden set yields no phrases, so the press stops before the recogniser is asked for
    // anything.
    EXPECT_EQ(listening.KeyDown(set), Press::kNothingToHear);
    EXPECT_TRUE(Log().empty()) << "nothing to hear: no sign";
    EXPECT_EQ(recognizer.prepared.size(), 2u);
}

TEST_F(ListeningTest, SpeechThatIsNoCommandOfTheSetSaysSoAndRaisesNothing)
{
    listening.KeyDown(set);
    recognizer.hearing->NotUnderstood();
    // Heard looks at the set as it is now, not as it was at KeyDown, so a phrase from the prepared
    // grammar can still find no command. The set must therefore outlive the press.
    set.SetVisible(false);  // the program hid the menu meanwhile
    recognizer.hearing->Heard("move left");
    EXPECT_EQ(Log(), (std::vector<std::string>{"sign Listening...", "sign Sorry, I didn't catch that.",
                                               "sign Sorry, I didn't catch that."}));
}

TEST_F(ListeningTest, WhenNothingIsSaidTheSignGoesOnceAllIsHeardOrTheWaitIsOver)
{
    listening.KeyDown(set);
    listening.KeyUp();
    Log();
    recognizer.hearing->Ended();
    EXPECT_EQ(Log(), (std::vector<std::string>{"sign off"}));

    listening.KeyDown(set);
    listening.KeyUp();
    Log();
    // Here Ended never comes, and the wait counted from the release closes the press instead.
    Wait(kFinishMs - 1);
    EXPECT_TRUE(Log().empty());
    Wait(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"sign off"}));
    recognizer.hearing->Heard("move left");
    EXPECT_TRUE(Log().empty()) << "too late";
}

TEST_F(ListeningTest, WithoutARecogniserTheKeyDoesNothing)
{
    recognizer.present = false;
    EXPECT_EQ(listening.KeyDown(set), Press::kNoRecognizer);
    listening.KeyUp();
    Wait(kFinishMs);
    EXPECT_TRUE(Log().empty());
    // A refused Prepare is followed by a Reset, and neither Start nor Finish is called, even
    // though the key is let go afterwards.
    EXPECT_EQ(recognizer.log, (std::vector<std::string>{"prepare", "reset"}));
}

TEST_F(ListeningTest, ARecogniserThatFailsIsLetGoAndMadeAfreshAtTheNextPress)
{
    struct Fault {
        const char* what;
        // The faults strike at three points: with the key down, inside Finish as it goes up, and
        // after the release. Each must take the sign away and reset the recogniser.
        std::function<void()> strike;
    } faults[] = {
        {"fails while listening", [&] { recognizer.hearing->Failed(); }},
        {"fails to stop", [&] { recognizer.finishFails = true, listening.KeyUp(); }},
        {"fails after the key", [&] { listening.KeyUp(), recognizer.hearing->Failed(); }},
    };
    for (const Fault& fault : faults) {
        ASSERT_EQ(listening.KeyDown(set), Press::kListening) << fault.what;
        // Read after KeyDown, so it includes this press's grammar; the next press must add one
        // more although the phrases are unchanged.
        std::size_t made = recognizer.prepared.size();
        Log();
        fault.strike();
        EXPECT_EQ(Log(), (std::vector<std::string>{"sign off"})) << fault.what;
        EXPECT_EQ(recognizer.log.back(), "reset") << fault.what;
        EXPECT_FALSE(listening.keyDown());
        // Cleared so that the KeyUp which ends this round succeeds.
        recognizer.finishFails = false;
        listening.KeyDown(set);
        EXPECT_EQ(recognizer.prepared.size(), made + 1) << fault.what << ": made afresh";
        listening.KeyUp();
        recognizer.hearing->Ended();
        Log();
    }
    recognizer.startFails = true;
    EXPECT_EQ(listening.KeyDown(set), Press::kNoRecognizer);
    // The sign goes up only once Start has succeeded, so a failed start shows nothing.
    EXPECT_TRUE(Log().empty());
}

TEST_F(ListeningTest, TheProgramMayChangeTheSetOrPressAgainFromItsCommand)
{
    stage.onCommand = [&](const UserInput&) {
        // Adding fifty commands may move the stored ones while Heard is still running, so Heard
        // must not rely on a pointer into the set after this call.
        for (int i = 0; i < 50; ++i) set.Add("More", "More", "more " + std::to_string(i), "True", "True");
        listening.KeyUp();
        listening.KeyDown(set);
    };
    listening.KeyDown(set);
    recognizer.hearing->Heard("move left");
    // Entries 0 and 1 are the listening sign and the heard sign.
    EXPECT_EQ(stage.log[2], "Command GoLeft / move left");
    // The press begun inside the callback must survive the rest of the outer Heard.
    EXPECT_TRUE(listening.keyDown());
    // The 3 commands of the kit and the 50 new ones make 53 phrases, so the inner press prepared
    // the changed set.
    EXPECT_EQ(recognizer.prepared.back().size(), 53u);
}

}  // namespace
}  // namespace agentctl
