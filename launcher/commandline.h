#pragma once
// Command lines of the kit programs that lie below the program folder.
// Portable: no Windows headers.
#include <functional>
#include <string>

namespace launcher {

// Whether a path names an existing file, not a folder.
using FileExists = std::function<bool(const std::string& path)>;

// The program folder followed by a setting: a path that begins with a
// backslash, perhaps followed by arguments. The program is found as the
// system finds one on an unquoted command line (the shortest part of the
// line up to a blank that names a file, ".exe" added where it has no
// extension), but only below the program folder, which is never split at a
// blank of its own. That part is quoted, so that the system starts exactly
// that program; the rest follows unchanged as its arguments. When no part
// names a file, the whole is quoted, and the start fails with its reason.
std::string KitProgramCommand(const std::string& folder, const std::string& setting, const FileExists& exists);
}  // namespace launcher
