/*
 * Cuts the text into fields with one position, pos_, that only moves forward. NextRecord calls
 * NextField five times and gives up at the first that finds none. NextField skips leading blanks,
 * takes the text and consumes one separator, so the next call starts on the following field.
 */
#include "comfile.h"
#include <initializer_list>
#include <utility>

namespace comfile {
namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsSeparator(char c) { return c == ',' || IsLineEnd(c); }
}

std::optional<Record> Reader::NextRecord()
{
    Record record;
    for (std::string* field : {&record.Name, &record.Caption, &record.Voice, &record.Enabled, &record.Visible}) {
        std::optional<std::string> text = NextField();
        if (!text) return std::nullopt;
        *field = std::move(*text);
    }
    return record;
}

std::optional<std::string> Reader::NextField()
{
    SkipBlanks();
    if (AtEnd()) return std::nullopt;

    std::string value;
    if (text_[pos_] == '"') {
        std::size_t start = pos_ + 1;
        std::size_t close = text_.find('"', start);
        // With no closing quote the value is the rest of the text, and pos_ lands on its end.
        if (close == std::string_view::npos) close = text_.size();
        value = text_.substr(start, close - start);
        // pos_ is now on the closing quote, which is no separator, so the loop steps over it:
        // "a,b" x,c yields a,b and then c.
        pos_ = close;
        while (!AtEnd() && !IsSeparator(text_[pos_])) ++pos_;
    } else {
        for (; !AtEnd() && !IsSeparator(text_[pos_]); ++pos_) {
            if (text_[pos_] != '"') value += text_[pos_];
        }
        while (!value.empty() && IsBlank(value.back())) value.pop_back();
    }
    SkipSeparator();
    return value;
}

void Reader::SkipBlanks()
{
    while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
}

void Reader::SkipSeparator()
{
    if (AtEnd()) return;
    // A CR LF pair is one line end, not a line end and an empty field.
    bool carriageReturn = text_[pos_] == '\r';
    ++pos_;
    if (carriageReturn && !AtEnd() && text_[pos_] == '\n') ++pos_;
}

}  // namespace comfile
