#include "commandline.h"
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace launcher {

namespace {
struct Case {
    const char* folder;
    const char* setting;
    std::vector<std::string> files;  // what lies in the kit
    const char* command;
};

const Case kCases[] = {
    {"C:\\Kit", "\\C00\\GetOn.exe", {"C:\\Kit\\C00\\GetOn.exe"}, "\"C:\\Kit\\C00\\GetOn.exe\""},
    {"C:\\Kit", "C00\\GetOn.exe", {"C:\\KitC00\\GetOn.exe"}, "\"C:\\KitC00\\GetOn.exe\""},
    {"C:\\Kit", "\\C00\\GetOn.exe /isp Linkmere", {"C:\\Kit\\C00\\GetOn.exe"},
     "\"C:\\Kit\\C00\\GetOn.exe\" /isp Linkmere"},
    {"Q:\\", "\\Agent\\QuibbetHelp1.exe", {"Q:\\\\Agent\\QuibbetHelp1.exe"}, "\"Q:\\\\Agent\\QuibbetHelp1.exe\""},
    // Blanks in the folder, in the setting's path, in both, with arguments.
    {"C:\\My Kit", "\\C00\\GetOn.exe", {"C:\\My Kit\\C00\\GetOn.exe"}, "\"C:\\My Kit\\C00\\GetOn.exe\""},
    {"C:\\Kit", "\\Sign Up\\GetOn.exe", {"C:\\Kit\\Sign Up\\GetOn.exe"}, "\"C:\\Kit\\Sign Up\\GetOn.exe\""},
    {"C:\\My Kit", "\\Sign Up\\GetOn.exe /isp Linkmere", {"C:\\My Kit\\Sign Up\\GetOn.exe"},
     "\"C:\\My Kit\\Sign Up\\GetOn.exe\" /isp Linkmere"},
    {"C:\\My Kit", "\\Sign Up\\GetOn.exe  /a  b ", {"C:\\My Kit\\Sign Up\\GetOn.exe"},
     "\"C:\\My Kit\\Sign Up\\GetOn.exe\"  /a  b "},
    // The shortest part that names a file wins, as on the system's own search.
    {"C:\\Kit", "\\Sign Up\\GetOn.exe", {"C:\\Kit\\Sign", "C:\\Kit\\Sign Up\\GetOn.exe"},
     "\"C:\\Kit\\Sign\" Up\\GetOn.exe"},
    {"C:\\Kit", "\\Sign Up\\GetOn.exe", {"C:\\Kit\\Sign.exe", "C:\\Kit\\Sign Up\\GetOn.exe"},
     "\"C:\\Kit\\Sign\" Up\\GetOn.exe"},
    {"C:\\Kit", "\\C00\\GetOn /isp", {"C:\\Kit\\C00\\GetOn.exe"}, "\"C:\\Kit\\C00\\GetOn\" /isp"},
    // Only below the program folder: a file beside the folder is no match.
    {"C:\\My Kit", "\\GetOn.exe", {"C:\\My"}, "\"C:\\My Kit\\GetOn.exe\""},
    // Nothing names a file: the whole is quoted, and the start will fail.
    {"C:\\Kit", "\\Sign Up\\GetOn.exe /isp", {}, "\"C:\\Kit\\Sign Up\\GetOn.exe /isp\""},
    {"C:\\Kit", "", {}, "\"C:\\Kit\""},
    {"C:\\Kit", " \\C00\\GetOn.exe", {"C:\\Kit \\C00\\GetOn.exe"}, "\"C:\\Kit \\C00\\GetOn.exe\""},
};

TEST(KitProgramCommand, QuotesTheProgramFoundBelowTheFolderAndKeepsItsArguments)
{
    for (const Case& c : kCases) {
        const std::set<std::string> files(c.files.begin(), c.files.end());
        auto exists = [&files](const std::string& path) { return files.count(path) > 0; };
        EXPECT_EQ(KitProgramCommand(c.folder, c.setting, exists), c.command) << c.folder << " + " << c.setting;
    }
}
}
}  // namespace launcher
