#pragma once
#include <string>

namespace launcher {

// One value of Launcher.ini in `folder`, read through the system's profile
// function with a 256-character buffer: at most 255 characters, the default
// when the file, section or key is missing, the empty text for a key with
// nothing after its equals sign. The path is built afresh for every read.
std::string ReadSetting(const std::string& folder, const char* section, const char* key, const char* fallback);
}  // namespace launcher
