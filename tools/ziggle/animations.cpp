/*
 * Turns short scripts of poses into named frame lists, ready to be drawn one pose at a time.
 * Animations() is the way in: it fills a Script with holds, eased tweens and cycles, and Make
 * copies the steps into an Animation with its name, follow-up and idle flag. Gestures and moves
 * come in pairs: Gesture or Moving names the partner and ReturnFrom builds it, so both calls need
 * the same base name and matching poses. The shared pointing poses are filled during start-up, so
 * Animations() must not be called from another file's static initialiser.
 */
#include "animations.h"

#include <cmath>
#include <functional>

namespace ziggle {
namespace {

constexpr float kTau = 6.2831853f;

// The slope is zero at 0 and at 1, so a tween starts and stops softly. Five steps give 0.104,
// 0.352, 0.648, 0.896 and 1.
float Ease(float t) { return t * t * (3 - 2 * t); }

// Builds one animation's frames; every animation but the loops of moving
// starts on the rest pose, so that any of them may follow any other.
class Script {
public:
    explicit Script(int ms) : ms_(ms) {}

    // Zero for `ms` stands for the script's own frame time, so a frame cannot ask for a length of
    // 0. Remembering `p` lets a following To start from it.
    Script& Hold(const Pose& p, int ms = 0) {
        steps_.push_back({p, ms ? ms : ms_});
        last_ = p;
        return *this;
    }
    // Where the next tween starts, with no frame of its own.
    Script& From(const Pose& p) {
        last_ = p;
        return *this;
    }
    // `n` frames from the last pose (not repeated) to `to`, eased at both ends.
    Script& To(const Pose& to, int n, int ms = 0) {
        // A copy, because each Hold below overwrites last_, and easing from an already moved pose
        // would distort the curve. Counting from 1 leaves out the start, and i == n gives Ease(1)
        // = 1, so the last frame lands on `to`.
        Pose from = last_;
        for (int i = 1; i <= n; ++i) Hold(Mix(from, to, Ease(float(i) / n)), ms);
        return *this;
    }
    // The frames of one turn of a cycle, phase 0 first.
    Script& Cycle(int n, const std::function<Pose(float phase)>& at) {
        // Phase kTau is left out because it looks like phase 0, and showing both would make a loop
        // stall for a frame. With n = 8 the last phase is 7/8 of a turn.
        for (int i = 0; i < n; ++i) Hold(at(kTau * i / n));
        return *this;
    }
    std::vector<Step> steps() const { return steps_; }

private:
    int ms_;
    Pose last_;
    std::vector<Step> steps_;
};

const Pose kRest{};

// Starts from the default pose, so a lambda names just what differs from rest. It runs before With
// returns, which is why lambdas may capture locals by reference.
Pose With(std::function<void(Pose&)> change) {
    Pose p;
    change(p);
    return p;
}

// The poses that the gestures end in and their returns start from.
const Pose kPointRight = With([](Pose& p) {
    // The shift to the left makes room for the long arm. With this lean the hand's centre lies
    // about 56.7 right of the origin and its outlined radius adds 8.4; from x = 64 that would
    // reach 129 in a frame 128 wide, while -6 brings it to 123.
    p.armR = 1.78f, p.reachR = 1.3f, p.x = -6, p.lean = 0.07f, p.lookX = 1, p.lookY = -0.1f, p.antenna = 0.35f;
    p.mouth = 0.12f;
});
const Pose kPointUpLeft = With([](Pose& p) {
    p.armL = 2.6f, p.reachL = 1.45f, p.x = 3, p.lean = -0.06f, p.stretch = 1.03f, p.lookX = -0.8f, p.lookY = -1;
    p.antenna = -0.3f;
});
const Pose kPointDownLeft = With([](Pose& p) {
    p.armL = 1.0f, p.reachL = 1.35f, p.x = 5, p.lean = -0.1f, p.stretch = 0.97f, p.lookX = -0.9f, p.lookY = 1;
    p.antenna = 0.3f;
});

// Walking sideways: a step of each foot a turn, the body bobbing and leaning
// into the walk, the antenna trailing.
Pose Walk(float side, float phase) {
    Pose p;
    // Positive s lifts the left foot and negative s the right, so one foot is down throughout. At
    // a quarter turn s = 1: footL is 6, the body is 3 pixels up and the arms are at 1.0 and 0.1.
    // At phase 0 the feet are down and the arms at rest, which leaves a return from there little
    // to undo.
    float s = std::sin(phase);
    p.lean = side * 0.11f;
    p.lookX = side;
    p.footL = std::max(0.0f, s) * 6;
    p.footR = std::max(0.0f, -s) * 6;
    p.y = -std::fabs(s) * 3;
    p.stretch = 1 + 0.02f * std::cos(2 * phase);
    p.armL = kArmRest + 0.45f * s;
    p.armR = kArmRest - 0.45f * s;
    p.antenna = -side * (0.55f + 0.2f * std::cos(2 * phase));
    return p;
}

// Rising: arms beating like wings, feet dangling, eyes up.
Pose Rise(float phase) {
    Pose p;
    float s = std::sin(phase);
    // Arms and body move together: at s = 1 the arms are at 2.45 and the figure is 2.5 pixels
    // higher, at s = -1 they are at 1.35 and it is 2.5 lower.
    p.armL = p.armR = 1.9f + 0.55f * s;
    p.reachL = p.reachR = 1.1f;
    p.lookY = -1;
    p.stretch = 1.05f - 0.03f * s;
    p.y = -2.5f * s;
    // Draw subtracts the lift from the foot's y, so a negative one hangs the feet 2 units lower
    // than they stand.
    p.footL = p.footR = -2;
    p.antenna = 0.25f * std::cos(phase);
    return p;
}

// Sinking: arms up as if held by a balloon, a little "o" of a mouth.
Pose Sink(float phase) {
    Pose p;
    float s = std::sin(phase);
    // With s above 0 the left arm closes towards upright while the right one opens, so both hands
    // swing right along with the lean. The bob uses the cosine and so runs a quarter turn apart
    // from the sway.
    p.armL = 2.7f + 0.15f * s;
    p.armR = 2.7f - 0.15f * s;
    p.lookY = 1;
    p.mouth = 0.3f;
    p.stretch = 0.97f;
    p.y = 1.5f * std::cos(phase);
    p.lean = 0.04f * s;
    p.antenna = 0.3f * s;
    return p;
}

Animation Make(std::string name, const Script& s, std::string ret = {}, bool idle = false) {
    return {std::move(name), std::move(ret), idle, s.steps()};
}

Animation Gesture(std::string name, const Pose& to) {
    // Seven frames, 680 ms: rest for 80, five eased ones of 80, then 200 on the target. `name` is
    // copied, not moved, because name + "Return" reads it in the same call and the order of
    // arguments is not fixed.
    return Make(name, Script(80).Hold(kRest).To(to, 5).Hold(to, 200), name + "Return");
}

// `from` should be the pose that the partner animation is left in, or the figure jumps. From adds
// no frame, so the first one drawn is already 10.4 % of the way back.
Animation ReturnFrom(std::string name, const Pose& from) {
    return Make(name + "Return", Script(80).From(from).To(kRest, 5));
}

Animation Moving(std::string name, const std::function<Pose(float)>& at) {
    return Make(name, Script(80).Cycle(8, at), name + "Return");
}

}  // namespace

std::vector<Animation> Animations() {
    std::vector<Animation> all;
    all.push_back(Make("RestPose", Script(100).Hold(kRest)));

    // The scale overshoots to 1.06, dips to 0.97 and settles, 520 ms in all. The first scale,
    // 0.06, is small but still above the 0.02 under which Draw leaves the picture empty.
    all.push_back(Make("Showing", Script(60)
                                      .Hold(With([](Pose& p) { p.scale = 0.06f, p.opacity = 0.4f, p.lid = 1; }))
                                      .Hold(With([](Pose& p) { p.scale = 0.3f, p.stretch = 1.15f, p.lid = 1; }))
                                      .Hold(With([](Pose& p) { p.scale = 0.68f, p.stretch = 1.12f, p.lid = 0.8f; }))
                                      .Hold(With([](Pose& p) { p.scale = 1.04f, p.stretch = 0.9f, p.lid = 0.4f; }))
                                      .Hold(With([](Pose& p) { p.scale = 1.06f, p.stretch = 1.03f, p.antenna = 0.5f; }))
                                      .Hold(With([](Pose& p) { p.scale = 0.97f, p.stretch = 0.98f, p.antenna = -0.3f; }))
                                      .Hold(With([](Pose& p) { p.scale = 1.01f, p.antenna = 0.12f; }))
                                      .Hold(kRest, 100)));
    // The one animation that names no return and yet does not end at rest: scale 0 makes the last
    // picture empty, and the tests exempt it by name.
    all.push_back(Make("Hiding", Script(60)
                                     .Hold(kRest)
                                     .Hold(With([](Pose& p) { p.scale = 1.04f, p.stretch = 0.92f, p.lid = 0.5f; }))
                                     .Hold(With([](Pose& p) { p.scale = 1.0f, p.stretch = 1.06f, p.lid = 1; }))
                                     .Hold(With([](Pose& p) { p.scale = 0.7f, p.stretch = 1.14f, p.lid = 1; }))
                                     .Hold(With([](Pose& p) { p.scale = 0.4f, p.stretch = 1.1f, p.lid = 1; }))
                                     .Hold(With([](Pose& p) { p.scale = 0.15f, p.opacity = 0.7f, p.lid = 1; }))
                                     .Hold(With([](Pose& p) { p.scale = 0; }), 100)));

    // A lid of 0.55 is drawn as a lid over the open eye, while 1 is past Eye's limit of 0.92 and
    // becomes a plain curve. The whole blink takes 330 ms.
    all.push_back(Make("Blink",
                       Script(60)
                           .Hold(kRest, 80)
                           .Hold(With([](Pose& p) { p.lid = 0.55f; }), 50)
                           .Hold(With([](Pose& p) { p.lid = 1; }), 70)
                           .Hold(With([](Pose& p) { p.lid = 0.55f; }), 50)
                           .Hold(kRest, 80),
                       "", true));

    // Each change is a multiple of sin(phase), so phase 0 is the rest pose itself and no hold is
    // needed in front. The closing hold brings the figure back after the tenth step.
    all.push_back(Make("Idle", Script(110).Cycle(10, [](float phase) {
        Pose p;
        p.stretch = 1 + 0.025f * std::sin(phase);
        p.antenna = 0.35f * std::sin(phase);
        p.lookX = 0.25f * std::sin(phase);
        p.armL = kArmRest + 0.08f * std::sin(phase);
        p.armR = kArmRest + 0.08f * std::sin(phase);
        return p;
    }).Hold(kRest), "", true));

    const Pose lookLeft = With([](Pose& p) { p.lookX = -1, p.lean = -0.03f, p.antenna = 0.2f; });
    const Pose lookRight = With([](Pose& p) { p.lookX = 1, p.lookY = -0.3f, p.lean = 0.03f, p.antenna = -0.2f; });
    // The swing from left to right covers twice the distance of the others, so it gets four frames
    // instead of three.
    all.push_back(Make("IdleLookAround", Script(90)
                                             .Hold(kRest)
                                             .To(lookLeft, 3)
                                             .Hold(lookLeft, 300)
                                             .To(lookRight, 4)
                                             .Hold(lookRight, 300)
                                             .To(kRest, 3),
                       "", true));

    const Pose stretchUp = With([](Pose& p) {
        p.armL = p.armR = 2.75f, p.reachL = p.reachR = 1.15f, p.stretch = 1.07f, p.lid = 0.8f, p.mouth = 1;
        p.antenna = -0.2f;
    });
    // The first long hold is 8 % of the way back to rest, which puts the arms at 2.574 instead of
    // 2.75, so the figure seems to strain before the full stretch. Its antenna is set after the
    // assignment from Mix, which would otherwise overwrite it. The arms then come down with the
    // lids half shut, and the eyes open last.
    all.push_back(Make("IdleYawn", Script(100)
                                       .Hold(kRest)
                                       .To(stretchUp, 4)
                                       .Hold(With([&](Pose& p) { p = Mix(stretchUp, kRest, 0.08f), p.antenna = 0.2f; }), 250)
                                       .Hold(stretchUp, 250)
                                       .To(With([](Pose& p) { p.lid = 0.5f; }), 4)
                                       .To(kRest, 2),
                       "", true));

    all.push_back(Make("IdleAntennaWiggle", Script(80)
                                                .Hold(kRest)
                                                .Cycle(10,
                                                       [](float phase) {
                                                           Pose p;
                                                           // Two swings that die out over the turn: at the
                                                           // second frame sin(2 * phase) is 0.951 and fade 0.9,
                                                           // giving 0.856. The eyes and mouth use half the
                                                           // phase, so they rise once, peak in the middle and
                                                           // come back to 0.
                                                           float fade = 1 - phase / kTau;
                                                           p.antenna = std::sin(2 * phase) * fade;
                                                           p.lookY = -1 * std::sin(phase / 2);
                                                           p.lookX = 0.5f * p.antenna;
                                                           p.mouth = 0.15f * std::sin(phase / 2);
                                                           return p;
                                                       })
                                                .Hold(kRest),
                       "", true));

    // Crouch, leap, landing squash and two small rebounds, 890 ms in all. The smiling eyes belong
    // to the top of the leap and the frame after it; as Eye switches them at 0.5 and does not
    // blend, whole frames suit them.
    all.push_back(Make("Bounce", Script(70)
                                     .Hold(kRest)
                                     .Hold(With([](Pose& p) { p.stretch = 0.9f, p.armL = p.armR = 0.8f; }))
                                     .Hold(With([](Pose& p) { p.stretch = 0.82f, p.lid = 0.3f, p.armL = p.armR = 0.9f; }))
                                     .Hold(With([](Pose& p) { p.stretch = 1.08f, p.y = -5, p.armL = p.armR = 1.9f, p.mouth = 0.4f; }))
                                     .Hold(With([](Pose& p) { p.stretch = 1.04f, p.y = -10, p.armL = p.armR = 2.3f, p.mouth = 0.5f, p.antenna = -0.3f; }))
                                     .Hold(With([](Pose& p) { p.stretch = 1.0f, p.y = -12, p.armL = p.armR = 2.2f, p.mouth = 0.45f, p.happy = 1; }), 90)
                                     .Hold(With([](Pose& p) { p.stretch = 1.03f, p.y = -8, p.armL = p.armR = 1.7f, p.mouth = 0.3f, p.antenna = 0.4f, p.happy = 1; }))
                                     .Hold(With([](Pose& p) { p.stretch = 1.06f, p.y = -3, p.armL = p.armR = 1.2f, p.antenna = 0.5f; }))
                                     .Hold(With([](Pose& p) { p.stretch = 0.84f, p.armL = p.armR = 0.9f, p.antenna = -0.4f, p.lid = 0.3f; }))
                                     .Hold(With([](Pose& p) { p.stretch = 1.04f, p.antenna = 0.25f; }))
                                     .Hold(With([](Pose& p) { p.stretch = 0.98f, p.antenna = -0.1f; }))
                                     .Hold(kRest, 100)));

    all.push_back(Gesture("GesturingRight", kPointRight));
    all.push_back(ReturnFrom("GesturingRight", kPointRight));
    all.push_back(Gesture("GesturingUpLeft", kPointUpLeft));
    all.push_back(ReturnFrom("GesturingUpLeft", kPointUpLeft));
    all.push_back(Gesture("GesturingDownLeft", kPointDownLeft));
    all.push_back(ReturnFrom("GesturingDownLeft", kPointDownLeft));

    all.push_back(Moving("MovingLeft", [](float phase) { return Walk(-1, phase); }));
    // The return starts at phase 0, the frame at which the loop closes, so a loop left after a
    // full turn goes on without a jump.
    all.push_back(ReturnFrom("MovingLeft", Walk(-1, 0)));
    all.push_back(Moving("MovingRight", [](float phase) { return Walk(1, phase); }));
    all.push_back(ReturnFrom("MovingRight", Walk(1, 0)));
    all.push_back(Moving("MovingUp", Rise));
    all.push_back(ReturnFrom("MovingUp", Rise(0)));
    all.push_back(Moving("MovingDown", Sink));
    all.push_back(ReturnFrom("MovingDown", Sink(0)));

    // Opens and closes irregularly, as speech does, and shuts at both ends so
    // that it loops and may stop at its end alike.
    Script speaking(90);
    // At 0 the antenna and stretch terms vanish too, so the first and last frames are the rest
    // pose. At 0.8 the antenna is 0.12 and the stretch 1.016.
    for (float open : {0.0f, 0.55f, 0.25f, 0.8f, 0.35f, 0.65f, 0.15f, 0.5f, 0.1f, 0.0f})
        speaking.Hold(With([open](Pose& p) { p.mouth = open, p.antenna = 0.15f * open, p.stretch = 1 + 0.02f * open; }));
    all.push_back(Make("Speaking", speaking));

    const Pose armUp = With([](Pose& p) { p.armL = 2.55f, p.reachL = 1.45f, p.x = 3, p.happy = 1, p.mouth = 0.35f, p.lean = 0.03f; });
    Script waving(80);
    // `happy` is eased like the other numbers, through 0.259, 0.741 and 1, so the eyes turn into
    // arches on the second of these frames.
    waving.Hold(kRest).To(armUp, 3);
    for (int i = 0; i < 3; ++i) {
        waving.Hold(With([&](Pose& p) { p = armUp, p.armL = 2.15f, p.lean = 0.0f, p.antenna = 0.3f; }));
        waving.Hold(With([&](Pose& p) { p = armUp, p.armL = 2.85f, p.lean = 0.05f, p.antenna = -0.3f; }));
    }
    // One step back to the middle of the swing, so that the arm does not start coming down from
    // the far end of the last wave.
    waving.To(armUp, 1).To(kRest, 3);
    all.push_back(Make("WavingLeft", waving));
    return all;
}

}  // namespace ziggle
