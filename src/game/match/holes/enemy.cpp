// A bot's life, its choice of target and its movement. Eating and growing are in enemy_eating.cpp.
#include "game/match/holes/enemy.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/containers/game_controller.h"
#include "game/core/events/context_hub.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/remote/remote_keys_container.h"
#include "game/core/remote/rs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/difficulty/game_difficulty.h"
#include "game/match/difficulty/local_difficulty.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/hole_motion.h"
#include "game/match/holes/name.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/skins/skin_view.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {

ENGINE_COMPONENT(Enemy);

namespace {

using engine::Vec3;

// The pause between two searches; the time the worker takes comes on top of it.
constexpr float kSearchInterval = 0.5f;
/// In hole widths.
constexpr float kHuntRange = 3;
constexpr int kWanderRange = 5000;
constexpr float kWanderTurnRate = 5;
/// Whole seconds; the upper bound is excluded.
constexpr int kMinPause = 3;
constexpr int kMaxPause = 6;

// Each bot reads this once, in OnCreate, so a tutorial that starts or ends later leaves its speed
// factor as it was.
float TutorialSpeedFactor() {
    const auto* tutorial = ContextHUB<TutorialController>::TryGet();
    if (!tutorial || !tutorial->isTutorialActive() || !tutorial->isTutorialLocationSelected()) return 1;
    return RSController::RSGetRemoteFloat(RemoteKeysContainer::tutorialEnemiesSpeedKoef);
}

bool IsProtected(const IEatable& hole) {
    return hole.isStartImmortal || hole.isImmortal;
}

}  // namespace

// The signal is shared by all bots and built on first use, so it exists however early someone
// connects.
engine::Signal<Enemy&>& Enemy::increasedSize() {
    static engine::Signal<Enemy&> signal;
    return signal;
}

void Enemy::Describe(engine::Fields& fields) {
    fields.Required("enemyName", _enemyName);
}

// The present difficulty is applied by hand first, since the signal reports later changes alone.
void Enemy::OnCreate() {
    _tutorialSpeedCoof = TutorialSpeedFactor();
    _sphereCollider = node().Require<engine::SphereCollider>();
    UpdateLocalDifficultyParameters(GameDifficulty::GetCurrentLocalParameters(), 1);
    LocalDifficulty::difficultyChanged.Connect(this, &Enemy::UpdateLocalDifficultyParameters);
}

void Enemy::OnEnable() {
    StartRoutine(FindFoodProcess());
}

void Enemy::OnStart() {
    // Starts at the number of score thresholds, and UpdateLevelView takes 1 off at each level
    // change: with 12 thresholds it goes 12, 11, 10.
    _sphereCollider->SetRadius(static_cast<float>(ApplicationController::gameController->scoreInLevel.size()));
    Messenger::AddListener(GameEventsBoosters::START_FREEZE, this, &Enemy::Freeze);
    Messenger::AddListener(GameEventsBoosters::STOP_FREEZE, this, &Enemy::StopFreeze);
    Messenger::AddListener(GameEventsBoosters::START_IMMORTAL, this, &Enemy::ForgetPlayer);
    Messenger::AddListener(GameEventsBoosters::DO_EAT_ENEMIES, this, &Enemy::StartPvpMode);
    StartRoutine(FaceNorth());
}

// The timers that would end these states stop with the node.
void Enemy::OnDisable() {
    // A share other than 0 means that Decelerate was cut off before its end, so its clean-up
    // happens here. Otherwise the bot would still be slowed when its node is enabled again.
    if (std::exchange(_deceleratorSpeedMultiplier, 0) != 0) StopFreeze();
    _gettingPlayer = _waitSavePlayer = false;
    _closest = nullptr;
}

// The location, and the spawn point with it, is turned after the bots are made.
engine::Routine Enemy::FaceNorth() {
    co_await engine::Seconds(0.1f);
    node().SetRotation(engine::kNoRotation);
}

void Enemy::SetSkin(engine::Node& skinInstance, const engine::Template<>& skinTemplate) {
    _skinView = skinInstance.Require<SkinView>();
    _skinTemplate = skinTemplate;
}

void Enemy::ApplyName(std::string name) {
    node().SetName(std::move(name));
    _enemyName->UpdateName();
}

void Enemy::UpdateLocalDifficultyParameters(const LocalDifficultyParameters& parameters, float t) {
    _difficulty = parameters.Lerp(t);
}

// Returns a reference so that callers can change the level in place. A bot without an entry in the
// table works on its own `_level` instead.
int& Enemy::tableLevel() {
    int* entry = LocalInformation::enemiesLevels.Find(engine::Ref<IEatable>(this));
    return entry ? *entry : _level;
}

float Enemy::reach() const {
    return BiteReach(scale(), _foodSize);
}

engine::Routine Enemy::FindFoodProcess() {
    while (true) {
        if (!LocalInformation::foodModels.empty()) co_await FindClosestFood();
        co_await engine::Seconds(kSearchInterval);
    }
}

// Searches off the main thread and sets the target once the answer is back. The list must not be
// empty, because its first record is read unchecked; FindFoodProcess sees to that.
engine::Routine Enemy::FindClosestFood() {
    // The worker gets its own copy of the live records that fit; the first always goes, as the answer of last resort.
    const auto& models = LocalInformation::foodModels;
    // The binary search relies on the list being sorted by level, lowest first. With levels 0, 0,
    // 1, 2, 3 and a bot at level 1, `end` points at the 2, so at most three records are copied.
    const auto end = std::ranges::upper_bound(models.begin() + 1, models.end(), _level, {}, &FoodModel::level);
    std::vector<FoodModel> edible;
    edible.reserve(static_cast<size_t>(end - models.begin()));
    edible.push_back(models[0]);
    std::copy_if(models.begin() + 1, end, std::back_inserter(edible),
                 [](const FoodModel& model) { return model.isLive; });
    // Everything is captured by value: the bot may move or grow and the list may change while the
    // worker runs.
    auto search = [edible = std::move(edible), from = node().position(), level = _level] {
        return edible[FoodModelExtension::FindNearest(edible, from, level)].food;
    };
    // By the time the answer arrives the object may be gone or out of the match, so both are
    // checked before it becomes the target. If it fails, the old target stays until the next
    // search.
    const engine::Ref<ObjScore> food = co_await engine::RunOnWorker(std::move(search));
    if (food && food->model()) TargetFood(*food);
}

int Enemy::GetTargetFood(Vec3 from) const {
    return LocalInformation::foodModels.FindNearest(from, _level);
}

// Does the search at once on the calling thread, so that a bot that has just eaten need not wait
// for the next round of FindFoodProcess. The result may be the fallback record 0, which can be
// above the bot's level; EatFood turns such food down.
void Enemy::ForceFindClosestFood() {
    const auto& models = LocalInformation::foodModels;
    if (models.empty()) return;
    if (const auto& food = models[GetTargetFood(node().position())].food) TargetFood(*food);
}

void Enemy::TargetFood(ObjScore& food) {
    _closest = food;
    CurrentMode()->OnEnemyFindTarget(*this);
}

// Each hole that passes the tests replaces the target, so of several in range the last one in
// table order is kept. When none passes, the present target stays.
void Enemy::FindClosestEnemy() {
    const int ownLevel = tableLevel();
    for (const auto& [hole, level] : LocalInformation::enemiesLevels) {
        if (!hole || IsProtected(*hole) || level >= ownLevel) continue;
        // The player is passed over during a pause, and otherwise by chance: the roll gives 0 to
        // 99, so a priority of 30 lets the player through on 30 rolls of 100.
        if (hole.handle() == LocalInformation::player.handle() &&
            (_waitSavePlayer || engine::Dice().Range(0, 100) >= _difficulty.priorityToEatPlayer)) {
            continue;
        }
        const Vec3 position = hole->getSceneObject().position() * Vec3(1, 2, 1);
        // The range grows with the bot: at scale 2 it is 6 units.
        if (glm::distance(node().position(), position) < kHuntRange * scale()) _closest = hole;
    }
}

void Enemy::OnUpdate() {
    // Eating goes by distance, so it would go on in a frozen match, or in the frame in which another bot froze it.
    if (engine::Time::delta() <= 0 || engine::Time::scale() <= 0) return;
    if (!_closest) return Wander();

    const Vec3 point = OnGround(_closest->getSceneObject().position());
    // EatObject replaces `_closest`, so the frame ends here instead of driving on towards the old
    // point. The check that follows can start a chase but cannot eat the player.
    if (glm::distance(point, node().position()) <= reach()) {
        EatObject(*_closest);
        return CheckPlayer(false);
    }
    const float koef = LocalInformation::enemiesSpeedKoef;
    // The scoreboard factor slows turning and driving alike, while the tutorial factor touches the
    // speed alone.
    Drive(point, ApplicationController::settingsContainer().enemiesRotationSpeed * koef, koef * _tutorialSpeedCoof);
    CheckPlayer(_gettingPlayer || _closest.handle() == LocalInformation::player.handle());
}

// A new point is drawn every frame, so the bot never arrives anywhere; the turn rate and the
// constantly changing goal make its path meander.
void Enemy::Wander() {
    const int x = engine::Dice().Range(-kWanderRange, kWanderRange);
    const int z = engine::Dice().Range(-kWanderRange, kWanderRange);
    Drive(Vec3(x, 0, z), kWanderTurnRate, 1);
}

// The factors multiply, and the slowdown is a share taken off: speed 10, difficulty 1.2, factor 1
// and a slowdown of 0.5 give 6.
void Enemy::Drive(Vec3 point, float turnRate, float speedFactor) {
    DriveTowards(node(), *_skinView, point, turnRate,
                 speed * _difficulty.enemiesSpeedMultiplier * speedFactor * (1 - _deceleratorSpeedMultiplier));
}

// A chase does not change where the bot drives, only that it takes the player when in reach.
void Enemy::CheckPlayer(bool isReachingForPlayer) {
    PlayerControl* player = LocalInformation::player.get();
    // `_eatPlayerDO` is granted in UpdateLevelView and withdrawn by EndChase, so after a chase the
    // bot needs another level change before it can start a new one.
    if (!player || IsProtected(*player) || _waitSavePlayer || !_eatPlayerDO) return;
    const float distance = glm::distance(node().position(), player->node().position());
    if (!isReachingForPlayer) {
        // A running chase is left alone here, otherwise its timer would start afresh each time the
        // bot eats something on the way.
        if (_gettingPlayer || distance > kHuntRange * scale()) return;
        _waitStopEatPlayer.Stop();
        _waitStopEatPlayer = StartRoutine(WaitStopEatPlayer());
    } else if (LocalInformation::playerLevel >= tableLevel()) {
        EndChase();
    } else if (distance < reach()) {
        EatObject(*player);
        EndChase();
    }
}

void Enemy::EndChase() {
    _eatPlayerDO = _gettingPlayer = false;
}

// Limits how long a chase may last. If the time runs out before the player is caught, the bot
// gives up and then leaves the player alone for a while.
engine::Routine Enemy::WaitStopEatPlayer() {
    const AdditionalSettingsContainer& settings = ApplicationController::settingsContainer();
    _gettingPlayer = true;
    co_await engine::Seconds(
        static_cast<float>(engine::Dice().Range(settings.waitStopEatPlayerMin, settings.waitStopEatPlayerMax)));
    EndChase();
    StartWaitingSavePlayer();
}

void Enemy::ForgetPlayer() {
    // The timer has to stop first, or it would run out later and start a second pause of its own.
    _waitStopEatPlayer.Stop();
    EndChase();
    StartWaitingSavePlayer();
}

void Enemy::StartWaitingSavePlayer() {
    StartRoutine(WaitSavePlayer());
}

engine::Routine Enemy::WaitSavePlayer() {
    _waitSavePlayer = true;
    // Gives 3, 4 or 5 seconds.
    co_await engine::Seconds(static_cast<float>(engine::Dice().Range(kMinPause, kMaxPause)));
    _waitSavePlayer = false;
}

void Enemy::StartPvpMode() {
    ShowPvpEffect();
    StartEatEnemies();
}

}  // namespace nebrix
