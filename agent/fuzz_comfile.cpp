// Any bytes at all: the reader ends, touches nothing outside the text, never
// yields a double quote, stops short only at the end of the file, and what it
// read comes back the same when written out again with every field quoted.
#include "comfile.h"
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {
std::vector<comfile::Record> ReadAll(std::string_view text, bool* cutShort)
{
    comfile::Reader reader(text);
    std::vector<comfile::Record> records;
    *cutShort = false;
    while (!reader.AtEnd()) {
        std::optional<comfile::Record> record = reader.NextRecord();
        if (!record) {
            if (!reader.AtEnd()) __builtin_trap();
            *cutShort = true;
            break;
        }
        records.push_back(*record);
        // Every field takes at least one byte, so no more records than bytes.
        if (records.size() > text.size()) __builtin_trap();
    }
    return records;
}

std::string Quoted(const comfile::Record& r)
{
    std::string text;
    for (const std::string* field : {&r.Name, &r.Caption, &r.Voice, &r.Enabled, &r.Visible}) {
        if (field->find('"') != std::string::npos) __builtin_trap();
        text += (text.empty() ? "\"" : ",\"") + *field + '"';
    }
    return text + "\r\n";
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    bool cutShort = false;
    std::vector<comfile::Record> records = ReadAll(text, &cutShort);

    std::string written;
    for (const comfile::Record& r : records) written += Quoted(r);
    bool again = false;
    if (ReadAll(written, &again) != records || again) __builtin_trap();
    return 0;
}
