#pragma once
// A small character for the tests: 4 x 3 pixels, each image one flat colour,
// with the animations the control itself looks for and a few to play.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "character.h"

namespace agentctl::testing {

// Images: 0 rest, 1 showing, 2 hiding, 3-6 moving left, right, up, down,
// 7 any return, 8 speaking, 9 blink, 10 gesture.
inline Character TestCharacter()
{
    Character c;
    c.name = "Tester";
    c.width = 4;
    c.height = 3;
    for (std::uint8_t i = 0; i < 11; ++i) {
        Image image;
        for (int p = 0; p < 12; ++p) image.rgba.insert(image.rgba.end(), {std::uint8_t(i * 20), 80, 160, 255});
        c.images.push_back(image);
    }
    auto add = [&](std::string name, std::initializer_list<std::uint16_t> images, std::uint16_t ms,
                   std::string returnAnimation = "", bool idle = false) {
        Animation a{std::move(name), {}, std::move(returnAnimation), idle};
        for (std::uint16_t image : images) a.frames.push_back({image, ms, -1});
        c.animations.push_back(a);
    };
    add("RestPose", {0}, 100);
    add("Showing", {1, 1}, 100);
    add("Hiding", {2, 2}, 100);
    std::uint16_t moving = 3;
    for (const char* way : {"Left", "Right", "Up", "Down"}) {
        add(std::string("Moving") + way, {moving, moving}, 100, std::string("Moving") + way + "Return");
        add(std::string("Moving") + way + "Return", {7}, 100);
        ++moving;
    }
    add("Speaking", {8, 0}, 100);
    add("Blink", {9}, 100, "", true);
    add("GesturingRight", {10, 10, 10}, 100, "GesturingRightReturn");
    add("GesturingRightReturn", {7}, 100);
    return c;
}

}  // namespace agentctl::testing
