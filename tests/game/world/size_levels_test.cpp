/*
 * Sweeps rectangle sizes through the size levels and checks that each fitted size is sound and
 * close in length to the one asked for.
 */
#include "game/world/size_levels.h"

#include "support/harness.h"

namespace nebrix {
namespace {

TEST(SizeLevels, EveryFootprintUpToTheLandmarkGetsASoundColliderNearItsOwnSize) {
    const SizeLevels levels = SizeLevels::Shared();
    for (float length = 0.3f; length < 24; length += 0.03f) {
        for (const float slimness : {0.05f, 0.3f, 0.5f, 0.75f, 0.9f, 1.f}) {
            // A length of 10 may come back as anything between 8.5 and 13.5.
            const engine::Vec2 fitted = levels.Fit({length * slimness, length});
            ASSERT_TRUE(levels.IsSound(fitted)) << length << " by " << length * slimness;
            ASSERT_GT(fitted.y, length * 0.85f);
            ASSERT_LT(fitted.y, length * 1.35f);
        }
    }
    EXPECT_FALSE(levels.IsSound(levels.Fit({40, 40})));
}

}  // namespace
}  // namespace nebrix
