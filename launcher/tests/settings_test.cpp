#include "launcher_fixture.h"
#include "settings.h"

namespace launcher {

namespace {
struct ReadCase {
    const char* what;
    const char* ini;  // nullptr: no file at all
    const char* expected;
};

const std::string k300(300, 'x');
const std::string k300Ini = "[PartnerInfo]\r\nPartner=" + k300 + "\r\n";

const ReadCase kReadCases[] = {
    {"no file gives the default", nullptr, "Fallback"},
    {"no such section", "[Other]\r\nPartner=Acme\r\n", "Fallback"},
    {"no such key", "[PartnerInfo]\r\nISP=Net\r\n", "Fallback"},
    {"plain value", "[PartnerInfo]\r\nPartner=Acme Corp\r\n", "Acme Corp"},
    {"names match without regard to case", "[partnerinfo]\r\nPARTNER=Acme\r\n", "Acme"},
    {"blanks around names and value dropped", "[ PartnerInfo ]\r\n  Partner  =   Acme   \r\n", "Acme"},
    {"one pair of double quotes dropped", "[PartnerInfo]\r\nPartner=\"  Acme  \"\r\n", "  Acme  "},
    {"one pair of single quotes dropped", "[PartnerInfo]\r\nPartner='Acme'\r\n", "Acme"},
    {"empty value is not the default", "[PartnerInfo]\r\nPartner=\r\n", ""},
    {"value cut after 255 characters", k300Ini.c_str(), nullptr},
};

class ReadSettingTest : public LauncherTest {};

TEST_F(ReadSettingTest, FollowsTheProfileFunctionsReadingRules)
{
    for (const ReadCase& c : kReadCases) {
        if (c.ini)
            kit->WriteIni(c.ini);
        else
            kit->RemoveIni();
        std::string expected = c.expected ? c.expected : k300.substr(0, 255);
        EXPECT_EQ(ReadSetting(kit->path(), "PartnerInfo", "Partner", "Fallback"), expected) << c.what;
    }
}

TEST_F(ReadSettingTest, FindsTheFileWhenTheFolderEndsInABackslash)
{
    // As at the root of a drive, where the program folder is "Q:\".
    kit->WriteIni("[PartnerInfo]\r\nPartner=Root\r\n");
    EXPECT_EQ(ReadSetting(kit->path() + "\\", "PartnerInfo", "Partner", "Fallback"), "Root");
}

TEST_F(ReadSettingTest, SeesAChangedFileAtTheNextRead)
{
    kit->WriteIni("[PartnerInfo]\r\nTutPath=first.exe\r\n");
    EXPECT_EQ(ReadSetting(kit->path(), "PartnerInfo", "TutPath", "\\Tuts.exe"), "first.exe");
    kit->WriteIni("[PartnerInfo]\r\nTutPath=second.exe\r\n");
    EXPECT_EQ(ReadSetting(kit->path(), "PartnerInfo", "TutPath", "\\Tuts.exe"), "second.exe");
}
}
}  // namespace launcher
