#pragma once
// The outside world as the control sees it: the clock, the sound device and
// a speech voice. Portable, so that tests can stand in for each.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace agentctl {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint64_t NowMs() = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Starts a WAV file playing and says how long it plays; nothing when the
    // file is missing or is not a WAV file (then nothing plays).
    virtual std::optional<std::uint32_t> PlayFile(const std::string& path) = 0;
    // Starts a whole WAV file held in memory, which must outlive the playing.
    virtual void PlayMemory(const std::uint8_t* wav, std::size_t size) = 0;
    virtual void Stop() = 0;
};

class Speech {
public:
    virtual ~Speech() = default;
    // Starts saying the text aloud; false when there is no voice to say it.
    virtual bool Speak(const std::string& text) = 0;
    virtual bool Speaking() = 0;
    virtual void Stop() = 0;
};

}  // namespace agentctl
