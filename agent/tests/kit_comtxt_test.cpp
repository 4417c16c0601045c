// The kit's own command file offers every command that the agent answers.
#include "comfile.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <sstream>

namespace {
TEST(KitCommandFile, HasOneEnabledVisibleRecordForEachNameTheAgentAnswers)
{
    // Opened as binary so that the reader gets the line ends just as the file has them.
    std::ifstream file(KIT_COM_TXT, std::ios::binary);
    ASSERT_TRUE(file) << KIT_COM_TXT;
    std::stringstream stream;
    stream << file.rdbuf();
    const std::string text = stream.str();

    std::vector<std::string> names;
    comfile::Reader reader(text);
    while (!reader.AtEnd()) {
        std::optional<comfile::Record> record = reader.NextRecord();
        // Ends the test on a record cut short, since the checks below read through the optional.
        ASSERT_TRUE(record) << "a record cut short after " << names.size();
        EXPECT_FALSE(record->Caption.empty()) << record->Name;
        EXPECT_FALSE(record->Voice.empty()) << record->Name;
        EXPECT_EQ(record->Enabled, "True") << record->Name;
        EXPECT_EQ(record->Visible, "True") << record->Name;
        names.push_back(record->Name);
    }
    // Sorted because the order in the file is free. Duplicates stay in the list, so a name offered
    // twice fails the comparison, as does one missing or unknown.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"GoDown", "GoLeft", "GoRight", "GoSite", "GoUp", "NavQuibbetHome",
                                               "NavQuibbetSearch", "Thanks", "TutBF", "TutIndex", "TutSearch"}));
}
}  // namespace
