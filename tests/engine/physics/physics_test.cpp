/*
 * Builds small scenes from YAML, lets the harness run time, and checks which contacts were
 * reported and where bodies ended up. A recorder component collects the names of what touched its
 * node, and reading the names also clears them, so the order of checks within a test matters.
 * Further tests cover moving bodies from code, fitting a box to a model, and ray queries.
 */
#include "engine/physics/physics.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/model_renderer.h"
#include "support/harness.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

struct Recorder final : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override { heard.push_back(other.node().name()); }
    // The ground has no collider to hand over, so it arrives as null.
    void OnCollisionEnter(Collider* other) override { heard.push_back(other ? other->node().name() : "ground"); }

    // Empties the list as it returns it, so names are reported once, including those heard between
    // two calls.
    Names After(float seconds) {
        harness::RunSeconds(seconds);
        return std::exchange(heard, {});
    }

    Names heard;
};

TEST(Physics, ATriggerReportsEachEntryOnce) {
    Node& sensor = harness::Spawn("{name: Sensor, SphereCollider: {radius: 2, isTrigger: true}}");
    auto& recorder = sensor.Add<Recorder>();
    Node& crate = harness::Spawn("{name: Crate, position: [5, 0, 0], BoxCollider: 1, RigidBody: {isKinematic: true}}");
    auto& box = crate.Require<BoxCollider>();
    EXPECT_EQ(recorder.After(0.1f), Names{});

    // The box's near side moves from 5 - 0.5 = 4.5 to 5 - 3.5 = 1.5, inside the sensor's radius of
    // 2.
    box.SetSize({7, 1, 1});
    EXPECT_EQ(recorder.After(0.1f), Names{"Crate"});
    // The two still overlap, so moving the sensor is no new entry.
    sensor.SetPosition({0.5f, 0, 0});
    EXPECT_EQ(recorder.After(0.1f), Names{});
    // Switching the collider off and on ends the contact and starts a new one, even with no frame
    // in between.
    box.SetEnabled(false);
    box.SetEnabled(true);
    EXPECT_EQ(recorder.After(0.1f), Names{"Crate"});

    // The long side now lies along z, so the near side is back at 4.5 while the sensor reaches
    // 2.5. Scaling the sensor by 2.5 then gives a radius of 5 and a reach of 5.5, which is a fresh
    // entry.
    crate.SetRotation(AngleAxis(90, kUp));
    EXPECT_EQ(recorder.After(0.1f), Names{});
    sensor.SetLocalScale(Vec3(2.5f));
    EXPECT_EQ(recorder.After(0.1f), Names{"Crate"});

    crate.Destroy();
    sensor.SetPosition({1, 0, 0});
    EXPECT_EQ(recorder.After(0.1f), Names{});
}

TEST(Physics, ABodyHearsOfItsChildrensTriggersButNotOfItself) {
    Node& person = harness::Spawn(R"(
name: Person
BoxCollider: 1
RigidBody: {isKinematic: true}
children: [{name: Senses, SphereCollider: {radius: 5, isTrigger: true}}]
)");
    auto& recorder = person.Add<Recorder>();
    harness::Spawn("{name: Hole, position: [5, 0, 0], SphereCollider: {isTrigger: true}}");
    // The trigger is on the child, but the parent with the body is told. The person's own box lies
    // inside that trigger as well and must not be reported.
    EXPECT_EQ(recorder.After(0.1f), Names{"Hole"});
}

TEST(Physics, AShotFliesSmoothlyHitsAWallAndLands) {
    auto& wall = harness::Spawn("{name: Wall, position: [10, 5, 0], BoxCollider: [2, 10, 10]}").Add<Recorder>();
    Node& shot = harness::Spawn("{name: Shot, position: [0, 5, 0], SphereCollider: 0.5, RigidBody: {mass: 2}}");
    auto& recorder = shot.Add<Recorder>();
    // An impulse of 40 on a mass of 2 gives a speed of 20, or 20 / 60 a frame.
    shot.Require<RigidBody>().AddImpulse({40, 0, 0});

    harness::RunFrames(3);
    // These frames end about 5 units along, well before the shot's edge meets the wall at x = 8.5,
    // so the steps must be even.
    for (int frame = 0; frame < 12; ++frame) {
        const float before = shot.position().x;
        harness::RunFrames();
        EXPECT_NEAR(shot.position().x - before, 20.f / 60, 1e-3);
    }
    // The wall is reached after about 0.43 seconds and the ground after nearly one, so only the
    // wall is heard by 0.75 seconds.
    EXPECT_EQ(recorder.After(0.5f), Names{"Wall"});
    EXPECT_EQ(wall.heard, Names{"Shot"});
    EXPECT_EQ(recorder.After(2), Names{"ground"});
    EXPECT_NEAR(shot.position().y, 0.5, 0.05);
}

TEST(Physics, CodeMayMoveADynamicBodyWithoutSlowingItsFall) {
    Node& left = harness::Spawn("{name: Left, position: [0, 50, 0], BoxCollider: 1, RigidBody: {}}");
    Node& driven = harness::Spawn("{name: Driven, position: [5, 50, 0], BoxCollider: 1, RigidBody: {}}");
    for (int frame = 0; frame < 60; ++frame, harness::RunFrames())
        driven.SetPosition(driven.position() + kRight * 0.1f);
    // 60 moves of 0.1 from x = 5 end at 11, while the height must match the body that nobody
    // touched.
    EXPECT_NEAR(driven.position().x, 11, 1e-3);
    EXPECT_NEAR(driven.position().y, left.position().y, 1e-3);
    EXPECT_NEAR(left.position().y, 50 - Physics::kGravity / 2, 0.3);
}

TEST(Physics, ABoxWithoutASizeWrapsTheModel) {
    Node& car = harness::Spawn(R"(
name: Car
scale: 2
BoxCollider: {}
children: [{name: Look, position: [1, 0, 0], rotation: 90, ModelRenderer: car}]
)");
    const Bounds drawn = car.GetInChildren<ModelRenderer>()->worldBounds();
    const Volume volume = car.Require<Collider>().WorldVolume();
    // The model is off-centre, turned and under a scale of 2, so the box has to take in the
    // child's transform and count the scale only once.
    EXPECT_LT(glm::distance(volume.center, drawn.center()), 1e-4);
    EXPECT_LT(glm::distance(volume.halfSize * 2.f, drawn.size()), 1e-4);
}

TEST(Physics, ARayFindsEverythingOnItsLayersNearestFirst) {
    harness::Spawn(R"(
name: Row
children:
  - {name: Far, position: [0, 0, 30], SphereCollider: {radius: 2, isTrigger: true}}
  - {name: Near, position: [2, 0, 10], rotation: 90, BoxCollider: [1, 1, 6]}
  - {name: Beside, position: [2, 0, 15], BoxCollider: [1, 1, 6]}
  - {name: Around, BoxCollider: 3}
  - {name: Behind, position: [0, 0, -10], BoxCollider: 3}
  - {name: Beyond, position: [0, 0, 60], BoxCollider: 3}
  - {name: Preview, position: [0, 0, 20], layer: Preview, BoxCollider: 3}
)");
    // Near is turned, so its length of 6 spans x from -1 to 5 and crosses the ray at 10 - 0.5 =
    // 9.5; Beside is the same box unturned and misses. Far is a trigger and still counts, at 30 -
    // 2 = 28. Around holds the starting point and is not reported, Beyond lies past the length of
    // 50, and Preview is on another layer.
    const std::vector<RayHit> hits = Physics::RaycastAll({}, kForward, 50, LayerMask::Of(Layer()));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->node().name(), "Near");
    EXPECT_NEAR(hits[0].distance, 9.5, 1e-3);
    EXPECT_NEAR(hits[1].point.z, 28, 1e-3);
}

}  // namespace
}  // namespace engine
