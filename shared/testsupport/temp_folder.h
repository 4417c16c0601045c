#pragma once
// A fresh folder of a test's own under the system's temporary folder, taken
// away with all it holds when the test is done.
#include <string>

class TempFolder {
public:
    explicit TempFolder(const char* prefix = "qb");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // The full path of `name` in the folder.
    std::string PathOf(const std::string& name) const { return path_ + "\\" + name; }
    // Writes `text` as the whole of file `name`, as bytes; its full path.
    std::string Write(const std::string& name, const std::string& text) const;
    void Remove(const std::string& name) const;

private:
    std::string path_;
};

// Writes `text` as the whole of the file at `path`, as bytes; a test fails
// when it can't.
void WriteTextFile(const std::string& path, const std::string& text);
