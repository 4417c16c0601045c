#include "world.h"
#include "progfolder.h"
#include "shellopen.h"

std::string RealLauncherWorld::ProgramFolder()
{
    return ::ProgramFolder();
}

int RealLauncherWorld::ShowMessage(HWND owner, const std::string& text, const std::string& title, UINT style)
{
    return MessageBoxA(owner, text.c_str(), title.c_str(), style);
}

void RealLauncherWorld::OpenDocument(const std::string& document)
{
    ShellOpen(nullptr, document);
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
        if (reason) {
            char text[512] = "";
            FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                           sizeof text, nullptr);
            *reason = text;
            while (!reason->empty() && (reason->back() == '\n' || reason->back() == '\r' || reason->back() == ' '))
                reason->pop_back();
        }
        return false;
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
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

void RealLauncherWorld::EndProgram()
{
    PostQuitMessage(0);
}
