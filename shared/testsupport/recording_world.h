#pragma once
// A stand-in for what every program asks of the outside world, that writes
// each call into a log, in the order asked. Each program's tests extend it
// with what only that program asks, writing into the same log.
#include <windows.h>
#include <cctype>
#include <functional>
#include <string>
#include <vector>
#include "outside_world.h"

using Log = std::vector<std::string>;

// Lines: "Message [title] text style n", "Beep", "Open document",
// "Foreground", "End". A log whose own lines are in lower case has these in
// lower case too ("message [title] ...", "open document").
template <typename World>
class RecordingWorld : public World {
public:
    enum class Words { AsNamed, LowerCase };

    explicit RecordingWorld(Log& log, Words words = Words::AsNamed) : log(log), words_(words) {}

    int ShowMessage(HWND owner, const std::string& text, const std::string& title, UINT style) override
    {
        Write("Message [" + title + "] " + text + " style " + std::to_string(style));
        messageOwners.push_back(owner);
        if (whileShown)
            whileShown();
        return realBoxes ? MessageBoxA(owner, text.c_str(), title.c_str(), style) : answer;
    }
    void Beep() override { Write("Beep"); }
    void OpenDocument(HWND owner, const std::string& document) override
    {
        Write("Open " + document);
        openOwners.push_back(owner);
    }
    void SetForeground(HWND hwnd) override
    {
        Write("Foreground");
        foregrounds.push_back(hwnd);
    }
    void EndProgram() override { Write("End"); }

    Log& log;
    std::vector<HWND> messageOwners, openOwners, foregrounds;
    int answer = IDOK;                 // the button that closes each box
    std::function<void()> whileShown;  // what the user does while a box is up
    bool realBoxes = false;            // the system's own boxes, to be closed by the test

protected:
    void Write(std::string line)
    {
        if (words_ == Words::LowerCase && !line.empty())
            line[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(line[0])));
        log.push_back(std::move(line));
    }

private:
    Words words_;
};
