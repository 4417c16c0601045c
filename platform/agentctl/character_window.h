#pragma once
// One character on the desktop: a topmost layered popup shaped by the
// frame's own transparency, that never takes the focus by showing, with its
// word balloon, its popup menu and its one timer for whatever comes next.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "agent.h"
#include "balloon_window.h"
#include "character.h"
#include "commands.h"
#include "frames.h"
#include "gdi.h"
#include "handles.h"
#include "performer.h"
#include "services.h"
#include "window.h"

namespace agentctl {

struct Services {
    Clock* clock;
    Sound* sound;
    Speech* speech;
    std::uint32_t seed;  // idle times and the choice among alternatives
};

// Ids of the popup menu's items.
inline constexpr UINT kHideItem = 1, kFirstCommandItem = 100;

class CharacterWindow final : public Window, public LoadedCharacter, private Stage {
public:
    // `model` must pass CheckCharacter but for its pictures, which are
    // `pictures`; the frame stands hidden at x, y.
    CharacterWindow(std::string id, Character model, EncodedImages pictures, AgentEvents& events,
                    const Services& services, int x, int y);
    bool Create(HWND owner);

    Commands& GetCommands() override { return commands_; }
    bool Show() override;
    bool Hide() override;
    bool MoveTo(std::int16_t x, std::int16_t y) override;
    bool Speak(const std::string& text, const std::string& soundFile) override;
    bool Play(const std::string& animation) override;
    void Stop() override;

    // The popup menu as the right button opens it, and what each command item
    // reports; tests look at it without tracking it.
    Menu BuildMenu(std::vector<UserInput>* choices = nullptr) const;
    const Performer& performer() const { return performer_; }
    const BalloonWindow& balloon() const { return balloon_; }
    std::size_t image() const { return image_; }

    // The sign of the listening key in the balloon: while it shows, what the
    // character says waits behind it, and comes back when it goes.
    void ShowSign(const std::string& text);
    void HideSign();
    const CommandSet& commandSet() const { return commands_; }
    const std::string& id() const { return id_; }

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void ShowImage(std::size_t image) override;
    void SetPosition(int x, int y) override;
    void SetVisible(bool visible) override;
    void ShowBalloon(const std::string& text, std::size_t shownBytes) override;
    void HideBalloon() override;
    void Moved(int x, int y) override;

    bool Queued(bool accepted);
    void Rearm();
    void Redraw();
    RECT Figure() const;
    POINT ToScreen(LPARAM lParam) const;
    void TakeInput(bool forMenu);
    void ShowMenu(POINT at);

    void Timer_Timer();
    void OnLeftDown(LPARAM lParam);
    void OnMouseMove(LPARAM lParam);
    void OnLeftUp(WPARAM wParam, LPARAM lParam);
    void OnLeftDoubleClick(WPARAM wParam, LPARAM lParam);
    void OnRightUp(WPARAM wParam, LPARAM lParam);
    void OnMiddleUp(WPARAM wParam, LPARAM lParam);
    void OnCaptureLost();

    std::string id_;
    Character model_;
    AgentEvents& events_;
    Clock& clock_;
    CommandSet commands_;
    Performer performer_;
    BalloonWindow balloon_;
    HWND owner_ = nullptr;

    const std::vector<std::uint32_t>& Premultiplied(std::size_t image);

    EncodedImages pictures_;
    // BGRA, as the layered window takes it; each picture decoded when first shown.
    std::vector<std::vector<std::uint32_t>> premultiplied_;
    Bitmap frameBitmap_;
    std::uint32_t* frameBits_ = nullptr;
    std::size_t image_ = 0;
    Box figure_;  // within the frame
    int x_, y_;

    bool inputActive_ = false;
    HWND inputWith_ = nullptr;  // the foreground window while it has the input
    bool pressed_ = false, dragging_ = false;
    POINT pressAt_{}, pressFrom_{};

    bool signShown_ = false;
    struct Said {
        std::string text;
        std::size_t shownBytes = 0;
        bool showing = false;
    } said_;  // the balloon as the performer has it
};

}  // namespace agentctl
