/*
 * Turns queued requests into timed steps and plays them against the time passed to Advance. Show,
 * Hide, MoveTo, Speak and Play only add to queue_; when no step is left, Advance takes the front
 * request, Expand turns it into steps, StartStep begins a step and RunStep carries it on until it
 * reports its end. That end, not the current time, starts the next step, so late wakes do not add
 * up. With nothing to do the character rests and, while visible, idles at random intervals.
 * NextWake tells when Advance is needed again.
 */
#include "performer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace agentctl {
namespace {
// An empty `a` means that no other deadline is set, so `b` stands alone.
std::uint64_t Earliest(std::optional<std::uint64_t> a, std::uint64_t b) { return a ? std::min(*a, b) : b; }
}  // namespace

Performer::Performer(const Character& character, Stage& stage, Sound& sound, Speech& speech,
                     std::uint32_t seed, int x, int y)
    : character_(character), stage_(stage), sound_(sound), speech_(speech), random_(seed), x_(x), y_(y)
{
    if (const Animation* rest = Find("RestPose")) restImage_ = rest->frames.front().image;
}

Performer::~Performer()
{
    // Before the character's memory goes, whoever owns it.
    if (soundStarted_) sound_.Stop();
    // The two flags stay set after a sound or voice has run out and are cleared only by Stop. A
    // performer that started neither leaves both services alone.
    if (voiceStarted_) speech_.Stop();
}

// Null also for an empty name or an animation without frames, so callers may read the first frame
// without a check.
const Animation* Performer::Find(const std::string& name) const
{
    const Animation* a = name.empty() ? nullptr : character_.Find(name);
    return a && !a->frames.empty() ? a : nullptr;
}

bool Performer::Show()
{
    queue_.emplace_back(Request::kShow);
    return true;
}

bool Performer::Hide()
{
    queue_.emplace_back(Request::kHide);
    return true;
}

bool Performer::MoveTo(int x, int y)
{
    queue_.emplace_back(Request::kMoveTo, x, y);
    return true;
}

bool Performer::Speak(const std::string& text, const std::string& soundFile)
{
    Request request(Request::kSpeak);
    request.text = text;
    request.soundFile = soundFile;
    queue_.push_back(request);
    return true;
}

bool Performer::Play(const std::string& animation)
{
    const Animation* a = Find(animation);
    if (!a) return false;
    Request request(Request::kPlay);
    request.animation = a;
    queue_.push_back(request);
    return true;
}

void Performer::Stop(std::uint64_t now)
{
    cursor_ = now;
    // A glide cut short still leaves the character somewhere new.
    movedDue_ = movedDue_ || (!steps_.empty() && steps_.front().kind == Step::kGlide);
    queue_.clear();
    steps_.clear();
    sound_.Stop();
    speech_.Stop();
    soundStarted_ = voiceStarted_ = false;
    stage_.HideBalloon();
    balloonHideAt_.reset();
    heldReturn_.clear();
    idling_ = false;
    resting_ = false;
    // With no steps left and resting_ false, NextWake answers `now`. The next Advance then draws
    // the rest pose, unless a request has come in, and raises Moved if a glide was cut short.
    due_ = NextWake(now);
}

void Performer::DragTo(int x, int y, std::uint64_t now)
{
    PlaceAt(x, y);
    if (!steps_.empty() && steps_.front().kind == Step::kGlide) {
        const Step& glide = steps_.front();
        fromX_ = x;
        fromY_ = y;
        // The time for the way that is left: 150 pixels at 300 a second take 500 ms. The glide
        // restarts from the pointer at `now`, while its animation runs on, since frameStart_ is
        // not touched.
        glideMs_ = static_cast<std::uint64_t>(std::hypot(glide.x - x, glide.y - y) * 1000 / kGlidePixelsPerSecond);
        cursor_ = now;
        due_ = NextWake(now);
    }
}

void Performer::PlaceAt(int x, int y)
{
    if (x == x_ && y == y_) return;
    x_ = x;
    y_ = y;
    stage_.SetPosition(x, y);
}

void Performer::Expand(const Request& request)
{
    // A pose that Play left waits for its return animation; whatever comes
    // next, other than the caller playing that return, gets it first.
    if (!heldReturn_.empty()) {
        // If a played animation names "Back" as its return, a following Play of "Back" must not
        // run it twice. A hidden character drops the return unplayed.
        bool playsItself = request.kind == Request::kPlay && request.animation->name == heldReturn_;
        if (!playsItself && visible_)
            if (const Animation* back = Find(heldReturn_)) steps_.emplace_back(Step::kAnimate, back);
        heldReturn_.clear();
    }
    switch (request.kind) {
    case Request::kShow:
        if (visible_) break;
        // The window comes into view with the first frame it will show.
        steps_.emplace_back(Step::kVisible, Find("Showing"));
        steps_.back().visible = true;
        if (const Animation* a = steps_.back().animation) steps_.emplace_back(Step::kAnimate, a);
        break;
    case Request::kHide:
        if (!visible_) break;
        if (const Animation* a = Find("Hiding")) steps_.emplace_back(Step::kAnimate, a);
        steps_.emplace_back(Step::kVisible);
        break;
    case Request::kMoveTo: {
        Step glide(Step::kGlide);
        glide.x = request.x;
        glide.y = request.y;
        if (!visible_ || (request.x == x_ && request.y == y_)) {
            steps_.push_back(glide);  // no way to go: it stands there at once
        } else {
            int dx = request.x - x_, dy = request.y - y_;
            // The longer axis decides and a tie goes sideways: dx -50 with dy 50 is MovingLeft. A
            // negative dy is up, as y grows downwards on the screen.
            const char* way = std::abs(dx) >= std::abs(dy) ? (dx < 0 ? "MovingLeft" : "MovingRight")
                                                           : (dy < 0 ? "MovingUp" : "MovingDown");
            glide.animation = Find(way);
            steps_.push_back(glide);
            if (glide.animation)
                if (const Animation* back = Find(glide.animation->returnAnimation))
                    steps_.emplace_back(Step::kAnimate, back);
        }
        // Comes after the return animation, so Moved is raised once the character has settled, and
        // also when it had no way to go.
        steps_.emplace_back(Step::kMoved);
        break;
    }
    case Request::kSpeak: {
        Step say(Step::kSay, Find("Speaking"));
        say.text = request.text;
        say.soundFile = request.soundFile;
        steps_.push_back(say);
        if (say.animation)
            if (const Animation* back = Find(say.animation->returnAnimation))
                steps_.emplace_back(Step::kAnimate, back);
        break;
    }
    case Request::kPlay:
        steps_.emplace_back(Step::kAnimate, request.animation);
        // The return is not queued here: the pose holds until the next request or, failing that,
        // the next idle, which plays the return.
        heldReturn_ = request.animation->returnAnimation;
        break;
    }
}

void Performer::StartStep(std::uint64_t at)
{
    Step& step = steps_.front();
    // `at` may lie before the current time; RunStep then catches up from it.
    cursor_ = frameStart_ = at;
    frame_ = 0;
    switch (step.kind) {
    case Step::kAnimate:
        ShowFrame(true);
        break;
    case Step::kGlide:
        fromX_ = x_;
        fromY_ = y_;
        glideMs_ = step.animation || visible_
            ? static_cast<std::uint64_t>(std::hypot(step.x - x_, step.y - y_) * 1000 / kGlidePixelsPerSecond)
            : 0;
        // With no time to glide the balloon stays up, and RunStep sets the position on its first
        // pass.
        if (glideMs_ > 0) {
            stage_.HideBalloon();
            balloonHideAt_.reset();
            if (step.animation) ShowFrame(true);
        }
        break;
    case Step::kSay: {
        // Chosen once per step, so that the voice, the word timing and the balloon all use the
        // same text.
        said_ = ChooseAlternative(step.text, random_);
        plan_ = PaceWords(said_);
        voiced_ = false;
        cuesShown_ = 0;
        std::optional<std::uint32_t> recorded;
        // The voice speaks only when no sound file is named. A named file that does not play
        // leaves the words to the balloon, at the pace PaceWords gave.
        if (!step.soundFile.empty()) recorded = sound_.PlayFile(step.soundFile);
        if (recorded) {
            soundStarted_ = true;
            plan_ = FitTo(plan_, *recorded);
        } else if (step.soundFile.empty() && !said_.empty()) {
            voiced_ = speech_.Speak(said_);
            voiceStarted_ = voiceStarted_ || voiced_;
        }
        // A hide still pending from the last speech would otherwise take this balloon away early.
        balloonHideAt_.reset();
        if (plan_.words.empty()) {
            stage_.HideBalloon();
        } else if (!visible_) {
            // `step` is a reference into steps_, so RunStep and NextWake see the animation gone
            // too.
            step.animation = nullptr;  // a hidden character says its words unseen
        }
        // The frames' own sounds stay off during speech, here and in RunStep, so that they do not
        // compete with the recording or the voice.
        if (step.animation) ShowFrame(false);
        break;
    }
    case Step::kVisible:
    case Step::kMoved:
        break;
    }
}

void Performer::ShowFrame(bool withSound)
{
    const Frame& frame = steps_.front().animation->frames[frame_];
    stage_.ShowImage(frame.image);
    if (withSound && frame.sound >= 0 && static_cast<std::size_t>(frame.sound) < character_.sounds.size()) {
        const auto& wav = character_.sounds[static_cast<std::size_t>(frame.sound)];
        sound_.PlayMemory(wav.data(), wav.size());
        soundStarted_ = true;
    }
}

std::uint64_t Performer::FrameEnd() const
{
    const Frame& frame = steps_.front().animation->frames[frame_];
    // A frame of 0 ms counts as 1 ms; without that, a looped animation of such frames would never
    // let RunFrames out of its loop.
    return frameStart_ + std::max<std::uint16_t>(frame.durationMs, 1);
}

void Performer::RunFrames(std::uint64_t now, bool loop, bool withSounds)
{
    const Animation* a = steps_.front().animation;
    if (!a) return;
    bool changed = false;
    // Passes over every frame that has run out but draws only the last one reached. With frames of
    // 100 ms from 1000, a call at 1250 goes from frame 0 to frame 2; frame 1 is neither shown nor
    // heard.
    while (now >= FrameEnd()) {
        std::uint64_t end = FrameEnd();
        if (frame_ + 1 == a->frames.size()) {
            if (!loop) break;  // the caller sees the animation's end at FrameEnd()
            frame_ = 0;
        } else {
            ++frame_;
        }
        frameStart_ = end;
        changed = true;
    }
    if (changed) ShowFrame(withSounds);
}

std::optional<std::uint64_t> Performer::RunStep(std::uint64_t now)
{
    Step& step = steps_.front();
    switch (step.kind) {
    case Step::kAnimate: {
        RunFrames(now, false, true);
        bool last = frame_ + 1 == step.animation->frames.size();
        // The end is when the last frame ran out, which may be before `now`.
        if (last && now >= FrameEnd()) return FrameEnd();
        return std::nullopt;
    }
    case Step::kGlide: {
        std::uint64_t end = cursor_ + glideMs_;
        if (now >= end) {
            PlaceAt(step.x, step.y);
            return end;
        }
        RunFrames(now, true, true);
        // glideMs_ is above zero here, as a glide of 0 ms has ended above. From x 100 to 400 in
        // 1000 ms, 250 ms gives a part of 0.25 and x 175. Each position is worked out from the
        // start, so rounding does not build up.
        double part = static_cast<double>(now - cursor_) / static_cast<double>(glideMs_);
        PlaceAt(fromX_ + static_cast<int>(std::lround((step.x - fromX_) * part)),
                fromY_ + static_cast<int>(std::lround((step.y - fromY_) * part)));
        return std::nullopt;
    }
    case Step::kSay: {
        std::size_t due = cuesShown_;
        while (due < plan_.words.size() && now >= cursor_ + plan_.words[due].atMs) ++due;
        std::uint64_t end = cursor_ + plan_.totalMs;
        // A voice may outlast the planned time, and the step waits for it; a recording is not
        // asked, since its length is already in the plan.
        bool done = now >= end && !(voiced_ && speech_.Speaking());
        if (done) due = plan_.words.size();
        // `due` never falls below cuesShown_, so when they differ it is at least 1 and the index
        // holds.
        if (due != cuesShown_ && visible_) stage_.ShowBalloon(said_, plan_.words[due - 1].shownBytes);
        cuesShown_ = due;
        if (!done) {
            RunFrames(now, true, false);
            return std::nullopt;
        }
        if (!plan_.words.empty()) balloonHideAt_ = std::max(end, now) + kBalloonLingerMs;
        // When a voice was heard out its exact end is unknown, so the moment it was found silent
        // counts; otherwise the planned end keeps the next step on time.
        return voiced_ ? std::max(end, now) : end;
    }
    case Step::kVisible:
        if (step.visible) stage_.ShowImage(step.animation ? step.animation->frames.front().image : restImage_);
        visible_ = step.visible;
        stage_.SetVisible(step.visible);
        if (!step.visible) {
            stage_.HideBalloon();
            balloonHideAt_.reset();
        }
        return cursor_;
    case Step::kMoved:
        movedDue_ = true;
        return cursor_;
    }
    return cursor_;
}

void Performer::Rest(std::uint64_t at)
{
    resting_ = true;
    idling_ = false;
    // A pose left by Play stays on screen until its return animation runs.
    if (heldReturn_.empty()) stage_.ShowImage(restImage_);
    ScheduleIdle(at);
}

void Performer::ScheduleIdle(std::uint64_t at)
{
    idleAt_.reset();
    bool hasIdle = !heldReturn_.empty() || !character_.IdleAnimations().empty();
    // Hidden, or with nothing to idle with, idleAt_ stays empty and no wake is asked for.
    // Otherwise a rest from 10000 idles between 18000 and 30000.
    if (visible_ && hasIdle) {
        std::uniform_int_distribution<std::uint32_t> wait(kIdleMinMs, kIdleMaxMs);
        idleAt_ = at + wait(random_);
    }
}

void Performer::SkipLostTime(std::uint64_t now)
{
    // With a wake due at 10000, 15000 is merely late, but 70000 counts 60000 ms as lost: a step
    // begun at 9000 then counts as begun at 69000.
    if (!due_ || now <= *due_ + kClockJumpMs) return;
    // Whatever was under way goes on from where it was, as if the clock had
    // stopped; played through, every idle it missed would be a redraw.
    std::uint64_t lost = now - *due_;
    cursor_ += lost;
    frameStart_ += lost;
    if (balloonHideAt_) *balloonHideAt_ += lost;
    if (idleAt_) *idleAt_ += lost;
    if (resting_ && idleAt_) ScheduleIdle(now);
}

void Performer::StartIdle()
{
    const Animation* a = nullptr;
    if (!heldReturn_.empty()) {
        a = Find(heldReturn_);
        heldReturn_.clear();
    } else {
        std::vector<const Animation*> idle = character_.IdleAnimations();
        // The list can't be empty here, which would make size() - 1 wrap round: ScheduleIdle sets
        // idleAt_ only when there is a held return or an idle animation.
        std::uniform_int_distribution<std::size_t> pick(0, idle.size() - 1);
        a = idle[pick(random_)];
    }
    resting_ = false;
    cursor_ = *idleAt_;
    // The held return named no usable animation. No step is added, so Advance rests again, now
    // with the rest picture and a new wait.
    if (!a) return;
    idling_ = true;
    steps_.emplace_back(Step::kAnimate, a);
    StartStep(*idleAt_);
}

std::optional<std::uint64_t> Performer::Advance(std::uint64_t now)
{
    // Must come first: the balloon's deadline below is compared with `now` only after lost time
    // has been added to it.
    SkipLostTime(now);
    if (balloonHideAt_ && now >= *balloonHideAt_) {
        stage_.HideBalloon();
        balloonHideAt_.reset();
    }
    if (idling_ && !queue_.empty()) {
        // The character's own idling gives way to what it was asked to do.
        steps_.clear();
        idling_ = false;
        cursor_ = now;
    }
    while (true) {
        if (steps_.empty()) {
            if (queue_.empty()) {
                if (!resting_) Rest(cursor_);
                if (!idleAt_ || now < *idleAt_) break;
                StartIdle();
                idleAt_.reset();
                continue;
            }
            // After a rest the request starts now; cursor_ still holds the time the rest began. A
            // request that was already waiting starts where the last step ended.
            if (resting_) {
                resting_ = false;
                cursor_ = now;
            }
            idleAt_.reset();
            Request request = queue_.front();
            queue_.pop_front();
            Expand(request);
            // Some requests give no steps, such as Show for a visible character; the loop then
            // goes on to the next one.
            if (!steps_.empty()) StartStep(cursor_);
            continue;
        }
        std::optional<std::uint64_t> end = RunStep(now);
        if (!end) break;
        bool moved = steps_.front().kind == Step::kMoved;
        steps_.pop_front();
        if (steps_.empty()) {
            cursor_ = *end;
            idling_ = false;
        } else {
            StartStep(*end);
        }
        if (moved) break;  // the Move event comes before anything that follows it
    }
    if (movedDue_) {
        // Raised last, with the performer in order, since the handler may
        // well queue or stop requests.
        movedDue_ = false;
        stage_.Moved(x_, y_);
    }
    // Asked after Moved, so that whatever its handler queued counts towards the wake.
    due_ = NextWake(now);
    return due_;
}

std::optional<std::uint64_t> Performer::NextWake(std::uint64_t now) const
{
    // Work that can start at once: a Moved to raise, a request with nothing but idling before it,
    // or steps that have run out with the rest not yet begun, as after Stop.
    if (movedDue_ || (!queue_.empty() && (steps_.empty() || idling_)) || (steps_.empty() && !resting_))
        return now;
    std::optional<std::uint64_t> wake = balloonHideAt_;
    if (steps_.empty()) {
        if (idleAt_) wake = Earliest(wake, *idleAt_);
        return wake;
    }
    const Step& step = steps_.front();
    bool framed = step.animation != nullptr;
    switch (step.kind) {
    case Step::kAnimate:
        return Earliest(wake, FrameEnd());
    case Step::kGlide: {
        // A glide from 1000 lasting 1000 ms, seen at 1990, wakes at its end, 2000, and not at
        // 2015.
        std::uint64_t next = std::min(cursor_ + glideMs_, now + kGlideStepMs);
        return Earliest(wake, framed ? std::min(next, FrameEnd()) : next);
    }
    case Step::kSay: {
        std::uint64_t next = cursor_ + plan_.totalMs;
        // The planned time is over but a voice still speaks, so it is asked again every 100 ms.
        if (now >= next) next = now + kVoiceCheckMs;
        if (cuesShown_ < plan_.words.size()) next = std::min(next, cursor_ + plan_.words[cuesShown_].atMs);
        return Earliest(wake, framed ? std::min(next, FrameEnd()) : next);
    }
    case Step::kVisible:
    case Step::kMoved:
        return now;
    }
    return now;
}

}  // namespace agentctl
