#include "launcher_fixture.h"
#include <commctrl.h>

int FakeWorld::ShowMessage(HWND, const std::string& text, const std::string& title, UINT style)
{
    calls.push_back("message [" + title + "] " + text + " style " + std::to_string(style));
    return answer;
}

bool FakeWorld::StartProgram(const std::string& commandLine, int windowStyle, std::string* reason)
{
    calls.push_back("start " + commandLine + " style " + std::to_string(windowStyle));
    if (onStart)
        onStart();
    if (!startSucceeds && reason)
        *reason = "The system cannot find the file specified.";
    return startSucceeds;
}

KitFolder::KitFolder()
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    char name[MAX_PATH];
    GetTempFileNameA(temp, "kit", 0, name);
    DeleteFileA(name);
    CreateDirectoryA(name, nullptr);
    path_ = name;
}

KitFolder::~KitFolder()
{
    RemoveIni();
    RemoveDirectoryA(path_.c_str());
}

void KitFolder::WriteIni(const std::string& text) const
{
    HANDLE file = CreateFileA((path_ + "\\Launcher.ini").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

void KitFolder::RemoveIni() const
{
    DeleteFileA((path_ + "\\Launcher.ini").c_str());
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
    BYTE keys[256];
    GetKeyboardState(keys);
    auto hold = [&keys](int down) {
        keys[VK_SHIFT] = keys[VK_LSHIFT] = (down & kShift) ? 0x80 : 0;
        keys[VK_CONTROL] = keys[VK_LCONTROL] = (down & kCtrl) ? 0x80 : 0;
        SetKeyboardState(keys);
    };
    hold(modifiers);
    HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
    PostMessageA(target, WM_KEYDOWN, key, 1);
    Pump();
    if (IsWindow(target))
        PostMessageA(target, WM_KEYUP, key, 0xC0000001);
    Pump();
    hold(kNone);
}

void LauncherTest::Choose(UINT menuItem)
{
    PostMessageA(form->hwnd(), WM_COMMAND, MAKEWPARAM(menuItem, 0), 0);
    Pump();
}

void LauncherTest::Click(HWND button)
{
    PostMessageA(button, BM_CLICK, 0, 0);
    Pump();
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
