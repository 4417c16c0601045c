/*
 * Checks which commands a CommandSet offers, and that the texts given for the enabled and visible
 * flags are either understood or refused.
 */
#include "commands.h"

#include <gtest/gtest.h>

namespace agentctl {
namespace {

std::vector<std::string> OfferedNames(const CommandSet& set)
{
    std::vector<std::string> names;
    for (const Command* c : set.Offered()) names.push_back(c->name);
    return names;
}

TEST(CommandSet, OffersTheVisibleCommandsInTheOrderAdded)
{
    CommandSet set;
    ASSERT_TRUE(set.Add("GoUp", "Move &up", "go up", "True", "1"));
    ASSERT_TRUE(set.Add("Hidden", "Hidden", "", "True", "False"));
    // Blanks around a flag are ignored and "-1" counts as true, so this command is offered
    // although it is disabled.
    ASSERT_TRUE(set.Add("Thanks", "Thank you", "thanks", " false ", "-1"));
    EXPECT_EQ(OfferedNames(set), (std::vector<std::string>{"GoUp", "Thanks"}));
    EXPECT_TRUE(set.commands()[0].enabled);
    EXPECT_FALSE(set.commands()[2].enabled);
    EXPECT_EQ(set.commands()[0].voice, "go up");

    set.SetVisible(false);
    EXPECT_TRUE(set.Offered().empty());
}

TEST(CommandSet, RefusesAFlagThatIsNoTruthValueAndKeepsNothingOfIt)
{
    CommandSet set;
    // One bad flag, in either place, is enough to refuse the whole command.
    EXPECT_FALSE(set.Add("A", "A", "", "yes", "True"));
    EXPECT_FALSE(set.Add("B", "B", "", "True", ""));
    EXPECT_TRUE(set.commands().empty());
}

}  // namespace
}  // namespace agentctl
