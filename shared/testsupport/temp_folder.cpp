/*
 * Makes a uniquely named folder for a test, writes and deletes files in it, and removes the whole
 * tree in the destructor.
 */
#include "temp_folder.h"
#include <windows.h>
#include <gtest/gtest.h>
#include <filesystem>
#include "handles.h"

TempFolder::TempFolder(const char* prefix)
{
    char temp[MAX_PATH], name[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // A unique name, made as a file and then taken for the folder.
    GetTempFileNameA(temp, prefix, 0, name);
    // The file must go first, as a folder can't take a name in use.
    DeleteFileA(name);
    CreateDirectoryA(name, nullptr);
    path_ = name;
}

TempFolder::~TempFolder()
{
    // With an error code remove_all reports failure without throwing, so a file still held open
    // doesn't end the test run from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& text) const
{
    std::string path = PathOf(name);
    WriteTextFile(path, text);
    return path;
}

void TempFolder::Remove(const std::string& name) const
{
    DeleteFileA(PathOf(name).c_str());
}

void WriteTextFile(const std::string& path, const std::string& text)
{
    ScopedHandle file =
        OwnHandle(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    // OwnHandle has turned a failed open into null. The assertion leaves only this function, so
    // TempFolder::Write still returns the path.
    ASSERT_TRUE(file) << path;
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) << path;
    EXPECT_EQ(written, text.size()) << path;
}
