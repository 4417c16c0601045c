#pragma once
// Ziggle's animations as paths through poses.
#include <string>
#include <vector>

#include "figure.h"

namespace ziggle {

struct Step {
    Pose pose;
    int ms;
};

struct Animation {
    std::string name;
    std::string returnAnimation;  // empty: it ends at rest by itself
    bool idle = false;
    std::vector<Step> steps;
};

std::vector<Animation> Animations();

}  // namespace ziggle
