/*
 * Drives a hole under props and judges whether they fall in, stay put or misbehave on the way.
 * Props start kinematic; touching the hole's trigger wakes them, and touching the throat below
 * switches them off, which is how the tests recognise a swallowed prop. Most tests run a table of
 * hole sizes, speeds, shapes and footprints through single trials and add the results up in a
 * tally. The others cover a growing hole, a heap beside a house and a hole that is lost during a
 * fall.
 */
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/harness.h"

namespace engine {
namespace {

/// Wakes what it touches, as the player's hole does.
struct Waker final : Component, ContactListener {
    // Uses the body unchecked, so whatever can touch the hole needs a RigidBody; SpawnProp gives
    // one to each prop.
    void OnTriggerEnter(Collider& other) override { other.body()->SetKinematic(false); }
};

/// Takes what reaches it out of play.
struct Throat final : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override { other.node().SetActive(false); }
};

// The hole is built one unit wide, so its scale is its diameter. The throat scales with it: its
// top is at -1.3 + 0.5 = -0.8 diameters, or 8 units down for a diameter of 10.
Node& SpawnHole(float diameter, Vec3 position) {
    Node& hole = harness::Spawn(R"(
name: Hole
GroundOpening: {}
SphereCollider: {radius: 0.5, isTrigger: true}
children:
  - {name: Throat, BoxCollider: {size: [2, 1, 2], center: [0, -1.3, 0], isTrigger: true}}
)");
    hole.SetLocalScale(Vec3(diameter));
    hole.SetPosition(position);
    hole.Add<Waker>();
    hole.child(0).Add<Throat>();
    return hole;
}

// The box is centred at half its height, so the node's origin is at the base and a height of 0
// means standing on the ground. The extra downward force grows with the longer side of the
// footprint: a side of 2 gives -60 - 20 = -80.
Node& SpawnProp(Vec3 size, float heading = 0, Vec3 position = {}) {
    Node& prop = harness::Spawn(fmt::format(
        "{{name: Prop, BoxCollider: {{size: [{}, {}, {}], center: [0, {}, 0]}}, RigidBody: {{isKinematic: true}}, "
        "ConstantForce: {{force: [0, {}, 0]}}}}",
        size.x, size.y, size.z, size.y / 2, -60 - 10 * std::max(size.x, size.z)));
    prop.SetRotation(AngleAxis(heading, kUp));
    prop.SetPosition(position);
    return prop;
}

struct Tally {
    int trials = 0;
    int swallowed = 0;
    int tipped = 0;
    int launched = 0;
    int tunnelled = 0;
    int underground = 0;
    /// In diameters of the hole.
    float farthestMiss = 0;
};

enum class Drive { StopUnder, Through, Graze };

void RunTrial(Tally& tally, Drive drive, float diameter, float speed, Vec3 size, Random& random) {
    Node& prop = SpawnProp(size, random.Range(0.f, 360.f));
    // Half the hole plus half the prop's diagonal plus a margin, so they start apart at any
    // heading. A hole of 4 and a footprint of 1 by 1 give (4 + 1.41) / 2 + 0.5 = 3.21.
    const float clear = (diameter + std::hypot(size.x, size.z)) / 2 + 0.5f;
    const float aside = (drive == Drive::Graze ? random.Range(0.35f, 0.65f) : random.Range(-0.2f, 0.2f)) * diameter;
    Node& hole = SpawnHole(diameter, {-clear, 0, aside});
    const Vec3 goal(drive == Drive::StopUnder ? 0 : clear + diameter, 0, aside);

    bool tipped = false;
    bool launched = false;
    bool tunnelled = false;
    // Ends once the prop is swallowed or the hole has rested at its goal for three seconds, which
    // leaves a slow fall time to finish.
    for (float resting = 0; resting < 3 && prop.IsActive(); harness::RunFrames()) {
        hole.SetPosition(MoveTowards(hole.position(), goal, speed / 60));
        if (hole.position() == goal) resting += 1.f / 60;

        const Volume volume = prop.Require<Collider>().WorldVolume();
        // Multiplying by (1, 0, 1) drops the height and leaves the distance along the ground.
        const float offAxis = glm::length((volume.center - hole.position()) * Vec3(1, 0, 1));
        tipped |= Angle(prop.up(), kUp) > 20;
        launched |= volume.Bottom() > 0.1f * diameter;
        // The whole prop is below the ground while its centre is more than 0.6 diameters from the
        // axis, beyond the rim at 0.5, so it cannot have gone down through the opening.
        tunnelled |= volume.center.y + volume.Reach().y < 0 && offAxis > 0.6f * diameter;
    }

    ++tally.trials;
    tally.tipped += tipped;
    tally.launched += launched;
    tally.tunnelled += tunnelled;
    // Only a prop still in play has a resting place to judge. It started at the origin, so the
    // length of its position is how far it was moved.
    if (prop.IsActive()) {
        tally.underground += prop.Require<Collider>().WorldVolume().Bottom() < -0.1f;
        tally.farthestMiss = std::max(tally.farthestMiss, glm::length(prop.position()) / diameter);
    } else {
        ++tally.swallowed;
    }
    prop.Destroy();
    hole.Destroy();
    // Gives the destroyed pair a frame to go before the next trial uses the same place.
    harness::RunFrames();
}

/// Crates, cars, slabs and posts, each at these footprint diagonals in diameters of the hole.
Tally RunTable(Drive drive, std::initializer_list<float> diagonals) {
    const Vec3 shapes[] = {{1, 1, 1}, {1, 0.8f, 2.2f}, {1, 0.15f, 1.3f}, {1, 5, 1}};
    // The fixed seed and the single generator shared by the trials make the table repeatable;
    // changing the order of the loops changes the headings and offsets that each trial gets.
    Random random(7);
    Tally tally;
    for (const float diameter : {4.f, 7.f, 12.f, 20.f, 35.f}) {
        for (const float speed : {7.f, 13.f, 20.f}) {
            for (const Vec3& shape : shapes) {
                for (const float diagonal : diagonals) {
                    // Scales the shape until its footprint diagonal is the wanted share of the
                    // hole. A cube at 0.6 of a hole of 4 gets sides of 2.4 / 1.41 = 1.7.
                    const Vec3 size = shape * (diagonal * diameter / std::hypot(shape.x, shape.z));
                    RunTrial(tally, drive, diameter, speed, size, random);
                }
            }
        }
    }
    fmt::print("{} of {} swallowed, {} tipped, misses moved up to {:.2f} D\n", tally.swallowed, tally.trials,
               tally.tipped, tally.farthestMiss);
    EXPECT_EQ(tally.launched, 0);
    EXPECT_EQ(tally.tunnelled, 0);
    EXPECT_EQ(tally.underground, 0);
    return tally;
}

TEST(Swallowing, WhatFitsAlwaysFallsIntoAHoleThatStopsUnderIt) {
    const Tally tally = RunTable(Drive::StopUnder, {0.1f, 0.3f, 0.6f, 0.8f, 0.97f});
    EXPECT_EQ(tally.swallowed, tally.trials);
    // Five diagonals make 5 * 3 * 4 * 5 = 300 trials, so more than 225 props must visibly tip over
    // and not just sink upright.
    EXPECT_GT(tally.tipped, tally.trials * 3 / 4);
}

TEST(Swallowing, WhatFitsNearlyAlwaysFallsIntoAHoleThatDrivesThrough) {
    const Tally tally = RunTable(Drive::Through, {0.1f, 0.3f, 0.6f, 0.8f, 0.97f});
    EXPECT_GE(tally.swallowed * 100, tally.trials * 95);
}

TEST(Swallowing, WhatIsOnlyGrazedFallsInOrEndsUpOnTheGround) {
    const Tally tally = RunTable(Drive::Graze, {0.1f, 0.3f, 0.6f, 0.8f, 0.97f});
    EXPECT_LT(tally.swallowed, tally.trials);
}

TEST(Swallowing, WhatIsTooBigStaysPut) {
    for (const Drive drive : {Drive::StopUnder, Drive::Through}) {
        const Tally tally = RunTable(drive, {1.01f, 1.6f});
        EXPECT_EQ(tally.swallowed + tally.tipped, 0);
        // Exactly zero, as a prop that cannot fit must not be nudged at all.
        EXPECT_EQ(tally.farthestMiss, 0);
    }
}

TEST(Swallowing, AHoleThatGrowsTakesWhatWasTooBig) {
    // The footprint diagonal is 5.66, too much for a hole of 4 but not for one of 6.
    Node& prop = SpawnProp({4, 3, 4});
    Node& hole = SpawnHole(4, {});
    harness::RunSeconds(1);
    EXPECT_EQ(prop.position(), Vec3(0));
    hole.SetLocalScale(Vec3(6));
    EXPECT_TRUE(harness::RunUntil([&] { return !prop.IsActive(); }, 2));
}

TEST(Swallowing, AHeapIsSweptUpFromAroundAHouseThatDoesNotMove) {
    Node& house = SpawnProp({8, 6, 8}, 0, {0, 0, 4});
    std::vector<Node*> crates;
    // Two layers of 18 crates, in rows of six. The integer divisions are needed: i = 20 gives x =
    // -0.5, y = 1 and z = 0.2. The row at z = 0.2 starts partly inside the house, whose front is
    // at z = 0.
    for (int i = 0; i < 36; ++i) crates.push_back(&SpawnProp(Vec3(1), 0, Vec3(i % 6 - 2.5f, i / 18, 0.2f - i / 6 % 3)));
    Node& hole = SpawnHole(7, {-10, 0, -1});
    for (int frame = 0; frame < 150; ++frame, harness::RunFrames()) {
        hole.SetPosition(hole.position() + kRight * (10.f / 60));
        // The upper layer starts at a height of 1, so crates may tumble but not be thrown up.
        for (Node* crate : crates) ASSERT_LT(crate->position().y, 2.5f);
    }
    EXPECT_LE(std::ranges::count_if(crates, &Node::IsActive), 2);
    EXPECT_EQ(house.position(), Vec3(0, 0, 4));
}

TEST(Swallowing, AFallingBodyIsStoodBackOnTheGroundWhenItLosesItsHole) {
    const std::function<void(Node & hole, Node & prop)> losses[] = {
        [](Node& hole, Node&) { hole.SetActive(false); },
        [](Node& hole, Node&) {
            hole.SetPosition({100, 0, 0});
        },
        [](Node&, Node& prop) { prop.Require<RigidBody>().SetKinematic(true); },
    };
    for (const auto& lose : losses) {
        Node& prop = SpawnProp({1, 1, 2}, 30);
        Node& hole = SpawnHole(10, {2, 0, 0});
        // The throat of this hole begins 8 units down, so at 3 the prop is still falling and in
        // play when it loses the hole.
        ASSERT_TRUE(harness::RunUntil([&] { return prop.position().y < -3; }, 1));
        lose(hole, prop);
        harness::RunSeconds(0.5f);
        EXPECT_NEAR(prop.position().y, 0, 0.05);
        EXPECT_LT(Angle(prop.up(), kUp), 1);
        prop.Destroy();
        hole.Destroy();
        harness::RunFrames();
    }
}

}  // namespace
}  // namespace engine
