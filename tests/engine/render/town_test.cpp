/*
 * Plays a whole scene from the town fixture: a car tips over a hole, falls in and fades from
 * sight. The waits follow the order of the fall, and the colour over the hole is sampled along the
 * way.
 */
#include "engine/render/camera.h"
#include "engine/render/layouts/layout_plan.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "support/harness.h"

namespace engine {
namespace {

TEST(Town, ACarTipsIntoTheHoleAndIsLostInTheDark) {
    harness::UseFixture("town");
    EXPECT_EQ(LayoutPlan::Load("sample_town").FindOverlaps(), std::vector<std::string>());
    Node& town = Template<>("swallow").Instantiate();
    const Node& car = *town.Find("Car");
    const auto redOverHole = [&] {
        const Size pixel(Camera::main()->WorldToScreen(town.Find("Hole")->position()));
        return Renderer::Capture().at(pixel.x, pixel.y).r;
    };

    // ASSERT ends the test here, since the later stages mean nothing if the car never tips.
    ASSERT_TRUE(harness::RunUntil([&] { return Angle(car.up(), kUp) > 20; }, 2));
    EXPECT_TRUE(harness::RunUntil([&] { return redOverHole() > 100; }, 0.5f));
    ASSERT_TRUE(harness::RunUntil([&] { return car.position().y < -10; }, 2));
    EXPECT_LT(redOverHole(), 60);
}

}  // namespace
}  // namespace engine
