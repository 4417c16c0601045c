/*
 * Puts Win32 sound playing and a SAPI voice behind the Sound and Speech interfaces. Both play
 * asynchronously, so the calls return while sound goes on, and a newer sound or text replaces the
 * one before.
 */
#include "win_services.h"

#include <sapi.h>

#include <vector>

#include "character.h"
#include "files.h"

namespace agentctl {

std::optional<std::uint32_t> WaveSound::PlayFile(const std::string& path)
{
    std::optional<std::string> wav = ReadWholeFile(path);
    if (!wav) return std::nullopt;
    std::optional<std::uint32_t> ms = WavDurationMs(reinterpret_cast<const std::uint8_t*>(wav->data()), wav->size());
    // With no sound device the words still take the recording's time.
    if (ms) PlaySoundA(path.c_str(), nullptr, SND_ASYNC | SND_FILENAME | SND_NODEFAULT);
    return ms;
}

void WaveSound::PlayMemory(const std::uint8_t* wav, std::size_t)
{
    // The device reads `wav` after this returns, so the caller must keep the bytes until the sound
    // ends or Stop is called.
    PlaySoundA(reinterpret_cast<LPCSTR>(wav), nullptr, SND_ASYNC | SND_MEMORY | SND_NODEFAULT);
}

void WaveSound::Stop() { PlaySoundA(nullptr, nullptr, 0); }

VoiceSpeech::~VoiceSpeech()
{
    // The voice must be released before COM is closed.
    if (voice_) voice_->Release();
    if (comStarted_) CoUninitialize();
}

bool VoiceSpeech::Speak(const std::string& text)
{
    // One attempt for the object's life: after a failure each later call returns false at once.
    if (!tried_) {
        tried_ = true;
        comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        if (FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_INPROC_SERVER, IID_ISpVoice,
                                    reinterpret_cast<void**>(&voice_))))
            voice_ = nullptr;
    }
    if (!voice_) return false;
    // With -1 for the size, the length counts the closing zero.
    int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    if (length <= 0) return false;
    std::vector<wchar_t> wide(static_cast<std::size_t>(length));
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
    return SUCCEEDED(voice_->Speak(wide.data(), SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML, nullptr));
}

// A wait of 0 ms returns at once; S_FALSE means still speaking.
bool VoiceSpeech::Speaking() { return voice_ && voice_->WaitUntilDone(0) == S_FALSE; }

void VoiceSpeech::Stop()
{
    if (voice_) voice_->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
}

}  // namespace agentctl
