#include "outside.h"

int WindowsOutside::ShowMessage(const std::string& text, const std::string& title, UINT style)
{
    return MessageBoxA(owner_, text.c_str(), title.c_str(), style);
}

void WindowsOutside::Beep()
{
    MessageBeep(0);
}
