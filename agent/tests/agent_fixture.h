#pragma once
// What the agent's window tests share: stand-ins for the character control
// and for the outside world that write every request and call into one log,
// in the order made, and a program folder of the test's own.
#include <windows.h>
#include <gtest/gtest.h>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>
#include "Form1.h"
#include "forms.h"
#include "agentctl/agent.h"
#include "input.h"
#include "outside.h"
#include "recording_character.h"
#include "recording_world.h"
#include "temp_folder.h"

namespace agent {

// Loads "Ziggle" when the file exists: "Load id file".
class RecordingAgent : public agentctl::Agent {
public:
    RecordingAgent(agentctl::AgentEvents& events, Log& log) : events(events), character(log), log_(log) {}
    bool Load(const std::string& id, const std::string& file, std::string* error) override;
    agentctl::LoadedCharacter* Item(const std::string& id) override;

    agentctl::AgentEvents& events;
    RecordingCharacter character;

private:
    Log& log_;
    bool loaded_ = false;
};

// Lines, besides the recording world's: "NotifyIcon Add"/"NotifyIcon Delete", "Popup".
class FakeWorld : public RecordingWorld<AgentWorld> {
public:
    explicit FakeWorld(Log& log) : RecordingWorld(log) {}
    void NotifyIcon(DWORD message, const NOTIFYICONDATAA& data) override;
    UINT TrackPopup(HMENU menu, POINT at, HWND owner) override;

    std::vector<std::vector<std::uint8_t>> records;  // cbSize bytes of each record passed
    std::vector<std::string> popupItems;             // of the last popup
    UINT popupChoice = 0;
    bool windowVisibleAtPopup = false;
};

class AgentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Starts the agent as the program does, in a folder with Ziggle.acs and
    // this Com.txt (none: no command file).
    Form1& StartAgent(const char* comTxt = "Thanks,Thank you,thanks,True,True\n"
                                           "GoSite,Go to a site,go to a site,True,True\n");
    // Handles what the windows have been sent, as the message loop would.
    void Pump();
    // The log from the given line on, and the log's length as a mark.
    Log Since(size_t mark) const { return Log(log.begin() + static_cast<std::ptrdiff_t>(mark), log.end()); }
    size_t Mark() const { return log.size(); }

    void ClickButton(HWND button);
    void TrayNotify(UINT mouseMessage);
    // A key pressed, through the message loop, in the window with the focus.
    void PressKey(UINT key);
    // Left-button messages at a point of `window`, through the message loop,
    // to the window that the system finds under that point.
    void Mouse(HWND window, POINT client, std::initializer_list<UINT> messages);

    std::unique_ptr<TempFolder> kit;
    std::string folder;
    Log log;
    FakeWorld world{log};
    RecordingAgent* agent = nullptr;
    std::unique_ptr<Form1> form;
};

}  // namespace agent
