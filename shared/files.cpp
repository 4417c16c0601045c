#include "files.h"

#include <algorithm>

ScopedHandle OpenToRead(const std::string& path)
{
    return OwnHandle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::optional<std::string> ReadAll(HANDLE file, std::size_t limit)
{
    // Under Wine every read is a trip to its server: the size the file says
    // it has is read in one go, and only what it may hold beyond that (a
    // file still growing, a pipe) in small steps. The first read takes at
    // most one byte past the limit, so a huge file costs no more than that.
    constexpr std::size_t kMostAtOnce = 0x7FFFFFFE;
    LARGE_INTEGER size{};
    std::size_t first = 0;
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0)
        first = static_cast<std::size_t>(
                    std::min<unsigned long long>(size.QuadPart, std::min(limit, kMostAtOnce - 1))) + 1;
    std::string text(first, '\0');
    DWORD got = 0;
    if (first && !ReadFile(file, &text[0], static_cast<DWORD>(first), &got, nullptr)) return std::nullopt;
    text.resize(got);
    if (text.size() > limit) return std::nullopt;
    char more[4096];
    for (;;) {
        if (!ReadFile(file, more, sizeof more, &got, nullptr)) return std::nullopt;
        if (got == 0) return text;
        if (got > limit - text.size()) return std::nullopt;
        text.append(more, got);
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
