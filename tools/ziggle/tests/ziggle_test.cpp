// What the character control and the agent rely on in the shipped Ziggle.
#include "character.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using agentctl::Animation;
using agentctl::Character;

// Parsed once, on the first call, and shared by the tests. ADD_FAILURE is used because the fatal
// ASSERT macros need a function returning void; after a failed parse the tests go on with an empty
// character.
const Character& Ziggle() {
    static const Character ziggle = [] {
        std::ifstream in(ZIGGLE_FILE, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        std::optional<Character> c = agentctl::ParseCharacter(bytes.data(), bytes.size(), &error);
        if (!c) ADD_FAILURE() << ZIGGLE_FILE << ": " << error;
        return c.value_or(Character{});
    }();
    return ziggle;
}

// Searching backwards from position 0 can match at the very start alone, so the rest of the string
// is not scanned.
bool StartsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }
bool EndsWith(const std::string& s, const std::string& tail) {
    // The size check comes first because the subtraction would wrap around for a string shorter
    // than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Counts pixels whose alpha, the fourth byte, is not 0, so faint ones count in full.
std::size_t Opaque(const agentctl::Image& image) {
    std::size_t n = 0;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) n += image.rgba[i] != 0;
    return n;
}

TEST(Ziggle, HasEveryAnimationTheAgentNames) {
    for (const char* name :
         {"Blink", "Bounce", "GesturingDownLeft", "GesturingDownLeftReturn", "GesturingRight", "GesturingRightReturn",
          "GesturingUpLeft", "GesturingUpLeftReturn", "Idle", "MovingDown", "MovingDownReturn", "MovingLeft",
          "MovingLeftReturn", "MovingRight", "MovingRightReturn", "MovingUp", "MovingUpReturn", "Speaking",
          "WavingLeft", "Showing", "Hiding", "RestPose"})
        EXPECT_NE(Ziggle().Find(name), nullptr) << name;
    EXPECT_EQ(Ziggle().name, "Ziggle");
}

TEST(Ziggle, GesturesAndMovesReturnThroughTheirReturn) {
    for (const Animation& a : Ziggle().animations) {
        // The returns share the prefix of their partners, so they are taken out by their ending;
        // otherwise they would be expected to have returns of their own.
        bool needsReturn = (StartsWith(a.name, "Gesturing") || StartsWith(a.name, "Moving")) && !EndsWith(a.name, "Return");
        EXPECT_EQ(a.returnAnimation, needsReturn ? a.name + "Return" : "") << a.name;
    }
}

TEST(Ziggle, IdlesAreTheIdleFamilyAndBlink) {
    for (const Animation& a : Ziggle().animations)
        EXPECT_EQ(a.idle, a.name == "Blink" || StartsWith(a.name, "Idle")) << a.name;
    // A floor, so that more idles can join without a change here.
    EXPECT_GE(Ziggle().IdleAnimations().size(), 4u);
}

TEST(Ziggle, AnimationsLeaveFromAndComeBackToRest) {
    const Animation* rest = Ziggle().Find("RestPose");
    ASSERT_NE(rest, nullptr);
    ASSERT_EQ(rest->frames.size(), 1u);
    // Comparing image numbers is enough because the draw tool stores equal pictures once. A frame
    // that differs from rest by a single pixel would get a number of its own and fail.
    const std::uint16_t restImage = rest->frames[0].image;
    for (const Animation& a : Ziggle().animations) {
        // The loops begin in mid-movement, returns begin in their partner's pose and Showing
        // begins tiny, so none of these has to start at rest. Animations that name a return are
        // excused from ending there.
        const bool loopsInPose = StartsWith(a.name, "Moving") && !EndsWith(a.name, "Return");
        const bool ends = a.returnAnimation.empty() && a.name != "Hiding";
        const bool starts = !loopsInPose && !EndsWith(a.name, "Return") && a.name != "Showing";
        if (ends) EXPECT_EQ(a.frames.back().image, restImage) << a.name << " ends away from rest";
        if (starts) EXPECT_EQ(a.frames.front().image, restImage) << a.name << " starts away from rest";
    }
}

TEST(Ziggle, ShowsFromNothingAndHidesToNothing) {
    const Character& z = Ziggle();
    ASSERT_TRUE(z.Find("Showing") && z.Find("Hiding") && z.Find("RestPose"));
    const std::size_t whole = Opaque(z.images[z.Find("RestPose")->frames[0].image]);
    // Area goes with the square of the scale: 0.06 gives about 0.0036 of the full figure, well
    // under the limit of 0.02. Its low opacity does not help, as Opaque counts faint pixels too.
    EXPECT_LT(Opaque(z.images[z.Find("Showing")->frames.front().image]), whole / 50);
    EXPECT_EQ(Opaque(z.images[z.Find("Hiding")->frames.back().image]), 0u);
}

}  // namespace
