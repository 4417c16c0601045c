#pragma once
// A character's request queue and the timing of everything it does: which
// frame shows, where the frame stands, which words its balloon holds, when
// it rests and when it next has something to do. Portable, no Windows
// headers: the windows are behind Stage, the clock is the time handed to
// Advance, so that tests can run it on a fake clock.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>

#include "character.h"
#include "services.h"
#include "speech.h"

namespace agentctl {

// What the performer changes on the screen.
class Stage {
public:
    virtual ~Stage() = default;
    virtual void ShowImage(std::size_t image) = 0;
    virtual void SetPosition(int x, int y) = 0;
    virtual void SetVisible(bool visible) = 0;
    // The balloon holds `text`, of which the first `shownBytes` have been said.
    virtual void ShowBalloon(const std::string& text, std::size_t shownBytes) = 0;
    virtual void HideBalloon() = 0;
    // A MoveTo has ended with the character at x, y.
    virtual void Moved(int x, int y) = 0;
};

inline constexpr int kGlidePixelsPerSecond = 300;
inline constexpr std::uint32_t kGlideStepMs = 25;        // how often the frame glides on
inline constexpr std::uint32_t kIdleMinMs = 8000, kIdleMaxMs = 20000;
inline constexpr std::uint32_t kBalloonLingerMs = 1000;  // the words stay after the speech
inline constexpr std::uint32_t kVoiceCheckMs = 100;      // a voice that outlasts its words
// A wake this much later than asked for means the clock went on without the
// program (the computer slept): that time is not the character's.
inline constexpr std::uint32_t kClockJumpMs = 5000;

class Performer {
public:
    // `character` must outlive the performer; it stands hidden at x, y.
    Performer(const Character& character, Stage& stage, Sound& sound, Speech& speech,
              std::uint32_t seed, int x, int y);
    // Stops what it set playing: a frame's sound plays from the character's memory.
    ~Performer();
    Performer(const Performer&) = delete;
    Performer& operator=(const Performer&) = delete;

    // Requests: queued behind the earlier ones; Play is refused (false) for
    // an animation the character lacks.
    bool Show();
    bool Hide();
    bool MoveTo(int x, int y);
    bool Speak(const std::string& text, const std::string& soundFile);
    bool Play(const std::string& animation);
    // Ends what the character does and drops what it has queued.
    void Stop(std::uint64_t now);
    // The user drags the frame: it stands where the pointer puts it, and a
    // MoveTo under way glides on from there.
    void DragTo(int x, int y, std::uint64_t now);

    // Does everything that is due by `now`. Returns when there is next
    // something to do, or nothing while nothing can happen until a request.
    std::optional<std::uint64_t> Advance(std::uint64_t now);
    std::optional<std::uint64_t> NextWake(std::uint64_t now) const;

    bool visible() const { return visible_; }
    int x() const { return x_; }
    int y() const { return y_; }
    // Nothing queued and nothing under way but the character's own idling.
    bool Resting() const { return queue_.empty() && (steps_.empty() || idling_); }

private:
    struct Request {
        enum Kind { kShow, kHide, kMoveTo, kSpeak, kPlay } kind;
        explicit Request(Kind k, int toX = 0, int toY = 0) : kind(k), x(toX), y(toY) {}
        int x, y;
        std::string text, soundFile;
        const Animation* animation = nullptr;
    };
    struct Step {
        enum Kind { kAnimate, kGlide, kSay, kVisible, kMoved } kind;
        explicit Step(Kind k, const Animation* a = nullptr) : kind(k), animation(a) {}
        const Animation* animation;             // played once, or looped by kGlide and kSay
        int x = 0, y = 0;                       // kGlide: the target
        bool visible = false;                   // kVisible
        std::string text, soundFile;            // kSay
    };

    void Expand(const Request& request);
    void StartStep(std::uint64_t at);
    std::optional<std::uint64_t> RunStep(std::uint64_t now);
    void RunFrames(std::uint64_t now, bool loop, bool withSounds);
    void ShowFrame(bool withSound);
    std::uint64_t FrameEnd() const;
    void Rest(std::uint64_t at);
    void ScheduleIdle(std::uint64_t at);
    void StartIdle();
    void SkipLostTime(std::uint64_t now);
    void PlaceAt(int x, int y);
    const Animation* Find(const std::string& name) const;

    const Character& character_;
    Stage& stage_;
    Sound& sound_;
    Speech& speech_;
    std::mt19937 random_;
    std::size_t restImage_ = 0;

    bool visible_ = false;
    int x_, y_;
    std::deque<Request> queue_;
    std::deque<Step> steps_;
    std::uint64_t cursor_ = 0;  // when the step under way began
    bool resting_ = true;
    bool idling_ = false;       // the steps are the character's own idle play
    std::string heldReturn_;    // a played pose waits for this return animation
    std::optional<std::uint64_t> idleAt_, balloonHideAt_;
    bool movedDue_ = false;
    std::optional<std::uint64_t> due_;  // when it last asked to be woken
    bool soundStarted_ = false, voiceStarted_ = false;

    // The step under way.
    std::size_t frame_ = 0;
    std::uint64_t frameStart_ = 0;
    int fromX_ = 0, fromY_ = 0;
    std::uint64_t glideMs_ = 0;
    std::string said_;
    SpeechPlan plan_;
    std::size_t cuesShown_ = 0;
    bool voiced_ = false;
};

}  // namespace agentctl
