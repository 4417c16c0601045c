#include <windows.h>
#include <commctrl.h>
#include "Form1.h"

// Starting the launcher loads its main window; the program lives until the
// window unloads.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    launcher::RealLauncherWorld world;
    launcher::Form1 form(launcher::BuiltEdition(), world);
    if (!form.Load())
        return 1;
    form.Show();

    return RunMessageLoop([&form](MSG& msg) { return form.PreTranslateMessage(msg); });
}
