#include "progfolder.h"
#include <windows.h>

std::string ProgramFolder()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, n < MAX_PATH ? n : 0);
    std::string::size_type slash = folder.find_last_of("\\/");
    if (slash == std::string::npos)
        return folder;
    folder.erase(slash);
    if (folder.size() == 2 && folder[1] == ':')
        folder += '\\';
    return folder;
}
