#pragma once
// What the character says and when each word shows in its balloon: portable,
// no Windows headers.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace agentctl {

// A text of alternatives separated by "|" says one of them, whole, without
// the blanks around it; a text without "|" is said as it stands, trimmed.
std::string ChooseAlternative(std::string_view text, std::mt19937& random);

// From `atMs` after the speech starts, the balloon shows the first `shownBytes`
// bytes of the text.
struct WordCue {
    std::size_t shownBytes;
    std::uint32_t atMs;
};

struct SpeechPlan {
    std::vector<WordCue> words;  // one per word, in order
    std::uint32_t totalMs = 0;   // when the last word has been said
};

// How long a word takes and how long the voice rests after punctuation, when
// the words are paced by time.
inline constexpr std::uint32_t kWordMs = 350;
inline constexpr std::uint32_t kCommaPauseMs = 200;
inline constexpr std::uint32_t kSentencePauseMs = 450;

// Words are what blanks separate; a word that ends in , ; or : is followed by
// the short pause, one that ends in . ! or ? by the long one.
SpeechPlan PaceWords(std::string_view text);

// The same words spread over `totalMs`, as a recording of that length says them.
SpeechPlan FitTo(const SpeechPlan& plan, std::uint32_t totalMs);

}  // namespace agentctl
