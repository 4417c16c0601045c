#include "recording_character.h"

namespace agent {

bool RecordingCharacter::Request(const std::string& line, const std::string& kind)
{
    log_.push_back(line);
    return !refused.count(kind.empty() ? line : kind);
}

bool RecordingCharacter::MoveTo(std::int16_t x, std::int16_t y)
{
    return Request("MoveTo " + std::to_string(x) + " " + std::to_string(y), "MoveTo");
}

bool RecordingCharacter::Speak(const std::string& text, const std::string& soundFile)
{
    return Request("Speak " + text + (soundFile.empty() ? "" : " + " + soundFile), "Speak");
}

bool RecordingCharacter::Play(const std::string& animation)
{
    log_.push_back("Play " + animation);
    return animations.count(animation) > 0;
}

bool RecordingCharacter::Add(const std::string& name, const std::string& caption, const std::string& voice,
                             const std::string& enabled, const std::string& visible)
{
    log_.push_back("Add " + name + "|" + caption + "|" + voice + "|" + enabled + "|" + visible);
    return true;
}

}  // namespace agent
