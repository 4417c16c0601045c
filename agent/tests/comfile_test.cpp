/*
 * Runs texts through comfile::Reader and compares the records that come back, and whether reading
 * broke off inside one, with a table. ExpectReads does the reading for the three tests, which
 * cover complete files, files that end within a record, and the handling of blanks, quotes and
 * line ends. The thread through the tables is that the reader counts fields, not lines: five
 * fields make a record wherever the line ends fall.
 */
#include "comfile.h"
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace comfile {
// Has to stand in the namespace of Record, where googletest finds it by argument-dependent lookup.
// Printing each field quoted makes blanks and line ends visible in a failure.
void PrintTo(const Record& r, std::ostream* os)
{
    *os << '{' << ::testing::PrintToString(r.Name) << ", " << ::testing::PrintToString(r.Caption) << ", "
        << ::testing::PrintToString(r.Voice) << ", " << ::testing::PrintToString(r.Enabled) << ", "
        << ::testing::PrintToString(r.Visible) << '}';
}
}  // namespace comfile

namespace {
using comfile::Record;

struct Case {
    const char* what;
    std::string text;
    std::vector<Record> records;
    // True when the text runs out inside a record; records then holds just the complete ones
    // before it.
    bool cutShort;
};

// Reads as the agent does: records until the end of the file or the first one cut short.
void ExpectReads(const Case& c)
{
    comfile::Reader reader(c.text);
    std::vector<Record> records;
    bool cutShort = false;
    // The end is tested before each read, so an empty text yields no records and does not count as
    // cut short.
    while (!reader.AtEnd()) {
        std::optional<Record> record = reader.NextRecord();
        if (!record) {
            cutShort = true;
            break;
        }
        records.push_back(*record);
    }
    EXPECT_EQ(records, c.records) << c.what;
    EXPECT_EQ(cutShort, c.cutShort) << c.what;
}

// The flags are compared as text. kUp and kDown have opposite flags, so a reader that swapped
// Enabled and Visible would fail.
const Record kThanks{"Thanks", "Thank you", "thanks", "True", "True"};
const Record kUp{"GoUp", "Move up", "up", "True", "False"};
const Record kDown{"GoDown", "Move down", "down", "False", "True"};

TEST(ComFile, ReadsRecordsOfFiveFieldsWhateverTheLines)
{
    // A comma and a line end separate fields alike, so one line, five lines or a split of two and
    // three all give kThanks. Ten fields on a line give two records.
    const Case cases[] = {
        {"one line", "Thanks,Thank you,thanks,True,True\r\n", {kThanks}, false},
        {"five lines", "Thanks\r\nThank you\r\nthanks\r\nTrue\r\nTrue\r\n", {kThanks}, false},
        {"two and three fields", "Thanks,Thank you\r\nthanks,True,True\r\n", {kThanks}, false},
        {"two records on a line", "GoUp,Move up,up,True,False,GoDown,Move down,down,False,True\r\n",
         {kUp, kDown}, false},
        {"last record without a line end", "GoUp,Move up,up,True,False\r\nThanks,Thank you,thanks,True,True",
         {kUp, kThanks}, false},
        {"empty file", "", {}, false},
        {"quoted caption with a comma", "GoSite,\"Go to a site, any site\",site,True,True\r\n",
         {{"GoSite", "Go to a site, any site", "site", "True", "True"}}, false},
        {"blanks after commas", "Thanks,  Thank you, thanks,\tTrue, True\r\n", {kThanks}, false},
        {"empty fields between commas", "Thanks,,,True,True\r\n", {{"Thanks", "", "", "True", "True"}}, false},
        {"empty first field of the file", ",Thank you,thanks,True,True", {{"", "Thank you", "thanks", "True", "True"}},
         false},
    };
    for (const Case& c : cases) ExpectReads(c);
}

TEST(ComFile, ReportsARecordCutShortByTheEndOfTheFile)
{
    // A blank line counts as an empty field. In the last row 5 + 1 + 5 makes eleven fields: two
    // records take ten, the second starting with the empty one, and the final "True" opens a third
    // that is cut short. The unclosed quote takes all the rest as one field, so only two of five
    // are found.
    const Case cases[] = {
        {"third record of three fields",
         "Thanks,Thank you,thanks,True,True\r\nGoUp,Move up,up,True,False\r\nGoDown,Move down,down\r\n",
         {kThanks, kUp}, true},
        {"blank line after the last record", "Thanks,Thank you,thanks,True,True\r\n\r\n", {kThanks}, true},
        {"only blanks after the last record", "Thanks,Thank you,thanks,True,True\r\n  \t", {kThanks}, true},
        {"unclosed quote swallowing the rest", "Thanks,\"Thank you,thanks,True,True\r\n", {}, true},
        // The blank line is a field of its own, so the record after it slips by one.
        {"blank line between records", "GoUp,Move up,up,True,False\r\n\r\nThanks,Thank you,thanks,True,True\r\n",
         {kUp, {"", "Thanks", "Thank you", "thanks", "True"}}, true},
    };
    for (const Case& c : cases) ExpectReads(c);
}

TEST(ComFile, HoldsToTheChosenFinerPoints)
{
    // Blanks around an unquoted field go, while those within it or within quotes stay. The end of
    // the file also closes an open quote, which completes the record when that is the fifth field,
    // and a comma after the fifth field does not begin another record.
    const Case cases[] = {
        {"blanks before the separator dropped", "Thanks  ,Thank you\t,thanks ,True,True  \r\n", {kThanks}, false},
        {"blanks inside kept", "Thanks,Thank  you,thanks,True,True", {{"Thanks", "Thank  you", "thanks", "True", "True"}},
         false},
        {"quoted blanks kept", "Thanks,\" Thank you \",thanks,True,True", {{"Thanks", " Thank you ", "thanks", "True", "True"}},
         false},
        {"quoted empty field", "Thanks,\"\",thanks,True,True", {{"Thanks", "", "thanks", "True", "True"}}, false},
        {"lone CR and lone LF as line ends", "Thanks\nThank you\rthanks\nTrue\rTrue\n", {kThanks}, false},
        {"line end kept inside quotes", "Thanks,\"Thank\r\nyou\",thanks,True,True",
         {{"Thanks", "Thank\r\nyou", "thanks", "True", "True"}}, false},
        {"text after a closing quote skipped", "Thanks,\"Thank you\" and \"more\" ,thanks,True,True\r\n", {kThanks},
         false},
        {"separator right before the end of the file", "Thanks,Thank you,thanks,True,True,", {kThanks}, false},
        {"unclosed quote in the last field", "Thanks,Thank you,thanks,True,\"True", {kThanks}, false},
        {"blank-only field", "Thanks,   ,thanks,True,True", {{"Thanks", "", "thanks", "True", "True"}}, false},
        {"quote inside an unquoted field dropped", "Thanks,Thank\" you\",thanks,True,True", {kThanks}, false},
    };
    for (const Case& c : cases) ExpectReads(c);
}
}  // namespace
