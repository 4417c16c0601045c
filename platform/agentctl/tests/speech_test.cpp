/*
 * Checks how text becomes paced speech: one alternative is drawn from text divided by bars, its
 * words are given start times, and that plan is stretched to the length of a recording. The caller
 * passes in the random generator, so a seed fixes the choice. PaceWords makes the plan that FitTo
 * then rescales, and its expected times are built from the pacing constants, so the checks hold
 * when those are tuned.
 */
#include "speech.h"

#include <gtest/gtest.h>

#include <set>

namespace agentctl {
namespace {

TEST(ChooseAlternative, SaysOneAlternativeWholeAndTrimmed)
{
    const std::string thanks = "You're welcome! | Don't mention it. | No, thank you! | It's my pleasure. | No problem!";
    // The set drops repeats, so equality proves that all five alternatives turn up over the 200
    // seeds and that nothing else does, such as a piece with its blanks left on.
    std::set<std::string> said;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        std::mt19937 random(seed);
        said.insert(ChooseAlternative(thanks, random));
    }
    EXPECT_EQ(said, (std::set<std::string>{"You're welcome!", "Don't mention it.", "No, thank you!",
                                           "It's my pleasure.", "No problem!"}));
}

TEST(ChooseAlternative, SameSeedSameChoice)
{
    std::mt19937 a(42), b(42);
    EXPECT_EQ(ChooseAlternative("one|two|three|four", a), ChooseAlternative("one|two|three|four", b));
}

TEST(ChooseAlternative, TextWithoutBarsIsSaidAsItStands)
{
    std::mt19937 random(1);
    EXPECT_EQ(ChooseAlternative("  Hi! Right-click me to see what I can do.  ", random),
              "Hi! Right-click me to see what I can do.");
    EXPECT_EQ(ChooseAlternative("", random), "");
    EXPECT_EQ(ChooseAlternative("|", random), "");  // both alternatives are empty
}

TEST(PaceWords, EachWordShowsWhenItIsSaidWithPausesAtPunctuation)
{
    // "Hello," rests a comma's pause, "there." a sentence's pause.
    SpeechPlan plan = PaceWords("Hello, there. Bye");
    ASSERT_EQ(plan.words.size(), 3u);
    // shownBytes counts from the start of the text to the end of the word: 6 for "Hello,", 7 more
    // with the blank for 13, then 4 more for 17.
    EXPECT_EQ(plan.words[0].shownBytes, 6u);
    EXPECT_EQ(plan.words[0].atMs, 0u);
    EXPECT_EQ(plan.words[1].shownBytes, 13u);
    EXPECT_EQ(plan.words[1].atMs, kWordMs + kCommaPauseMs);
    EXPECT_EQ(plan.words[2].shownBytes, 17u);
    EXPECT_EQ(plan.words[2].atMs, 2 * kWordMs + kCommaPauseMs + kSentencePauseMs);
    EXPECT_EQ(plan.totalMs, 3 * kWordMs + kCommaPauseMs + kSentencePauseMs);
}

TEST(PaceWords, BlanksAloneSayNothing)
{
    EXPECT_TRUE(PaceWords("").words.empty());
    EXPECT_EQ(PaceWords(" \t ").totalMs, 0u);
    // Bytes above 127 (a right single quotation mark in cp1252) are part of a word.
    EXPECT_EQ(PaceWords("Hello, I\x92m here").words.size(), 3u);
}

TEST(FitTo, SpreadsTheWordsOverTheRecording)
{
    SpeechPlan fitted = FitTo(PaceWords("one two three four"), 2800);
    EXPECT_EQ(fitted.totalMs, 2800u);
    ASSERT_EQ(fitted.words.size(), 4u);
    // Four words without punctuation take equal shares: 2800 / 4 = 700 ms, so they start at 0,
    // 700, 1400 and 2100.
    EXPECT_EQ(fitted.words[1].atMs, 700u);
    EXPECT_EQ(fitted.words[3].atMs, 2100u);
    EXPECT_EQ(FitTo(PaceWords(""), 900).totalMs, 900u);  // a recording with no words still lasts
}

}  // namespace
}  // namespace agentctl
