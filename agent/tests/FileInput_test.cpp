/*
 * Runs FileInput on real files in a temporary folder, with fakes for the command set and the
 * outside world. FakeCommands keeps the records it accepts and can refuse one of them; FakeOutside
 * keeps each beep and message box in order. Each test writes or names a file, then checks the
 * result, 0 or -1, against the records added and the events seen. IsOpen adds a check on the file
 * handle, which must be closed when FileInput returns.
 */
#include "FileInput.h"
#include "comfile.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <vector>

namespace {
namespace fs = std::filesystem;
using comfile::Record;

// What the reader asked of the outside world, in order.
struct Event {
    std::string text;  // empty for the beep
    std::string title;
    UINT style;

    bool operator==(const Event& other) const
    {
        return text == other.text && title == other.title && style == other.style;
    }
};
// MB_OK is 0 as well, so it is the empty text and title that tell a beep from a box.
const Event kBeep{"", "", 0};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Event.
// Without it a failed comparison would print the raw bytes of the object.
void PrintTo(const Event& e, std::ostream* os)
{
    if (e == kBeep)
        *os << "beep";
    else
        *os << "box " << ::testing::PrintToString(e.text) << " titled " << ::testing::PrintToString(e.title)
            << " style " << e.style;
}

class FakeOutside : public AgentOutside {
public:
    int ShowMessage(HWND, const std::string& text, const std::string& title, UINT style) override
    {
        events.push_back({text, title, style});
        // Runs while FileInput is still waiting for the box to close, so a test can look at the
        // state of things at that moment.
        if (whileShown) whileShown();
        return IDOK;
    }
    void Beep() override { events.push_back(kBeep); }

    std::vector<Event> events;
    std::function<void()> whileShown;
};

class FakeCommands : public agentctl::Commands {
public:
    void SetVisible(bool) override { ADD_FAILURE() << "the reader leaves the set's visibility alone"; }
    void SetCaption(const std::string&) override { ADD_FAILURE() << "the reader leaves the set's caption alone"; }
    bool Add(const std::string& name, const std::string& caption, const std::string& voice,
             const std::string& enabled, const std::string& visible) override
    {
        // The old count is compared and then raised, so a refused call is counted but not added.
        // With refuse at 1, the first call is accepted, the second is refused and calls ends at 2.
        // The default of -1 matches no call, as the count starts at 0.
        if (calls++ == refuse) return false;
        added.push_back({name, caption, voice, enabled, visible});
        return true;
    }

    std::vector<Record> added;
    int calls = 0;
    int refuse = -1;  // the Add, counted from 0, that the set refuses
};

// True while some handle keeps others from opening the file for themselves.
bool IsOpen(const std::string& path)
{
    // A share mode of 0 asks for the file exclusively, which fails with a sharing violation while
    // another handle has it open for reading or writing.
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Other failures, such as a missing file, count as not open.
    if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
    // This probe's own handle would otherwise hold the file against later opens.
    CloseHandle(h);
    return false;
}

Event InputErrorBox(const std::string& path)
{
    return {"Error reading data from file " + path + ".", "File Input Error", MB_OK | MB_ICONEXCLAMATION};
}

const char kThreeRecords[] =
    "Thanks,Thank you,thanks,True,True\r\n"
    "GoUp,Move up,up,True,False\r\n"
    "GoDown,Move down,down,False,True\r\n";
const Record kThanks{"Thanks", "Thank you", "thanks", "True", "True"};
const Record kUp{"GoUp", "Move up", "up", "True", "False"};
const Record kDown{"GoDown", "Move down", "down", "False", "True"};

class FileInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder_ = fs::temp_directory_path() / ("qb-fileinput-" + std::to_string(GetCurrentProcessId()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Folder() const { return folder_.string(); }
    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    std::string Write(const std::string& text)
    {
        std::string path = PathOf("Com.txt");
        // Binary mode keeps each CR LF as written; text mode on Windows would turn it into CR CR
        // LF. The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before FileInput opens it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    FakeCommands commands_;
    FakeOutside outside_;

private:
    fs::path folder_;
};

TEST_F(FileInputTest, AddsEveryRecordInFileOrder)
{
    // Lines and records do not coincide here: the second record runs over one line end and the
    // third over two. The quoted caption keeps its comma, the blanks around the quotes are
    // dropped, and the last field is closed by the end of the file.
    std::string path = Write(
        "Thanks,Thank you,thanks,True,True\r\n"
        "GoSite, \"Go to a site, any site\" ,site\r\nTrue,True,GoUp\r\nMove up\r\nup,True,False");

    EXPECT_EQ(FileInput(path, commands_, outside_), 0);
    EXPECT_EQ(commands_.added,
              (std::vector<Record>{kThanks, {"GoSite", "Go to a site, any site", "site", "True", "True"}, kUp}));
    EXPECT_TRUE(outside_.events.empty());
    EXPECT_FALSE(IsOpen(path));
}

TEST_F(FileInputTest, EmptyFileAddsNothingAndSaysNothing)
{
    EXPECT_EQ(FileInput(Write(""), commands_, outside_), 0);
    EXPECT_TRUE(commands_.added.empty());
    EXPECT_TRUE(outside_.events.empty());
}

TEST_F(FileInputTest, ReportsAFileThatCannotBeOpened)
{
    std::string held = Write(kThreeRecords);
    // Sharing nothing, this handle makes the open in the last case fail with a sharing violation.
    // It has to last until the loop is done.
    HANDLE holder = CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);

    struct Case {
        std::string path;
        std::string error;
    };
    const Case cases[] = {
        {PathOf("Missing.txt"), "Error 53\r\nFile not found"},
        {PathOf("Missing\\Com.txt"), "Error 76\r\nPath not found"},
        {Folder(), "Error 75\r\nPath/File access error"},
        {held, "Error 70\r\nPermission denied"},
    };
    for (const Case& c : cases) {
        // Fresh fakes for each case keep the events of one path out of the comparison for the
        // next.
        FakeCommands commands;
        FakeOutside outside;
        EXPECT_EQ(FileInput(c.path, commands, outside), -1) << c.path;
        EXPECT_EQ(outside.events, (std::vector<Event>{
                                      kBeep,
                                      {"Error opening file " + c.path + ".", "File Open Error", MB_OK | MB_ICONEXCLAMATION},
                                      {c.error, "QuibbetHelp1", MB_OK},
                                  }))
            << c.path;
        EXPECT_TRUE(commands.added.empty()) << c.path;
    }
    // TearDown deletes the folder, which Windows would not allow while this handle is open.
    CloseHandle(holder);
}

TEST_F(FileInputTest, OtherOpenFailuresShowTheSystemsNumberAndText)
{
    // A question mark is a wildcard and not allowed in a Windows file name, so the open fails with
    // ERROR_INVALID_NAME.
    std::string path = PathOf("Com?.txt");
    EXPECT_EQ(FileInput(path, commands_, outside_), -1);
    ASSERT_EQ(outside_.events.size(), 3u);
    const std::string& error = outside_.events[2].text;
    std::string number = "Error " + std::to_string(ERROR_INVALID_NAME) + "\r\n";
    // Only the start is compared, up to and including the line end; the description after it is
    // the system's wording, so the test just requires that there is some.
    EXPECT_EQ(error.substr(0, number.size()), number);
    EXPECT_GT(error.size(), number.size()) << "a description follows the number";
}

TEST_F(FileInputTest, ARecordCutShortStopsTheReadingAfterTheRecordsBeforeIt)
{
    // The third record has three fields. The line end closes the third one, and the search for a
    // fourth meets the end of the file.
    std::string path = Write(
        "Thanks,Thank you,thanks,True,True\r\n"
        "GoUp,Move up,up,True,False\r\n"
        "GoDown,Move down,down\r\n");
    bool openWhileShown = false;
    // IsOpen is called from inside ShowMessage, so it sees whether FileInput still holds the file
    // at that point.
    outside_.whileShown = [&] { openWhileShown = IsOpen(path); };

    EXPECT_EQ(FileInput(path, commands_, outside_), -1);
    EXPECT_EQ(commands_.added, (std::vector<Record>{kThanks, kUp}));
    EXPECT_EQ(outside_.events, (std::vector<Event>{kBeep, InputErrorBox(path)}));
    EXPECT_TRUE(openWhileShown) << "the file is closed once the box is dismissed";
    EXPECT_FALSE(IsOpen(path));
}

TEST_F(FileInputTest, ARefusedRecordStopsTheReading)
{
    std::string path = Write(kThreeRecords);
    // Counted from 0, this is the second record, GoUp; GoDown after it is well formed but must not
    // be offered.
    commands_.refuse = 1;

    EXPECT_EQ(FileInput(path, commands_, outside_), -1);
    EXPECT_EQ(commands_.added, (std::vector<Record>{kThanks}));
    EXPECT_EQ(commands_.calls, 2) << "no record after the refused one is offered";
    EXPECT_EQ(outside_.events, (std::vector<Event>{kBeep, InputErrorBox(path)}));
    EXPECT_FALSE(IsOpen(path));
}

TEST_F(FileInputTest, AFileTooLargeForACommandListIsAReadError)
{
    std::string records;
    while (records.size() <= kComFileLimit) records += kThreeRecords;
    std::string path = Write(records);

    EXPECT_EQ(FileInput(path, commands_, outside_), -1);
    // Every record in the file is valid and this fake refuses none, so an empty list means that
    // the size was rejected before any record was offered.
    EXPECT_TRUE(commands_.added.empty());
    EXPECT_EQ(outside_.events, (std::vector<Event>{kBeep, InputErrorBox(path)}));
}

TEST_F(FileInputTest, AFileOfExactlyTheLimitIsReadAndOneByteMoreIsRefused)
{
    // Whole records, the last one's caption long enough to fill the file to the limit.
    const std::string record = "Thanks,Thank you,thanks,True,True\r\n", head = "GoUp,", tail = ",up,True,False";
    std::string records;
    while (records.size() + 2 * record.size() < kComFileLimit) records += record;
    // The full records plus the one with the long caption.
    const std::size_t whole = records.size() / record.size() + 1;
    // A record is 35 bytes, so once the loop has added one it leaves 36 to 70 bytes free. Head and
    // tail take 5 + 14 = 19 of them, which gives a caption of 17 to 51 characters, and the
    // unsigned subtraction cannot wrap.
    const std::string caption(kComFileLimit - records.size() - head.size() - tail.size(), 'x');

    struct Case {
        std::size_t extra;  // bytes beyond the limit
        std::int16_t result;
        std::size_t added;
    };
    for (const Case& c : {Case{0, 0, whole}, Case{1, -1, 0}}) {
        SCOPED_TRACE(c.extra);
        // The extra byte goes into the caption, so the text still consists of whole records and
        // its size is the only reason to refuse it.
        std::string text = records + head + caption + std::string(c.extra, 'x') + tail;
        ASSERT_EQ(text.size(), kComFileLimit + c.extra);
        FakeCommands commands;
        FakeOutside outside;
        std::string path = Write(text);
        EXPECT_EQ(FileInput(path, commands, outside), c.result);
        EXPECT_EQ(commands.added.size(), c.added);
        if (c.result == 0) {
            ASSERT_FALSE(commands.added.empty());
            // Shows that the last record was read to its end and not cut at the limit.
            EXPECT_EQ(commands.added.back().Caption, caption);
            EXPECT_TRUE(outside.events.empty());
        } else {
            EXPECT_EQ(outside.events, (std::vector<Event>{kBeep, InputErrorBox(path)}));
        }
    }
}
}  // namespace
