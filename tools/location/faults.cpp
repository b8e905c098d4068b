/*
 * Holds a surveyed location against fixed figures and turns each shortcoming into a line of text,
 * usually with the remedy. FindFaults runs one Inspector for one pass. Its checks read the survey
 * and write to a shared fault map, through Blame for a placed thing and through Lack for the
 * location as a whole. The map merges repeats, so the lines are put together only after the last
 * check. Footprints are filled with indices into the survey's things, by which a hit leads back to
 * the thing that was hit.
 */
#include "location/faults.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/data/asset.h"
#include "engine/render/layouts/footprints.h"
#include "game/core/containers/game_controller.h"
#include "game/world/size_levels.h"

namespace location {
namespace {

using engine::Footprints;
using engine::Placement;
using engine::Vec2;
using engine::Vec3;
using Role = Survey::Role;
using Thing = Survey::Thing;

// docs/scale.md and docs/locations.md give these figures.
constexpr std::array kFewestOfLevel{400, 50, 20, 10, 8, 5, 3, 2, 1, 1};
constexpr size_t kFewestObjects = 600;
constexpr size_t kMostObjects = 2500;
constexpr size_t kFewestSpawns = 10;
constexpr float kSpawnInset = 10;
constexpr float kSnackReach = 15;
constexpr int kFewestSnacks = 12;
// Limits an object's lowest point both above and below the ground, and is also the height up to
// which decor inside the arena is let pass as flat.
constexpr float kHighestHover = 0.35f;
/// Boxes are looser than their models, so they may run into each other this far.
constexpr float kTolerance = 0.15f;

// Height is y, so it is dropped, and the y of a Vec2 made here is a world z.
Vec2 OnGround(Vec3 position) {
    return {position.x, position.z};
}

// Keeps a reference to the survey, which must outlive it. Nothing clears the faults, so a second
// pass would count each placed thing's faults again.
class Inspector {
public:
    explicit Inspector(const Survey& survey) : _survey(survey) {}

    // Callable only on a temporary, which holds an Inspector to its single pass.
    std::vector<std::string> Inspect() && {
        CheckLevels();
        CheckOverlaps();
        CheckRoutes();
        CheckSpawns();
        for (const Thing* object : _survey.All(Role::Object)) CheckObject(*object);
        for (const Thing* scenery : _survey.All(Role::Scenery)) CheckScenery(*scenery);
        for (const Thing* walker : _survey.All(Role::Walker)) CheckWalker(*walker);

        std::vector<std::string> lines;
        for (const auto& [key, fault] : _faults) {
            // The count includes the fault that is told: three under one key give the worst one's
            // text and "(3 like it)". Lack leaves the count at 0, so its lines get no suffix.
            lines.push_back(fault.text + (fault.count > 1 ? fmt::format(" ({} like it)", fault.count) : ""));
        }
        return lines;
    }

private:
    struct Fault {
        std::string text;
        int count = 0;
        float severity = 0;
    };

    /// Of the faults of one kind on one line, the most severe is told.
    void Blame(const Thing& thing, std::string_view kind, std::string_view advice, float severity = 0) {
        const Placement& placed = thing.placed;
        // The advice stays out of the key, so figures that differ between copies do not split a
        // fault. Whatever a caller puts into the kind does split it.
        Fault& fault = _faults[placed.source + std::string(kind)];
        // The first fault is written whatever its severity, a later one only if it is strictly
        // worse. Severities 0.5, 2 and 1 leave the text of the 2 and a count of 3; kinds told
        // without a severity keep their first text.
        if (fault.count++ > 0 && severity <= fault.severity) return;
        fault.severity = severity;
        fault.text = fmt::format("{}: {} at {:.1f} {:.1f} {}{}", placed.source, placed.name, placed.position.x,
                                 placed.position.z, kind, advice);
    }

    void Lack(const std::string& what) {
        _faults[what] = {fmt::format("data/layouts/{}.yaml: {}", _survey.layout, what)};
    }

    void CheckLevels() {
        const size_t total = _survey.All(Role::Object).size();
        if (total < kFewestObjects || total > kMostObjects) {
            Lack(fmt::format("{} objects; a location holds {} to {}", total, kFewestObjects, kMostObjects));
        }
        const auto& tables = engine::LoadAsset<nebrix::GameController>("Locations/Base");
        const std::vector<int> counts = _survey.CountByLevel();
        int score = 0;
        for (int level = 0; level < _levels.count(); ++level) {
            const bool isLast = level + 1 == _levels.count();
            // 45 objects of level 1 against the 50 required give 5 missing. The at() throws if
            // there are more levels than figures in the table.
            if (const int missing = kFewestOfLevel.at(level) - counts[level]; missing > 0) {
                Lack(fmt::format("add {} of level {}: the longer side from {} to {}", missing, level,
                                 level > 0 ? _levels.limit(level) : 0, isLast ? 24 : _levels.limit(level + 1)));
            }
            // The score runs on from level to level, as a player may eat everything up to the
            // present size. If 400 objects of level 0 give 1 point each and the step to level 1
            // needs 500, level 1 is out of reach. The last level has no step after it to test.
            score += counts[level] * tables.scoreEatFood.at(level);
            if (!isLast && score < tables.scoreInLevel.at(level)) {
                Lack(fmt::format("level {} cannot be earned: all below it is worth {} of the {} points needed",
                                 level + 1, score, tables.scoreInLevel[level]));
            }
        }
    }

    void CheckObject(const Thing& object) {
        if (!_levels.IsSound(object.footprint)) {
            // The length of the footprint is its diagonal. The advice brings that to 94% of the
            // opening: a diagonal of 12 at an opening of 10 gives 9.4 / 12, so 0.78.
            const float fit = _levels.opening(object.level) * 0.94f / glm::length(object.footprint);
            Blame(object, "does not fit its hole", fmt::format("; scale it by {:.2f}", fit));
        }
        const Placement& placed = object.placed;
        // The model's lowest point, scaled, relative to its origin. An origin at 0.5 with a
        // minimum of -0.1 at scale 2 gives 0.3, which passes. Objects have a model here, because
        // the survey refuses those without one.
        const float base = placed.position.y + placed.model->bounds().min.y * placed.scale;
        if (std::abs(base) > kHighestHover) {
            Blame(object, "is off the ground", fmt::format(": its lowest point is at y {:.2f}", base));
        }
        // The corner farthest out decides: an inset of -1.5 there means the object must move 1.5
        // in.
        if (const float over = -LeastInset(placed); over > 0) {
            Blame(object, "is outside the arena", fmt::format("; move it {:.1f} in, or make it decor", over), over);
        }
    }

    void CheckScenery(const Thing& scenery) {
        const Placement& placed = scenery.placed;
        // The height is taken from the model's own origin; the y it is placed at does not count.
        if (!placed.model || placed.model->bounds().max.y * placed.scale <= kHighestHover) return;
        // Only the centre is tested, so decor may straddle the edge. The inset serves as severity,
        // so the piece deepest inside is the one told.
        if (const float inset = _survey.Inset(OnGround(placed.position)); inset > 0) {
            Blame(scenery, "is decor inside the arena, where no hole can take it",
                  fmt::format("; move it {:.1f} out, or make it an object", inset), inset);
        }
    }

    void CheckWalker(const Thing& walker) {
        // Exempt by exact name; in other locations a walker is blamed wherever it stands.
        if (_survey.name == "House" || _survey.name == "City" || _survey.name == "Candy") return;
        Blame(walker, "is a walker in a location that turns", "; use world/stroller");
    }

    void CheckOverlaps() {
        Footprints footprints;
        for (size_t i = 0; i < _survey.things.size(); ++i) {
            const Thing& thing = _survey.things[i];
            if (thing.role != Role::Object || thing.placed.loose) continue;
            // Testing before adding keeps a thing from hitting itself and tries each pair once.
            // Loose things are neither tested nor added, so nothing can overlap them.
            if (const std::optional<size_t> hit = footprints.FindHit(thing.placed, -kTolerance)) {
                const Placement& other = _survey.things[*hit].placed;
                const float depth = Depth(thing.placed, other);
                // The other's name and line are part of the kind, so overlaps are merged for each
                // pair of layout lines and the deepest is told.
                Blame(
                    thing, "overlaps " + Describe(other),
                    fmt::format(" at {:.1f} {:.1f}; move them {:.1f} apart", other.position.x, other.position.z, depth),
                    depth);
            }
            footprints.Add(thing.placed, i);
        }
    }

    /// Movers pass through what stands in their way. That may be something small, or for a person a tree's crown.
    void CheckRoutes() {
        // Movers of level 0 are stopped by objects from level 3 up, larger movers by those from
        // level 1 up.
        const Footprints forPeople = Standing(3);
        const Footprints forVehicles = Standing(1);
        for (const Thing* mover : _survey.All(Role::Object)) {
            if (!mover->moves || !mover->placed.track) continue;
            const std::vector<Vec3>& points = mover->placed.track->points;
            // A track of four points has three legs when open and four when closed, the last
            // leading from point 3 back to point 0. Only that leg needs the remainder.
            for (size_t leg = 0; leg + (mover->placed.track->closed ? 0 : 1) < points.size(); ++leg) {
                CheckLeg(*mover, points[leg], points[(leg + 1) % points.size()],
                         mover->level == 0 ? forPeople : forVehicles);
            }
        }
    }

    void CheckLeg(const Thing& mover, Vec3 from, Vec3 to, const Footprints& obstacles) {
        // The arena is a rectangle, so a leg whose two ends lie inside cannot leave it in between.
        if (std::min(_survey.Inset(OnGround(from)), _survey.Inset(OnGround(to))) < 0) {
            Blame(mover, "has a route that leaves the arena", "");
        }
        Placement ghost = mover.placed;
        // With x as the first argument the angle is counted from +z towards +x: a leg along +z
        // gives 0, one along +x gives 90.
        ghost.turn = glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
        // A copy of the mover is tried every 2 units along the leg. The exact comparison ends the
        // loop only because the last step lands on the end point itself. The first hit ends the
        // leg, so a leg tells of one obstacle at most.
        for (ghost.position = from; ghost.position != to; ghost.position = engine::MoveTowards(ghost.position, to, 2)) {
            if (const std::optional<size_t> hit = obstacles.FindHit(ghost, -kTolerance)) {
                return Blame(mover, "has a route through " + Describe(_survey.things[*hit].placed),
                             fmt::format(" at {:.1f} {:.1f}", ghost.position.x, ghost.position.z));
            }
        }
    }

    void CheckSpawns() {
        const std::vector<const Thing*> spawns = _survey.All(Role::Spawn);
        if (spawns.size() < kFewestSpawns) Lack(fmt::format("add {} spawn points", kFewestSpawns - spawns.size()));
        const Footprints obstacles = Standing(1);
        const std::vector<const Thing*> objects = _survey.All(Role::Object);
        for (const Thing* spawn : spawns) {
            const Vec3 position = spawn->placed.position;
            if (const float shortOf = kSpawnInset - _survey.Inset(OnGround(position)); shortOf > 0) {
                Blame(*spawn, "is too near the edge", fmt::format("; move it {:.1f} in", shortOf), shortOf);
            }
            // Half the opening of level 0 is the margin, so an object must keep clear of a hole
            // that size, not just of its centre. Level 0 objects are no obstacle here; below they
            // count as snacks.
            if (const std::optional<size_t> hit = obstacles.FindHit(spawn->placed, _levels.opening(0) / 2)) {
                Blame(*spawn, "lies under " + Describe(_survey.things[*hit].placed), "");
            }
            const auto snacks = std::ranges::count_if(objects, [&](const Thing* object) {
                return object->level == 0 && glm::distance(object->placed.position, position) < kSnackReach;
            });
            if (snacks < kFewestSnacks) {
                // The number missing is part of the kind: 9 snacks found give "needs 3 more", and
                // only spawns of the same line that lack 3 as well are merged with it.
                Blame(*spawn, fmt::format("needs {} more small things within {}", kFewestSnacks - snacks, kSnackReach),
                      fmt::format(" of {:.0f} {:.0f}", position.x, position.z));
            }
        }
    }

    // Leaves out whatever moves, so a mover's ghost can hit neither the mover itself nor another
    // one. The index must be that of survey.things, because callers look the hit up there.
    Footprints Standing(int lowestLevel) const {
        Footprints footprints;
        for (size_t i = 0; i < _survey.things.size(); ++i) {
            const Thing& thing = _survey.things[i];
            if (thing.role == Role::Object && !thing.moves && thing.level >= lowestLevel)
                footprints.Add(thing.placed, i);
        }
        return footprints;
    }

    float LeastInset(const Placement& placed) const {
        float least = engine::kInfinity;
        for (Vec2 corner : Footprints::Corners(placed, 0)) least = std::min(least, _survey.Inset(corner));
        return least;
    }

    static std::string Describe(const Placement& placed) { return fmt::format("{} of {}", placed.name, placed.source); }

    /// Where a box's corners fall along an axis: the least and the most.
    static std::pair<float, float> Shadow(const std::array<Vec2, 4>& corners, Vec2 axis) {
        // Starts inside out, so the first corner sets both ends.
        std::pair range(engine::kInfinity, -engine::kInfinity);
        for (Vec2 corner : corners) {
            range.first = std::min(range.first, glm::dot(corner, axis));
            range.second = std::max(range.second, glm::dot(corner, axis));
        }
        return range;
    }

    /// The shortest move that parts two boxes.
    static float Depth(const Placement& first, const Placement& second) {
        // Margin 0 takes the full boxes, without the tolerance the overlap test allows, so the
        // advised move parts them entirely.
        const std::array a = Footprints::Corners(first, 0);
        const std::array b = Footprints::Corners(second, 0);
        float depth = engine::kInfinity;
        // Two neighbouring sides of each box give every direction in which two rectangles can be
        // parted by the least move. The corners must run round the box in order, and no side may
        // have length zero, or normalize has no direction to give.
        for (Vec2 side : {a[1] - a[0], a[2] - a[1], b[1] - b[0], b[2] - b[1]}) {
            const Vec2 axis = glm::normalize(side);
            const auto [fromA, toA] = Shadow(a, axis);
            const auto [fromB, toB] = Shadow(b, axis);
            // Either box may be the one to give way. Shadows 0 to 4 and 3 to 8 overlap by 1 one
            // way and 8 the other, so 1 is kept.
            depth = std::min({depth, toA - fromB, toB - fromA});
        }
        return depth;
    }

    const Survey& _survey;
    const nebrix::SizeLevels _levels = nebrix::SizeLevels::Shared();
    engine::OrderedMap<std::string, Fault> _faults;
};

}  // namespace

std::vector<std::string> FindFaults(const Survey& survey) {
    return Inspector(survey).Inspect();
}

}  // namespace location
