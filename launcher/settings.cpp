/*
 * Reads one ini value into a stack buffer and returns a copy cut to the length the system reports.
 */
#include "settings.h"
#include <windows.h>

namespace launcher {

std::string ReadSetting(const std::string& folder, const char* section, const char* key, const char* fallback)
{
    // The folder goes in front because the profile function looks for a bare file name in the
    // Windows directory.
    std::string path = folder + "\\" + "Launcher.ini";
    char value[256];
    DWORD length = GetPrivateProfileStringA(section, key, fallback, value, sizeof value, path.c_str());
    return std::string(value, length);
}
}  // namespace launcher
