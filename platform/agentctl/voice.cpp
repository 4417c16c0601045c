/*
 * Works out which phrases can be said, matches speech against them, and runs a press of the key as
 * a small state machine. VoiceGrammar and MatchVoice both walk the set through ForEachSayable, so
 * the two follow one rule. A press goes from idle to listening at KeyDown, to finishing at KeyUp,
 * and back to idle on a result, the recogniser's end or the deadline. The balloon's sign has a
 * state of its own, as a result may stay up after the press. The owner must call Advance when
 * NextWake's time comes.
 */
#include "voice.h"

#include <algorithm>

namespace agentctl {
namespace {

// A byte from 0x80 up, such as part of a UTF-8 letter, is neither blank nor mark here, so it stays
// in its word.
bool IsBlank(unsigned char c) { return c <= ' ' || c == 0x7F; }

bool IsMark(unsigned char c)
{
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

unsigned char Folded(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

bool SameWord(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Folded(static_cast<unsigned char>(x)) == Folded(static_cast<unsigned char>(y));
           });
}

bool SameWords(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameWord);
}

std::string Joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words) {
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

// The commands that can be said, in the order they were added.
template <typename Each>
void ForEachSayable(const CommandSet& set, Each each)
{
    for (const Command* c : set.Offered()) {
        if (!c->enabled) continue;
        std::vector<std::string> words = SaidWords(c->voice);
        // `each` returns false to end the walk, and may move from `words`, which is made anew for
        // each command.
        if (!words.empty() && !each(*c, words)) return;
    }
}

}  // namespace

std::vector<std::string> SaidWords(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(static_cast<unsigned char>(text[i]))) ++i;
        std::size_t start = i;
        while (i < text.size() && !IsBlank(static_cast<unsigned char>(text[i]))) ++i;
        std::size_t end = i;
        while (start < end && IsMark(static_cast<unsigned char>(text[start]))) ++start;
        while (end > start && IsMark(static_cast<unsigned char>(text[end - 1]))) --end;
        // A piece made of marks alone leaves nothing between `start` and `end` and gives no word:
        // "a - b" becomes "a" and "b".
        if (end > start) words.emplace_back(text.substr(start, end - start));
    }
    return words;
}

std::vector<std::string> VoiceGrammar(const CommandSet& set)
{
    std::vector<std::string> phrases;
    std::vector<std::vector<std::string>> seen;
    ForEachSayable(set, [&](const Command&, std::vector<std::string>& words) {
        if (std::none_of(seen.begin(), seen.end(), [&](const auto& w) { return SameWords(w, words); })) {
            // Joined has to run before the words are moved into `seen`.
            phrases.push_back(Joined(words));
            seen.push_back(std::move(words));
        }
        return true;
    });
    return phrases;
}

const Command* MatchVoice(const CommandSet& set, std::string_view heard)
{
    std::vector<std::string> words = SaidWords(heard);
    const Command* found = nullptr;
    if (words.empty()) return found;
    ForEachSayable(set, [&](const Command& c, const std::vector<std::string>& said) {
        if (SameWords(said, words)) found = &c;
        return !found;
    });
    return found;
}

std::string HeardSign(std::string_view words) { return "Heard \"" + Joined(SaidWords(words)) + "\""; }

Listening::Listening(Recognizer& recognizer, VoiceStage& stage, Clock& clock)
    : recognizer_(recognizer), stage_(stage), clock_(clock)
{
}

Press Listening::KeyDown(const CommandSet& set)
{
    if (state_ == State::kListening) return Press::kListening;  // the key repeats while it is held
    std::vector<std::string> phrases = VoiceGrammar(set);
    if (phrases.empty()) return Press::kNothingToHear;
    // After Drop `given_` is empty, which differs from any list, so the next press prepares the
    // recogniser again.
    if (given_ != phrases) {
        if (!recognizer_.Prepare(phrases)) {
            Drop();
            return Press::kNoRecognizer;
        }
        given_ = std::move(phrases);
    }
    if (!recognizer_.Start(*this)) {
        Drop();
        return Press::kNoRecognizer;
    }
    set_ = &set;
    state_ = State::kListening;
    sign_ = Sign::kListening;
    stage_.ShowSign(kListeningSign);
    return Press::kListening;
}

void Listening::KeyUp()
{
    if (state_ != State::kListening) return;
    if (!recognizer_.Finish()) {
        Drop();
        return;
    }
    state_ = State::kFinishing;
    finishAt_ = clock_.NowMs() + kFinishMs;
}

void Listening::Heard(const std::string& words)
{
    if (state_ == State::kIdle || !set_) return;  // the press has ended: too late to act on
    const Command* command = MatchVoice(*set_, words);
    // With the key up, the first result ends the press. While the key is down the state stays, so
    // one press can hear several phrases.
    if (state_ == State::kFinishing) state_ = State::kIdle;
    if (!command) {
        ShowResult(kNotUnderstoodSign);
        return;
    }
    // Copied first: the program's answer may add to the set, which moves its commands.
    UserInput input{command->name, command->voice};
    ShowResult(HeardSign(words));
    stage_.Command(input);
}

void Listening::NotUnderstood()
{
    if (state_ == State::kIdle) return;
    if (state_ == State::kFinishing) state_ = State::kIdle;
    ShowResult(kNotUnderstoodSign);
}

void Listening::Ended()
{
    if (state_ != State::kFinishing) return;  // while the key is down the recogniser may take sound afresh
    state_ = State::kIdle;
    // A result on show stays for its own time; just the listening sign ends with the press.
    if (sign_ == Sign::kListening) HideSign();
}

void Listening::Failed() { Drop(); }

void Listening::Advance()
{
    std::uint64_t now = clock_.NowMs();
    // This wait is settled before the sign is looked at, so the sign below sees the state that now
    // holds.
    if (state_ == State::kFinishing && now >= finishAt_) {
        state_ = State::kIdle;  // nothing was said, or nothing came of it
        if (sign_ == Sign::kListening) HideSign();
    }
    if (sign_ == Sign::kResult && now >= signEndsAt_) {
        if (state_ == State::kListening) {
            sign_ = Sign::kListening;
            stage_.ShowSign(kListeningSign);
        } else {
            HideSign();
        }
    }
}

std::optional<std::uint64_t> Listening::NextWake() const
{
    // The earlier of two deadlines. A phrase heard at 1000 with the key down shows until 2500; if
    // the key comes up at 1100, the wait ends at 3100, so the wakes are 2500 and then 3100.
    std::optional<std::uint64_t> wake;
    if (state_ == State::kFinishing) wake = finishAt_;
    if (sign_ == Sign::kResult) wake = wake ? std::min(*wake, signEndsAt_) : signEndsAt_;
    return wake;
}

void Listening::ShowResult(const std::string& text)
{
    sign_ = Sign::kResult;
    signEndsAt_ = clock_.NowMs() + kResultSignMs;
    stage_.ShowSign(text);
}

void Listening::HideSign()
{
    sign_ = Sign::kNone;
    stage_.HideSign();
}

// Reset makes the recogniser forget its phrases, so `given_` must be cleared with it.
void Listening::Drop()
{
    // A recogniser that failed is let go; the menu never depended on it.
    recognizer_.Reset();
    given_.reset();
    set_ = nullptr;
    state_ = State::kIdle;
    if (sign_ != Sign::kNone) HideSign();
}

}  // namespace agentctl
