#include "world.h"
#include "files.h"
#include "progfolder.h"

namespace launcher {

std::string RealLauncherWorld::ProgramFolder()
{
    return ::ProgramFolder();
}

bool RealLauncherWorld::StartProgram(const std::string& commandLine, int windowStyle, std::string* reason)
{
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = windowStyle == 2 ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
    PROCESS_INFORMATION pi{};
    std::string line = commandLine;  // the service may write into its command line
    if (line.empty() || !CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        DWORD error = line.empty() ? ERROR_FILE_NOT_FOUND : GetLastError();
        if (reason)
            *reason = SystemErrorText(error);
        return false;
    }
    // Nothing waits for the started program.
    ScopedHandle thread(pi.hThread), process(pi.hProcess);
    return true;
}

bool RealLauncherWorld::FileExists(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void RealLauncherWorld::SetTimer(HWND hwnd, UINT_PTR id, UINT milliseconds)
{
    ::SetTimer(hwnd, id, milliseconds, nullptr);
}

void RealLauncherWorld::KillTimer(HWND hwnd, UINT_PTR id)
{
    ::KillTimer(hwnd, id);
}

}  // namespace launcher
