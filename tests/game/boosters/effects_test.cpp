/*
 * Instantiates the reward_up particle effect under holes of two scales and compares the settings
 * it ends up with.
 */
#include <gtest/gtest.h>

#include "engine/effects/particle_system.h"
#include "engine/scene/template.h"
#include "support/harness.h"

namespace nebrix {
namespace {

TEST(RewardUpEffect, ALargerHoleThrowsItsGoldNarrowerAndPullsItDownHarder) {
    const auto jetUnder = [](float holeScale) {
        engine::Node& hole = harness::Spawn(fmt::format("{{scale: {}}}", holeScale));
        return engine::Template<>("effects/boosters/reward_up")
            .Instantiate(hole)
            .Require<engine::ParticleSystem>()
            .settings();
    };
    const engine::ParticleSettings small = jetUnder(3), large = jetUnder(9);
    // Gravity is half the hole's scale: 3 gives 1.5 and 9 gives 4.5, while the angle shrinks by
    // about a third of a degree.
    EXPECT_FLOAT_EQ(small.gravity.max, 1.5f);
    EXPECT_FLOAT_EQ(large.gravity.max, 4.5f);
    EXPECT_NEAR(small.angle, 6.83f, 0.01f);
    EXPECT_NEAR(large.angle, 6.49f, 0.01f);
}

}  // namespace
}  // namespace nebrix
