#pragma once
#include <string>

// The folder of the running program, without a closing backslash unless it is
// the root of a drive ("Q:\"), so kit paths that begin with a backslash are
// appended to it as they stand.
std::string ProgramFolder();
