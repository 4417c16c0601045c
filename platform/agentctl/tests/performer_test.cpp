#include "performer.h"

#include <gtest/gtest.h>

#include <map>

#include "test_character.h"

namespace agentctl {
namespace {

// Records what the performer does to the screen, stamped with the fake time.
struct FakeStage : Stage {
    std::uint64_t now = 0;
    std::vector<std::string> log;
    // No image of the test character has this number, so it cannot be mistaken for one that was
    // shown.
    std::size_t image = 999;
    int frames = 0;        // images shown, each a redraw of the window
    int x = 100, y = 100;  // where the rig's performer starts
    bool balloon = false;
    std::string balloonText;

    // Images and positions are not noted here, since they change too often for a log to be
    // compared whole; tests read the fields instead.
    void Note(const std::string& what) { log.push_back(std::to_string(now) + " " + what); }
    void ShowImage(std::size_t i) override
    {
        image = i;
        ++frames;
    }
    void SetPosition(int nx, int ny) override { x = nx, y = ny; }
    void SetVisible(bool visible) override { Note(visible ? "show" : "hide"); }
    void ShowBalloon(const std::string& text, std::size_t shown) override
    {
        balloon = true;
        balloonText = text;
        Note("says \"" + text.substr(0, shown) + "\"");
    }
    void HideBalloon() override
    {
        // The performer may hide a balloon that is not up; only a real disappearance is logged.
        if (balloon) Note("balloon off");
        balloon = false;
    }
    void Moved(int mx, int my) override { Note("moved " + std::to_string(mx) + "," + std::to_string(my)); }
};

struct FakeSound : Sound {
    std::map<std::string, std::uint32_t> files;  // the readable WAV files and their lengths
    std::vector<std::string> played;
    const std::uint8_t* playing = nullptr;  // the memory a sound plays from
    int stops = 0;
    std::optional<std::uint32_t> PlayFile(const std::string& path) override
    {
        // Noted before the lookup, so an attempt to play a missing file counts as played too.
        played.push_back(path);
        auto f = files.find(path);
        return f == files.end() ? std::nullopt : std::optional<std::uint32_t>(f->second);
    }
    void PlayMemory(const std::uint8_t* wav, std::size_t) override { playing = wav; }
    void Stop() override
    {
        ++stops;
        playing = nullptr;
    }
};

struct FakeSpeech : Speech {
    // `speaking` falls only when the performer calls Stop or a test clears it, so the test decides
    // how long the voice talks.
    bool hasVoice = false, speaking = false;
    std::vector<std::string> said;
    bool Speak(const std::string& text) override
    {
        if (!hasVoice) return false;
        said.push_back(text);
        speaking = true;
        return true;
    }
    bool Speaking() override { return speaking; }
    void Stop() override { speaking = false; }
};

// The performer on a fake clock, woken exactly when it asks to be.
struct Rig {
    Character character = testing::TestCharacter();
    FakeStage stage;
    FakeSound sound;
    FakeSpeech speech;
    // Built last and destroyed first, because it works on the members above for as long as it
    // lives: tests change the sound and the voice after this point and the performer follows.
    Performer performer{character, stage, sound, speech, 7, 100, 100};
    std::uint64_t now = 0;
    int wakes = 0;

    void RunUntil(std::uint64_t until)
    {
        // A wake due exactly at `until` is still carried out, so what happens at that very moment
        // is visible to the checks that follow.
        for (std::optional<std::uint64_t> wake = performer.NextWake(now); wake && *wake <= until;
             wake = performer.NextWake(now)) {
            // A wake may lie in the past after a test has moved the clock by hand; the clock must
            // not go back to it.
            now = std::max(now, *wake);
            stage.now = now;
            performer.Advance(now);
            // Turns a performer that keeps asking for the same moment into a failure and not an
            // endless loop. ASSERT leaves only this function; the test itself goes on.
            ASSERT_LT(++wakes, 100000) << "the performer never settles";
        }
        now = stage.now = until;
    }
    void ShowAndSettle()
    {
        performer.Show();
        // The show animation takes 200 ms, so the character has just come to rest.
        RunUntil(now + 200);
        stage.log.clear();
        wakes = 0;
    }
};

using Log = std::vector<std::string>;

TEST(Performer, PerformsRequestsInTheOrderIssued)
{
    Rig rig;
    rig.performer.Show();                        // Showing: 200 ms
    rig.performer.MoveTo(160, 100);              // 60 px: 200 ms, then its return: 100 ms
    rig.performer.Speak("Hi there", "");         // two words paced by time: 700 ms
    rig.performer.Play("GesturingRight");        // 300 ms, then held
    rig.performer.Hide();                        // the held gesture's return first, then Hiding: 300 ms
    rig.RunUntil(5000);
    // The speech ends at 1200 ms, the gesture at 1500, and its return and the hiding take until
    // 1800. The balloon would have lingered after the speech until 2200, but goes with the
    // character.
    EXPECT_EQ(rig.stage.log, (Log{"0 show", "500 moved 160,100", "500 says \"Hi\"", "850 says \"Hi there\"",
                                  "1800 hide", "1800 balloon off"}));
    EXPECT_FALSE(rig.performer.visible());
}

TEST(Performer, ShowAndHideOnlyChangeWhatNeedsChanging)
{
    Rig rig;
    rig.performer.Hide();  // already hidden: nothing to do
    rig.performer.Show();
    rig.performer.Show();
    rig.RunUntil(1000);
    // A single entry proves both points: the first Hide and the second Show left no trace on the
    // stage.
    EXPECT_EQ(rig.stage.log, (Log{"0 show"}));
    EXPECT_EQ(rig.stage.image, 0u) << "it rests in its rest pose";
}

struct GlideCase {
    int toX, toY;
    std::size_t movingImage;  // the moving animation of the main direction
    std::uint64_t glideMs;    // at 300 px/s
};

class PerformerGlide : public ::testing::TestWithParam<GlideCase> {};

TEST_P(PerformerGlide, GlidesInAStraightLineThenReturnsAndReportsTheMove)
{
    const GlideCase& c = GetParam();
    Rig rig;
    rig.ShowAndSettle();  // stands at 100, 100
    std::uint64_t start = rig.now;
    rig.performer.MoveTo(c.toX, c.toY);

    rig.RunUntil(start + c.glideMs / 2);
    EXPECT_EQ(rig.stage.image, c.movingImage);
    // The glide need not have stepped at this very moment; 8 px is what it covers in about 27 ms.
    EXPECT_NEAR(rig.stage.x, 100 + (c.toX - 100) / 2.0, 8);
    EXPECT_NEAR(rig.stage.y, 100 + (c.toY - 100) / 2.0, 8);

    rig.RunUntil(start + c.glideMs);
    EXPECT_EQ(rig.stage.x, c.toX);
    EXPECT_EQ(rig.stage.y, c.toY);
    // The character has arrived but still plays its 100 ms return; the move is reported only after
    // that, as the next check shows.
    EXPECT_TRUE(rig.stage.log.empty()) << "no Move before the return animation";
    rig.RunUntil(start + c.glideMs + 100);
    EXPECT_EQ(rig.stage.log, (Log{std::to_string(start + c.glideMs + 100) + " moved " + std::to_string(c.toX) +
                                  "," + std::to_string(c.toY)}));
    EXPECT_EQ(rig.stage.image, 0u);
}

// The glide time is the straight distance at 300 px/s, rounded down. To (-28, 223) it is 128 px
// left and 123 px down, so 177.5 px and 591 ms, and left wins narrowly as the main direction. The
// last case goes to the lowest 16-bit coordinate: 32868 px in 109560 ms.
INSTANTIATE_TEST_SUITE_P(Directions, PerformerGlide, ::testing::Values(
    GlideCase{-28, 223, 3, 591},    // left edge beyond the screen's
    GlideCase{701, 229, 4, 2048},
    GlideCase{130, -14, 5, 392},    // top edge above the screen's
    GlideCase{100, 400, 6, 1000},
    GlideCase{-32768, 100, 3, 109560}));

TEST(Performer, MoveToWhereItStandsOrWhileHiddenReportsTheMoveAtOnce)
{
    Rig rig;
    rig.performer.MoveTo(-28, 223);  // hidden: it just stands there
    rig.RunUntil(0);
    rig.performer.Show();
    rig.performer.MoveTo(-28, 223);
    rig.RunUntil(1000);
    // The second move is reported at 200 ms, when the show animation ends: with no distance to
    // cover there is neither a glide nor a return to wait for.
    EXPECT_EQ(rig.stage.log, (Log{"0 moved -28,223", "0 show", "200 moved -28,223"}));
    EXPECT_EQ(rig.stage.x, -28);
}

TEST(Performer, SpeechWithARecordingLastsAsLongAsTheRecording)
{
    Rig rig;
    // Four words paced by time take 1400 ms; the recording lasts twice that, so the cues move from
    // 350 ms apart to 700. The balloon goes 1000 ms after the end of the recording: 200 + 2800 +
    // 1000.
    rig.sound.files["c01_2.wav"] = 2800;
    rig.ShowAndSettle();
    rig.performer.Speak("one two three four", "c01_2.wav");
    rig.RunUntil(rig.now + 5000);
    EXPECT_EQ(rig.sound.played, (std::vector<std::string>{"c01_2.wav"}));
    EXPECT_TRUE(rig.speech.said.empty());
    EXPECT_EQ(rig.stage.log, (Log{"200 says \"one\"", "900 says \"one two\"", "1600 says \"one two three\"",
                                  "2300 says \"one two three four\"", "4000 balloon off"}));
}

TEST(Performer, SpeechWithAMissingRecordingIsPacedByTime)
{
    Rig rig;
    rig.speech.hasVoice = true;  // a missing file is no reason to use the voice instead
    rig.ShowAndSettle();
    rig.performer.Speak("Gone file.", "missing.wav");
    rig.RunUntil(rig.now + 3000);
    EXPECT_TRUE(rig.speech.said.empty());
    // The words take 350 ms and 350 + 450 ms, so the speech ends at 1350 ms and the balloon
    // lingers until 2350.
    EXPECT_EQ(rig.stage.log, (Log{"200 says \"Gone\"", "550 says \"Gone file.\"", "2350 balloon off"}));
}

TEST(Performer, SpeechAloudLastsUntilTheVoiceHasFinished)
{
    Rig rig;
    rig.speech.hasVoice = true;
    rig.ShowAndSettle();
    rig.performer.Speak("Hello there", "");
    rig.performer.Play("Blink");
    rig.RunUntil(2000);  // the words' time is long past, the voice still speaks
    EXPECT_EQ(rig.speech.said, (std::vector<std::string>{"Hello there"}));
    EXPECT_EQ(rig.stage.image == 8 || rig.stage.image == 0, true) << "still speaking";
    // Nothing tells the performer that a voice has finished; it has to ask, and the 150 ms that
    // follow leave room for that.
    rig.speech.speaking = false;
    rig.RunUntil(2150);
    EXPECT_EQ(rig.stage.image, 9u) << "the next request follows the voice";
}

TEST(Performer, SaysOneOfTheAlternativesChosenBySeed)
{
    Rig rig;
    rig.ShowAndSettle();
    rig.performer.Speak("You're welcome! | No problem!", "");
    rig.RunUntil(rig.now + 100);
    // Either text is accepted, since the standard does not fix which values a distribution draws
    // from a given seed, and standard libraries differ.
    EXPECT_TRUE(rig.stage.balloonText == "You're welcome!" || rig.stage.balloonText == "No problem!")
        << rig.stage.balloonText;
}

TEST(Performer, StopEndsTheActionAndDropsTheQueue)
{
    Rig rig;
    rig.sound.files["long.wav"] = 9000;
    rig.ShowAndSettle();
    rig.performer.Speak("A long recorded speech", "long.wav");
    rig.performer.MoveTo(400, 100);
    rig.performer.Play("Blink");
    rig.RunUntil(1000);
    rig.performer.Stop(rig.now);
    rig.RunUntil(20000);
    // Stop takes the balloon away at once, without the second it lingers after a speech that ends
    // by itself.
    EXPECT_EQ(rig.stage.log.back(), "1000 balloon off");
    EXPECT_EQ(rig.sound.stops, 1);
    EXPECT_EQ(rig.stage.x, 100) << "the queued move was dropped";

    // A stopped glide reports where it stopped; later requests are performed.
    rig.performer.MoveTo(400, 100);
    // Half of the 1000 ms glide: the character is at 250, and the stop reports that place at the
    // same moment, with no return animation first.
    rig.RunUntil(20500);
    rig.performer.Stop(rig.now);
    rig.performer.Play("Blink");
    rig.RunUntil(21000);
    EXPECT_EQ(rig.stage.log.back(), "20500 moved 250,100");
    EXPECT_EQ(rig.stage.image, 0u);
}

TEST(Performer, RefusesAnAnimationItLacksAndQueuesNothing)
{
    Rig rig;
    rig.ShowAndSettle();
    EXPECT_FALSE(rig.performer.Play("Dance"));
    EXPECT_FALSE(rig.performer.Play(""));
    EXPECT_FALSE(rig.performer.Play("blink")) << "names are matched exactly";
    EXPECT_TRUE(rig.performer.Resting());
}

TEST(Performer, APlayedPoseHoldsUntilItsReturnOrTheNextRequest)
{
    Rig rig;
    rig.ShowAndSettle();
    rig.performer.Play("GesturingRight");
    // Far longer than the 300 ms gesture, so the image checked is the held pose and not a frame on
    // the way to it.
    rig.RunUntil(rig.now + 2000);
    EXPECT_EQ(rig.stage.image, 10u) << "the gesture ends in its pose";

    // The caller's own return is played once.
    rig.performer.Play("GesturingRightReturn");
    rig.RunUntil(rig.now + 50);
    EXPECT_EQ(rig.stage.image, 7u);
    rig.RunUntil(rig.now + 100);
    EXPECT_EQ(rig.stage.image, 0u);

    // Anything else gets the return first.
    rig.performer.Play("GesturingRight");
    rig.performer.Play("Blink");
    // The gesture takes 300 ms and its return 100: at 350 ms the return is showing, at 450 the
    // blink that waited for it.
    rig.RunUntil(rig.now + 350);
    EXPECT_EQ(rig.stage.image, 7u);
    rig.RunUntil(rig.now + 100);
    EXPECT_EQ(rig.stage.image, 9u);
}

TEST(Performer, RestingWakesOnlyForIdleAnimations)
{
    Rig rig;
    rig.ShowAndSettle();
    std::vector<std::uint64_t> blinks;
    for (std::uint64_t t = rig.now; t < 600000; t += 50) {
        rig.RunUntil(t);
        // A blink can be seen in more than one of the 50 ms samples; the 1000 ms condition counts
        // it once.
        if (rig.stage.image == 9 && (blinks.empty() || t - blinks.back() > 1000)) blinks.push_back(t);
    }
    ASSERT_GE(blinks.size(), 600000u / kIdleMaxMs - 1);
    for (std::size_t i = 1; i < blinks.size(); ++i) {
        EXPECT_GE(blinks[i] - blinks[i - 1], kIdleMinMs);
        // The extra 200 ms allow for the blink itself and for the sampling step, because the gap
        // is measured from the start of one blink to the start of the next.
        EXPECT_LE(blinks[i] - blinks[i - 1], kIdleMaxMs + 200);
    }
    // One wake to start the blink and one to end it, nothing in between.
    EXPECT_LE(rig.wakes, 2 * static_cast<int>(blinks.size()) + 2);

    rig.performer.Hide();
    rig.RunUntil(rig.now + 1000);
    EXPECT_EQ(rig.performer.NextWake(rig.now), std::nullopt) << "a hidden character needs no timer";
}

TEST(Performer, ARequestCutsTheCharactersOwnIdlingShort)
{
    Rig rig;
    rig.ShowAndSettle();
    while (rig.stage.image != 9) rig.RunUntil(rig.now + 10);
    // The loop above ends when the character starts to blink by itself. The request then takes
    // effect with no time passing, whereas a blink that was asked for would be played out first.
    rig.performer.Play("GesturingRight");
    rig.RunUntil(rig.now);
    EXPECT_EQ(rig.stage.image, 10u);
}

TEST(Performer, DraggingDuringAGlideGlidesOnFromWhereTheUserLeftIt)
{
    Rig rig;
    rig.ShowAndSettle();
    rig.performer.MoveTo(400, 100);  // 1000 ms
    rig.RunUntil(rig.now + 500);
    // The character is at (250, 100) when the user puts it at (100, 400). The target stays (400,
    // 100), now 300 px away on each axis, which makes 424 px or 1414 ms.
    rig.performer.DragTo(100, 400, rig.now);
    EXPECT_EQ(rig.stage.y, 400);
    rig.RunUntil(rig.now + 1414 / 2 + 5);  // half of the 424 px left, at 300 px/s
    EXPECT_NEAR(rig.stage.x, 250, 8);
    EXPECT_NEAR(rig.stage.y, 250, 8);
    rig.RunUntil(rig.now + 2000);
    // The time is cut off the entry; only the place reached matters here.
    EXPECT_EQ(rig.stage.log.back().substr(rig.stage.log.back().find(' ')), " moved 400,100");
}

constexpr std::uint64_t kEightHoursMs = 8ull * 60 * 60 * 1000;

TEST(Performer, AfterTheComputerSleptARestingCharacterIdlesAfreshInsteadOfReplayingEveryIdle)
{
    Rig rig;
    rig.ShowAndSettle();
    rig.RunUntil(rig.now + 60000);  // a minute of resting, its idles as they come
    // The timer's tick comes eight hours after the time it was set for.
    std::uint64_t awake = *rig.performer.NextWake(rig.now) + kEightHoursMs;
    // Counts from here, so that only what the late wake draws is measured.
    rig.stage.frames = 0;
    // The clock is set by hand because RunUntil would visit each wake on time, which is just what
    // does not happen when the computer sleeps.
    rig.now = rig.stage.now = awake;
    std::optional<std::uint64_t> wake = rig.performer.Advance(awake);
    EXPECT_LE(rig.stage.frames, 2);
    ASSERT_TRUE(wake);
    // The next idle is counted from the waking, not from the time that was missed.
    EXPECT_GE(*wake, awake + kIdleMinMs);
    EXPECT_LE(*wake, awake + kIdleMaxMs);
}

TEST(Performer, AfterTheComputerSleptWhatWasUnderWayGoesOnFromWhereItWas)
{
    Rig rig;
    rig.ShowAndSettle();
    std::uint64_t start = rig.now;
    rig.performer.MoveTo(400, 100);  // 1000 ms, then its return: 100 ms
    rig.performer.Speak("Still here", "");
    rig.RunUntil(start + 500);
    ASSERT_NEAR(rig.stage.x, 250, 8);

    // Counted from the wake that was asked for, not from `rig.now`, so the tick is late by exactly
    // eight hours and the times below can be exact too.
    std::uint64_t awake = *rig.performer.NextWake(rig.now) + kEightHoursMs;
    rig.now = rig.stage.now = awake;
    rig.performer.Advance(awake);
    EXPECT_LT(rig.stage.x, 300) << "not at the end of the walk at once";
    EXPECT_TRUE(rig.stage.log.empty());

    // All of it happens exactly eight hours later than it would have.
    rig.RunUntil(awake + 3000);
    std::uint64_t later = start + kEightHoursMs;
    EXPECT_EQ(rig.stage.x, 400);
    // Counted from the shifted start: 1000 ms of glide and 100 of return, then two words of 350
    // ms, then 1000 ms of lingering, 2800 in all.
    EXPECT_EQ(rig.stage.log, (Log{std::to_string(later + 1100) + " moved 400,100",
                                  std::to_string(later + 1100) + " says \"Still\"",
                                  std::to_string(later + 1450) + " says \"Still here\"",
                                  std::to_string(later + 2800) + " balloon off"}));
}

TEST(Performer, ASoundPlayingFromTheCharactersMemoryStopsWhenThePerformerGoes)
{
    Character character = testing::TestCharacter();
    // The content does not matter, since the fake only keeps the address; the loop below makes the
    // first frame of Blink play this sound.
    character.sounds.push_back({'R', 'I', 'F', 'F'});
    for (Animation& a : character.animations)
        if (a.name == "Blink") a.frames[0].sound = 0;
    FakeStage stage;
    FakeSound sound;
    FakeSpeech speech;
    {
        Performer quiet(character, stage, sound, speech, 7, 100, 100);
    }
    EXPECT_EQ(sound.stops, 0) << "a performer that played nothing stops nothing";
    {
        Performer performer(character, stage, sound, speech, 7, 100, 100);
        performer.Show();
        // The first call starts the show and the second, at 200 ms, ends it, so the blink's first
        // frame and its sound come with the third.
        performer.Advance(0);
        performer.Advance(200);
        performer.Play("Blink");
        performer.Advance(200);
        // The address is that of the test's own character, so the performer plays from it without
        // copying. The sound must therefore have stopped before that memory may go, and the
        // performer's end is what stops it.
        ASSERT_EQ(sound.playing, character.sounds[0].data());
    }
    EXPECT_EQ(sound.playing, nullptr);
}

}  // namespace
}  // namespace agentctl
