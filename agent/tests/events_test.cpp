/*
 * Raises the character's own events, such as a click or a move, and checks how the agent answers.
 * Most answers show up as requests in the log; a move shows up in the panel's two number fields
 * instead.
 */
#include "agent_fixture.h"

namespace agent {
namespace {

TEST_F(AgentTest, ActivationPlaysIdleAndAClickStopsTheCharacter)
{
    StartAgent();
    size_t mark = Mark();
    agent->events.ActivateInput("Ziggle");
    agent->events.Click("Ziggle", agentctl::kLeftButton, 0, 10, 20);
    agent->events.Click("Ziggle", agentctl::kRightButton, 0, 10, 20);
    // Two stops, one for each click: the right button stops the character just as the left one
    // does.
    EXPECT_EQ(Since(mark), (Log{"Play Idle", "Stop", "Stop"}));
}

// The sentences themselves are tested natively; here, that their sounds are
// those of the program folder.
TEST_F(AgentTest, DoubleClickQueuesTheIntroductionWithItsRecordedSoundFromTheProgramFolder)
{
    StartAgent();
    size_t mark = Mark();
    agent->events.DblClick("Ziggle", agentctl::kLeftButton, 0, 10, 20);
    Log got = Since(mark);
    ASSERT_EQ(got.size(), 7u) << "four sentences, a blink between each two";
    const std::string wav = " + " + folder + "\\WAV\\";
    const char* const sounds[] = {"c01_1.wav", "c01_2.wav", "c02_1.wav", "c02_2.wav"};
    for (int i = 0; i < 4; ++i) {
        // With a blink between sentences, these stand at the even places 0, 2, 4 and 6.
        const std::string& line = got[2 * i];
        const std::string tail = wav + sounds[i];
        // Needed before the subtraction below, which is unsigned and would wrap on a line shorter
        // than the tail.
        ASSERT_GE(line.size(), tail.size()) << line;
        EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
    }
}

TEST_F(AgentTest, MovesAreWrittenIntoTheXAndYFields)
{
    Form1& f = StartAgent();
    struct Case {
        std::int16_t x, y;
        const char *textX, *textY;
    };
    // The ends of the 16-bit range show that sign and size survive. Text3 takes x and Text2 takes
    // y.
    const Case cases[] = {{-28, 223, "-28", "223"}, {0, -14, "0", "-14"}, {32767, -32768, "32767", "-32768"}};
    for (const Case& c : cases) {
        agent->events.Move("Ziggle", c.x, c.y, agentctl::kUserMoved);
        EXPECT_EQ(WindowText(f.Text3), c.textX);
        EXPECT_EQ(WindowText(f.Text2), c.textY);
    }
}
}  // namespace
}  // namespace agent
