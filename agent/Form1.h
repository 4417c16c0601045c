#pragma once
// The agent window: start-up object, tray icon owner and control panel. It
// loads the character, fills its command set from Com.txt, hands the
// character's events to their replies and brings the user back from the tray.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include "AgentSpeech.h"
#include "Form2.h"
#include "agentctl/agent.h"
#include "handles.h"
#include "outside.h"
#include "window.h"

namespace agent {

// The shell reports the tray icon's mouse messages with this message of the
// program's own, so that real mouse moves over the window stay mouse moves.
UINT const WMAPP_NOTIFYCALLBACK = WM_APP + 1;

// Makes the character control, raising its events into the window.
using AgentFactory = std::function<std::unique_ptr<agentctl::Agent>(agentctl::AgentEvents&)>;

class Form1 : public Window, public agentctl::AgentEvents, private Panel {
public:
    Form1(AgentFactory makeAgent, AgentWorld& world, std::string programFolder);
    ~Form1() override;

    // Creates the window and its controls and runs Form_Load; false if
    // Windows refused the window.
    bool Load();
    // Tab, Enter and the arrow keys in the agent's windows.
    bool PreTranslateMessage(MSG& msg);
    // Unloading the window ends the program.
    void Unload();

    // Agent1's events.
    void Command(const agentctl::UserInput& userInput) override { Agent1_Command(userInput); }
    void ActivateInput(const std::string& characterId) override { Agent1_ActivateInput(characterId); }
    void Click(const std::string& id, std::int16_t button, std::int16_t shift, std::int16_t x,
               std::int16_t y) override
    {
        Agent1_Click(id, button, shift, x, y);
    }
    void DblClick(const std::string& id, std::int16_t button, std::int16_t shift, std::int16_t x,
                  std::int16_t y) override
    {
        Agent1_DblClick(id, button, shift, x, y);
    }
    void Move(const std::string& id, std::int16_t x, std::int16_t y, std::int16_t cause) override
    {
        Agent1_Move(id, x, y, cause);
    }

    // The web-address dialog while it is loaded, else nullptr.
    Form2* LoadedForm2() const { return form2_ && form2_->Exists() ? form2_.get() : nullptr; }

    // The loaded character; one that does nothing when none could be loaded.
    agentctl::LoadedCharacter* AgentCharacter;
    // The tray icon's record, as added and as removed.
    NOTIFYICONDATAA TrayIconData{};

    HWND ButtonHide1 = nullptr, Text1 = nullptr, Command1 = nullptr, Command2 = nullptr, Command3 = nullptr,
         Command4 = nullptr, Command5 = nullptr, Command6 = nullptr, Combo1 = nullptr, Command7 = nullptr,
         Text2 = nullptr, Command8 = nullptr, Text3 = nullptr, Label1 = nullptr, Label3 = nullptr;

private:
    // Refuses every request, so that the window works without a character.
    class NoCharacter : public agentctl::LoadedCharacter, agentctl::Commands {
    public:
        agentctl::Commands& GetCommands() override { return *this; }
        bool Show() override { return false; }
        bool Hide() override { return false; }
        bool MoveTo(std::int16_t, std::int16_t) override { return false; }
        bool Speak(const std::string&, const std::string&) override { return false; }
        bool Play(const std::string&) override { return false; }
        void Stop() override {}
        void SetVisible(bool) override {}
        void SetCaption(const std::string&) override {}
        bool Add(const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override
        {
            return false;
        }
    };

    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void CreateControls();
    void OnCommand(int id, int code);

    HWND MessageOwner() const;
    void MarkDefaultButton(HWND window);

    void Form_Load();
    void InitZiggle();
    void initCharCommands();
    bool StartupRequest(bool queued, const std::string& file, const char* what);
    void KeepMinimizedHidden(WINDOWPOS& change);
    void Form_Resize(WPARAM sizeType);
    void Form_DblClick();
    void Form_KeyDown();
    void Form_Unload(int& cancel);

    void TrayIcon_Notify(UINT mouseMessage);
    void Taskbar_Created();
    void ShowNormal();
    void ShowTrayMenu();
    void mPopRestore_Click();
    void mPopExit_Click();

    bool Command1_Click();
    bool Command2_Click();
    bool Command3_Click();
    bool Command4_Click();
    bool Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void ButtonHide1_Click();
    void Text3_GotFocus();
    void Text2_GotFocus();
    void SetDefaultButton(int id);

    void Agent1_Command(const agentctl::UserInput& userInput);
    // What the replies to commands ask of the window.
    void BrowseTo(const std::string& address) override;
    void ShowWebAddressDialog() override;
    void SetText1(const std::string& text) override;

    void Agent1_ActivateInput(const std::string& characterId);
    void Agent1_Click(const std::string& characterId, std::int16_t button, std::int16_t shift, std::int16_t x,
                      std::int16_t y);
    void Agent1_DblClick(const std::string& characterId, std::int16_t button, std::int16_t shift, std::int16_t x,
                         std::int16_t y);
    void Agent1_Move(const std::string& characterId, std::int16_t x, std::int16_t y, std::int16_t cause);

    AgentFactory makeAgent_;
    AgentWorld& world_;
    std::string programFolder_;
    NoCharacter noCharacter_;
    std::unique_ptr<agentctl::Agent> Agent1;
    std::unique_ptr<Form2> form2_;
    Menu mPopupSys;
    HWND tooltips_ = nullptr;
    int defaultButton_ = 0;  // none until the X or Y field first has the focus
    // The shell's word to every window that it has started afresh.
    UINT const taskbarCreated_ = RegisterWindowMessageA("TaskbarCreated");
};

}  // namespace agent
