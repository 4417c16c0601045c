#pragma once
// The character control's characters collection: each loaded character has
// its own window; one hidden window of the control owns them all and is what
// comes to the foreground when the user turns to a character.
#include <memory>
#include <string>
#include <vector>

#include "agent.h"
#include "character_window.h"
#include "voice_input.h"
#include "window.h"

namespace agentctl {

class OwnerWindow : public Window {
public:
    bool Create();
};

class Control : public Agent {
public:
    // The services and the recogniser (none: no voice) must outlive the control.
    Control(AgentEvents& events, const Services& services, Recognizer* recognizer = nullptr);

    bool Load(const std::string& id, const std::string& file, std::string* error) override;
    LoadedCharacter* Item(const std::string& id) override { return Find(id); }

    // A character already in memory, as Load takes it from a file.
    bool Adopt(const std::string& id, Character model, std::string* error);
    CharacterWindow* Find(const std::string& id);
    HWND owner() const { return owner_.hwnd(); }
    const VoiceInput& voice() const { return voice_; }

private:
    // `model` has passed the reader's or CheckCharacter's checks; its
    // pictures are in `pictures`.
    bool Keep(const std::string& id, Character model, EncodedImages pictures, std::string* error);
    // Who hears the listening key: the first loaded of the characters on screen.
    CharacterWindow* Listener() const;

    AgentEvents& events_;
    Services services_;
    OwnerWindow owner_;
    std::vector<std::unique_ptr<CharacterWindow>> characters_;  // in the order loaded
    VoiceInput voice_;                                           // goes before the characters it serves
};

}  // namespace agentctl
