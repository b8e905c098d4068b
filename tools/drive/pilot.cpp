/*
 * Steers the player's hole through a match. Direction is the entry: at intervals, or once its
 * target is gone, it has ChooseTarget weigh food and bots by value against distance, then blends
 * the way to the winner with a push round dangers. WeighFood also refills the list of forbidden
 * food that Repulsion reads until the next choice. Targets that take too long are shunned for a
 * while. The player, the joystick and the game controller are dereferenced unchecked, so a match
 * must be under way.
 */
#include "drive/pilot.h"

#include <algorithm>
#include <array>

#include "engine/base/enum.h"
#include "engine/base/time.h"
#include "game/core/containers/game_controller.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/events/stages/stage_event_handler.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/steering/arena.h"
#include "game/match/steering/joystick.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/tasks/task_conditions.h"

namespace drive {
namespace {

using engine::Vec2;
using nebrix::TaskType;
using Match = nebrix::LocalInformation;

// Seconds of game time between choices; the direction itself is worked out anew on each call.
constexpr double kChoiceInterval = 0.15;
/// Seconds beyond the drive to a target, and for which one that got away is left alone.
constexpr double kPatience = 2;
constexpr double kShunSeconds = 4;
/// The present target counts this much more, so that the hole does not dither.
constexpr float kLoyalty = 1.4f;
/// What a task's object or a bot is worth, in bites of the hole's own level.
constexpr float kWantedBites = 5;
// With the factor for the main task, a unique object comes to 60 * 4 = 240 bites, against 14 for a
// bot.
constexpr float kUniqueBites = 60;
constexpr float kBotBites = 14;
constexpr float kMainTaskFactor = 4;

// Drops the height: the result's y is the world's z.
Vec2 Place(engine::Vec3 position) {
    return {position.x, position.z};
}

Vec2 Here() {
    return Place(Match::player->node().position());
}

float HoleWidth() {
    return Match::player->node().localScale().x;
}

// Confine moves the place to where a hole of this width may be. If that shifts it by less than
// half the width, the hole still covers it: at width 4, a shift of 1.5 will do and 2.5 will not.
bool IsReachable(Vec2 place) {
    return glm::distance(Place(nebrix::Arena::Confine({place.x, 0, place.y}, HoleWidth())), place) < HoleWidth() / 2;
}

float OwnBite() {
    // The score of food at the player's own level, which is the unit of the bite constants. Task
    // values therefore grow with the hole.
    return static_cast<float>(nebrix::ApplicationController::gameController->scoreEatFood.at(Match::playerLevel));
}

/// The level's tasks that are still to be done, with null for the others. The main task is the first.
std::array<const nebrix::TaskGoal*, nebrix::TASKS_IN_LEVEL> OpenTasks() {
    // Each task keeps its slot. When the main task is done, slot 0 is null and no side task moves
    // up to inherit its factor.
    std::array<const nebrix::TaskGoal*, nebrix::TASKS_IN_LEVEL> tasks{};
    if (nebrix::ApplicationController::isDzen || !nebrix::CurrentMode()->isHaveStoryTasks()) return tasks;
    for (int slot = 0; slot < nebrix::TASKS_IN_LEVEL; ++slot) {
        const auto& task = nebrix::MapsDataBase::GetTask(slot);
        if (!task.isCompleted && !task.isFinished && !task.isFailed) tasks[slot] = &task;
    }
    return tasks;
}

// Asks IsUnique first, so that ordinary food is not matched by whatever its unique type holds.
bool Names(const nebrix::TaskGoal& task, const nebrix::ObjScore& food) {
    return food.thisType.IsUnique() && food.thisType.uniqueObjectType == task.typeObject.uniqueObjectType;
}

// Answers in bites; WeighFood multiplies by the hole's bite and by the main task's factor. Tasks
// that merely count food give a slight 0.02 to any of it, which leaves the choice mostly to score
// and distance.
float BitesForTask(const nebrix::TaskGoal& task, const nebrix::ObjScore& food) {
    switch (task.taskType) {
        case TaskType::AbsorbObjects:
            return nebrix::TaskConditions::IsObjectMatch(task.typeObject, food.thisType) ? kWantedBites : 0;
        case TaskType::UniqueObject: return Names(task, food) ? kUniqueBites : 0;
        case TaskType::CollectObjects:
        case TaskType::CollectObjectsPerSec:
        case TaskType::FirstPlace_CollectObjects:
        case TaskType::LocationPercent:
        case TaskType::LocationPercent_UseSkin:
        case TaskType::LocationPercent_WithoutBooster:
        case TaskType::LocationPercent_WithoutBoosters: return 0.02f;
        default: return 0;
    }
}

// Accepts null, since OpenTasks leaves null in the slots of finished tasks.
bool ForbidsKills(const nebrix::TaskGoal* task) {
    return task &&
           (task->taskType == TaskType::FirstPlace_WithoutKills || task->taskType == TaskType::WinningOnPoints ||
            task->taskType == TaskType::MaximumHoleLevel_WithoutAbsorbingEnemies);
}

/// By name, which also covers the tutorial and event variants of these modes.
bool DoHolesEatHoles() {
    const std::string mode = engine::EnumName(nebrix::CurrentMode()->type());
    const auto isNamed = [&](std::string_view kind) { return mode.find(kind) != std::string::npos; };
    return Match::player->IsEatEnemy && std::ranges::any_of(std::array{"DeathMatch", "Royal", "Boss", "Hunt"}, isNamed);
}

int LevelOf(const engine::Ref<nebrix::Enemy>& bot) {
    const int* level = Match::enemiesLevels.Find(engine::Ref<nebrix::IEatable>(bot));
    // A bot without an entry counts as the player's equal, which makes it neither prey in
    // WeighBots nor a danger in Repulsion.
    return level ? *level : Match::playerLevel;
}

/// Pushes away from a place, fully within `near` and not at all from twice as far.
Vec2 AwayFrom(Vec2 place, float near) {
    // With `near` 3, the push is 1 at distance 3 and 0.5 at 4.5.
    return engine::Normalized(Here() - place) * engine::InverseLerp(2 * near, near, glm::distance(Here(), place));
}

/// Sums values over a coarse grid, to tell heaps from stragglers.
class Density {
public:
    explicit Density(float cellSize) : _cellSize(cellSize) {}
    float& at(Vec2 place) {
        // Half the side is added to put the origin mid-grid and keep indices positive before
        // truncation. With cells of 4, place (10, -6) falls in column 34, row 30. Places beyond
        // the grid share its border cells.
        const glm::ivec2 cell = glm::clamp(glm::ivec2(place / _cellSize + kSide / 2.f), 0, kSide - 1);
        return _cells[cell.y * kSide + cell.x];
    }

private:
    static constexpr int kSide = 64;
    float _cellSize;
    std::array<float, kSide * kSide> _cells{};
};

}  // namespace

Vec2 Pilot::Direction() {
    const double now = engine::Time::now();
    // The exchange clears the target and shuns it in one step. Until the next choice falls due,
    // the hole then only avoids dangers.
    if (_target && now >= _giveUpAt) _shunned[std::exchange(_target, nullptr).get()] = now + kShunSeconds;
    if (now >= _nextChoice || (_target && IsTargetGone())) ChooseTarget();

    Vec2 way{0};
    if (_target) {
        const Vec2 offset = Place(_target->position()) - Here();
        // Inside this distance the hole rests instead of jittering, and a zero offset is never
        // normalized. The limit is 0.6 at width 10, and 0.3 for any width up to 5.
        if (glm::length(offset) > std::max(0.06f * HoleWidth(), 0.3f)) way = glm::normalize(offset);
    }
    // Sliding round a danger gets further than backing away from it.
    const Vec2 away = Repulsion();
    // At right angles to the push; the line below flips it to the side that agrees with the way.
    // For way (1, 0) and push (-1, 0) the sum is (-0.5, -0.7), which slips past instead of
    // stopping dead. Without a danger both terms vanish.
    const Vec2 aside{-away.y, away.x};
    return engine::Normalized(way + 1.5f * away + (glm::dot(aside, way) < 0 ? -aside : aside) * 0.7f);
}

// Needs a target. A bot has no ObjScore, so only its node counts. Food is also gone once it has
// sunk a little: below -0.2 for a hole of width 5.
bool Pilot::IsTargetGone() const {
    const auto* food = _target->Get<nebrix::ObjScore>();
    return !_target->IsActive() || (food && (!food->isActive() || _target->position().y < -0.04f * HoleWidth()));
}

void Pilot::ChooseTarget() {
    const double now = engine::Time::now();
    _nextChoice = now + kChoiceInterval;
    // A second's shunning keeps food that is still falling from being chosen again.
    if (_target && IsTargetGone()) _shunned[std::exchange(_target, nullptr).get()] = now + 1;
    // Must come before the weighing, because Weigh asks only whether an entry exists, not whether
    // it has expired.
    std::erase_if(_shunned, [&](const auto& entry) { return entry.second <= now; });

    Choice best;
    WeighFood(best);
    WeighBots(best);
    // The deadline is set only for a new target; renewing it for the same one would let a hopeless
    // chase go on for ever. At distance 20 and speed 10 it allows 2 + 1.5 * 2 = 5 seconds. The
    // comparison needs the old `_target`, so the assignment comes last.
    if (best.target && best.target != _target) {
        _giveUpAt =
            now + kPatience + 1.5 * glm::distance(Place(best.target->position()), Here()) / Match::joystick->tmSpeed;
    }
    _target = best.target;
}

void Pilot::Weigh(Choice& best, engine::Node& candidate, Vec2 place, float value) const {
    const float loyalty = &candidate == _target.get() ? kLoyalty : 1;
    // Half the width keeps the divisor above zero and stops very close crumbs from beating
    // everything. At width 4, a value of 10 at distance 3 is worth 10 / 5 = 2, or 2.8 for the
    // present target.
    const float worth = loyalty * value / (glm::distance(place, Here()) + 0.5f * HoleWidth());
    if (worth > best.worth && !_shunned.contains(&candidate) && IsReachable(place)) best = {candidate, worth};
}

bool Pilot::Fits(nebrix::ObjScore& food) {
    // The footprint is measured once per object and kept, while the hole's width is read afresh,
    // so food that was too wide can fit after the hole has grown.
    const auto [entry, isNew] = _footprints.try_emplace(&food);
    if (isNew) entry->second = food.node().Require<engine::BoxCollider>().WorldVolume().Footprint();
    return entry->second < HoleWidth();
}

void Pilot::WeighFood(Choice& best) {
    struct Candidate {
        nebrix::ObjScore* food;
        Vec2 place;
        float value;
    };
    const auto tasks = OpenTasks();
    const auto* event = dynamic_cast<const nebrix::StageEventHandler*>(nebrix::CurrentMode().get());
    const auto& scores = nebrix::ApplicationController::gameController->scoreEatFood;
    const float bite = OwnBite();
    std::vector<Candidate> candidates;
    Density density(2 * HoleWidth());
    // Refilled on each choice, so tasks that have closed stop forbidding anything.
    _forbidden.clear();

    for (const nebrix::FoodModel& model : Match::foodModels) {
        // Stopping here relies on foodModels being in ascending order of level.
        if (model.level > Match::playerLevel + 1) break;
        // At player level 3, food of levels 0 to 2 passes unmeasured, while 3 and 4 must fit.
        // Level 0 is never measured, even for a hole of level 0.
        if (!model.isLive || (model.level > 0 && model.level >= Match::playerLevel && !Fits(*model.food))) continue;
        float value = static_cast<float>(scores[model.level]);
        if (event && event->IsWanted(*model.food)) value += bite * kWantedBites * kMainTaskFactor;
        for (const nebrix::TaskGoal* task : tasks) {
            if (!task) continue;
            // Values add up, so food that serves two tasks outweighs food that serves one.
            value += bite * BitesForTask(*task, *model.food) * (task == tasks[0] ? kMainTaskFactor : 1);
            if (task->taskType == TaskType::DontEatUniqueObject && Names(*task, *model.food)) {
                _forbidden.push_back(model.food);
            }
        }
        // Food just forbidden can only be the last entry. It is skipped before the density too, so
        // that it does not make its surroundings attractive.
        if (!_forbidden.empty() && _forbidden.back() == model.food) continue;
        candidates.push_back({model.food.get(), Place(model.position), value});
        density.at(Place(model.position)) += value;
    }
    // A second pass, as the density is complete only once all candidates are in. An object's own
    // value is part of its cell: alone there with value 10, it weighs 15.
    for (const auto& [food, place, value] : candidates) {
        Weigh(best, food->node(), place, value + 0.5f * density.at(place));
    }
}

void Pilot::WeighBots(Choice& best) const {
    if (!DoHolesEatHoles() || std::ranges::any_of(OpenTasks(), ForbidsKills)) return;
    for (const auto& bot : Match::enemies) {
        // Only bots of a strictly lower level are prey.
        if (!bot || !bot->node().IsActive() || LevelOf(bot) >= Match::playerLevel) continue;
        Weigh(best, bot->node(), Place(bot->node().position()), kBotBites * OwnBite());
    }
}

Vec2 Pilot::Repulsion() const {
    Vec2 sum{0};
    for (const auto& food : _forbidden) {
        // Food may have vanished since the last choice, hence the check. The push is at its full
        // strength when the hole and the object, taken as circles, would touch.
        if (food) sum += AwayFrom(Place(food->getPosition()), 0.5f * (HoleWidth() + food->size()));
    }
    if (!DoHolesEatHoles()) return sum;
    const bool isSafe = Match::player->isStartImmortal || Match::player->isImmortal;
    const bool sparesBots = std::ranges::any_of(OpenTasks(), ForbidsKills);
    for (const auto& bot : Match::enemies) {
        if (!bot || !bot->node().IsActive()) continue;
        const int lead = LevelOf(bot) - Match::playerLevel;
        const Vec2 place = Place(bot->node().position());
        // Scaled by the bot's own width: for one of width 5 the push is full within 6 and fades
        // out towards 12. Bots of equal level are ignored.
        if (lead > 0 && !isSafe) sum += AwayFrom(place, 1.2f * bot->node().localScale().x);
        // Weaker bots are kept at a distance when an open task forbids kills, since running over
        // one by accident would count.
        if (lead < 0 && sparesBots) sum += AwayFrom(place, 0.8f * HoleWidth());
    }
    return sum;
}

}  // namespace drive
