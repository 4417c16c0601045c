/*
 * Tries ever longer parts of the setting, cut at blanks, and asks the caller's function whether
 * each names a file, so the search itself never touches the disk.
 */
#include "commandline.h"

namespace launcher {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool HasExtension(const std::string& path)
{
    // In C:\a.b\GetOn the last dot comes before the last slash, so it belongs to a folder and the
    // name has no extension.
    std::string::size_type dot = path.find_last_of('.'), slash = path.find_last_of("\\/");
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

bool NamesProgram(const std::string& path, const FileExists& exists)
{
    return exists(path) || (!HasExtension(path) && exists(path + ".exe"));
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
}

std::string KitProgramCommand(const std::string& folder, const std::string& setting, const FileExists& exists)
{
    // The end runs up to and including setting.size(), so the whole setting is tried last.
    for (std::string::size_type end = 0; end <= setting.size(); ++end) {
        if (end < setting.size() && !IsBlank(setting[end]))
            continue;
        if (end == 0 || IsBlank(setting[end - 1]))
            continue;  // no part of a name ends here
        const std::string program = folder + setting.substr(0, end);
        if (NamesProgram(program, exists))
            return Quoted(program) + setting.substr(end);
    }
    return Quoted(folder + setting);
}
}  // namespace launcher
