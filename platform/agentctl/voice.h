#pragma once
// Voice commands: which phrases the recogniser listens for, which command a
// heard phrase is, and one press of the listening key from the first sign in
// the balloon to the command. Portable, no Windows headers: the recogniser is
// behind Recognizer, the balloon and the program behind VoiceStage, and the
// time comes from Clock, so that tests can stand in for each.
//
// A command's voice text is one phrase, said whole:
// - Its words are what blanks (space, tab, line ends, any control character)
//   separate.
// - ASCII punctuation at either end of a word is not said and is dropped;
//   inside a word it stays. "Thank you, Ziggle!" is said "Thank you Ziggle";
//   "what's" and "e-mail" keep their marks.
// - No mark makes alternatives or optional words: "|", "[" and "]" are
//   punctuation like any other.
// - Two phrases are the same when they have the same words in the same order,
//   ASCII letters compared without regard to case (a recogniser writes what it
//   heard in a case of its own); every other byte must be equal. Nothing else
//   is loosened: a phrase with a word more, a word less or another word is
//   another phrase.
// - A voice text with no words (empty, blanks or marks only) can't be said:
//   its command is offered in the menu only.
// The phrases are those of the commands that the menu offers (the set
// visible, the command visible) and that are enabled, in the order they were
// added; where two commands have the same phrase, the first one is heard.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent.h"
#include "commands.h"
#include "services.h"

namespace agentctl {

// The said words of a text, in order.
std::vector<std::string> SaidWords(std::string_view text);

// The phrases to listen for, each its words joined by one blank, each once.
std::vector<std::string> VoiceGrammar(const CommandSet& set);

// The command whose phrase `heard` is, or nullptr.
const Command* MatchVoice(const CommandSet& set, std::string_view heard);

// What a recogniser reports, on the program's thread.
class Hearing {
public:
    virtual ~Hearing() = default;
    // Speech taken for one of the phrases, as the recogniser writes it.
    virtual void Heard(const std::string& words) = 0;
    // Speech that is none of the phrases.
    virtual void NotUnderstood() = 0;
    // Everything said before Finish has been heard.
    virtual void Ended() = 0;
    // The recogniser failed or went away: it hears nothing more.
    virtual void Failed() = 0;
};

class Recognizer {
public:
    virtual ~Recognizer() = default;
    // From now on listens for exactly these phrases; the recogniser is made at
    // the first call. False when there is none or it refuses them all.
    virtual bool Prepare(const std::vector<std::string>& phrases) = 0;
    // Starts taking sound; what it hears goes to `hearing` until Reset.
    virtual bool Start(Hearing& hearing) = 0;
    // Stops taking sound; what was said before still comes. False on a fault.
    virtual bool Finish() = 0;
    // Lets go of the recogniser and of `hearing`; the next Prepare makes one afresh.
    virtual void Reset() = 0;
};

// What a press shows and raises.
class VoiceStage {
public:
    virtual ~VoiceStage() = default;
    // The sign in the character's balloon, in place of what it held.
    virtual void ShowSign(const std::string& text) = 0;
    virtual void HideSign() = 0;
    virtual void Command(const UserInput& userInput) = 0;
};

// The balloon's texts while the key is down and after a phrase.
inline constexpr char kListeningSign[] = "Listening...";
inline constexpr char kNotUnderstoodSign[] = "Sorry, I didn't catch that.";
// Heard "move left", in the words heard.
std::string HeardSign(std::string_view words);

// After the key comes up, the recogniser has this long to report what was said.
inline constexpr std::uint32_t kFinishMs = 2000;
// What was heard stays in the balloon this long.
inline constexpr std::uint32_t kResultSignMs = 1500;

enum class Press {
    kListening,
    kNothingToHear,  // no command can be said: the key does nothing
    kNoRecognizer,   // none could be made or started: the key does nothing
};

class Listening : private Hearing {
public:
    // All three must outlive the session.
    Listening(Recognizer& recognizer, VoiceStage& stage, Clock& clock);

    // The listening key went down, for a character with this command set,
    // which must outlive the press. The grammar is made afresh when the set's
    // phrases are not those the recogniser already has.
    Press KeyDown(const CommandSet& set);
    void KeyUp();
    // Does what is due by now: the end of the wait after the key, or of a sign.
    void Advance();
    std::optional<std::uint64_t> NextWake() const;

    bool keyDown() const { return state_ == State::kListening; }

private:
    enum class State { kIdle, kListening, kFinishing };
    enum class Sign { kNone, kListening, kResult };

    void Heard(const std::string& words) override;
    void NotUnderstood() override;
    void Ended() override;
    void Failed() override;

    void ShowResult(const std::string& text);
    void HideSign();
    void Drop();

    Recognizer& recognizer_;
    VoiceStage& stage_;
    Clock& clock_;
    State state_ = State::kIdle;
    Sign sign_ = Sign::kNone;
    std::uint64_t finishAt_ = 0, signEndsAt_ = 0;
    const CommandSet* set_ = nullptr;
    std::optional<std::vector<std::string>> given_;  // the phrases the recogniser has
};

}  // namespace agentctl
