/*
 * Turns a chosen command, or a call for a set speech, into requests on a LoadedCharacter and a
 * Panel. A command's name is looked up in a table of replies, whose row gives the words, the
 * action and which of the two comes first. The tour and the introduction are lists of steps that
 * one helper passes to the character in turn. The tables are constant and nothing is kept between
 * calls.
 */
#include "AgentSpeech.h"

namespace agent {
namespace {

using agentctl::LoadedCharacter;

// Goes to Speak as one string, bars included; nothing here splits it or picks a part.
constexpr char kThankYou[] = "You're welcome! | Don't mention it. | No, thank you! | It's my pleasure. | No problem!";
constexpr char kLaunchingSearch[] = "I'm launching the Quibbet search page now...";
// Starts with a slash because kServiceHomeURL ends without one, so plain joining gives a whole
// address.
constexpr char kSearchPath[] = "/search/directory/results/1,61,brandone-0,00.html?keyword=&category=0-0-WW";

struct Point {
    std::int16_t x, y;
};
// Indexed by the value of Place, so the rows must keep that enum's order: kRight is 2 and takes
// (701, 229). Coordinates may be negative: kUp puts the frame's top 14 pixels above the screen's
// origin.
constexpr Point kPlaces[] = {{331, -14}, {-28, 223}, {701, 229}, {359, 473}, {345, 241}};

// ---- The replies -------------------------------------------------------------

using Action = void (*)(LoadedCharacter&, Panel&);

struct Reply {
    const char* name;
    const char* speech;  // nullptr: nothing is said
    Action action;       // nullptr: nothing is done
    // The web-address dialog is on the screen before the character tells the
    // user what to type into it; a page is asked for after the character
    // has said where it goes.
    enum When { kAfterSpeech, kBeforeSpeech } when = kAfterSpeech;
};

void OpenHomePage(LoadedCharacter&, Panel& panel) { panel.BrowseTo(kServiceHomeURL); }

void OpenSearchPageWithTour(LoadedCharacter& character, Panel& panel)
{
    panel.BrowseTo(std::string(kServiceHomeURL) + kSearchPath);
    SearchPageTour(character);
}

void ShowWebAddressDialog(LoadedCharacter&, Panel& panel) { panel.ShowWebAddressDialog(); }

// Each place gets a plain function of its own, whose address fits Action. The result of the move
// is dropped, so a refusal goes unreported.
template <Place place>
void GoTo(LoadedCharacter& character, Panel&)
{
    MoveToPlace(character, place);
}

const Reply kReplies[] = {
    {"Thanks", kThankYou, nullptr},
    {"TutIndex", "I'll take you to the table of contents now.", nullptr},
    {"NavQuibbetHome", "I'll take you to Quibbet Online right now!", OpenHomePage},
    // Recognised, and given neither speech nor action.
    {"TutBF", nullptr, nullptr},
    {"NavQuibbetSearch", kLaunchingSearch, OpenSearchPageWithTour},
    {"TutSearch", kLaunchingSearch, OpenSearchPageWithTour},
    {"GoSite", "Type a URL for a site you want to visit, then press 'Go There'.", ShowWebAddressDialog,
     Reply::kBeforeSpeech},
    {"GoLeft", nullptr, GoTo<Place::kLeft>},
    {"GoRight", nullptr, GoTo<Place::kRight>},
    {"GoDown", nullptr, GoTo<Place::kDown>},
    {"GoUp", nullptr, GoTo<Place::kUp>},
};

// ---- Spoken sequences ---------------------------------------------------------

// One request of a sequence, issued without waiting for the one before.
struct Step {
    enum Kind { kMoveTo, kSpeak, kPlay } kind;
    const char* text;  // speech, or an animation's name
    // Used by kMoveTo alone. A kSpeak row with a sound still writes two zeros here, since the
    // fields are filled in order.
    std::int16_t x = 0, y = 0;
    const char* sound = nullptr;  // below the program folder
};

const Step kSearchPageTour[] = {
    {Step::kMoveTo, nullptr, 109, 239},
    {Step::kSpeak, "This is the Quibbet search page."},
    {Step::kSpeak, "To locate a site or specific information,"},
    {Step::kSpeak, "type words that describe what you're searching for in this field."},
    {Step::kPlay, "GesturingRight"},
    {Step::kMoveTo, nullptr, 458, 281},
    {Step::kSpeak, "When you're ready to search, click the search button here."},
    {Step::kPlay, "GesturingRight"},
    {Step::kMoveTo, nullptr, 197, 384},
    {Step::kSpeak, "If you want to search for a general subject like those listed here,"},
    {Step::kSpeak, "all you have to do is click one of these links from the Quibbet Directory."},
    {Step::kMoveTo, nullptr, 523, 287},
    {Step::kSpeak, "If you want more help with searching, just click the 'Search Tips' link."},
    {Step::kSpeak, "Right-click me for additional help topics."},
    {Step::kPlay, "GesturingRight"},
};

const Step kIntroduction[] = {
    // \x92 is the right single quotation mark in the ANSI code page the control takes.
    {Step::kSpeak, "Hello, I\x92m here to help you learn how to browse the Web with Microsoft Internet Explorer.", 0,
     0, "\\WAV\\c01_1.wav"},
    {Step::kPlay, "Blink"},
    {Step::kSpeak, "I'll be standing by to help you with any questions you have.", 0, 0, "\\WAV\\c01_2.wav"},
    {Step::kPlay, "Blink"},
    {Step::kSpeak, "Click me with your right mouse button to see a list of help topics.", 0, 0, "\\WAV\\c02_1.wav"},
    {Step::kPlay, "Blink"},
    {Step::kSpeak, "You can also right-click me to make me go away.", 0, 0, "\\WAV\\c02_2.wav"},
};

// The character's answer is ignored, so a refused step does not stop those after it. The folder
// matters only to a kSpeak step with a sound, whose own leading backslash does the joining:
// C:\Agent gives C:\Agent\WAV\c01_1.wav.
void Perform(LoadedCharacter& character, const Step& step, const std::string& programFolder)
{
    switch (step.kind) {
    case Step::kMoveTo: character.MoveTo(step.x, step.y); break;
    case Step::kSpeak: character.Speak(step.text, step.sound ? programFolder + step.sound : std::string()); break;
    case Step::kPlay: character.Play(step.text); break;
    }
}

}  // namespace

bool MoveToPlace(LoadedCharacter& character, Place place)
{
    const Point& at = kPlaces[static_cast<int>(place)];
    return character.MoveTo(at.x, at.y);
}

void AnswerCommand(const agentctl::UserInput& userInput, LoadedCharacter& character, Panel& panel)
{
    const std::string& name = userInput.Name;
    for (const Reply& reply : kReplies) {
        if (name != reply.name)
            continue;
        if (reply.action && reply.when == Reply::kBeforeSpeech)
            reply.action(character, panel);
        if (reply.speech)
            character.Speak(reply.speech);
        // A row holds one value of when, so its action runs at most once, on one side of the
        // speech.
        if (reply.action && reply.when == Reply::kAfterSpeech)
            reply.action(character, panel);
        // Reached even by a row with neither speech nor action, so TutBF leaves Text1 alone.
        return;
    }
    panel.SetText1(userInput.Voice);
}

void SearchPageTour(LoadedCharacter& character)
{
    // No step of the tour has a sound, so Perform never uses the empty folder.
    for (const Step& step : kSearchPageTour)
        Perform(character, step, std::string());
}

void SpeakIntroduction(LoadedCharacter& character, const std::string& programFolder)
{
    for (const Step& step : kIntroduction)
        Perform(character, step, programFolder);
}

}  // namespace agent
