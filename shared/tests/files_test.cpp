/*
 * Checks ReadWholeFile on real files in a TempFolder, and SystemErrorText on real system codes.
 * The reads must match byte for byte or give nullopt, so an empty file and a missing one stay
 * distinct.
 */
#include "files.h"
#include <gtest/gtest.h>
#include <string>
#include "temp_folder.h"

namespace {
TEST(ReadWholeFile, GivesEveryByteUpToTheLimitAndNothingPastItOrWithoutAFile)
{
    TempFolder folder("fil");
    // Larger than one read of the reader, with a NUL and line ends that stay as they are.
    std::string bytes(10000, 'x');
    bytes[3] = '\0';
    // Two bytes replace two, so the size stays 10000.
    bytes.replace(100, 2, "\r\n");
    const std::string path = folder.Write("bytes.bin", bytes);

    // The limit is inclusive and never truncates: 10000 bytes pass at 10000 and give nullopt at
    // 9999.
    struct Case {
        const char* what;
        std::string path;
        std::size_t limit;
        std::optional<std::string> expected;
    } cases[] = {
        {"no limit", path, 0x7FFFFFFE, bytes},
        {"exactly the limit", path, bytes.size(), bytes},
        {"one byte over the limit", path, bytes.size() - 1, std::nullopt},
        {"an empty file", folder.Write("empty.bin", ""), 0, std::string()},
        {"no such file", folder.PathOf("missing.bin"), 0x7FFFFFFE, std::nullopt},
        {"a folder", folder.path(), 0x7FFFFFFE, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadWholeFile(c.path, c.limit), c.expected) << c.what;
}

TEST(ReadWholeFile, LetsGoOfTheFile)
{
    TempFolder folder("fil");
    const std::string path = folder.Write("held.txt", "text");
    ASSERT_TRUE(ReadWholeFile(path));
    // Deleting fails while a handle that doesn't share deletion is open, so success shows that the
    // reader closed its own.
    EXPECT_TRUE(DeleteFileA(path.c_str())) << "nothing holds the file open";
}

TEST(SystemErrorText, IsTheSystemsOwnLineWithoutItsLineBreak)
{
    const std::string text = SystemErrorText(ERROR_FILE_NOT_FOUND);
    // Must stop the test when empty, because back() needs a character.
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), '\n');
    EXPECT_NE(text.back(), '\r');
    EXPECT_NE(text.back(), ' ');
    EXPECT_EQ(SystemErrorText(0x2FFFFFFF), "") << "a code the system has no text for";
}
}  // namespace
