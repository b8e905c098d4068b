/*
 * Runs a hole of the player's team: each frame it picks the nearest food, lets the mode change
 * that target, then drives towards it or eats it. Food is reported to the player and the mode, a
 * bot to the mode, and then the clone's score is checked against the level thresholds. Level and
 * score stand in shared tables keyed by the clone, entered at start and removed on destruction.
 * The level is also kept in the clone, and the clones controller carries a raise over to the
 * table.
 */
#include "game/match/holes/player_clone.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/boosters/booster_container.h"
#include "game/core/containers/game_controller.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/flow/game_manager.h"
#include "game/match/flow/spawn_point.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/hole_motion.h"
#include "game/match/holes/name.h"
#include "game/match/holes/player_clones_controller.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/steering/joystick.h"
#include "game/skins/skin_view.h"
#include "game/skins/skins_data_base.h"

namespace nebrix {

ENGINE_COMPONENT(PlayerClone);

namespace {

constexpr float kTurnRate = 10;
/// In clone widths.
constexpr float kHuntRange = 3;
/// The share by which a clone may be slower or faster than the player.
constexpr float kSpeedSpread = 0.1f;

}  // namespace

PlayerClone& PlayerClone::Create(engine::Vec3 position, engine::Vec3 size, int level, const engine::Template<>& skin) {
    const PrefabsContainer& prefabs = ApplicationController::prefabs();
    engine::Node& hole = prefabs.playerClone.Instantiate(engine::World::scene(), position);
    hole.SetLocalScale(size);
    auto& clone = hole.Require<PlayerClone>();
    clone.SetSkin(skin.Instantiate(hole).Require<SkinView>());
    clone.SetCloneLevel(level);
    prefabs.respawnEffect.Instantiate(hole);
    return clone;
}

PlayerClone& PlayerClone::CreateClone(engine::Vec3 size, int level) {
    engine::Vec3 position = LocalInformation::player->node().position();
    // Shifted by up to one size each way, so a clone of size 2 appears within 2 of the player on
    // either axis.
    position.x += engine::Dice().Range(-size.x, size.x);
    position.z += engine::Dice().Range(-size.x, size.x);
    PlayerClone& clone =
        Create(position, size, level, ApplicationController::skinsData().currentSkin().currentLevel().model);
    // The label takes its text from the node's name, so this is what players read.
    clone.node().SetName(std::string(Name::kCloneName));
    return clone;
}

void PlayerClone::Describe(engine::Fields& fields) {
    fields.Required("nickName", _nickName);
    fields.Operation("DisableImmortal", this, &PlayerClone::DisableImmortal);
    fields.Operation("DisableObject", this, &PlayerClone::DisableObject);
}

void PlayerClone::OnCreate() {
    // The booster's level is a default, which SetCloneLevel can replace.
    _level = GetCurrentBoosterCharacteristics<CloneBoosterCharacteristics>(BoosterType::Clone).clonesLevelIndex;
    ++LocalInformation::clonesCount;
}

void PlayerClone::OnStart() {
    // Drawn once and kept: a joystick speed of 10 gives a clone between 9 and 11.
    _speed = LocalInformation::joystick->tmSpeed * engine::Dice().Range(1 - kSpeedSpread, 1 + kSpeedSpread);
    const auto levels = ApplicationController::gameController->scoreInLevel.size();
    node().Require<engine::SphereCollider>().SetRadius(static_cast<float>(levels));
    LocalInformation::enemiesLevels[this] = _level;
    LocalInformation::scores[this] = _level;
    _nickName->UpdateName();
    Messenger::AddListener(GameEventsBoosters::DO_EAT_ENEMIES, this, &ShowPvpEffect);
}

void PlayerClone::OnDestroy() {
    LocalInformation::enemiesLevels.Remove(this);
    LocalInformation::scores.Remove(this);
    // A reset may have cleared the count earlier in this frame.
    LocalInformation::clonesCount = std::max(LocalInformation::clonesCount - 1, 0);
}

void PlayerClone::OnUpdate() {
    const auto& models = LocalInformation::foodModels;
    // These checks come before the lookup because its result is used as an index into the list.
    // With no food left, the mode is not asked for a target either.
    if (engine::Time::delta() <= 0 || models.empty() || node().IsDoomed()) return;
    _closest = models[models.FindNearest(node().position(), _level)].food;
    // FindClosestEnemy writes the same field, so a mode that calls it here puts a bot in place of
    // the food.
    CurrentMode()->OnCloneFindTarget(*this);
    if (!_closest) return;

    // The target is brought down to the ground so that its height does not add to the distance.
    const engine::Vec3 point = OnGround(_closest->getSceneObject().position());
    if (glm::distance(node().position(), point) <= BiteReach(node().localScale().x, _foodSize)) {
        // The target is cleared before the bite, so closest() is already null while Eat calls the
        // player and the mode.
        Eat(*std::exchange(_closest, nullptr));
    } else {
        DriveTowards(node(), *_skin, point, kTurnRate, _speed);
    }
}

void PlayerClone::FindClosestEnemy() {
    // The range limit serves as the first best: a clone 2 wide considers bots nearer than 6, and
    // each hit narrows that. Without a hit the target chosen earlier stays.
    float best = kHuntRange * node().localScale().x;
    for (const auto& bot : LocalInformation::enemies) {
        if (!bot || !bot->node().IsActive() || bot->isStartImmortal || bot->isImmortal) continue;
        const int* level = LocalInformation::enemiesLevels.Find(engine::Ref<IEatable>(bot));
        // Equal levels are passed over: a clone at level 3 hunts bots at 2 or below. A bot without
        // an entry is skipped too.
        if (!level || *level >= _level) continue;
        const float distance = glm::distance(node().position(), bot->node().position());
        if (distance < best) {
            best = distance;
            _closest = bot;
        }
    }
}

void PlayerClone::StartWaitRespawnEnemy(IEatable& eaten) {
    LocalInformation::gameManagerComp->RespawnLater(eaten);
}

void PlayerClone::Eat(IEatable& target) {
    const auto mode = CurrentMode();
    if (auto* food = dynamic_cast<ObjScore*>(&target); food && food->CanBeEaten()) {
        const int foodLevel = food->EatFoodMath(node(), true);
        LocalInformation::player->OnCloneEatFood(*food, foodLevel);
        mode->GetScoreByCloneEatingFood(*this, foodLevel);
    }
    if (auto* bot = dynamic_cast<Enemy*>(&target)) EatEnemy(*bot);
    // The mode is told and the level checked even when the target could no longer be eaten.
    mode->OnCloneScoreAddReaction();
    TryLevelUp();
}

void PlayerClone::EatEnemy(Enemy& bot) {
    // Another hole may have taken it in this frame.
    const engine::Node& object = bot.node();
    if (!object.IsActive() || object.IsDoomed() || bot.isStartImmortal || bot.isImmortal) return;
    Enemy::CreateDeathEffect(object.position(), object.localScale());
    CurrentMode()->OnCloneEatEnemy(*this, bot);
}

void PlayerClone::TryLevelUp() {
    const auto& thresholds = ApplicationController::gameController->scoreInLevel;
    const int* score = LocalInformation::scores.Find(engine::Ref<IEatable>(this));
    // An entry is the score needed to leave that level, and the last level is final: with 5
    // entries, level 4 climbs no further. One call gives one level, so a large gain is worked off
    // over later meals.
    if (!score || _level + 1 >= std::ssize(thresholds) || *score < thresholds[_level]) return;
    // The field is raised first and its new value passed on, which keeps it equal to the entry in
    // the level table.
    LocalInformation::playerClonesController->OnCloneLevelUp(*this, ++_level);
}

void PlayerClone::GrowTo(float size) {
    _growth.Stop();
    // Starts from the present width, so a growth that was cut short goes on without a jump.
    _growth = StartRoutine(GameControllerInstance::LevelUpPlayer(node(), node().localScale().x, size));
}

void PlayerClone::EnableImmortal(float seconds) {
    _immortalRoutine.Stop();
    _immortalRoutine = StartRoutine(StayImmortal(seconds));
}

engine::Routine PlayerClone::StayImmortal(float seconds) {
    isStartImmortal = true;
    // When the time is started anew, the stopped routine never reaches DisableImmortal, so its
    // effect is still there and is used again.
    if (!_immortalParticle) _immortalParticle = ApplicationController::prefabs().immortalEffect.Instantiate(node());
    co_await engine::Seconds(seconds);
    DisableImmortal();
}

void PlayerClone::DisableImmortal() {
    isStartImmortal = false;
    if (const auto effect = std::exchange(_immortalParticle, nullptr)) effect->Destroy();
    // For a call from outside this ends the wait, so that an old timer cannot cut a later
    // immortality short.
    _immortalRoutine.Stop();
}

void PlayerClone::DisableObject() {
    // The node is only switched off here, and its level entry stays until OnDestroy.
    LocalInformation::scores.Remove(this);
    SpawnPointExtensions::Release(node());
    ResetActor();
}

void PlayerClone::ResetActor() {
    // Tweens left running would go on changing a node that is switched off.
    engine::Tween::KillAllOf(node());
    node().SetActive(false);
}

}  // namespace nebrix
