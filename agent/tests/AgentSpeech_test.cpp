/*
 * Checks what AnswerCommand and SpeakIntroduction ask for, and in what order. The character and
 * the panel share one Log of strings, so a reply that uses both shows as a single sequence. Answer
 * clears that log, runs one command and returns a copy, while log itself keeps the same entries
 * for closer checks. Most expectations compare whole logs, so an extra, missing or reordered
 * request fails the test.
 */
#include "AgentSpeech.h"
#include <gtest/gtest.h>
#include "recording_character.h"

namespace agent {
namespace {

// The bars are part of the text: the whole string is expected in a single Speak request.
const char kThanks[] = "You're welcome! | Don't mention it. | No, thank you! | It's my pleasure. | No problem!";
const char kSearchPage[] =
    "http://www.quibbet.com/search/directory/results/1,61,brandone-0,00.html?keyword=&category=0-0-WW";

// The window's side of a reply, in the character's log, so that the order of
// the two shows: "Open address", "Form2", "Text1 text".
class RecordingPanel : public Panel {
public:
    explicit RecordingPanel(Log& log) : log_(log) {}
    void BrowseTo(const std::string& address) override { log_.push_back("Open " + address); }
    void ShowWebAddressDialog() override { log_.push_back("Form2"); }
    void SetText1(const std::string& text) override { log_.push_back("Text1 " + text); }

private:
    Log& log_;
};

class AgentSpeechTest : public ::testing::Test {
protected:
    Log Answer(const std::string& name, const std::string& voice)
    {
        // Without this, entries from an earlier call in the same test would stay in front of the
        // new ones.
        log.clear();
        AnswerCommand({name, voice}, character, panel);
        return log;
    }

    // Declared before character and panel, which are built with a reference to it: members are
    // initialized in the order of their declaration and destroyed in reverse.
    Log log;
    RecordingCharacter character{log};
    RecordingPanel panel{log};
};

TEST_F(AgentSpeechTest, EachNameIsAnsweredAsTheTableSaysAndAnyOtherPutsItsVoiceIntoText1)
{
    struct Case {
        const char* name;
        Log requests;
    };
    // TutBF expects an empty log, so it is a known name that asks for nothing, not even Text1. The
    // variants of Thanks show that names match by exact case and with blanks kept: "thanks" and
    // "Thanks " both count as unknown.
    const Case cases[] = {
        {"Thanks", {std::string("Speak ") + kThanks}},
        {"TutIndex", {"Speak I'll take you to the table of contents now."}},
        {"NavQuibbetHome", {"Speak I'll take you to Quibbet Online right now!", "Open http://www.quibbet.com"}},
        {"TutBF", {}},
        // The dialog is up before the character says what to type into it.
        {"GoSite", {"Form2", "Speak Type a URL for a site you want to visit, then press 'Go There'."}},
        {"GoLeft", {"MoveTo -28 223"}},
        {"GoRight", {"MoveTo 701 229"}},
        {"GoDown", {"MoveTo 359 473"}},
        {"GoUp", {"MoveTo 331 -14"}},
        {"thanks", {"Text1 the voice text"}},
        {"THANKS", {"Text1 the voice text"}},
        {"Thanks ", {"Text1 the voice text"}},
        {" Thanks", {"Text1 the voice text"}},
        {"GoSite2", {"Text1 the voice text"}},
        {"", {"Text1 the voice text"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Answer(c.name, "the voice text"), c.requests) << "name \"" << c.name << "\"";

    EXPECT_EQ(Answer("Unknown", ""), Log{"Text1 "}) << "an empty voice empties Text1";
    // The voice is not used for this known name: there is one entry, the 6 characters of "Speak "
    // plus 86, 92 in all. The assertion ends the test before log[0] could be read from an empty
    // log.
    ASSERT_EQ(Answer("Thanks", "thanks").size(), 1u);
    EXPECT_EQ(log[0].size(), std::string("Speak ").size() + 86) << "one text of 86 characters";
}

TEST_F(AgentSpeechTest, SearchCommandsSpeakOpenTheSearchPageThenGiveTheTour)
{
    const Log tour = {
        "MoveTo 109 239",
        "Speak This is the Quibbet search page.",
        "Speak To locate a site or specific information,",
        "Speak type words that describe what you're searching for in this field.",
        "Play GesturingRight",
        "MoveTo 458 281",
        "Speak When you're ready to search, click the search button here.",
        "Play GesturingRight",
        "MoveTo 197 384",
        "Speak If you want to search for a general subject like those listed here,",
        "Speak all you have to do is click one of these links from the Quibbet Directory.",
        "MoveTo 523 287",
        "Speak If you want more help with searching, just click the 'Search Tips' link.",
        "Speak Right-click me for additional help topics.",
        "Play GesturingRight",
    };
    // The announcement and the page come first, then the 15 entries of the tour, 17 in all.
    Log expected = {"Speak I'm launching the Quibbet search page now...", std::string("Open ") + kSearchPage};
    expected.insert(expected.end(), tour.begin(), tour.end());

    for (const char* name : {"NavQuibbetSearch", "TutSearch"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Answer(name, "voice"), expected) << "nothing goes into Text1";
        ASSERT_GE(log.size(), 2u);
        // The entry's length must be 27 + 74 = 101 characters.
        EXPECT_EQ(log[1].size(), std::string("Open http://www.quibbet.com").size() + 74)
            << "the home page, then 74 characters of path and query";
    }
}

TEST_F(AgentSpeechTest, TheIntroductionSpeaksItsRecordedSentencesWithABlinkBetweenEachTwo)
{
    SpeakIntroduction(character, "C:\\Kit\\Agent");
    // The folder is passed without a closing backslash, so the expected paths need one in front of
    // WAV as well as after it.
    const std::string wav = "C:\\Kit\\Agent\\WAV\\";
    EXPECT_EQ(log,
              (Log{
                  "Speak Hello, I\x92m here to help you learn how to browse the Web with Microsoft Internet Explorer. + " +
                      wav + "c01_1.wav",
                  "Play Blink",
                  "Speak I'll be standing by to help you with any questions you have. + " + wav + "c01_2.wav",
                  "Play Blink",
                  "Speak Click me with your right mouse button to see a list of help topics. + " + wav + "c02_1.wav",
                  "Play Blink",
                  "Speak You can also right-click me to make me go away. + " + wav + "c02_2.wav",
              }));
    // The quotation mark reaches the control as the one ANSI byte, not as UTF-8.
    ASSERT_FALSE(log.empty());
    // 0x92 is the right single quotation mark in Windows-1252, and E2 80 99 is the same mark in
    // UTF-8. The escape ends before the m, which is no hex digit.
    EXPECT_NE(log[0].find("I\x92m"), std::string::npos);
    EXPECT_EQ(log[0].find("\xE2\x80\x99"), std::string::npos);
}

}  // namespace
}  // namespace agent
