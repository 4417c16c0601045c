#pragma once
// A stand-in for the character that writes every request into a log, in the
// order made: portable, so that the window tests and the native tests share it.
#include <cstdint>
#include <set>
#include <string>
#include <vector>
#include "agentctl/agent.h"

namespace agent {

using Log = std::vector<std::string>;

// Lines: "Show", "Hide", "MoveTo x y", "Speak text", "Speak text + sound",
// "Play name", "Stop", "Visible 1", "Caption text", "Add n|c|v|e|v".
class RecordingCharacter : public agentctl::LoadedCharacter, public agentctl::Commands {
public:
    explicit RecordingCharacter(Log& log) : log_(log) {}
    agentctl::Commands& GetCommands() override { return *this; }
    bool Show() override { return Request("Show"); }
    bool Hide() override { return Request("Hide"); }
    bool MoveTo(std::int16_t x, std::int16_t y) override;
    bool Speak(const std::string& text, const std::string& soundFile) override;
    bool Play(const std::string& animation) override;
    void Stop() override { log_.push_back("Stop"); }
    void SetVisible(bool visible) override { log_.push_back("Visible " + std::to_string(visible)); }
    void SetCaption(const std::string& caption) override { log_.push_back("Caption " + caption); }
    bool Add(const std::string& name, const std::string& caption, const std::string& voice,
             const std::string& enabled, const std::string& visible) override;

    std::set<std::string> animations{"Blink", "Idle", "GesturingRight"};
    std::set<std::string> refused;  // kinds of request refused: "Show", "MoveTo", "Speak"

private:
    bool Request(const std::string& line, const std::string& kind = {});
    Log& log_;
};

}  // namespace agent
