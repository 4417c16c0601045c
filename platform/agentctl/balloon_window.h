#pragma once
// The word balloon: a rounded topmost window with a tail pointing at the
// character, beside it and kept on the screen, that never takes the focus.
#include <windows.h>

#include <cstddef>
#include <string>

#include "gdi.h"
#include "window.h"

namespace agentctl {

class BalloonWindow : public Window {
public:
    bool Create(HWND owner);
    // Lays `text` out whole, so that the balloon keeps its size while the
    // words come, and writes its first `shownBytes`, beside `character`.
    void Say(const std::string& text, std::size_t shownBytes, const RECT& character);
    // The character moved: the balloon goes with it.
    void Follow(const RECT& character);
    void Hide();

    bool visible() const { return hwnd() && IsWindowVisible(hwnd()); }
    std::string shownText() const { return text_.substr(0, shown_); }

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Place(const RECT& character);
    void Paint(HDC dc);

    Font font_;
    Brush fill_, edge_;
    GdiObject<HRGN> shape_;
    std::string text_;
    std::size_t shown_ = 0;
    SIZE textSize_{};
    bool below_ = false;  // no room above the character
};

}  // namespace agentctl
