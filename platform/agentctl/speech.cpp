/*
 * Turns a text into the words said and the time each one appears, keeping no state between calls.
 * ChooseAlternative settles the wording, PaceWords gives each word a cue by time, and FitTo
 * rescales such a plan to a known length.
 */
#include "speech.h"

namespace agentctl {
namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::uint32_t PauseAfter(char last)
{
    switch (last) {
    case ',': case ';': case ':': return kCommaPauseMs;
    case '.': case '!': case '?': return kSentencePauseMs;
    default: return 0;
    }
}
}  // namespace

std::string ChooseAlternative(std::string_view text, std::mt19937& random)
{
    // Even an empty text yields one (empty) alternative, so the upper bound `size() - 1` below
    // cannot wrap.
    std::vector<std::string_view> alternatives;
    for (std::size_t start = 0;;) {
        std::size_t bar = text.find('|', start);
        alternatives.push_back(Trimmed(text.substr(start, bar == std::string_view::npos ? bar : bar - start)));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    std::uniform_int_distribution<std::size_t> pick(0, alternatives.size() - 1);
    return std::string(alternatives[pick(random)]);
}

SpeechPlan PaceWords(std::string_view text)
{
    SpeechPlan plan;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        if (i == text.size()) break;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        // The cue is taken before the word's own time is added: "Gone file." gives {4, 0} and {10,
        // 350}, total 1150.
        plan.words.push_back({i, plan.totalMs});
        plan.totalMs += kWordMs + PauseAfter(text[i - 1]);
    }
    return plan;
}

SpeechPlan FitTo(const SpeechPlan& plan, std::uint32_t totalMs)
{
    SpeechPlan fitted{plan.words, totalMs};
    // A plan without words has length 0, which must not reach the division below.
    if (plan.totalMs == 0) return fitted;
    for (WordCue& cue : fitted.words)
        cue.atMs = static_cast<std::uint32_t>(std::uint64_t{cue.atMs} * totalMs / plan.totalMs);
    return fitted;
}

}  // namespace agentctl
