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
    EXPECT_EQ(Since(mark), (Log{"Play Idle", "Stop", "Stop"}));
}

TEST_F(AgentTest, DoubleClickQueuesTheIntroductionWithItsRecordedSound)
{
    StartAgent();
    size_t mark = Mark();
    agent->events.DblClick("Ziggle", agentctl::kLeftButton, 0, 10, 20);
    const std::string wav = folder + "\\WAV\\";
    EXPECT_EQ(Since(mark),
              (Log{
                  "Speak Hello, I\x92m here to help you learn how to browse the Web with Microsoft Internet Explorer. + " +
                      wav + "c01_1.wav",
                  "Play Blink",
                  "Speak I'll be standing by to help you with any questions you have. + " + wav + "c01_2.wav",
                  "Play Blink",
                  "Speak Click me with your right mouse button to see a list of help topics. + " + wav + "c02_1.wav",
                  "Play Blink",
                  "Speak You can also right-click me to make me go away. + " + wav + "c02_2.wav",
              }));
    // The quotation mark reaches the control as the one ANSI byte, not as UTF-8.
    const std::string& first = log[mark];
    EXPECT_NE(first.find("I\x92m"), std::string::npos);
    EXPECT_EQ(first.find("\xE2\x80\x99"), std::string::npos);
}

TEST_F(AgentTest, MovesAreWrittenIntoTheXAndYFields)
{
    Form1& f = StartAgent();
    struct Case {
        std::int16_t x, y;
        const char *textX, *textY;
    };
    const Case cases[] = {{-28, 223, "-28", "223"}, {0, -14, "0", "-14"}, {32767, -32768, "32767", "-32768"}};
    for (const Case& c : cases) {
        agent->events.Move("Ziggle", c.x, c.y, agentctl::kUserMoved);
        EXPECT_EQ(WindowText(f.Text3), c.textX);
        EXPECT_EQ(WindowText(f.Text2), c.textY);
    }
}
}  // namespace
}  // namespace agent
