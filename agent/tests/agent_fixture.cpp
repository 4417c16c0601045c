#include "agent_fixture.h"
#include <commctrl.h>

namespace agent {

bool RecordingAgent::Load(const std::string& id, const std::string& file, std::string* error)
{
    log_.push_back("Load " + id + " " + file);
    loaded_ = GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (!loaded_ && error)
        *error = "The character file " + file + " cannot be opened.";
    return loaded_;
}

agentctl::LoadedCharacter* RecordingAgent::Item(const std::string& id)
{
    return loaded_ && id == "Ziggle" ? &character : nullptr;
}

void FakeWorld::NotifyIcon(DWORD message, const NOTIFYICONDATAA& data)
{
    log.push_back(message == NIM_ADD ? "NotifyIcon Add" : message == NIM_DELETE ? "NotifyIcon Delete" : "NotifyIcon ?");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&data);
    records.emplace_back(bytes, bytes + data.cbSize);
}

UINT FakeWorld::TrackPopup(HMENU menu, POINT, HWND owner)
{
    log.push_back("Popup");
    windowVisibleAtPopup = IsWindowVisible(owner) != FALSE;
    popupItems.clear();
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[256] = "";
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        popupItems.push_back(text);
    }
    return popupChoice;
}

void AgentTest::SetUpTestSuite()
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
}

void AgentTest::SetUp()
{
    kit = std::make_unique<TempFolder>("agt");
    folder = kit->path();
    kit->Write("Ziggle.acs", "a character");
}

void AgentTest::TearDown()
{
    form.reset();
    Pump();
    kit.reset();
}

Form1& AgentTest::StartAgent(const char* comTxt)
{
    if (comTxt)
        WriteTextFile(folder + "\\Com.txt", comTxt);
    auto make = [this](agentctl::AgentEvents& events) {
        auto made = std::make_unique<RecordingAgent>(events, log);
        agent = made.get();
        return made;
    };
    form = std::make_unique<Form1>(make, world, folder);
    EXPECT_TRUE(form->Load());
    Pump();
    return *form;
}

void AgentTest::Pump()
{
    DispatchPendingMessages([this](MSG& msg) { return form && form->Exists() && form->PreTranslateMessage(msg); });
}

void AgentTest::ClickButton(HWND button)
{
    ::ClickButton(button, [this] { Pump(); });
}

void AgentTest::TrayNotify(UINT mouseMessage)
{
    SendMessageA(form->hwnd(), WMAPP_NOTIFYCALLBACK, 1, mouseMessage);
}

void AgentTest::PressKey(UINT key)
{
    ::PressKey(key, 0, [this] { Pump(); });
}

void AgentTest::Mouse(HWND window, POINT client, std::initializer_list<UINT> messages)
{
    POINT screen = client;
    ClientToScreen(window, &screen);
    HWND target = WindowFromPoint(screen);
    POINT at = screen;
    ScreenToClient(target, &at);
    for (UINT msg : messages)
        PostMessageA(target, msg, msg == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(at.x, at.y));
    Pump();
}

}  // namespace agent
