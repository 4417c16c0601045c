#pragma once
// The listening key of one control: while the user holds it down, the
// character hears the voice texts of its commands, shows in its balloon that
// it listens and what it heard, and raises Command for a phrase it knows.
//
// The key is Scroll Lock, as push-to-talk programs take it: no program uses
// it for typing or for a shortcut, so holding it down while another program
// has the focus types nothing there and leaves that program's keys alone, and
// it is on every keyboard. It works whichever program has the focus (the
// character never takes it). Where no recogniser can be made or started, the
// press that finds it out gives the key back to the system for the run.
#include <windows.h>

#include <functional>
#include <optional>

#include "agent.h"
#include "character_window.h"
#include "voice.h"
#include "window.h"

namespace agentctl {

inline constexpr UINT kListeningKey = VK_SCROLL;

class VoiceInput : public Window, private VoiceStage {
public:
    // `listener` names the character that hears a press, or nullptr. Nothing
    // listens without a recogniser. All of them must outlive this.
    VoiceInput(AgentEvents& events, Clock& clock, Recognizer* recognizer, std::function<CharacterWindow*()> listener);
    ~VoiceInput() override;
    // Takes the listening key; false when another program holds it.
    bool Create();

    bool holdsKey() const { return holdsKey_; }

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void ListeningKey_Down();
    void Timer_Timer(UINT_PTR timer);
    void Rearm();
    void GiveKeyBack();

    void ShowSign(const std::string& text) override;
    void HideSign() override;
    void Command(const UserInput& userInput) override;

    AgentEvents& events_;
    Clock& clock_;
    Recognizer* recognizer_;
    std::function<CharacterWindow*()> listener_;
    std::optional<Listening> listening_;  // with a recogniser only
    CharacterWindow* hearer_ = nullptr;     // of the press under way
    CharacterWindow* signShown_ = nullptr;  // whose balloon holds the sign
    bool holdsKey_ = false;
};

}  // namespace agentctl
