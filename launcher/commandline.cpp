#include "commandline.h"

std::string KitProgramCommand(const std::string& folder, const std::string& setting)
{
    std::string::size_type blank = setting.find(' ');
    std::string program = folder + setting.substr(0, blank);
    std::string arguments = blank == std::string::npos ? std::string() : setting.substr(blank);
    return "\"" + program + "\"" + arguments;
}
