#pragma once
// The launcher's start screen and start-up object: it reads the partner
// settings, shows the partner-branded window with its picture buttons and
// menus, and every road out of the launcher starts from one of its handlers.
#include <memory>
#include <string>
#include "PictureButton.h"
#include "Form2.h"
#include "Form3.h"
#include "NowLoading.h"
#include "edition.h"
#include "handles.h"
#include "window.h"
#include "world.h"

namespace launcher {

class Form1 : public Window {
public:
    Form1(const Edition& edition, LauncherWorld& world);
    ~Form1() override;

    // Creates the window hidden and runs form_load; false if Windows refused it.
    bool Load();
    // Shows the loaded window at the centre of the screen.
    void Show();
    // The keys the launcher's windows take before their controls do: the
    // main menu's shortcuts, and Tab and Enter in each window.
    bool PreTranslateMessage(MSG& msg);

    // Values read at start-up and held for the run.
    const std::string& Partner() const { return Partner_; }
    const std::string& ISP() const { return ISP_; }
    const std::string& PartnerInfoURL() const { return PartnerInfoURL_; }
    const std::string& AgentPath() const { return AgentPath_; }
    const std::string& getOnlinePath() const { return getOnlinePath_; }

    // The help window, created hidden on first use and after the user closed it.
    Form3& HelpWindow();
    Form3* LoadedHelpWindow() const { return help_ && help_->Exists() ? help_.get() : nullptr; }

    // The software dialog while it is loaded.
    Form2* LoadedSoftwareDialog() const { return software_ && software_->Exists() ? software_.get() : nullptr; }

    // The splash, loaded by the first road that shows it.
    NowLoading* LoadedSplash() const { return splash_ && splash_->Exists() ? splash_.get() : nullptr; }

    // Timer1: ticks once per interval while enabled with an interval above 0.
    void SetTimer1Enabled(bool enabled);
    void SetTimer1Interval(unsigned milliseconds);
    bool Timer1Enabled() const { return timer1Enabled_; }
    unsigned Timer1Interval() const { return timer1Interval_; }

    // The menu's items, wherever the design puts them: the bar, or hidden.
    HMENU HiddenMenu() const { return hiddenMenu_.get(); }
    std::string MenuCaption(UINT id) const;

    PictureButton ButtonGetOn, ButtonTutorials, ButtonPartner, ButtonGetSoft1, ButtonQuit;
    PictureBox PictureMain, Picture1;

    void ButtonGetOn_Click();
    void ButtonTutorials_Click();
    void ButtonPartner_Click();
    void ButtonGetSoft1_Click();
    void ButtonQuit_Click();
    void GetOnline_Click(int index);
    void LearnWeb_Click(int index);
    void LearnPartner_Click(int index);
    void GetSoftware_Click(int index);
    void Exit_Click(int index);
    void HelpUsing_Click(int index);
    void HelpWhatsQuibbet_Click(int index);
    void AboutQuibbet_Click(int index);
    void AgentLaunch_Click(int index);
    void Timer1_Timer();
    void gototutorials();

    // Unloading the main window ends the program.
    void Unload();

private:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void form_load();
    void Form_Unload(int& cancel);
    void Form_Terminate();
    void OnCommand(int id);
    void OnPaint(HDC dc);
    void CreateControls();
    void SetMenuCaption(UINT id, const std::string& caption);
    void ApplyTimer1();
    NowLoading& Splash();
    // The command line of a kit program below the program folder.
    std::string KitCommand(const std::string& setting);
    bool StartKitProgram(const std::string& commandLine, int windowStyle);
    void OpenPartnerPage();
    std::string Setting(const char* key, const char* fallback) const;

    const Edition& edition_;
    LauncherWorld& world_;
    std::string Partner_, ISP_, PartnerInfoURL_, AgentPath_, getOnlinePath_;
    std::unique_ptr<Form3> help_;
    std::unique_ptr<NowLoading> splash_;
    std::unique_ptr<Form2> software_;
    Menu hiddenMenu_;
    HACCEL accelerators_ = nullptr;
    Bitmap image1_, image2_;
    bool timer1Enabled_ = false;
    unsigned timer1Interval_ = 0;
};
}  // namespace launcher
