#pragma once
#include <windows.h>
#include <string>

// Opens a file, page or web address with the shell's "Open" verb, shown
// normally, with no parameters and no working folder. The document goes to
// the shell exactly as given; the shell's answer is returned for callers that
// keep it, and neither program examines it.
HINSTANCE ShellOpen(HWND owner, const std::string& document);
