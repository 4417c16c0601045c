#include "progfolder.h"
#include <windows.h>
#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {
TEST(ProgramFolder, IsTheFolderOfThisProgram)
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    ASSERT_GT(n, 0u);
    std::string expected(path, n);
    expected.erase(expected.find_last_of('\\'));
    EXPECT_EQ(ProgramFolder(), expected);
}

TEST(ProgramFolder, IsWholeWhenThePathIsLongerThanMaxPath)
{
    // A kit copied deep into a folder tree; the system cuts the path to the
    // buffer it is given and says that it did.
    std::string deep = "C:\\Users\\Kim\\Downloads";
    while (deep.size() < 3 * MAX_PATH)
        deep += "\\a folder of the kit with a long name";
    const std::string program = deep + "\\Quibbet.exe";
    int asked = 0;
    auto get = [&](char* buffer, unsigned long size) -> unsigned long {
        ++asked;
        unsigned long n = program.size() < size ? program.size() : size;
        std::memcpy(buffer, program.data(), n);
        if (n < size)
            buffer[n] = '\0';
        return n;
    };
    EXPECT_EQ(FolderOf(WholePath(get)), deep);
    EXPECT_GT(asked, 1);
}

TEST(ProgramFolder, OfAProgramInTheRootOfADriveEndsInABackslash)
{
    EXPECT_EQ(FolderOf("Q:\\Quibbet.exe"), "Q:\\");
    EXPECT_EQ(FolderOf("Q:\\Agent\\QuibbetHelp1.exe"), "Q:\\Agent");
}
}
