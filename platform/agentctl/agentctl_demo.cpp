// Loads the character file named on the command line and has it perform a
// short script, so that a person can watch the control at work.
#include <windows.h>

#include <cstdio>
#include <string>

#include "agent.h"

namespace {

class DemoEvents : public agentctl::AgentEvents {
public:
    void Command(const agentctl::UserInput& input) override { std::printf("Command %s\n", input.Name.c_str()); }
    void ActivateInput(const std::string& id) override { std::printf("ActivateInput %s\n", id.c_str()); }
    void Click(const std::string& id, std::int16_t button, std::int16_t, std::int16_t x, std::int16_t y) override
    {
        std::printf("Click %s %d at %d,%d\n", id.c_str(), button, x, y);
    }
    void DblClick(const std::string& id, std::int16_t button, std::int16_t, std::int16_t x, std::int16_t y) override
    {
        std::printf("DblClick %s %d at %d,%d\n", id.c_str(), button, x, y);
    }
    void Move(const std::string& id, std::int16_t x, std::int16_t y, std::int16_t cause) override
    {
        std::printf("Move %s to %d,%d (cause %d)\n", id.c_str(), x, y, cause);
        std::fflush(stdout);
    }
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    if (__argc < 2) {
        MessageBoxA(nullptr, "Name a character file on the command line.", "agentctl_demo", MB_ICONEXCLAMATION);
        return 2;
    }
    DemoEvents events;
    std::unique_ptr<agentctl::Agent> agent = agentctl::CreateAgent(events);
    std::string error;
    if (!agent->Load("Ziggle", __argv[1], &error)) {
        MessageBoxA(nullptr, error.c_str(), "agentctl_demo", MB_ICONEXCLAMATION);
        return 1;
    }
    agentctl::LoadedCharacter& c = *agent->Item("Ziggle");
    agentctl::Commands& commands = c.GetCommands();
    commands.SetCaption("Quibbet! Internet Agent");
    commands.Add("NavQuibbetHome", "Quibbet Home Page", "home", "True", "True");
    commands.Add("Thanks", "Thank you!", "thanks", "True", "True");

    // The script; with a second argument the character holds still with its
    // balloon up, for a picture.
    bool still = __argc > 2;
    c.Show();
    c.MoveTo(420, 300);
    c.Speak("Hi! Right-click me to see what I can do.");
    if (still) {
        c.Speak("Hello, I\x92m here to help you learn how to browse the Web. This is a longer speech, so it "
                "stays on the screen for a while.");
    } else {
        c.Play("Blink");
        c.Play("GesturingRight");
        c.Speak("You're welcome! | Don't mention it. | No, thank you! | It's my pleasure. | No problem!");
        c.Play("Bounce");
        c.MoveTo(-28, 223);
        c.Speak("Hello, I\x92m here to help you learn how to browse the Web.");
        c.MoveTo(331, -14);
        c.Speak("Up here, half off the screen.");
        c.Play("WavingLeft");
        c.MoveTo(701, 229);
        c.Speak("Done. Right-click me, or drag me about.");
    }

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
