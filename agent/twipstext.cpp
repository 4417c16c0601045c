#include "twipstext.h"
#include <cstdio>

namespace agent {

namespace {
std::string TwipsPerPixel(int pixelsPerInch)
{
    // Single precision is what the screen's twips per pixel are held in, so
    // seven significant digits are all that a value has.
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", 1440.0 / pixelsPerInch);
    return text;
}
}  // namespace

std::string TwipsPerPixelText(int pixelsPerInchX, int pixelsPerInchY)
{
    return "Screen.TwipsPerPixelX:" + TwipsPerPixel(pixelsPerInchX) + " Screen.TwipsPerPixelY:" +
           TwipsPerPixel(pixelsPerInchY);
}

}  // namespace agent
