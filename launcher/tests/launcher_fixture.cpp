#include "launcher_fixture.h"
#include <commctrl.h>

namespace launcher {

bool FakeWorld::StartProgram(const std::string& commandLine, int windowStyle, std::string* reason)
{
    calls.push_back("start " + commandLine + " style " + std::to_string(windowStyle));
    if (onStart)
        onStart();
    if (!startSucceeds && reason)
        *reason = "The system cannot find the file specified.";
    return startSucceeds;
}

void LauncherTest::SetUpTestSuite()
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

void LauncherTest::SetUp()
{
    kit = std::make_unique<KitFolder>();
    world.folder = kit->path();
}

void LauncherTest::TearDown()
{
    if (stepsHook_)
        UnhookWindowsHookEx(stepsHook_);
    stepsHook_ = nullptr;
    form.reset();
    Pump();
    kit.reset();
}

Form1& LauncherTest::LoadLauncher(const char* ini)
{
    if (ini)
        kit->WriteIni(ini);
    form = std::make_unique<Form1>(edition, world);
    EXPECT_TRUE(form->Load());
    // The rest of start-up comes from the message loop, as in the program.
    Pump();
    return *form;
}

void LauncherTest::Pump()
{
    DispatchPendingMessages([this](MSG& msg) { return form && form->Exists() && form->PreTranslateMessage(msg); });
}

void LauncherTest::Press(WPARAM key, int modifiers)
{
    PressKey(key, modifiers, [this] { Pump(); });
}

void LauncherTest::Choose(UINT menuItem)
{
    PostMessageA(form->hwnd(), WM_COMMAND, MAKEWPARAM(menuItem, 0), 0);
    Pump();
}

void LauncherTest::Click(HWND button)
{
    ClickButton(button, [this] { Pump(); });
}

std::vector<std::string>* LauncherTest::steps_ = nullptr;

void LauncherTest::RecordWindowSteps()
{
    steps_ = &world.calls;
    if (!stepsHook_)
        stepsHook_ = SetWindowsHookExA(WH_CALLWNDPROC, WindowStep, nullptr, GetCurrentThreadId());
    ASSERT_NE(stepsHook_, nullptr);
}

LRESULT CALLBACK LauncherTest::WindowStep(int code, WPARAM wParam, LPARAM lParam)
{
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    char name[64] = "";
    if (code == HC_ACTION && steps_ && GetClassNameA(sent.hwnd, name, sizeof name)) {
        const std::string windowClass = name;
        const char* window = windowClass == "QuibbetLauncher"     ? "main"
                             : windowClass == "QuibbetNowLoading" ? "splash"
                             : windowClass == "QuibbetHelp"       ? "help"
                                                                  : nullptr;
        if (window && sent.message == WM_CREATE)
            steps_->push_back(std::string("load ") + window);
        else if (window && sent.message == WM_SHOWWINDOW)
            steps_->push_back(std::string(sent.wParam ? "show " : "hide ") + window);
        else if (window && sent.message == WM_PAINT)
            steps_->push_back(std::string("paint ") + window);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::vector<std::string> ListEntries(HWND list)
{
    std::vector<std::string> entries;
    LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[1024];
        LRESULT length = SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        entries.emplace_back(text, length > 0 ? length : 0);
    }
    return entries;
}
}  // namespace launcher
