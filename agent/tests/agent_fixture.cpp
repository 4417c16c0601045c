/*
 * Builds the stage for the window tests: a real Form1 runs on a recording character and a
 * recording outside world, and both append to the fixture's one log, so a test can check the order
 * of requests across the two. StartAgent gives Form1 a factory for the agent, the FakeWorld and
 * the folder that SetUp made. Input then comes in two ways: ClickButton and TrayNotify send
 * straight to a window and return when it is handled, while PressKey and Mouse post messages and
 * run them through Pump.
 */
#include "agent_fixture.h"
#include <commctrl.h>

bool RecordingCharacter::Request(const std::string& line, const std::string& kind)
{
    // Logged before the refusal is looked up, so a refused request still leaves its line. With
    // "MoveTo" in refused, "MoveTo 5 6" fails whatever its numbers; Show and Hide pass no kind, so
    // their line serves as the kind.
    log_.push_back(line);
    return !refused.count(kind.empty() ? line : kind);
}

bool RecordingCharacter::MoveTo(std::int16_t x, std::int16_t y)
{
    return Request("MoveTo " + std::to_string(x) + " " + std::to_string(y), "MoveTo");
}

bool RecordingCharacter::Speak(const std::string& text, const std::string& soundFile)
{
    return Request("Speak " + text + (soundFile.empty() ? "" : " + " + soundFile), "Speak");
}

bool RecordingCharacter::Play(const std::string& animation)
{
    log_.push_back("Play " + animation);
    return animations.count(animation) > 0;
}

bool RecordingCharacter::Add(const std::string& name, const std::string& caption, const std::string& voice,
                             const std::string& enabled, const std::string& visible)
{
    log_.push_back("Add " + name + "|" + caption + "|" + voice + "|" + enabled + "|" + visible);
    return true;
}

bool RecordingAgent::Load(const std::string& id, const std::string& file, std::string* error)
{
    log_.push_back("Load " + id + " " + file);
    // Only the file's presence counts, which is why SetUp can write a few plain words as the
    // character.
    loaded_ = GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (!loaded_ && error)
        *error = "The character file " + file + " cannot be opened.";
    return loaded_;
}

agentctl::AgentCharacter* RecordingAgent::Item(const std::string& id)
{
    // Null before a successful Load and for any other id. The pointer is to a member, so it dies
    // with this agent.
    return loaded_ && id == "Ziggle" ? &character : nullptr;
}

int FakeWorld::ShowMessage(HWND owner, const std::string& text, const std::string& title, UINT style)
{
    log_.push_back("Message [" + title + "] " + text + " style " + std::to_string(style));
    messageOwners.push_back(owner);
    // Runs after the message line is written and before the box returns, so whatever it causes is
    // logged behind that line.
    if (whileShown)
        whileShown();
    return realBoxes ? MessageBoxA(owner, text.c_str(), title.c_str(), style) : IDOK;
}

void FakeWorld::OpenDocument(HWND owner, const std::string& document)
{
    log_.push_back("Open " + document);
    openOwners.push_back(owner);
}

void FakeWorld::NotifyIcon(DWORD message, const NOTIFYICONDATAA& data)
{
    log_.push_back(message == NIM_ADD ? "NotifyIcon Add" : message == NIM_DELETE ? "NotifyIcon Delete" : "NotifyIcon ?");
    // Copies as many bytes as the record declares in cbSize, so a test can check the size as well
    // as the contents after the caller's record is gone.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&data);
    records.emplace_back(bytes, bytes + data.cbSize);
}

void FakeWorld::SetForeground(HWND hwnd)
{
    log_.push_back("Foreground");
    foregrounds.push_back(hwnd);
}

UINT FakeWorld::TrackPopup(HMENU menu, POINT, HWND owner)
{
    log_.push_back("Popup");
    windowVisibleAtPopup = IsWindowVisible(owner) != FALSE;
    popupItems.clear();
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        // Starts empty, so an item without text, such as a separator, is kept as "" and positions
        // still match the menu.
        char text[256] = "";
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        popupItems.push_back(text);
    }
    return popupChoice;
}

void WriteFile(const std::string& path, const std::string& text)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // ASSERT leaves only this helper; the calling test goes on with the failure recorded.
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

void AgentTest::SetUpTestSuite()
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
}

void AgentTest::SetUp()
{
    char temp[MAX_PATH], name[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    GetTempFileNameA(temp, "agt", 0, name);
    // GetTempFileNameA creates the file to reserve its name, and a folder cannot take that name
    // until the file is gone.
    DeleteFileA(name);
    CreateDirectoryA(name, nullptr);
    folder = name;
    WriteFile(folder + "\\Ziggle.acs", "a character");
}

void AgentTest::TearDown()
{
    // The form goes first, while its folder still exists; the Pump after it copes with a null
    // form.
    form.reset();
    Pump();
    for (const char* file : {"\\Ziggle.acs", "\\Com.txt"})
        DeleteFileA((folder + file).c_str());
    // Succeeds only on an empty folder, so a test that writes further files there must delete them
    // itself.
    RemoveDirectoryA(folder.c_str());
}

Form1& AgentTest::StartAgent(const char* comTxt)
{
    if (comTxt)
        WriteFile(folder + "\\Com.txt", comTxt);
    auto make = [this](agentctl::AgentEvents& events) {
        auto made = std::make_unique<RecordingAgent>(events, log);
        // Borrowed: ownership leaves with the returned pointer, so this one must not be used once
        // the form is reset.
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
    // A message may destroy the window, so its existence is tested again for each one.
    DispatchPendingMessages([this](MSG& msg) { return form && form->Exists() && form->PreTranslateMessage(msg); });
}

void AgentTest::ClickButton(HWND button)
{
    SendMessageA(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

void AgentTest::TrayNotify(UINT mouseMessage)
{
    SendMessageA(form->hwnd(), WMAPP_NOTIFYCALLBACK, 1, mouseMessage);
}

void AgentTest::PressKey(UINT key)
{
    HWND focus = GetFocus();
    // The focus was read once, so key down and key up go to the same window even if the first one
    // moves the focus.
    PostMessageA(focus, WM_KEYDOWN, key, 1);
    PostMessageA(focus, WM_KEYUP, key, 0xC0000001);
    Pump();
}

void AgentTest::Mouse(HWND window, POINT client, std::initializer_list<UINT> messages)
{
    POINT screen = client;
    ClientToScreen(window, &screen);
    HWND target = WindowFromPoint(screen);
    // The window found may not be the one passed in, so the point is converted afresh for it.
    POINT at = screen;
    ScreenToClient(target, &at);
    for (UINT msg : messages)
        PostMessageA(target, msg, msg == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(at.x, at.y));
    Pump();
}
