/*
 * Spawns particle effects from YAML, runs frames through the harness, and compares particle
 * counts, lifetimes and sprites with values worked out by hand. An effect counts as alive while it
 * or a nested effect still has something to show, which is a longer span than its playing time.
 * Tests that keep an effect until it destroys itself hold it by Ref, since a plain reference would
 * dangle.
 */
#include "engine/effects/particle_system.h"

#include "engine/base/time.h"
#include "support/harness.h"

namespace engine {
namespace {

ParticleSystem& SpawnEffect(std::string_view yaml) {
    return harness::Spawn(yaml).Require<ParticleSystem>();
}

TEST(ParticleSystem, AnEffectLivesAsLongAsItsLastNestedParticle) {
    const Ref<ParticleSystem> effect = SpawnEffect(R"(
name: Puff
ParticleSystem: {duration: 0.5, bursts: [5, {count: 3, time: 0.3}], lifetime: 0.4, destroyWhenDone: true}
children: [{name: Smoke, ParticleSystem: {duration: 1, rate: 20, lifetime: 1}}]
)");
    EXPECT_TRUE(effect->IsPlaying());
    harness::RunSeconds(0.35f);
    // The 5 particles from time 0 live until 0.4 and the 3 from 0.3 have just appeared, so 5 + 3 =
    // 8.
    EXPECT_EQ(effect->particleCount(), 8);
    harness::RunSeconds(0.65f);
    EXPECT_FALSE(effect->IsPlaying());
    // At 1.0 the effect's own last particles have been gone since 0.7; only the nested smoke,
    // about 20 a second for one second, keeps it alive. That smoke ends at 2.0, so by 2.1 the node
    // has destroyed itself.
    EXPECT_TRUE(effect->IsAlive());
    EXPECT_NEAR(effect->node().child(0).Require<ParticleSystem>().particleCount(), 20, 1);
    harness::RunSeconds(1.1f);
    EXPECT_FALSE(effect);
}

TEST(ParticleSystem, ALoopStopsClearsAndRunsInPauseOnlyIfUnscaled) {
    ParticleSystem& scaled = SpawnEffect("{name: A, ParticleSystem: {loop: true, rate: 30}}");
    ParticleSystem& unscaled = SpawnEffect("{name: B, ParticleSystem: {loop: true, rate: 30, unscaledTime: true}}");
    Time::SetScale(0);
    harness::RunSeconds(3);
    EXPECT_EQ(scaled.particleCount(), 0);
    // Three seconds at 30 a second emit about 90 particles, but the old ones expire and about 30
    // remain.
    EXPECT_NEAR(unscaled.particleCount(), 30, 2);

    // Stop only ends the emission, and particles in the air keep the effect alive until they
    // expire or Clear removes them.
    unscaled.Stop();
    EXPECT_TRUE(unscaled.IsAlive());
    unscaled.Clear();
    EXPECT_FALSE(unscaled.IsAlive());
    unscaled.Play();
    EXPECT_TRUE(unscaled.IsAlive());
}

TEST(ParticleSystem, ParticlesScaleWithTheirNodeAndFollowItUnlessLeftBehind) {
    for (const bool leaveBehind : {false, true}) {
        ParticleSystem& effect = SpawnEffect(fmt::format(
            "{{name: A, scale: 2, rotation: [0, 0, -90], ParticleSystem: {{bursts: [1], angle: 0, speed: 3, gravity: "
            "1, "
            "lifetime: 2, sizeOverLife: [[0, 1], [1, 0]], colorOverLife: [FFFFFF, FFFFFF00], leaveBehind: {}}}}}",
            leaveBehind));
        harness::RunFrames(61);
        effect.node().SetPosition({0, 0, 7});

        const ParticleSprite sprite = effect.Sprites().at(0);
        // After about one second the doubled scale gives 3 * 2 = 6 along x, as the node's rotation
        // turns up into right, and a fall of 9.81 / 2 * 2 = 9.81. Half of the life has passed, so
        // the size is 0.5 * 2 = 1 and the alpha 0.5. The node moved after the last frame, so only
        // particles that follow it show z = 7 at once.
        EXPECT_LT(glm::distance(sprite.position, Vec3(6, -9.81, leaveBehind ? 0 : 7)), 0.25);
        EXPECT_NEAR(sprite.size, 1, 0.02);
        EXPECT_NEAR(sprite.color.a, 0.5, 0.02);
    }
}

}  // namespace
}  // namespace engine
