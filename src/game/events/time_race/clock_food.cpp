/*
 * Finds free ground for clocks and pays out their seconds when they are eaten. GetSpawnPoints
 * turns each food of the location into a circle, draws seeded random spots and keeps those outside
 * all circles; a kept spot then becomes a circle itself. A placed ClockFood needs Initialize,
 * which ties it to the ObjScore on its node, so that eating that food reaches the listeners of
 * onEated.
 */
#include "game/events/time_race/clock_food.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/data/codecs.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_system.h"
#include "game/match/food/obj_score.h"

namespace nebrix {
namespace {

using engine::Vec2;

/// The free ground that a clock needs around its middle.
constexpr float kClearance = 1.3f;
/// The share of the built-up area, from its middle, that gets clocks.
constexpr float kSpread = 0.9f;
// Ends the search on crowded ground: for a count of 5 it stops after 1000 draws, however few spots
// were found.
constexpr int kTriesPerPoint = 200;

struct Obstacle {
    Vec2 place;
    float radius;
};

std::vector<Obstacle> ObstaclesOf(engine::Node& location) {
    std::vector<Obstacle> obstacles;
    for (const ObjScore* food : location.GetAllInChildren<ObjScore>()) {
        const engine::Node& thing = food->node();
        const engine::Vec3 place = location.ToLocal(thing.position());
        const engine::Vec3 size = thing.Require<engine::BoxCollider>().size() * thing.localScale();
        // Half the diagonal reaches the corners of the box, so the food's own turn does not
        // matter: a footprint of 3 by 4 gives 5 / 2 + 1.3 = 3.8.
        obstacles.push_back({{place.x, place.z}, glm::length(Vec2(size.x, size.z)) / 2 + kClearance});
    }
    return obstacles;
}

}  // namespace

ENGINE_COMPONENT(ClockFood);

void ClockFood::Describe(engine::Fields& fields) {
    fields.Required("timePrice", _timePrice).Range(1);
    fields.Required("destroyParticle", _destroyParticle);
    fields.Optional("particlesPositionOffset", _particlesPositionOffset);
}

void ClockFood::Initialize() {
    ObjScore& food = node().Require<ObjScore>();
    food.onEatAction.Connect(this, &ClockFood::OnEaten);
    // The particles appear where the clock stood at this moment, wherever its node is when it is
    // eaten.
    _startPosition = node().position();
    food.AwakeActor();
    food.StartActor();
}

void ClockFood::OnEaten() {
    AudioSystem::Play(AudioSystem::action().eventClockEat);
    _destroyParticle.Instantiate(engine::World::scene(), _startPosition + _particlesPositionOffset);
    // This ends the swallowing before the mode hears of it.
    node().SetActive(false);
    onEated.Emit(_timePrice);
}

void ClocksSpawnPoints::Describe(engine::Fields& fields) {
    fields.Required("seed", seed);
    fields.Required("count", count).Range(0);
    fields.Required("spacing", spacing).Range(0);
}

std::vector<engine::Vec3> ClocksSpawnPoints::GetSpawnPoints(engine::Node& location) const {
    std::vector<Obstacle> obstacles = ObstaclesOf(location);
    // Each axis keeps its own maximum, measured from the location's origin: food at (10, -4) and
    // (-6, 8) gives a reach of (9, 7.2). Without food it stays 0.
    Vec2 reach{0};
    for (const Obstacle& obstacle : obstacles) reach = glm::max(reach, kSpread * glm::abs(obstacle.place));

    engine::Random random(static_cast<uint64_t>(seed));
    std::vector<engine::Vec3> points;
    for (int tries = 0; tries < count * kTriesPerPoint && std::ssize(points) < count; ++tries) {
        const Vec2 spot{random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y)};
        const auto covers = [spot](const Obstacle& it) { return glm::distance(it.place, spot) < it.radius; };
        if (std::ranges::any_of(obstacles, covers)) continue;
        points.emplace_back(spot.x, 0, spot.y);
        // The radius is the spacing alone, without kClearance. A later spot exactly that far away
        // is still accepted, as the test is a strict less-than.
        obstacles.push_back({spot, spacing});
    }
    return points;
}

}  // namespace nebrix
