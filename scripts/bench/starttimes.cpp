// Times the start of the kit's programs beside the floor, an empty window
// program, in one run: round after round each program is started once, in
// an order that turns by one place each round, and watched from outside
// until its first top-level window is visible. Then it is closed as a user
// closes it, and given a moment to go before the next one starts.
//
//   starttimes <rounds> <pause ms> floor=<exe> <label>=window=<exe> <label>=agent=<exe> ...
//
// A "window" program is done when a top-level window of its process is
// visible; an "agent" program when its character's window is visible, and
// its tray icon is timed too (the tray makes a tooltip for each icon it
// shows), and then its window is restored and minimized once, as the user
// does it, and the minimizing timed. Every program is then closed and the
// time it takes to end is timed. For every program it prints the median over
// the rounds, and the median over the rounds of each round's own ratio to
// the floor, so that a slow moment of the shared machine weighs on one round
// only.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr DWORD kGiveUpMs = 20000;
constexpr char kCharacterClass[] = "QuibbetAgentCharacter";
constexpr char kAgentWindowClass[] = "QuibbetAgentWindow";

struct Program {
    std::string label, path;
    bool agent = false;
};

// Milliseconds of one run, from just before the process was created (the
// minimizing and the end: from their start); -1: never.
struct Run {
    double window = -1, answers = -1, tray = -1, minimize = -1, end = -1;
};

double NowMs()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    return static_cast<double>(count.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

struct Search {
    DWORD pid;
    const char* windowClass;  // nullptr: any
    bool visibleOnly;
    HWND found = nullptr;
};

BOOL CALLBACK Match(HWND hwnd, LPARAM param)
{
    Search& s = *reinterpret_cast<Search*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != s.pid || (s.visibleOnly && !IsWindowVisible(hwnd))) return TRUE;
    if (s.windowClass) {
        char name[64] = "";
        GetClassNameA(hwnd, name, sizeof name);
        if (lstrcmpA(name, s.windowClass) != 0) return TRUE;
    }
    s.found = hwnd;
    return FALSE;
}

HWND FindTopLevel(DWORD pid, const char* windowClass, bool visibleOnly)
{
    Search s{pid, windowClass, visibleOnly};
    EnumWindows(Match, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

BOOL CALLBACK CountTip(HWND hwnd, LPARAM param)
{
    char name[64] = "", owner[64] = "";
    GetClassNameA(hwnd, name, sizeof name);
    if (lstrcmpA(name, "tooltips_class32") != 0 || !GetClassNameA(GetWindow(hwnd, GW_OWNER), owner, sizeof owner))
        return TRUE;
    // The tray of Wine's desktop, or the X11 driver's own tray without one.
    if (lstrcmpA(owner, "Shell_TrayWnd") == 0 || lstrcmpA(owner, "__winex11_standalone_tray") == 0)
        ++*reinterpret_cast<int*>(param);
    return TRUE;
}

// The tooltips the tray has made, one for each icon it has shown.
int TrayTips()
{
    int count = 0;
    EnumWindows(CountTip, reinterpret_cast<LPARAM>(&count));
    return count;
}

std::string FolderOf(const std::string& path)
{
    std::string::size_type slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

Run Time(const Program& p)
{
    Run run;
    const int tipsBefore = p.agent ? TrayTips() : 0;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::string line = "\"" + p.path + "\"";
    const double start = NowMs();
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, FolderOf(p.path).c_str(), &si, &pi)) {
        std::fprintf(stderr, "starttimes: cannot start %s (error %lu)\n", p.path.c_str(), GetLastError());
        return run;
    }
    HWND shown = nullptr;
    for (;;) {
        const double now = NowMs() - start;
        if (!shown && (shown = FindTopLevel(pi.dwProcessId, p.agent ? kCharacterClass : nullptr, true)))
            run.window = now;
        if (p.agent && run.tray < 0 && TrayTips() > tipsBefore) run.tray = now;
        if (shown && (!p.agent || run.tray >= 0)) break;
        if (now > kGiveUpMs || WaitForSingleObject(pi.hProcess, 1) == WAIT_OBJECT_0) break;
    }
    if (shown) {
        // A window that answers has done its first paint and waits for the user.
        DWORD_PTR ignored;
        if (SendMessageTimeoutA(shown, WM_NULL, 0, 0, SMTO_NORMAL, kGiveUpMs, &ignored)) run.answers = NowMs() - start;
    }

    HWND main = p.agent ? FindTopLevel(pi.dwProcessId, kAgentWindowClass, false) : shown;
    if (p.agent && main) {
        ShowWindow(main, SW_RESTORE);
        const double restoring = NowMs();
        while (!IsWindowVisible(main) && NowMs() - restoring < kGiveUpMs) Sleep(1);
        DWORD_PTR ignored;
        const double minimizing = NowMs();
        if (SendMessageTimeoutA(main, WM_SYSCOMMAND, SC_MINIMIZE, 0, SMTO_NORMAL, kGiveUpMs, &ignored) &&
            IsIconic(main) && !IsWindowVisible(main))
            run.minimize = NowMs() - minimizing;
    }

    // Closed as the user closes it: the agent through its own window, which
    // takes the tray icon with it.
    const double closing = NowMs();
    if (main) PostMessageA(main, WM_CLOSE, 0, 0);
    if (!main || WaitForSingleObject(pi.hProcess, kGiveUpMs) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "starttimes: %s did not end when closed\n", p.label.c_str());
        TerminateProcess(pi.hProcess, 1);
        WaitForSingleObject(pi.hProcess, kGiveUpMs);
    } else {
        run.end = NowMs() - closing;
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    // The desktop and its tray may still be busy with what the program left
    // them (a tray that hides with its last icon): the next start waits.
    for (HWND desktop : {GetDesktopWindow(), FindWindowA("Shell_TrayWnd", nullptr),
                         FindWindowA("__winex11_standalone_tray", nullptr)}) {
        DWORD_PTR ignored;
        if (desktop) SendMessageTimeoutA(desktop, WM_NULL, 0, 0, SMTO_NORMAL, kGiveUpMs, &ignored);
    }
    if (run.window < 0) std::fprintf(stderr, "starttimes: %s showed no window\n", p.label.c_str());
    return run;
}

double Median(std::vector<double> v)
{
    v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return x < 0; }), v.end());
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void PrintCell(double v, const char* format)
{
    if (v < 0)
        std::printf(" %8s", "-");
    else
        std::printf(format, v);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: starttimes <rounds> <pause ms> floor=<exe> <label>=window|agent=<exe> ...\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const DWORD pause = static_cast<DWORD>(std::atoi(argv[2]));
    std::vector<Program> programs;
    for (int i = 3; i < argc; ++i) {
        std::string arg = argv[i];
        std::string::size_type eq = arg.find('=');
        if (eq == std::string::npos) return 2;
        Program p;
        p.label = arg.substr(0, eq);
        std::string rest = arg.substr(eq + 1);
        if (rest.rfind("agent=", 0) == 0) {
            p.agent = true;
            rest = rest.substr(6);
        } else if (rest.rfind("window=", 0) == 0) {
            rest = rest.substr(7);
        }
        p.path = rest;
        programs.push_back(p);
    }
    if (rounds < 1 || programs.empty() || programs[0].label != "floor") return 2;

    std::vector<std::vector<Run>> runs(programs.size());
    for (int r = 0; r < rounds; ++r) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            std::size_t i = (k + r) % programs.size();
            runs[i].push_back(Time(programs[i]));
            Sleep(pause);
        }
        std::fprintf(stderr, "\rround %d of %d", r + 1, rounds);
    }
    std::fprintf(stderr, "\n");

    std::printf("%d rounds; ms from the process start, medians; ratio: median of each round's own ratio to the floor\n",
                rounds);
    std::printf("%-14s %8s %8s %8s %8s %8s %8s %8s\n", "program", "window", "ratio", "answers", "ratio", "tray",
                "minimize", "end");
    for (std::size_t i = 0; i < programs.size(); ++i) {
        std::vector<double> window, answers, tray, minimize, end, windowRatio, answersRatio;
        for (int r = 0; r < rounds; ++r) {
            const Run& run = runs[i][r];
            const Run& floor = runs[0][r];
            window.push_back(run.window);
            answers.push_back(run.answers);
            tray.push_back(run.tray);
            minimize.push_back(run.minimize);
            end.push_back(run.end);
            windowRatio.push_back(run.window >= 0 && floor.window > 0 ? run.window / floor.window : -1);
            answersRatio.push_back(run.answers >= 0 && floor.answers > 0 ? run.answers / floor.answers : -1);
        }
        std::printf("%-14s", programs[i].label.c_str());
        PrintCell(Median(window), " %8.0f");
        PrintCell(Median(windowRatio), " %7.2fx");
        PrintCell(Median(answers), " %8.0f");
        PrintCell(Median(answersRatio), " %7.2fx");
        PrintCell(Median(tray), " %8.0f");
        PrintCell(Median(minimize), " %8.0f");
        PrintCell(Median(end), " %8.0f");
        std::printf("\n");
    }
    return 0;
}
