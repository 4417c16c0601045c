#pragma once
#include <string>

// The folder of the running program, without a closing backslash unless it is
// the root of a drive ("Q:\"), so kit paths that begin with a backslash are
// appended to it as they stand. It is right however long the folder is.
std::string ProgramFolder();

// The folder of a program's path, as above.
std::string FolderOf(const std::string& programPath);

// A path asked of a function that works as GetModuleFileNameA does: it fills
// a buffer of the size given and, when the path doesn't fit, cuts it to that
// size and answers the size. The buffer grows until the whole path fits.
template <typename Getter>
std::string WholePath(Getter get)
{
    std::string path(260, '\0');
    for (;;) {
        unsigned long n = get(&path[0], static_cast<unsigned long>(path.size()));
        if (n == 0)
            return std::string();
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        if (path.size() >= 32768)  // the longest path the system knows
            return std::string();
        path.resize(path.size() * 2);
    }
}
