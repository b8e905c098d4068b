/*
 * Measures the sound that sources really produce: a test opens the loopback output, runs frames so
 * that changes take effect, then captures samples and checks their peak or their bends. Captured
 * samples are interleaved stereo, left before right. One test opens no output and checks only that
 * sources keep time, and the last parses note text without playing it.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/synth/score.h"
#include "engine/base/time.h"
#include "support/harness.h"

namespace engine {
namespace {

// A stride of 2 picks one channel, the left from 0 and the right from 1; the defaults cover both.
float Peak(std::span<const float> samples, size_t first = 0, size_t stride = 1) {
    float peak = 0;
    for (size_t i = first; i < samples.size(); i += stride) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

/// The sharpest bend in the left channel; a click is a bend far sharper than the sound's own.
float SharpestBend(std::span<const float> stereo) {
    float bend = 0;
    for (size_t i = 4; i < stereo.size(); i += 2) {
        // This is the second difference of three successive left samples. A steady ramp of 0.1,
        // 0.2, 0.3 gives 0, while a jump of 0, 0, 0.5 gives 0.5.
        bend = std::max(bend, std::abs(stereo[i] - 2 * stereo[i - 2] + stereo[i - 4]));
    }
    return bend;
}

AudioSource& SpawnSource(std::string_view fields) {
    // Doubled braces are fmt's escape for single ones: "clip: win" gives {name: Source,
    // AudioSource: {clip: win}}.
    return harness::Spawn(fmt::format("{{name: Source, AudioSource: {{{}}}}}", fields)).Require<AudioSource>();
}

/// Lets clips be synthesised and changes of volume settle, then listens.
std::vector<float> Listen(float seconds) {
    harness::RunFrames(2);
    Audio::Capture(0.05f);
    return Audio::Capture(seconds);
}

TEST(Audio, EveryEffectIsAudibleUnclippedAndEndsInSilence) {
    ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
    AudioSource& source = SpawnSource("group: Interface");
    for (const AudioClip clip : AudioClip::All()) {
        if (clip.name().starts_with("music/")) continue;
        SCOPED_TRACE(clip.name());
        const std::vector<float> samples = clip.score()->Synthesise().values;
        // A clip that began or ended away from zero would click.
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.001f);

        source.SetClip(clip);
        source.Play();
        harness::RunFrames();
        const float peak = Peak(Audio::Capture(clip.length() + 0.1f));
        EXPECT_GT(peak, 0.04f);
        EXPECT_LT(peak, 0.7f);
    }
}

TEST(Audio, EveryTuneIsLongAndLoopsWithoutAClick) {
    ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
    AudioSource& source = SpawnSource("loop: true");
    for (const AudioClip clip : AudioClip::All()) {
        if (!clip.name().starts_with("music/")) continue;
        SCOPED_TRACE(clip.name());
        EXPECT_GE(clip.length(), 30);

        source.SetClip(clip);
        source.Play();
        harness::RunFrames(2);
        constexpr float kSeam = 0.001f;
        // Each capture goes on where the one before stopped. This one ends half a millisecond
        // before the clip does, so the next millisecond has the loop point in its middle.
        const std::vector<float> round = Audio::Capture(clip.length() - kSeam / 2);
        const std::vector<float> seam = Audio::Capture(kSeam);
        EXPECT_LT(Peak(round), 0.7f);
        // The bend is judged against the tune's own, as a bright sound bends sharply without any
        // click.
        EXPECT_LT(SharpestBend(seam), SharpestBend(round) / 4);
        EXPECT_GT(Peak(Audio::Capture(1)), 0.05f);
    }
}

TEST(Audio, AGroupIsSilencedByItsOwnParameterAndThoseAroundIt) {
    harness::AddDataFile("sounds/hum", "{loop: true, tracks: [{instrument: flute, notes: A4 - - -}]}");
    ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
    AudioSource& source = SpawnSource("clip: hum, group: Match, loop: true, playOnEnable: true");
    const float full = Peak(Listen(1));

    // The flag tells whether the parameter must silence the group Match. The music parameters are
    // there to show that they leave it alone.
    const std::pair<const char*, bool> silences[] = {{"SoundVolume", true},        {"ActionVolume", true},
                                                     {"PauseActionVolume", true},  {"MusicVolume", false},
                                                     {"ActionMusicVolume", false}, {"PauseMusicVolume", false}};
    for (const auto& [parameter, silent] : silences) {
        Mixer::SetParameter(parameter, -144);
        EXPECT_NEAR(Peak(Listen(1)), silent ? 0 : full, 1e-3) << parameter;
        // Back to 0 dB, so that the next parameter is measured by itself.
        Mixer::SetParameter(parameter, 0);
    }
    Mixer::SetParameter("SoundVolume", -6);
    // A change of -6 dB multiplies the amplitude by 10^(-6/20), about 0.501.
    EXPECT_NEAR(Peak(Listen(1)), full / 2, 0.01);
    source.SetMuted(true);
    EXPECT_LT(Peak(Listen(1)), 1e-4);
    EXPECT_TRUE(source.IsPlaying());
}

TEST(Audio, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
    harness::Spawn("{name: Ears, position: [100, 0, 0], AudioListener: {}}");
    Node& node = SpawnSource("clip: lessTime, range: 50, loop: true, playOnEnable: true").node();

    // Ten units to the right of the listener, well within the range of 50. At 160 the distance is
    // 60, and nothing may be heard.
    node.SetPosition({110, 0, 0});
    const std::vector<float> samples = Listen(1);
    EXPECT_GT(Peak(samples, 1, 2), 2 * Peak(samples, 0, 2));
    node.SetPosition({160, 0, 0});
    EXPECT_LT(Peak(Listen(1)), 1e-4);
}

TEST(Audio, WithoutADeviceSourcesKeepRealTime) {
    // Scaled time stands still from here on, so only real time can bring the clip to its end.
    Time::SetScale(0);
    AudioSource& once = SpawnSource("clip: win, playOnEnable: true");
    AudioSource& loop = SpawnSource("clip: eat, loop: true, playOnEnable: true");
    // Looks 0.1 seconds before the end and again 0.1 seconds after it.
    harness::RunSeconds(once.clip().length() - 0.1f);
    EXPECT_TRUE(once.IsPlaying());
    harness::RunSeconds(0.2f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());

    loop.node().Destroy();
    harness::RunFrames();
    EXPECT_TRUE(Audio::Audible().empty());
}

TEST(Melody, ReadsChordsHoldsAndShiftedPatternsAndRefusesFaults) {
    const auto parse = [](std::string_view notes) {
        // The pattern "self" names itself, and expanding it would never end.
        const Melody::Patterns patterns{{"riff", DataNode::Parse("Bb3 .", "a")},
                                        {"self", DataNode::Parse("self", "a")}};
        return Melody::Parse(DataNode::Parse(notes, "a"), patterns, 4);
    };
    std::vector<std::array<int, 3>> notes;
    for (const Melody::Note& note : parse("C4+F#4 - . - | riff^2*2").notes) {
        notes.push_back({note.pitch, note.start, note.length});
    }
    // The chord is 60 and 66, held for a second step; the hold after the rest lengthens nothing.
    // The riff's Bb3 is 58, raised by 2 to 60, and its two steps played twice from step 4 put
    // notes at 4 and 6.
    EXPECT_EQ(notes, (decltype(notes){{60, 0, 2}, {66, 0, 2}, {60, 4, 1}, {60, 6, 1}}));
    // In turn: a letter that is no note, a note without an octave, bars of two steps and one, and
    // the endless pattern.
    for (const char* faulty : {"H4", "C", "C4 D4 | E4", "self"}) EXPECT_THROW(parse(faulty), DataError) << faulty;
}

}  // namespace
}  // namespace engine
