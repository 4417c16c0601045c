// Usage (a program is named by its path or by the end of it, for example
// "Q:\Quibbet.exe" or "C00\GetOn.exe"; case does not matter):
//   driver click <program> <control id>       clicks a button of the launcher's main window
//   driver answer <program> <title> <button id>  answers a message box, printing its text first
//   driver visible <program> <class> [seconds]  is a window of that class shown (within the time)?
//   driver rect <program> <class>             prints a shown window's place as WxH+X+Y
//   driver client <program> <class>           prints the place of its client area on the screen, as WxH+X+Y
//   driver move <program> <class> <x> <y>     moves a shown window, as a user drags it
//   driver end <program>...                   ends every process of those programs
// Exit code 0: done or true; 1: not found or false; 2: wrong usage.
#include <windows.h>
#include <tlhelp32.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

std::string ImagePath(DWORD pid)
{
    std::string path;
    if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid)) {
        char text[MAX_PATH * 2];
        DWORD size = sizeof text;
        if (QueryFullProcessImageNameA(process, 0, text, &size))
            path.assign(text, size);
        CloseHandle(process);
    }
    return Lower(path);
}

// The whole path, or its end from a folder boundary on.
bool IsProgram(const std::string& image, const std::string& program)
{
    const std::string wanted = Lower(program);
    if (wanted.empty() || image.size() < wanted.size())
        return false;
    if (image.compare(image.size() - wanted.size(), wanted.size(), wanted) != 0)
        return false;
    if (image.size() == wanted.size() || wanted.front() == '\\')
        return true;
    char before = image[image.size() - wanted.size() - 1];
    return before == '\\' || before == ':';
}

std::string Text(HWND hwnd)
{
    char text[4096];
    int length = GetWindowTextA(hwnd, text, sizeof text);
    return std::string(text, length > 0 ? length : 0);
}

std::string ClassOf(HWND hwnd)
{
    char name[256];
    int length = GetClassNameA(hwnd, name, sizeof name);
    return std::string(name, length > 0 ? length : 0);
}

struct Search {
    std::string program, windowClass;
    const char* title;  // nullptr: any
    HWND found = nullptr;
};

BOOL CALLBACK Visit(HWND hwnd, LPARAM data)
{
    auto& s = *reinterpret_cast<Search*>(data);
    if (!IsWindowVisible(hwnd) || ClassOf(hwnd) != s.windowClass || (s.title && Text(hwnd) != s.title))
        return TRUE;
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (!IsProgram(ImagePath(pid), s.program))
        return TRUE;
    s.found = hwnd;
    return FALSE;
}

// A shown top-level window of the program, waiting for it up to `seconds`.
HWND Find(const std::string& program, const std::string& windowClass, const char* title, double seconds)
{
    const DWORD until = GetTickCount() + static_cast<DWORD>(seconds * 1000);
    for (;;) {
        Search s{program, windowClass, title};
        EnumWindows(Visit, reinterpret_cast<LPARAM>(&s));
        if (s.found || static_cast<LONG>(GetTickCount() - until) >= 0)
            return s.found;
        Sleep(100);
    }
}

bool ToId(const char* text, int* id)
{
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (!*text || *end || value < 0 || value > 0xFFFF)
        return false;
    *id = static_cast<int>(value);
    return true;
}

int Fail(const std::string& why)
{
    std::fprintf(stderr, "driver: %s\n", why.c_str());
    return 1;
}

int Usage(const std::string& why)
{
    std::fprintf(stderr, "driver: %s\n", why.c_str());
    return 2;
}

int Click(const std::string& program, const char* idText)
{
    int id;
    if (!ToId(idText, &id))
        return Usage(std::string("not a control id: ") + idText);
    HWND main = Find(program, "QuibbetLauncher", nullptr, 15);
    if (!main)
        return Fail("no launcher window of " + program + " is shown");
    HWND control = GetDlgItem(main, id);
    if (!control)
        return Fail("the launcher window has no control " + std::string(idText));
    PostMessageA(main, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
    return 0;
}

BOOL CALLBACK PrintStatic(HWND hwnd, LPARAM)
{
    if (ClassOf(hwnd) == "Static" || ClassOf(hwnd) == "STATIC") {
        std::string text = Text(hwnd);
        if (!text.empty())
            std::printf("%s\n", text.c_str());
    }
    return TRUE;
}

int Answer(const std::string& program, const char* title, const char* idText)
{
    int id;
    if (!ToId(idText, &id))
        return Usage(std::string("not a button id: ") + idText);
    HWND box = Find(program, "#32770", title, 10);
    if (!box)
        return Fail("no message box \"" + std::string(title) + "\" of " + program + " is shown");
    EnumChildWindows(box, PrintStatic, 0);
    std::fflush(stdout);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
    return 0;
}

int Visible(const std::string& program, const std::string& windowClass, const char* secondsText)
{
    double seconds = secondsText ? std::atof(secondsText) : 0;
    HWND found = Find(program, windowClass, nullptr, seconds);
    if (!found)
        return 1;
    std::printf("%s\n", Text(found).c_str());
    return 0;
}

int Rect(const std::string& program, const std::string& windowClass, bool client)
{
    HWND found = Find(program, windowClass, nullptr, 0);
    if (!found)
        return Fail("no " + windowClass + " window of " + program + " is shown");
    RECT r;
    if (client) {
        GetClientRect(found, &r);
        MapWindowPoints(found, nullptr, reinterpret_cast<POINT*>(&r), 2);
    } else {
        GetWindowRect(found, &r);
    }
    std::printf("%ldx%ld+%ld+%ld\n", r.right - r.left, r.bottom - r.top, r.left, r.top);
    return 0;
}

int Move(const std::string& program, const std::string& windowClass, const char* xText, const char* yText)
{
    int x, y;
    if (!ToId(xText, &x) || !ToId(yText, &y))
        return Usage("not a place on the screen");
    HWND found = Find(program, windowClass, nullptr, 0);
    if (!found)
        return Fail("no " + windowClass + " window of " + program + " is shown");
    SetWindowPos(found, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

int End(const std::vector<std::string>& programs)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return Fail("cannot list the processes");
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int ended = 0;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        const std::string image = ImagePath(entry.th32ProcessID);
        if (std::none_of(programs.begin(), programs.end(), [&](const std::string& p) { return IsProgram(image, p); }))
            continue;
        if (HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, entry.th32ProcessID)) {
            ended += TerminateProcess(process, 1) ? 1 : 0;
            CloseHandle(process);
        }
    }
    CloseHandle(snapshot);
    std::printf("ended %d\n", ended);
    return 0;
}
}

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "click" && argc == 4)
        return Click(argv[2], argv[3]);
    if (command == "answer" && argc == 5)
        return Answer(argv[2], argv[3], argv[4]);
    if (command == "visible" && (argc == 4 || argc == 5))
        return Visible(argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
    if ((command == "rect" || command == "client") && argc == 4)
        return Rect(argv[2], argv[3], command == "client");
    if (command == "move" && argc == 6)
        return Move(argv[2], argv[3], argv[4], argv[5]);
    if (command == "end" && argc >= 3)
        return End(std::vector<std::string>(argv + 2, argv + argc));
    std::fprintf(stderr,
                 "usage: driver click <program> <control id> | answer <program> <title> <button id> |\n"
                 "       visible <program> <class> [seconds] | rect <program> <class> | client <program> <class> |\n"
                 "       move <program> <class> <x> <y> | end <program>...\n");
    return 2;
}
