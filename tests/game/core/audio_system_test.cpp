/*
 * Counts audible sound starts and live audio sources to check how AudioSystem shares its sources.
 * The fixture listens to the engine's start signal, so a muted sound that still starts adds
 * nothing to the count. Pooled sounds go through AudioSystem, while the last test plays on a
 * camera node through Extentions.
 */
#include "game/core/audio/audio_system.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"
#include "game/core/prefs/extentions.h"
#include "platform/preferences.h"
#include "support/harness.h"

namespace nebrix {
namespace {

struct AudioSystemTest : testing::Test {
    AudioSystemTest() {
        engine::Audio::onStarted().Connect(&ear, [this](engine::AudioClip, bool audible) { heard += audible; });
    }

    int Heard() {
        // Runs frames before reading, so that sounds requested just now are in the count.
        harness::RunFrames();
        return heard;
    }
    static size_t SourceCount() { return engine::World::FindAll<engine::AudioSource>().size(); }

    engine::Object ear;
    int heard = 0;
};

TEST_F(AudioSystemTest, ThePoolGrowsOnlyForABurstAndLimitsHoldInRealTime) {
    engine::Time::SetScale(0);
    const Sound& eat = AudioSystem::action().eat;
    for (int round = 1; round <= 2; ++round) {
        for (int i = 0; i < 20; ++i) AudioSystem::TryPlayLimited(eat, 3);
        for (int i = 0; i < 3; ++i) AudioSystem::Play(eat);
        // Of the twenty limited calls three get through, and the three plain ones add to them: 6
        // starts a round, 12 after both.
        EXPECT_EQ(Heard(), 6 * round);
        EXPECT_EQ(SourceCount(), 6u);
        // Once the clips have run out, the second round reuses the same six sources and the limit
        // admits three again.
        harness::RunSeconds(eat.audioClip.length() + 0.1f);
    }
}

TEST_F(AudioSystemTest, ALoopGoesBackToThePoolOnce) {
    auto loop = AudioSystem::PlayLoop(AudioSystem::action().lessTime);
    // Kept separately so that the source can still be examined after StopLoop has been given the
    // handle.
    const auto source = loop;
    harness::RunSeconds(10);
    EXPECT_TRUE(source->IsPlaying());
    AudioSystem::StopLoop(loop);
    AudioSystem::StopLoop(loop);
    EXPECT_FALSE(source->IsPlaying());

    // Six overlapping plays need six different sources. Had the second StopLoop put the source in
    // the pool twice, two plays could share it.
    for (int i = 0; i < 6; ++i) AudioSystem::Play(AudioSystem::action().eat);
    EXPECT_EQ(SourceCount(), 6u);
    EXPECT_FALSE(source->loop());
}

TEST_F(AudioSystemTest, TheEndOfAMatchSilencesOnlyTheMatch) {
    AudioSystemExtension::InitializeGameAudio();
    AudioSystemExtension::TurnOffActionVolume();
    AudioSystemExtension::TurnOffPauseActionVolume();
    AudioSystem::Play(AudioSystem::action().eat);
    EXPECT_EQ(Heard(), 0);
    for (const Sound& sound : {AudioSystem::action().win, AudioSystem::action().lose, AudioSystem::ui().mainClick}) {
        AudioSystem::Play(sound);
    }
    EXPECT_EQ(Heard(), 3);

    platform::Prefs().SetInt("isSounds", 0);
    AudioSystemExtension::InitializeGameAudio();
    Extentions::PlayClickSound();
    EXPECT_EQ(Heard(), 3);
}

TEST_F(AudioSystemTest, ACameraSoundRestartsItsSourceAndThenRemovesIt) {
    platform::Prefs().SetInt("isSounds", 1);
    engine::Node& camera = harness::Spawn("name: Camera");
    const engine::AudioClip clip = AudioSystem::ui().showListElement.audioClip;
    for (int count = 1; count <= 2; ++count) {
        Extentions::PlaySound(&camera, clip, {.noRepeatCount = 1});
        EXPECT_EQ(Heard(), count);
    }
    // Both plays were heard, yet there is one source, so the second play restarted it.
    EXPECT_EQ(SourceCount(), 1u);
    harness::RunSeconds(clip.length() + 0.1f);
    EXPECT_EQ(SourceCount(), 0u);
}

}  // namespace
}  // namespace nebrix
