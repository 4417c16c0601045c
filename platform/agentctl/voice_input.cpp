#include "voice_input.h"

#include <algorithm>

namespace agentctl {
namespace {
constexpr int kListeningKeyId = 1;
constexpr UINT_PTR kKeyTimer = 1, kWakeTimer = 2;
// A hot key says when it goes down but not when it comes up: while it is
// held, it is looked at this often.
constexpr UINT kKeyPollMs = 50;
}  // namespace

VoiceInput::VoiceInput(AgentEvents& events, Clock& clock, Recognizer* recognizer,
                       std::function<CharacterWindow*()> listener)
    : events_(events), clock_(clock), recognizer_(recognizer), listener_(std::move(listener))
{
    if (recognizer_) listening_.emplace(*recognizer_, static_cast<VoiceStage&>(*this), clock_);
}

VoiceInput::~VoiceInput()
{
    // The recogniser may outlive the control: it must not tell a press that has gone.
    if (recognizer_) recognizer_->Reset();
    GiveKeyBack();
}

bool VoiceInput::Create()
{
    if (!listening_ || !Window::Create({"QuibbetAgentListeningKey"}, 0, 0, "", 0, 0, 0, 0, HWND_MESSAGE))
        return false;
    holdsKey_ = RegisterHotKey(hwnd(), kListeningKeyId, 0, kListeningKey) != FALSE;
    return holdsKey_;
}

void VoiceInput::GiveKeyBack()
{
    if (!holdsKey_) return;
    holdsKey_ = false;
    UnregisterHotKey(hwnd(), kListeningKeyId);
    KillTimer(hwnd(), kKeyTimer);
    KillTimer(hwnd(), kWakeTimer);
}

void VoiceInput::ListeningKey_Down()
{
    if (listening_->keyDown()) return;  // the key repeats while it is held
    CharacterWindow* hearer = listener_ ? listener_() : nullptr;
    if (!hearer) return;
    hearer_ = hearer;
    // A recogniser that can't be made or started won't be there at the next press either.
    if (listening_->KeyDown(hearer->commandSet()) == Press::kNoRecognizer) GiveKeyBack();
    Rearm();
}

void VoiceInput::Timer_Timer(UINT_PTR timer)
{
    if (timer == kKeyTimer && listening_->keyDown() && GetAsyncKeyState(kListeningKey) >= 0)
        listening_->KeyUp();
    else if (timer == kWakeTimer)
        listening_->Advance();
    Rearm();
}

void VoiceInput::Rearm()
{
    if (!holdsKey_) return;
    if (listening_->keyDown())
        SetTimer(hwnd(), kKeyTimer, kKeyPollMs, nullptr);
    else
        KillTimer(hwnd(), kKeyTimer);
    std::optional<std::uint64_t> wake = listening_->NextWake();
    if (!wake) {
        KillTimer(hwnd(), kWakeTimer);
        return;
    }
    std::uint64_t now = clock_.NowMs(), delay = *wake > now ? *wake - now : 0;
    SetTimer(hwnd(), kWakeTimer,
             static_cast<UINT>(std::clamp<std::uint64_t>(delay, USER_TIMER_MINIMUM, 0x7FFFFFFF)), nullptr);
}

void VoiceInput::ShowSign(const std::string& text)
{
    if (signShown_ && signShown_ != hearer_) signShown_->HideSign();
    signShown_ = hearer_;
    if (signShown_) signShown_->ShowSign(text);
    Rearm();
}

void VoiceInput::HideSign()
{
    if (signShown_) signShown_->HideSign();
    signShown_ = nullptr;
    Rearm();
}

void VoiceInput::Command(const UserInput& userInput) { events_.Command(userInput); }

LRESULT VoiceInput::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_HOTKEY:
        if (wParam == kListeningKeyId) ListeningKey_Down();
        return 0;
    case WM_TIMER: Timer_Timer(wParam); return 0;
    }
    return Window::HandleMessage(msg, wParam, lParam);
}

}  // namespace agentctl
