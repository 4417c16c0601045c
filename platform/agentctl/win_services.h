#pragma once
// The system's clock, sound device and speech voice behind the control's
// small interfaces.
#include <windows.h>

#include "services.h"

struct ISpVoice;

namespace agentctl {

class TickClock : public Clock {
public:
    std::uint64_t NowMs() override { return GetTickCount64(); }
};

class WaveSound : public Sound {
public:
    std::optional<std::uint32_t> PlayFile(const std::string& path) override;
    void PlayMemory(const std::uint8_t* wav, std::size_t size) override;
    void Stop() override;
};

// The system's speech voice, made on first use; where there is none (no
// speech component, no voice installed) Speak says so and the words are
// paced by time instead.
class VoiceSpeech : public Speech {
public:
    VoiceSpeech() = default;
    VoiceSpeech(const VoiceSpeech&) = delete;
    VoiceSpeech& operator=(const VoiceSpeech&) = delete;
    ~VoiceSpeech() override;
    bool Speak(const std::string& text) override;
    bool Speaking() override;
    void Stop() override;

private:
    bool tried_ = false, comStarted_ = false;
    ISpVoice* voice_ = nullptr;
};

}  // namespace agentctl
