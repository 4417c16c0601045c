#pragma once
// The splash the launcher shows while a kit program starts.
#include "edition.h"
#include "window.h"

namespace launcher {

class NowLoading : public Window {
public:
    explicit NowLoading(const Edition& edition) : edition_(edition) {}

    // Creates it hidden; its form_load repaints it at once.
    bool Load();
    // Modeless and without an owner, at the centre of the screen.
    void Show();
    void Hide();
    void Repaint();

    HWND Label1 = nullptr;

private:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void form_load();

    const Edition& edition_;
};
}  // namespace launcher
