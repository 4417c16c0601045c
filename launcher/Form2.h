#pragma once
// The demo software dialog: six titles to tick beside a description of one
// of them. It installs nothing; "Install now" only says so.
#include "edition.h"
#include "gdi.h"
#include "window.h"
#include "world.h"

namespace launcher {

class Form2 : public Window {
public:
    Form2(const Edition& edition, LauncherWorld& world);

    // Creates it hidden, with its controls in their design state.
    bool Load();

    // Shows it centred on `owner`, which takes no input meanwhile; returns
    // when the dialog has been hidden or closed.
    void ShowModal(HWND owner);

    void Download_Click();
    void Command1_Click();

    // The design's controls, for the main window and for tests.
    HWND Check1 = nullptr, Check2 = nullptr, Check3 = nullptr, Check4 = nullptr, Check5 = nullptr,
         Check6 = nullptr;
    HWND Command1 = nullptr, Download = nullptr, DescText = nullptr, Picture1 = nullptr;
    HWND Frame1 = nullptr, Frame2 = nullptr;

private:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(int id);
    void OnPaint(HDC dc) const;
    void DrawPicture1(const DRAWITEMSTRUCT& item) const;
    void Hide();
    void GiveInputBack();

    const Edition& edition_;
    LauncherWorld& world_;
    Bitmap logo_;
    HWND owner_ = nullptr;
};
}  // namespace launcher
