/*
 * Loads a command file into a Commands set in three stages: open, read whole into memory, then
 * parse and add record by record. The helpers tell of trouble only through their return values,
 * and FileInput alone turns it into a beep and boxes. Adding starts only after the read has
 * succeeded, so a read error or an oversized file adds nothing.
 */
#include "FileInput.h"
#include "comfile.h"
#include <optional>

namespace {
// Closes the handle on every return path. Copying is barred because two owners would close one
// handle twice. The test is against INVALID_HANDLE_VALUE because CreateFileA returns that, not
// null, on failure.
class ScopedFile {
public:
    explicit ScopedFile(HANDLE handle) : handle_(handle) {}
    ~ScopedFile() { if (*this) CloseHandle(handle_); }
    ScopedFile(const ScopedFile&) = delete;
    ScopedFile& operator=(const ScopedFile&) = delete;
    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

struct Failure {
    std::int32_t number;
    std::string description;
};

std::string SystemErrorText(DWORD error)
{
    char text[512];
    // No arguments are passed, so placeholders such as %1 must stay as text. A failed call returns
    // 0, which gives an empty description.
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                             text, sizeof text, nullptr);
    while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n' || text[n - 1] == ' ')) --n;
    return std::string(text, n);
}

// The usual causes of a failed open have run-time error numbers and texts of
// their own; any other shows the system's code and text.
Failure OpenFailure(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND: return {53, "File not found"};
    case ERROR_PATH_NOT_FOUND: return {76, "Path not found"};
    case ERROR_ACCESS_DENIED: return {75, "Path/File access error"};
    case ERROR_SHARING_VIOLATION: return {70, "Permission denied"};
    default: return {static_cast<std::int32_t>(error), SystemErrorText(error)};
    }
}

std::string ErrorText(const Failure& failure)
{
    // A minus sign takes the place of the blank: 53 gives "Error 53", -5 gives "Error-5".
    std::string sign = failure.number < 0 ? "" : " ";
    return "Error" + sign + std::to_string(failure.number) + "\r\n" + failure.description;
}

std::optional<std::string> ReadAll(HANDLE file)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) return std::nullopt;
        if (got == 0) return text;
        // Tested before appending, so the text never passes the limit: 1048576 bytes are accepted,
        // one more is refused.
        if (text.size() + got > kComFileLimit) return std::nullopt;
        text.append(buffer, got);
    }
}

// False at the first record that is cut short or refused.
bool AddRecords(const std::string& text, agentctl::Commands& commands)
{
    comfile::Reader reader(text);
    while (!reader.AtEnd()) {
        std::optional<comfile::Record> record = reader.NextRecord();
        if (!record) return false;
        if (!commands.Add(record->Name, record->Caption, record->Voice, record->Enabled, record->Visible))
            return false;
    }
    return true;
}
}  // namespace

std::int16_t FileInput(const std::string& path, agentctl::Commands& commands, AgentOutside& outside)
{
    ScopedFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        // Read at once, because the beep and the boxes may overwrite the thread's last error.
        Failure failure = OpenFailure(GetLastError());
        outside.Beep();
        outside.ShowMessage(nullptr, "Error opening file " + path + ".", "File Open Error", MB_OK | MB_ICONEXCLAMATION);
        outside.ShowMessage(nullptr, ErrorText(failure), kProgramTitle, MB_OK);
        return -1;
    }

    std::optional<std::string> text = ReadAll(file.get());
    if (!text || !AddRecords(*text, commands)) {
        outside.Beep();
        outside.ShowMessage(nullptr, "Error reading data from file " + path + ".", "File Input Error",
                            MB_OK | MB_ICONEXCLAMATION);
        return -1;  // the file closes on the way out, once the box is dismissed
    }
    return 0;
}
