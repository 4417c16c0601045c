#pragma once
// The web-address dialog: the user types any address and "Go there" opens
// it in the browser. Hiding it keeps what it holds; closing it discards it.
#include <string>
#include "outside.h"
#include "window.h"

namespace agent {

class Form2 : public Window {
public:
    explicit Form2(AgentWorld& world);

    // Loads the dialog from its design when it is not loaded, then shows it
    // modeless, without an owner, and brings it to the front.
    void Show();

    HWND UrlField = nullptr, Label1 = nullptr, GoThere = nullptr;

private:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool Load();
    void Form_Load();
    void Form_Click();
    void UrlField_Change();
    void GoThere_Click();
    void OnCommand(int id, int code);

    AgentWorld& world_;
    // Putting the design's own "http://" into the field at load is no change.
    bool loaded_ = false;
    HWND tooltips_ = nullptr;
};

}  // namespace agent
