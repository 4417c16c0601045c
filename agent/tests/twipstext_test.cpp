#include "twipstext.h"
#include <gtest/gtest.h>

namespace agent {
namespace {
struct Case {
    int dpiX, dpiY;
    const char* text;
};

TEST(TwipsPerPixelText, WholeValuesHaveNoDecimalsAndOthersAsFewAsNeeded)
{
    const Case cases[] = {
        {96, 96, "Screen.TwipsPerPixelX:15 Screen.TwipsPerPixelY:15"},
        {120, 144, "Screen.TwipsPerPixelX:12 Screen.TwipsPerPixelY:10"},
        {192, 192, "Screen.TwipsPerPixelX:7.5 Screen.TwipsPerPixelY:7.5"},
        {100, 1440, "Screen.TwipsPerPixelX:14.4 Screen.TwipsPerPixelY:1"},
        {110, 2880, "Screen.TwipsPerPixelX:13.09091 Screen.TwipsPerPixelY:0.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TwipsPerPixelText(c.dpiX, c.dpiY), c.text) << c.dpiX << " x " << c.dpiY;
}
}  // namespace
}  // namespace agent
