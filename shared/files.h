#pragma once
// Reading a whole file, and the system's words for why something failed.
#include <windows.h>
#include <cstddef>
#include <optional>
#include <string>
#include "handles.h"

// Opens an existing file to read, letting others read it meanwhile. Empty
// when it can't be opened; GetLastError says why.
ScopedHandle OpenToRead(const std::string& path);

// The rest of an open file, or nothing when a read fails or the file holds
// more than `limit` bytes.
std::optional<std::string> ReadAll(HANDLE file, std::size_t limit);

// The whole of the file at `path`, or nothing when it can't be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit = 0x7FFFFFFE);

// The system's text for an error code, without the line break it ends with;
// empty when the system has none.
std::string SystemErrorText(DWORD error);
