/*
 * Checks which aspect ratios make the canvas scaler use its special value instead of 0.5.
 */
#include "engine/ui/canvas.h"
#include "game/match/scene/set_canvas_scaler_match.h"
#include "support/harness.h"

namespace nebrix {
namespace {

TEST(CanvasScalerMatch, TakesItsOwnSettingOnlyStrictlyBetween13And14) {
    const auto& scaler =
        harness::Spawn("{Canvas: {}, SetCanvasScalerMatch: {specialValue: 0.2}}").Require<SetCanvasScalerMatch>();
    // Both bounds are exclusive, and upright shapes such as 0.75 are not turned over into their
    // wide counterpart, 1.33.
    const std::pair<float, float> cases[] = {{1.3f, 0.5f},     {1.4f, 0.5f},  {1.33f, 0.2f},   {1.39f, 0.2f},
                                             {16.f / 9, 0.5f}, {0.75f, 0.5f}, {9.f / 16, 0.5f}};
    for (const auto& [aspect, match] : cases) EXPECT_EQ(scaler.MatchFor(aspect), match) << aspect;
}

}  // namespace
}  // namespace nebrix
