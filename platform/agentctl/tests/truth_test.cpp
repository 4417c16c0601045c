/*
 * Checks the reading of text as true, false or, as nullopt, neither. Each row pairs a text with
 * its expected answer and runs as its own test through one shared body. In the rows for words,
 * case and outer blanks don't matter but the whole word must be there; in those for numbers, a
 * plain decimal with an optional sign is false only when all its digits are zero.
 */
#include "truth.h"

#include <gtest/gtest.h>

namespace agentctl {
namespace {

struct TruthCase {
    const char* text;
    std::optional<bool> truth;
};

class TextToTruthTest : public ::testing::TestWithParam<TruthCase> {};

TEST_P(TextToTruthTest, ReadsAsAProgramOfThisKindDoes)
{
    // The quotes keep an empty or blank text visible in a failure message.
    EXPECT_EQ(TextToTruth(GetParam().text), GetParam().truth) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Words, TextToTruthTest, ::testing::Values(
    TruthCase{"True", true}, TruthCase{"FALSE", false}, TruthCase{"tRuE", true}, TruthCase{"  false\t", false},
    TruthCase{"Truth", std::nullopt}, TruthCase{"T", std::nullopt}, TruthCase{"yes", std::nullopt},
    TruthCase{"", std::nullopt}, TruthCase{"   ", std::nullopt}, TruthCase{"\"True\"", std::nullopt}));

INSTANTIATE_TEST_SUITE_P(Numbers, TextToTruthTest, ::testing::Values(
    TruthCase{"0", false}, TruthCase{"-0", false}, TruthCase{"0.000", false}, TruthCase{" 00 ", false},
    TruthCase{"1", true}, TruthCase{"-1", true}, TruthCase{"+7", true}, TruthCase{".5", true},
    TruthCase{"0.001", true}, TruthCase{"1.", true},
    // Any size, where a 16-bit conversion would overflow.
    TruthCase{"99999999999999999999", true}, TruthCase{"-40000", true},
    TruthCase{"1e3", std::nullopt}, TruthCase{"1.2.3", std::nullopt}, TruthCase{"--1", std::nullopt},
    TruthCase{"-", std::nullopt}, TruthCase{".", std::nullopt}, TruthCase{"1 0", std::nullopt},
    TruthCase{"0x1", std::nullopt}, TruthCase{"1,5", std::nullopt}));

}  // namespace
}  // namespace agentctl
