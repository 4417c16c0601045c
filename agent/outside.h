#pragma once
// What the agent asks of the world outside its windows, so that a test can
// stand in for it and see exactly what would have been shown or sounded.
#include <windows.h>
#include <string>

// The title of a message box that has none of its own.
inline constexpr char kProgramTitle[] = "QuibbetHelp1";

struct AgentOutside {
    virtual ~AgentOutside() = default;
    // A modal message box; `style` holds its MB_ buttons and icon. The
    // button that closed it.
    virtual int ShowMessage(const std::string& text, const std::string& title, UINT style) = 0;
    // The system beep.
    virtual void Beep() = 0;
};

// The real world: message boxes owned by `owner` (none for a program
// without a window yet) and the system's default beep.
class WindowsOutside : public AgentOutside {
public:
    explicit WindowsOutside(HWND owner = nullptr) : owner_(owner) {}
    int ShowMessage(const std::string& text, const std::string& title, UINT style) override;
    void Beep() override;

private:
    HWND owner_;
};
