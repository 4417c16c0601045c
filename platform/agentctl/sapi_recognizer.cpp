#include "sapi_recognizer.h"

#include <sapi.h>

#include <memory>
#include <optional>

namespace agentctl {
namespace {

// The recogniser's news reaches the program's thread as this message.
UINT const WMAPP_RECOGNIZER = WM_APP + 1;

struct ComRelease {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <typename T>
using ComPtr = std::unique_ptr<T, ComRelease>;

struct CoTaskMemDeleter {
    void operator()(void* memory) const { CoTaskMemFree(memory); }
};
using CoTaskText = std::unique_ptr<WCHAR, CoTaskMemDeleter>;

template <typename T>
void Release(T*& object)
{
    if (object) object->Release();
    object = nullptr;
}

// The token the user chose in the system's speech settings for a category
// (the recognition engine, the microphone), or nothing where there is none.
ComPtr<ISpObjectToken> DefaultToken(const WCHAR* category)
{
    ISpObjectTokenCategory* raw = nullptr;
    if (FAILED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_ISpObjectTokenCategory, reinterpret_cast<void**>(&raw))))
        return nullptr;
    ComPtr<ISpObjectTokenCategory> found(raw);
    WCHAR* rawId = nullptr;
    if (FAILED(found->SetId(category, FALSE)) || FAILED(found->GetDefaultTokenId(&rawId)) || !rawId) return nullptr;
    CoTaskText id(rawId);
    ISpObjectToken* token = nullptr;
    if (FAILED(CoCreateInstance(CLSID_SpObjectToken, nullptr, CLSCTX_INPROC_SERVER, IID_ISpObjectToken,
                                reinterpret_cast<void**>(&token))))
        return nullptr;
    ComPtr<ISpObjectToken> held(token);
    if (FAILED(held->SetId(nullptr, id.get(), FALSE))) return nullptr;
    return held;
}

std::wstring Wide(const std::string& text)
{
    int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
    return wide;
}

std::string Narrow(const WCHAR* text)
{
    int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1) return std::string();
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, &narrow[0], length, nullptr, nullptr);
    narrow.pop_back();  // the NUL
    return narrow;
}

// The words of a recognition, or nothing where the engine itself doubts them:
// a command the user did not give does more harm than one to be said again.
std::optional<std::string> HeardWords(const SPEVENT& event)
{
    auto* result = reinterpret_cast<ISpRecoResult*>(event.lParam);
    if (event.elParamType != SPET_LPARAM_IS_OBJECT || !result) return std::nullopt;
    SPPHRASE* rawPhrase = nullptr;
    if (FAILED(result->GetPhrase(&rawPhrase)) || !rawPhrase) return std::nullopt;
    std::unique_ptr<SPPHRASE, CoTaskMemDeleter> phrase(rawPhrase);
    WCHAR* rawText = nullptr;
    if (phrase->Rule.Confidence == SP_LOW_CONFIDENCE ||
        FAILED(result->GetText(SP_GETWHOLEPHRASE, SP_GETWHOLEPHRASE, FALSE, &rawText, nullptr)) || !rawText)
        return std::nullopt;
    CoTaskText text(rawText);
    return Narrow(text.get());
}

void FreeEvent(SPEVENT& event)
{
    switch (event.elParamType) {
    case SPET_LPARAM_IS_OBJECT:
    case SPET_LPARAM_IS_TOKEN:
        if (event.lParam) reinterpret_cast<IUnknown*>(event.lParam)->Release();
        break;
    case SPET_LPARAM_IS_POINTER:
    case SPET_LPARAM_IS_STRING: CoTaskMemFree(reinterpret_cast<void*>(event.lParam)); break;
    default: break;
    }
}

}  // namespace

SapiRecognizer::~SapiRecognizer()
{
    Reset();
    if (comStarted_) CoUninitialize();
}

bool SapiRecognizer::Make()
{
    // Here and not at start-up: the first press of the listening key pays for it.
    if (!comTried_) {
        comTried_ = true;
        comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    }
    if (!Exists() && !Window::Create({"QuibbetAgentVoice"}, 0, 0, "", 0, 0, 0, 0, HWND_MESSAGE)) return false;
    if (FAILED(CoCreateInstance(CLSID_SpInprocRecognizer, nullptr, CLSCTX_INPROC_SERVER, IID_ISpRecognizer,
                                reinterpret_cast<void**>(&recognizer_))))
        return false;
    ComPtr<ISpObjectToken> engine = DefaultToken(SPCAT_RECOGNIZERS), microphone = DefaultToken(SPCAT_AUDIOIN);
    const ULONGLONG interest =
        SPFEI(SPEI_RECOGNITION) | SPFEI(SPEI_FALSE_RECOGNITION) | SPFEI(SPEI_END_SR_STREAM);
    // The microphone stays closed until the key goes down.
    return engine && microphone && SUCCEEDED(recognizer_->SetRecognizer(engine.get())) &&
           SUCCEEDED(recognizer_->SetInput(microphone.get(), TRUE)) &&
           SUCCEEDED(recognizer_->SetRecoState(SPRST_INACTIVE)) &&
           SUCCEEDED(recognizer_->CreateRecoContext(&context_)) &&
           SUCCEEDED(context_->SetNotifyWindowMessage(hwnd(), WMAPP_RECOGNIZER, 0, 0)) &&
           SUCCEEDED(context_->SetInterest(interest, interest)) &&
           SUCCEEDED(context_->CreateGrammar(0, &grammar_));
}

bool SapiRecognizer::Prepare(const std::vector<std::string>& phrases)
{
    if (!grammar_ && !Make()) {
        Reset();
        return false;
    }
    SPSTATEHANDLE rule = nullptr;
    if (FAILED(grammar_->GetRule(L"VoiceCommands", 0, SPRAF_TopLevel | SPRAF_Active, TRUE, &rule)) ||
        FAILED(grammar_->ClearRule(rule))) {
        Reset();
        return false;
    }
    // A phrase the engine refuses (a word it can't say) is left out, not the rest.
    int taken = 0;
    for (const std::string& phrase : phrases) {
        std::wstring words = Wide(phrase);
        if (!words.empty() &&
            SUCCEEDED(grammar_->AddWordTransition(rule, nullptr, words.c_str(), L" ", SPWT_LEXICAL, 1.0f, nullptr)))
            ++taken;
    }
    if (!taken || FAILED(grammar_->Commit(0)) || FAILED(grammar_->SetRuleState(nullptr, nullptr, SPRS_ACTIVE))) {
        Reset();
        return false;
    }
    return true;
}

bool SapiRecognizer::Start(Hearing& hearing)
{
    if (!recognizer_ || FAILED(recognizer_->SetRecoState(SPRST_ACTIVE))) return false;
    hearing_ = &hearing;
    return true;
}

bool SapiRecognizer::Finish()
{
    // The engine still hears out what it has taken before the microphone closed.
    return recognizer_ && SUCCEEDED(recognizer_->SetRecoState(SPRST_INACTIVE));
}

void SapiRecognizer::Reset()
{
    hearing_ = nullptr;
    if (recognizer_) recognizer_->SetRecoState(SPRST_INACTIVE_WITH_PURGE);
    Release(grammar_);
    Release(context_);
    Release(recognizer_);
}

void SapiRecognizer::TakeEvents()
{
    // All the news is taken before any is told: what hears it may let go of
    // the recogniser, or run a message loop of its own.
    struct News {
        enum Kind { kHeard, kNotUnderstood, kEnded, kFailed } kind;
        std::string words;
    };
    std::vector<News> news;
    SPEVENT event{};
    ULONG fetched = 0;
    while (context_ && context_->GetEvents(1, &event, &fetched) == S_OK && fetched == 1) {
        switch (event.eEventId) {
        case SPEI_RECOGNITION: {
            std::optional<std::string> words = HeardWords(event);
            news.push_back(words ? News{News::kHeard, std::move(*words)} : News{News::kNotUnderstood, {}});
            break;
        }
        case SPEI_FALSE_RECOGNITION: news.push_back({News::kNotUnderstood, {}}); break;
        case SPEI_END_SR_STREAM:
            // A stream that ends with a failure is the microphone gone.
            news.push_back({FAILED(static_cast<HRESULT>(event.lParam)) ? News::kFailed : News::kEnded, {}});
            break;
        default: break;
        }
        FreeEvent(event);
    }
    for (const News& n : news) {
        if (!hearing_) return;
        switch (n.kind) {
        case News::kHeard: hearing_->Heard(n.words); break;
        case News::kNotUnderstood: hearing_->NotUnderstood(); break;
        case News::kEnded: hearing_->Ended(); break;
        case News::kFailed: hearing_->Failed(); break;
        }
    }
}

LRESULT SapiRecognizer::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WMAPP_RECOGNIZER) {
        TakeEvents();
        return 0;
    }
    return Window::HandleMessage(msg, wParam, lParam);
}

}  // namespace agentctl
