#pragma once
// The system's speech recogniser behind the control's Recognizer: SAPI 5's
// in-process recogniser with the default recognition engine and the default
// microphone. In-process, because the listening key must open and close the
// microphone: the shared recogniser's state is every program's (turning it
// off to end a press would stop recognition for all of them), and where the
// system's own speech recognition runs it keeps listening modes of its own
// that a held key does not govern.
#include <windows.h>

#include "voice.h"
#include "window.h"

struct ISpRecognizer;
struct ISpRecoContext;
struct ISpRecoGrammar;

namespace agentctl {

class SapiRecognizer final : public Recognizer, private Window {
public:
    SapiRecognizer() = default;
    ~SapiRecognizer() override;

    bool Prepare(const std::vector<std::string>& phrases) override;
    bool Start(Hearing& hearing) override;
    bool Finish() override;
    void Reset() override;

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    bool Make();
    void TakeEvents();

    bool comTried_ = false, comStarted_ = false;
    ISpRecognizer* recognizer_ = nullptr;
    ISpRecoContext* context_ = nullptr;
    ISpRecoGrammar* grammar_ = nullptr;
    Hearing* hearing_ = nullptr;
};

}  // namespace agentctl
