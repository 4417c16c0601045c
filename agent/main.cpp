#include <windows.h>
#include <commctrl.h>
#include "Form1.h"
#include "progfolder.h"

// Starting the agent loads its window; the program lives until the window
// unloads, through the tray menu's Exit or the window's close box.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    WindowsOutside world;
    Form1 form(agentctl::CreateAgent, world, ProgramFolder());
    if (!form.Load())
        return 1;
    // Ended from the tray menu while start-up was still running.
    if (!form.Exists())
        return 0;

    return RunMessageLoop([&form](MSG& msg) { return form.PreTranslateMessage(msg); });
}
