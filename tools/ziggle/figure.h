#pragma once
// Ziggle: a round teal creature with big eyes, stubby arms and an antenna
// with a glowing tip, drawn from a handful of pose numbers so that every
// animation is a path through poses and every in-between comes out smooth.
#include "canvas.h"

namespace ziggle {

constexpr int kFrameSize = 128;
constexpr float kArmRest = 0.55f;  // radians out from hanging straight down

// "Left" and "right" are the viewer's, as on the screen.
struct Pose {
    float x = 0, y = 0;          // shift of the whole figure, pixels
    float lean = 0;              // radians about the feet; positive leans right
    float stretch = 1;           // height about the feet; width gives way
    float scale = 1;             // about the body's centre
    float opacity = 1;
    float lookX = 0, lookY = 0;  // where the pupils point, -1 to 1
    float lid = 0;               // 0 eyes open, 1 closed
    float happy = 0;             // 1: eyes closed in smiling arcs
    float mouth = 0;             // 0 a closed smile, 1 wide open
    float armL = kArmRest, armR = kArmRest;  // radians out from hanging down
    float reachL = 1, reachR = 1;            // arm length, 1 at rest
    float antenna = 0;           // sway of the tip, -1 to 1
    float footL = 0, footR = 0;  // lift, pixels
};

// t from 0 (a) to 1 (b), every number alike.
Pose Mix(const Pose& a, const Pose& b, float t);

canvas::Canvas Draw(const Pose& pose);

}  // namespace ziggle
