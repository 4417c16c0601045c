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
#include <set>
#include <string>
#include <vector>
#include "Form1.h"
#include "forms.h"
#include "agentctl/agent.h"
#include "outside.h"

using Log = std::vector<std::string>;

// Lines: "Show", "Hide", "MoveTo x y", "Speak text", "Speak text + sound",
// "Play name", "Stop", "Visible 1", "Caption text", "Add n|c|v|e|v".
class RecordingCharacter : public agentctl::AgentCharacter, public agentctl::Commands {
public:
    explicit RecordingCharacter(Log& log) : log_(log) {}
    agentctl::Commands& GetCommands() override { return *this; }
    bool Show() override { return Request("Show"); }
    bool Hide() override { return Request("Hide"); }
    bool MoveTo(std::int16_t x, std::int16_t y) override;
    bool Speak(const std::string& text, const std::string& soundFile) override;
    bool Play(const std::string& animation) override;
    void Stop() override { log_.push_back("Stop"); }
    void SetVisible(bool visible) override { log_.push_back("Visible " + std::to_string(visible)); }
    void SetCaption(const std::string& caption) override { log_.push_back("Caption " + caption); }
    bool Add(const std::string& name, const std::string& caption, const std::string& voice,
             const std::string& enabled, const std::string& visible) override;

    std::set<std::string> animations{"Blink", "Idle", "GesturingRight"};
    std::set<std::string> refused;  // kinds of request refused: "Show", "MoveTo", "Speak"

private:
    bool Request(const std::string& line, const std::string& kind = {});
    Log& log_;
};

// Loads "Ziggle" when the file exists: "Load id file".
class RecordingAgent : public agentctl::Agent {
public:
    RecordingAgent(agentctl::AgentEvents& events, Log& log) : events(events), character(log), log_(log) {}
    bool Load(const std::string& id, const std::string& file, std::string* error) override;
    agentctl::AgentCharacter* Item(const std::string& id) override;

    agentctl::AgentEvents& events;
    RecordingCharacter character;

private:
    Log& log_;
    bool loaded_ = false;
};

// Lines: "Message [title] text style n" (its owner in messageOwners), "Beep", "Open document",
// "NotifyIcon Add"/"NotifyIcon Delete", "Foreground", "Popup", "End".
class FakeWorld : public AgentWorld {
public:
    explicit FakeWorld(Log& log) : log_(log) {}
    int ShowMessage(HWND owner, const std::string& text, const std::string& title, UINT style) override;
    void Beep() override { log_.push_back("Beep"); }
    void OpenDocument(HWND owner, const std::string& document) override;
    void NotifyIcon(DWORD message, const NOTIFYICONDATAA& data) override;
    void SetForeground(HWND hwnd) override;
    UINT TrackPopup(HMENU menu, POINT at, HWND owner) override;
    void EndProgram() override { log_.push_back("End"); }

    std::vector<HWND> openOwners, foregrounds, messageOwners;
    std::function<void()> whileShown;  // what the user does while a box is up
    bool realBoxes = false;            // the system's own boxes, to be closed by the test
    std::vector<std::vector<std::uint8_t>> records;  // cbSize bytes of each record passed
    std::vector<std::string> popupItems;             // of the last popup
    UINT popupChoice = 0;
    bool windowVisibleAtPopup = false;

private:
    Log& log_;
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

    std::string folder;
    Log log;
    FakeWorld world{log};
    RecordingAgent* agent = nullptr;
    std::unique_ptr<Form1> form;
};

void WriteFile(const std::string& path, const std::string& text);
