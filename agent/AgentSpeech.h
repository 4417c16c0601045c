#pragma once
// What the character is asked to say and do in answer to the user: the
// replies to its commands, the search-page tour, the spoken introduction and
// the places of the five move buttons. It reaches the character only through
// the control's interface and the agent window only through a Panel, so it
// needs no window and is tested natively.
#include <cstdint>
#include <string>
#include "agentctl/agent.h"

namespace agent {

// What a reply asks of the agent window.
class Panel {
public:
    virtual ~Panel() = default;
    // Hands a page to the browser, as BrowseTo does.
    virtual void BrowseTo(const std::string& address) = 0;
    // Shows the web-address dialog modeless, loading it afresh when it is not loaded.
    virtual void ShowWebAddressDialog() = 0;
    // The text of Text1.
    virtual void SetText1(const std::string& text) = 0;
};

// The service's co-branded home page: scheme and host, no trailing slash.
inline constexpr char kServiceHomeURL[] = "http://www.quibbet.com";

// The places of the move buttons, Command1 to Command5 in turn: screen pixels
// of the frame's top-left corner, the same whatever the screen size.
enum class Place { kUp, kLeft, kRight, kDown, kCenter };
// One MoveTo at the default speed; false when the character refused it.
bool MoveToPlace(agentctl::LoadedCharacter& character, Place place);

// The reply to a chosen command. Its name is compared whole, case and all,
// with the names the agent knows, in their order; the first equal one decides.
// Any other name puts the voice text into Text1 and says nothing.
void AnswerCommand(const agentctl::UserInput& userInput, agentctl::LoadedCharacter& character, Panel& panel);

// The tour of the search page: fifteen requests queued at once, at places
// fixed on the screen whatever the browser shows.
void SearchPageTour(agentctl::LoadedCharacter& character);

// The four recorded sentences of the introduction with a blink between each
// two, their sound files below the program folder.
void SpeakIntroduction(agentctl::LoadedCharacter& character, const std::string& programFolder);

}  // namespace agent
