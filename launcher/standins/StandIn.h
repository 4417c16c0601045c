#pragma once
// The window of a stand-in kit program: what it stands in for, how it was
// started, and whether that went to the log.
#include <string>
#include "gdi.h"
#include "window.h"

class StandIn : public Window {
public:
    StandIn(std::string name, std::string role) : name_(std::move(name)), role_(std::move(role)) {}

    // Appends the start to the log named by QB_STANDIN_LOG and builds the
    // window, centred and hidden; false if Windows refused it.
    bool Load();
    HWND Close = nullptr;

private:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    std::string LogStart() const;

    std::string name_, role_;
    Font bold_;
};
