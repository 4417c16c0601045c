#include "agent_fixture.h"
#include "resource.h"

namespace agent {
namespace {

TEST_F(AgentTest, TrayCodesRestoreOpenTheMenuOrDoNothing)
{
    struct Case {
        UINT code;
        Log calls;
        bool shown;
    };
    const Case cases[] = {
        {WM_LBUTTONUP, {"Foreground"}, true},
        {WM_LBUTTONDBLCLK, {"Foreground"}, true},
        {WM_RBUTTONUP, {"Foreground", "Popup"}, false},
        {WM_MOUSEMOVE, {}, false},
        {WM_LBUTTONDOWN, {}, false},
        {WM_RBUTTONDOWN, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Form1& f = StartAgent();
        size_t mark = Mark();
        TrayNotify(c.code);
        EXPECT_EQ(Since(mark), c.calls);
        EXPECT_EQ(IsWindowVisible(f.hwnd()) != FALSE, c.shown);
        if (c.shown) {
            EXPECT_FALSE(IsIconic(f.hwnd()));
            EXPECT_EQ(world.foregrounds.back(), f.hwnd());
        }
        form.reset();
    }
}

TEST_F(AgentTest, RealMouseMovesOverTheWindowAreNotTrayClicks)
{
    Form1& f = StartAgent();
    size_t mark = Mark();
    for (int x : {514, 515, 517})
        SendMessageA(f.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(x, 10));
    EXPECT_EQ(Since(mark), Log{});
    EXPECT_FALSE(IsWindowVisible(f.hwnd()));
}

TEST_F(AgentTest, RightClickOffersRestoreAndExitAndLeavesAHiddenWindowHidden)
{
    Form1& f = StartAgent();
    TrayNotify(WM_RBUTTONUP);
    EXPECT_EQ(world.popupItems, (std::vector<std::string>{"&Restore", "&Exit"}));
    EXPECT_FALSE(world.windowVisibleAtPopup);
    EXPECT_EQ(world.foregrounds, std::vector<HWND>{f.hwnd()}) << "foreground before the menu";

    world.popupChoice = IDM_POPRESTORE;
    TrayNotify(WM_RBUTTONUP);
    EXPECT_TRUE(IsWindowVisible(f.hwnd()));
    EXPECT_FALSE(IsIconic(f.hwnd()));
}

TEST_F(AgentTest, MinimizingTheRestoredWindowHidesIt)
{
    Form1& f = StartAgent();
    TrayNotify(WM_LBUTTONDBLCLK);
    TrayNotify(WM_LBUTTONDBLCLK);
    ASSERT_TRUE(IsWindowVisible(f.hwnd()));
    ShowWindow(f.hwnd(), SW_MINIMIZE);
    EXPECT_FALSE(IsWindowVisible(f.hwnd()));
    EXPECT_TRUE(f.Exists());
}

// Every change of place or state the agent window goes through, as it is
// made and before the window answers it: whether the window was then
// minimized and on the screen.
std::vector<bool> g_shownMinimized;

LRESULT CALLBACK WatchAgentWindow(int code, WPARAM wParam, LPARAM lParam)
{
    const auto& call = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    char name[64] = "";
    if (code == HC_ACTION && call.message == WM_WINDOWPOSCHANGED && GetClassNameA(call.hwnd, name, sizeof name) &&
        std::string(name) == "QuibbetAgentWindow")
        g_shownMinimized.push_back(IsIconic(call.hwnd) && IsWindowVisible(call.hwnd));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(AgentTest, TheWindowNeverComesOnTheScreenMinimizedAtStartUp)
{
    // Shown minimized at start-up, it stays hidden: never first shown
    // minimized and then hidden.
    g_shownMinimized.clear();
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, WatchAgentWindow, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    Form1& f = StartAgent();
    UnhookWindowsHookEx(hook);
    EXPECT_TRUE(IsIconic(f.hwnd()));
    EXPECT_FALSE(IsWindowVisible(f.hwnd()));
    ASSERT_GT(g_shownMinimized.size(), 0u);
    for (size_t i = 0; i < g_shownMinimized.size(); ++i)
        EXPECT_FALSE(g_shownMinimized[i]) << "change " << i;
}

TEST_F(AgentTest, MinimizedAfterARestoreItHidesAndLetsGoOfTheKeyboard)
{
    // Keys typed after the window went must not reach its hidden text box.
    Form1& f = StartAgent();
    TrayNotify(WM_LBUTTONUP);
    ASSERT_TRUE(IsWindowVisible(f.hwnd()));
    SetFocus(f.Text1);
    ASSERT_EQ(GetFocus(), f.Text1);
    SendMessageA(f.hwnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Pump();
    EXPECT_TRUE(IsIconic(f.hwnd()));
    EXPECT_FALSE(IsWindowVisible(f.hwnd()));
    EXPECT_NE(GetActiveWindow(), f.hwnd());
    EXPECT_FALSE(GetFocus() == f.hwnd() || IsChild(f.hwnd(), GetFocus()));
}

TEST_F(AgentTest, ExitAndTheCloseBoxRemoveTheIconWithTheSameRecordAndEnd)
{
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Exit");
        world.records.clear();
        Form1& f = StartAgent();
        TrayNotify(WM_LBUTTONUP);
        size_t mark = Mark();
        if (closeBox) {
            SendMessageA(f.hwnd(), WM_CLOSE, 0, 0);
        } else {
            world.popupChoice = IDM_POPEXIT;
            TrayNotify(WM_RBUTTONUP);
        }
        EXPECT_FALSE(f.Exists());
        Log calls = Since(mark);
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(Log(calls.end() - 2, calls.end()), (Log{"NotifyIcon Delete", "End"}));
        ASSERT_EQ(world.records.size(), 2u);
        EXPECT_EQ(world.records[1], world.records[0]);
        form.reset();
        world.popupChoice = 0;
    }
}

TEST_F(AgentTest, TheIconIsAddedAgainWithTheSameRecordWhenTheShellStartsAfresh)
{
    Form1& f = StartAgent();
    size_t mark = Mark();
    SendMessageA(f.hwnd(), RegisterWindowMessageA("TaskbarCreated"), 0, 0);
    EXPECT_EQ(Since(mark), Log{"NotifyIcon Add"});
    ASSERT_EQ(world.records.size(), 2u);
    EXPECT_EQ(world.records[1], world.records[0]);
}
}  // namespace
}  // namespace agent
