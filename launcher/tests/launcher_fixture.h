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
#include "world.h"

struct FakeWorld : LauncherWorld {
    std::string folder;
    std::vector<std::string> calls;  // in the order asked
    int answer = IDNO;
    bool startSucceeds = true;
    std::function<void()> onStart;  // sees the windows as they are when a program starts
    std::set<std::string> files;    // what lies in the kit folder, by full path

    std::string ProgramFolder() override { return folder; }
    int ShowMessage(HWND, const std::string& text, const std::string& title, UINT style) override;
    void OpenDocument(const std::string& document) override { calls.push_back("open " + document); }
    bool StartProgram(const std::string& commandLine, int windowStyle, std::string* reason) override;
    bool FileExists(const std::string& path) override { return files.count(path) > 0; }
    void SetTimer(HWND, UINT_PTR, UINT milliseconds) override { calls.push_back("timer " + std::to_string(milliseconds)); }
    void KillTimer(HWND, UINT_PTR) override { calls.push_back("timer off"); }
    void EndProgram() override { calls.push_back("end"); }
};

// A fresh folder for one test, removed afterwards.
class KitFolder {
public:
    KitFolder();
    ~KitFolder();
    const std::string& path() const { return path_; }
    void WriteIni(const std::string& text) const;
    void RemoveIni() const;

private:
    std::string path_;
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
    enum Modifier { kNone = 0, kShift = 1, kCtrl = 2 };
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
