#include "commandline.h"
#include <gtest/gtest.h>

namespace {
struct Case {
    const char* folder;
    const char* setting;
    const char* command;
};

const Case kCases[] = {
    {"C:\\Kit", "\\C00\\GetOn.exe", "\"C:\\Kit\\C00\\GetOn.exe\""},
    {"C:\\Kit", "C00\\GetOn.exe", "\"C:\\KitC00\\GetOn.exe\""},
    {"C:\\Kit", "\\C00\\GetOn.exe /isp Linkmere", "\"C:\\Kit\\C00\\GetOn.exe\" /isp Linkmere"},
    {"C:\\My Kit", "\\C00\\GetOn.exe", "\"C:\\My Kit\\C00\\GetOn.exe\""},
    {"Q:\\", "\\Agent\\QuibbetHelp1.exe", "\"Q:\\\\Agent\\QuibbetHelp1.exe\""},
    {"C:\\Kit", "", "\"C:\\Kit\""},
};

TEST(KitProgramCommand, QuotesTheProgramAndKeepsItsArguments)
{
    for (const Case& c : kCases)
        EXPECT_EQ(KitProgramCommand(c.folder, c.setting), c.command) << c.folder << " + " << c.setting;
}
}
