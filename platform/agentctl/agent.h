#pragma once
// The character control: one character on the desktop, driven by requests
// that return at once and are performed in order on the program's thread.
// The agent program speaks to it only through these interfaces, so that its
// tests can stand in for the control and record every request.
#include <cstdint>
#include <memory>
#include <string>

namespace agentctl {

// What the user chose from the character's menu.
struct UserInput {
    std::string Name;
    std::string Voice;
};

// Why a Move event came.
enum MoveCause : std::int16_t { kNeverMoved = 0, kUserMoved = 1, kProgramMoved = 2 };

// Mouse buttons of Click and DblClick, as a Windows program of this kind numbers them.
enum MouseButton : std::int16_t { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// Events the control raises, on the program's thread, from its message handling.
class AgentEvents {
public:
    virtual ~AgentEvents() = default;
    virtual void Command(const UserInput& userInput) = 0;
    virtual void ActivateInput(const std::string& characterId) = 0;
    virtual void Click(const std::string& characterId, std::int16_t button, std::int16_t shift, std::int16_t x, std::int16_t y) = 0;
    virtual void DblClick(const std::string& characterId, std::int16_t button, std::int16_t shift, std::int16_t x, std::int16_t y) = 0;
    virtual void Move(const std::string& characterId, std::int16_t x, std::int16_t y, std::int16_t cause) = 0;
};

// The character's command set, offered in its popup menu.
class Commands {
public:
    virtual ~Commands() = default;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // All five as text; Enabled and Visible are read as truth values ("True",
    // "False" in any case, or a number). False when the set refuses the record.
    virtual bool Add(const std::string& Name, const std::string& Caption, const std::string& Voice,
                     const std::string& Enabled, const std::string& Visible) = 0;
};

// One loaded character (the file's model, agentctl::Character, is what it
// was loaded from). Each request returns at once: true when it was
// queued, false when it was refused (an animation the character lacks).
class LoadedCharacter {
public:
    virtual ~LoadedCharacter() = default;
    virtual Commands& GetCommands() = 0;
    virtual bool Show() = 0;
    virtual bool Hide() = 0;
    // Screen pixels of the frame's top-left corner; the default speed.
    virtual bool MoveTo(std::int16_t x, std::int16_t y) = 0;
    // An empty sound file means none: the words are spoken or paced by time.
    virtual bool Speak(const std::string& text, const std::string& soundFile = std::string()) = 0;
    virtual bool Play(const std::string& animation) = 0;
    // Ends what the character is doing and drops everything queued.
    virtual void Stop() = 0;
};

// The control itself: its characters collection and its event sink.
class Agent {
public:
    virtual ~Agent() = default;
    // Loads the file and keeps the character under `id`; finished when it
    // returns. On failure `error` says what is wrong, naming the file.
    virtual bool Load(const std::string& id, const std::string& file, std::string* error) = 0;
    // The loaded character, or nullptr.
    virtual LoadedCharacter* Item(const std::string& id) = 0;
};

// The real control, raising its events into `events` (which must outlive it).
std::unique_ptr<Agent> CreateAgent(AgentEvents& events);

}  // namespace agentctl
