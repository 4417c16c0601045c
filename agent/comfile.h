#pragma once
// The agent's command file, read as sequential text input: a series of
// fields taken five at a time, whatever the lines. Portable, no Windows
// headers, so that its rules are tested natively and fuzzed.
//
// A field ends at a comma or a line end, which is consumed with it; blanks
// in front of it are not part of it, and a field that starts with a double
// quote runs to the next one, commas and blanks kept, quotes dropped. Where
// the rules of such input leave a point open, this reader holds that:
// - a blank is a space or a tab;
// - an unquoted field loses the blanks between its text and its separator;
// - CR LF, a lone CR and a lone LF are each one line end;
// - a quoted field runs to the next double quote across line ends, which it
//   keeps; a quote that is never closed runs to the end of the file;
// - text after a closing quote, up to the separator, is skipped;
// - a double quote after the start of an unquoted field is dropped, as no
//   field holds one;
// - a blank line is a line end with nothing before it: an empty field, so a
//   blank line after the last record starts a record that is cut short;
// - the end of the file closes a field like a separator, so a last record
//   needs no line end, nor does a file end badly right after a separator;
//   but a field must begin before it: blanks alone up to the end of the file
//   are no field, and the record they start is cut short.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace comfile {

// One command, its fields as read.
struct Record {
    std::string Name;
    std::string Caption;
    std::string Voice;
    std::string Enabled;
    std::string Visible;

    bool operator==(const Record& other) const
    {
        return Name == other.Name && Caption == other.Caption && Voice == other.Voice &&
               Enabled == other.Enabled && Visible == other.Visible;
    }
};

// Reads records from the whole text of the file, which must outlive it.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Tested before each record: nothing of the file is left.
    bool AtEnd() const { return pos_ == text_.size(); }

    // The next five fields; nothing when the file ends before the fifth.
    std::optional<Record> NextRecord();

private:
    std::optional<std::string> NextField();
    void SkipBlanks();
    void SkipSeparator();

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace comfile
