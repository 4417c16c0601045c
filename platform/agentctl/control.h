#pragma once
// The character control's characters collection: each loaded character has
// its own window; one hidden window of the control owns them all and is what
// comes to the foreground when the user turns to a character.
#include <map>
#include <memory>
#include <string>

#include "agent.h"
#include "character_window.h"
#include "window.h"

namespace agentctl {

class OwnerWindow : public Window {
public:
    bool Create();
};

class Control : public Agent {
public:
    // The services must outlive the control.
    Control(AgentEvents& events, const Services& services);

    bool Load(const std::string& id, const std::string& file, std::string* error) override;
    AgentCharacter* Item(const std::string& id) override { return Find(id); }

    // A character already in memory, as Load takes it from a file.
    bool Adopt(const std::string& id, Character model, std::string* error);
    CharacterWindow* Find(const std::string& id);
    HWND owner() const { return owner_.hwnd(); }

private:
    // `model` has passed the reader's or CheckCharacter's checks; its
    // pictures are in `pictures`.
    bool Keep(const std::string& id, Character model, EncodedImages pictures, std::string* error);

    AgentEvents& events_;
    Services services_;
    OwnerWindow owner_;
    std::map<std::string, std::unique_ptr<CharacterWindow>> characters_;
};

}  // namespace agentctl
