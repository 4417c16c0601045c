#include "files.h"

ScopedHandle OpenToRead(const std::string& path)
{
    return OwnHandle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::optional<std::string> ReadAll(HANDLE file, std::size_t limit)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) return std::nullopt;
        if (got == 0) return text;
        if (got > limit - text.size()) return std::nullopt;
        text.append(buffer, got);
    }
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit)
{
    ScopedHandle file = OpenToRead(path);
    if (!file) return std::nullopt;
    return ReadAll(file.get(), limit);
}

std::string SystemErrorText(DWORD error)
{
    char text[512];
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                             sizeof text, nullptr);
    while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n' || text[n - 1] == ' ')) --n;
    return std::string(text, n);
}
