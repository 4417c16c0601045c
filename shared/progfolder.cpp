/*
 * Cuts the program's module path at its last slash of either kind, or leaves it whole without one.
 */
#include "progfolder.h"
#include <windows.h>

std::string FolderOf(const std::string& programPath)
{
    std::string folder = programPath;
    std::string::size_type slash = folder.find_last_of("\\/");
    if (slash == std::string::npos)
        return folder;
    folder.erase(slash);
    // "Q:" alone means the drive's current folder, not its root.
    if (folder.size() == 2 && folder[1] == ':')
        folder += '\\';
    return folder;
}

std::string ProgramFolder()
{
    return FolderOf(WholePath([](char* buffer, unsigned long size) {
        return static_cast<unsigned long>(GetModuleFileNameA(nullptr, buffer, size));
    }));
}
