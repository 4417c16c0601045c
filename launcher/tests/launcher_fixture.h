#pragma once
// What the launcher's window tests share: a world that records what the
// launcher asks of it, and a kit folder of their own with a Launcher.ini.
#include <windows.h>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "Form1.h"
#include "forms.h"
#include "edition.h"
#include "input.h"
#include "recording_world.h"
#include "temp_folder.h"
#include "world.h"

namespace launcher {

// Lines, besides the recording world's in lower case: "start command line
// style n", "timer n", "timer off".
struct FakeWorld : RecordingWorld<LauncherWorld> {
    // The recording world writes into `calls`, made by the time the first call comes.
    FakeWorld() : RecordingWorld(calls, Words::LowerCase) { answer = IDNO; }

    std::vector<std::string> calls;  // in the order asked
    std::string folder;
    bool startSucceeds = true;
    std::function<void()> onStart;  // sees the windows as they are when a program starts
    std::set<std::string> files;    // what lies in the kit folder, by full path

    std::string ProgramFolder() override { return folder; }
    bool StartProgram(const std::string& commandLine, int windowStyle, std::string* reason) override;
    bool FileExists(const std::string& path) override { return files.count(path) > 0; }
    void SetTimer(HWND, UINT_PTR, UINT milliseconds) override { calls.push_back("timer " + std::to_string(milliseconds)); }
    void KillTimer(HWND, UINT_PTR) override { calls.push_back("timer off"); }
};

// A fresh folder for one test, removed afterwards, with the launcher's
// settings file in it or not.
class KitFolder : public TempFolder {
public:
    KitFolder() : TempFolder("kit") {}
    void WriteIni(const std::string& text) const { Write("Launcher.ini", text); }
    void RemoveIni() const { Remove("Launcher.ini"); }
};

class LauncherTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Loads the main window as the program does, with the ini text given
    // (none: no Launcher.ini at all).
    Form1& LoadLauncher(const char* ini = nullptr);
    // Handles what the windows have been sent, as the message loop would.
    void Pump();
    // A key pressed and let go as the user does it: posted to the control
    // with the focus and taken through the message loop, the shortcuts and
    // the dialog manager, with Shift or Ctrl held down meanwhile.
    enum Modifier { kNone = 0, kShift = kShiftHeld, kCtrl = kCtrlHeld };
    void Press(WPARAM key, int modifiers = kNone);
    // A menu item chosen (its command, as the menu sends it) or a button of
    // the main window clicked, taken through the message loop.
    void Choose(UINT menuItem);
    void Click(HWND button);
    // From now on the world's calls are interleaved with the steps the
    // launcher's windows take, as the windows see them: "load splash" (it is
    // created), "show main" or "hide help" (its visibility changes), "paint
    // splash" (it is drawn at once, not later from the message loop).
    void RecordWindowSteps();

    const Edition& edition = BuiltEdition();
    const std::string editionName = QB_EDITION_NAME;
    FakeWorld world;
    std::unique_ptr<KitFolder> kit;
    std::unique_ptr<Form1> form;

private:
    static LRESULT CALLBACK WindowStep(int code, WPARAM wParam, LPARAM lParam);
    static std::vector<std::string>* steps_;
    HHOOK stepsHook_ = nullptr;
};

std::vector<std::string> ListEntries(HWND list);
}  // namespace launcher
