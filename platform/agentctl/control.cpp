/*
 * Holds the loaded characters, each in its own window under one hidden owner window, and finds
 * them by id. Load starts from a file and Adopt from a model in memory; both end in Keep, which
 * makes the window and adds it to the collection. A step that fails returns false through Refuse,
 * with a sentence for the caller. CreateAgent builds the control on the system's own services.
 */
#include "control.h"

#include "files.h"
#include "sapi_recognizer.h"
#include "win_services.h"

namespace agentctl {
namespace {

// `error` may be null when the caller wants no reason; the result is false so that a caller can
// return it directly.
bool Refuse(std::string* error, std::string why)
{
    if (error) *error = std::move(why);
    return false;
}

// The system's own services, made before the control that uses them.
struct SystemServices {
    TickClock clock;
    WaveSound sound;
    VoiceSpeech speech;
    SapiRecognizer recognizer;
};

// Bases are built in the order listed and destroyed in reverse, so SystemServices must stay first:
// Control holds pointers to its members until its own destructor has run.
class SystemAgent : private SystemServices, public Control {
public:
    explicit SystemAgent(AgentEvents& events)
        : Control(events, Services{&clock, &sound, &speech, static_cast<std::uint32_t>(GetTickCount())},
                  &recognizer)
    {
    }
};

}  // namespace

bool OwnerWindow::Create()
{
    return Window::Create({"QuibbetAgentControl"}, WS_EX_TOOLWINDOW, WS_POPUP, "", 0, 0, 0, 0);
}

Control::Control(AgentEvents& events, const Services& services, Recognizer* recognizer)
    : events_(events), services_(services), voice_(events, *services.clock, recognizer, [this] { return Listener(); })
{
    // A failure here is not reported at once; Keep finds the owner missing and refuses each
    // character.
    owner_.Create();
    voice_.Create();
}

bool Control::Load(const std::string& id, const std::string& file, std::string* error)
{
    std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) return Refuse(error, "The character file " + file + " cannot be opened.");
    // The pictures stay encoded until the character first shows them: a
    // load waits only for the file to be read and checked.
    std::string why;
    EncodedImages pictures;
    std::optional<Character> model = ReadCharacter(std::move(*bytes), &pictures, &why);
    if (!model) return Refuse(error, "The character file " + file + " cannot be loaded: " + why + ".");
    return Keep(id, std::move(*model), std::move(pictures), error);
}

bool Control::Adopt(const std::string& id, Character model, std::string* error)
{
    std::string why = CheckCharacter(model);
    if (!why.empty()) return Refuse(error, "The character " + id + " cannot be loaded: " + why + ".");
    EncodedImages pictures = EncodedImages::Encode(model);
    // The pictures must be encoded before this line, since from here on only `pictures` holds
    // them.
    model.images.clear();
    return Keep(id, std::move(model), std::move(pictures), error);
}

bool Control::Keep(const std::string& id, Character model, EncodedImages pictures, std::string* error)
{
    if (Find(id)) return Refuse(error, "A character is already loaded as \"" + id + "\".");
    if (!owner_.Exists()) return Refuse(error, "The character control has no window.");

    // A new character stands in the bottom right corner until it is moved.
    RECT work{0, 0, 640, 480};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // With a work area ending at 1920, 1040 and a character of 128 by 128, this gives 1776, 896.
    // If the system call fails, the 640 by 480 set above stands in.
    int x = work.right - model.width - 16, y = work.bottom - model.height - 16;
    auto character =
        std::make_unique<CharacterWindow>(id, std::move(model), std::move(pictures), events_, services_, x, y);
    // Only a character whose window exists joins the list; otherwise the unique_ptr destroys it on
    // return.
    if (!character->Create(owner_.hwnd())) return Refuse(error, "The character " + id + " has no window.");
    characters_.push_back(std::move(character));
    return true;
}

CharacterWindow* Control::Listener() const
{
    for (const auto& character : characters_)
        if (character->performer().visible()) return character.get();
    return nullptr;
}

CharacterWindow* Control::Find(const std::string& id)
{
    for (const auto& character : characters_)
        if (character->id() == id) return character.get();
    return nullptr;
}

std::unique_ptr<Agent> CreateAgent(AgentEvents& events) { return std::make_unique<SystemAgent>(events); }

}  // namespace agentctl
