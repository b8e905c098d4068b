/*
 * Times physics steps in a town with a moving hole, many kinematic crates and a ring of awake ones
 * at the hole's rim. The awake crates are put back after they stray, so the load stays alike from
 * step to step however long the benchmark runs. That resetting is part of the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/host/application.h"
#include "engine/physics/ground_opening.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kHoleDiameter = 20;

Node& AddCrate(Node& town, Vec3 position) {
    Node& crate = town.CreateChild("Crate");
    crate.SetPosition(position + kUp * 0.5f);
    crate.Add<BoxCollider>();
    crate.Add<ConstantForce>().SetForce({0, -70, 0});
    // Crates start kinematic; the benchmark frees the awake ones after placing them.
    crate.Add<RigidBody>().SetKinematic(true);
    return crate;
}

/// Arguments: idle bodies, and awake ones. Those stand round the rim of a circling hole, the costliest place for
/// them, and each is put back once it has fallen in.
void PhysicsStep(benchmark::State& state) {
    Node& town = World::scene().CreateChild("Town");
    // Rows of 50, four units apart: crate 51 stands at x = 20 + 1 * 4 = 24 and z = 1 * 4 = 4.
    // Starting at x = 20 keeps them clear of the hole, whose radius is 10.
    for (int i = 0; i < state.range(0); ++i) AddCrate(town, Vec3(20 + i % 50 * 4, 0, i / 50 * 4));
    Node& hole = town.CreateChild("Hole");
    hole.SetLocalScale(Vec3(kHoleDiameter));
    hole.Add<GroundOpening>();
    hole.Add<SphereCollider>().SetTrigger(true);

    std::vector<std::pair<Node*, Vec3>> awake;
    for (int i = 0; i < state.range(1); ++i) {
        // Fifty awake crates stand 7.2 degrees apart. With none the loop does not run, so nothing
        // is divided by zero.
        const float angle = 360.f * static_cast<float>(i) / static_cast<float>(state.range(1));
        Node& crate = AddCrate(town, AngleAxis(angle, kUp) * kForward * (kHoleDiameter / 2 + 0.3f));
        crate.Require<RigidBody>().SetKinematic(false);
        awake.emplace_back(&crate, crate.position());
    }
    // An untimed step first, so that taking in the new bodies is not measured.
    Physics::Step();

    float heading = 0;
    for (auto _ : state) {
        // Three degrees a step, so the hole's centre goes round its small circle in 120 steps.
        hole.SetPosition(AngleAxis(heading += 3, kUp) * kForward * 0.6f);
        Physics::BeginStep();
        Physics::Step();
        for (const auto& [crate, home] : awake) {
            // The distance is squared: a crate less than 2 units from home is left alone.
            if (SquaredDistance(crate->position(), home) < 4) continue;
            crate->Require<RigidBody>().SetKinematic(true);
            crate->SetPosition(home);
            crate->Require<RigidBody>().SetKinematic(false);
        }
    }
    town.Destroy();
    Application::RunFrame(0, Drawing::Off);
}
BENCHMARK(PhysicsStep)
    ->Args({0, 0})
    ->Args({2500, 0})
    ->Args({2500, 50})
    ->Args({10000, 50})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
