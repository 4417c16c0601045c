#pragma once
// The help window: fixed topics on tab 0, the partner's topics from
// Launcher.ini on tab 1, each shown beside its list when chosen.
#include <string>
#include <vector>
#include "edition.h"
#include "sstab.h"
#include "window.h"
#include "world.h"

namespace launcher {

class Form3 : public Window {
public:
    Form3(const Edition& edition, LauncherWorld& world);

    // Builds the window from its design, hidden; its form_load fills the partner tab.
    bool Load();

    // Fills the partner tab afresh from section Partnerhelp.
    void initHelpContent();

    // Modeless and without an owner; centred the first time it shows.
    void Show();
    void RestoreNormal();

    void Command1_Click();
    void List1_Click();
    void PartnerList_Click();

    // The design's controls, for the main window and for tests.
    SSTab SSTab1;
    HWND List1 = nullptr, DefText1 = nullptr, Frame1 = nullptr;
    HWND PartnerList = nullptr, PartnerDefText = nullptr, Frame2 = nullptr;
    HWND Command1 = nullptr;
    // The texts behind the two lists, entry for entry.
    std::vector<std::string> List1Def, List2Def;

private:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void form_load();
    void OnCommand(int id, int code);
    HBRUSH OnControlColour(HDC dc, HWND control);
    std::string Setting(const std::string& key, const char* fallback) const;

    const Edition& edition_;
    LauncherWorld& world_;
    bool shownBefore_ = false;
    HWND tooltips_ = nullptr;
};
}  // namespace launcher
