#pragma once
// Command lines of the kit programs that lie below the program folder.
// Portable: no Windows headers.
#include <string>

// The program folder followed by a setting (a path that begins with a
// backslash, perhaps followed by arguments), with the program's path quoted
// so that the system starts exactly that program even when the folder holds
// a blank; the arguments follow unchanged.
std::string KitProgramCommand(const std::string& folder, const std::string& setting);
