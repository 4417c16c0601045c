#pragma once
// The text of the agent window's double-click message, portable and tested
// natively.
#include <string>

namespace agent {

// "Screen.TwipsPerPixelX:15 Screen.TwipsPerPixelY:15" at 96 logical pixels
// per inch each way; a value that is not whole is written with a dot and
// as few decimals as it needs (7.5), at most seven significant digits.
std::string TwipsPerPixelText(int pixelsPerInchX, int pixelsPerInchY);

}  // namespace agent
