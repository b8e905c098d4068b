// How a bot eats, grows, is slowed, and leaves the match.
#include <algorithm>

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/containers/game_controller.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/extentions.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/flow/game_manager.h"
#include "game/match/flow/spawn_point.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/name.h"
#include "game/match/holes/player_clone.h"
#include "game/match/holes/player_clones_controller.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/modes/base_game_mode_parameters.h"

namespace nebrix {
namespace {

/// What `chanceToGetX2Food` grants, despite its name.
constexpr float kLuckyBiteFactor = 3;

const GameController& Location() {
    return *ApplicationController::gameController;
}

// The roll runs from 0 to 99, so 0 percent never succeeds, 100 always does, and 25 succeeds on 0
// to 24.
bool Roll(int percent) {
    return engine::Dice().Range(0, 100) < percent;
}

}  // namespace

// Picks the handling by the prey's actual class. Prey that is already inactive or doomed brings
// nothing, but the bot still drops its target and looks for new food.
void Enemy::EatObject(IEatable& prey) {
    // Two bots may reach the same prey in one frame.
    if (const engine::Node& object = prey.getSceneObject(); object.IsActive() && !object.IsDoomed()) {
        if (auto* food = dynamic_cast<ObjScore*>(&prey)) {
            EatFood(*food);
        } else if (auto* player = dynamic_cast<PlayerControl*>(&prey)) {
            EatPlayer(*player);
        } else if (auto* enemy = dynamic_cast<Enemy*>(&prey)) {
            EatEnemy(*enemy);
        } else if (auto* clone = dynamic_cast<PlayerClone*>(&prey)) {
            ScoreAddEnemy(clone->level());
            LocalInformation::playerClonesController->OnCloneEaten(*clone);
        }
    }
    // Cleared before the search, because ForceFindClosestFood sets nothing when the food list is
    // empty; the bot then wanders instead of returning to what it ate.
    _closest = nullptr;
    ForceFindClosestFood();
}

void Enemy::EatPlayer(PlayerControl& player) {
    if (_waitSavePlayer) return;
    player.OnDead();
    Extentions::DoVibration(ApplicationController::settingsContainer().vibroEatEnemy);
    CurrentMode()->OnEnemyEatPlayer(*this, player);
}

void Enemy::EatEnemy(Enemy& prey) {
    // Prey without an entry in the level table earns no score, yet the effect and the mode's
    // handling still follow.
    if (const int* level = LocalInformation::enemiesLevels.Find(engine::Ref<IEatable>(prey))) ScoreAddEnemy(*level);
    CreateDeathEffect(prey.node().position(), prey.node().localScale());
    CurrentMode()->OnEnemyEatEnemy(*this, prey);
}

void Enemy::EatFood(ObjScore& food) {
    // The target may have been chosen as a last resort or swallowed by another hole since, so
    // level and state are checked again at the moment of the bite.
    if (food.foodLevel() > _level || !food.CanBeEaten()) return;
    // A bot that is ahead of the player scores only some of its bites.
    const int lead = _level - LocalInformation::playerLevel;
    // At level 5 against a player at 4 the first-step chance applies, and against 3 or lower the
    // larger-lead chance. A bot level with the player or behind always scores.
    const int skipChance = lead >= 2   ? _difficulty.chanceToNotGetFoodIfMoreThanOneSizeLarger
                           : lead == 1 ? _difficulty.chanceToNotGetFoodIfOneSizeLarger
                                       : 0;
    // The food is swallowed before the roll, so it disappears even when the bot gets no score for
    // it.
    const int foodLevel = food.EatFoodMath(node(), false);
    if (!Roll(skipChance)) ScoreAddFood(foodLevel);
}

// A bot without an entry in the score table passes on a score of 0, but the mode is still told of
// the bite.
void Enemy::ScoreAddFood(int foodLevel) {
    if (!isScoreGainEnabled) return;
    const auto mode = CurrentMode();
    int score = 0;
    if (LocalInformation::scores.Contains(engine::Ref<IEatable>(this))) {
        const float factor = Roll(_difficulty.chanceToGetX2Food) ? kLuckyBiteFactor : 1;
        score = mode->GetScoreByEnemyEatingFood(*this, foodLevel, factor);
    }
    mode->OnAddScoreByEnemyEatingFood(*this, foodLevel);
    AfterScore(score);
}

void Enemy::ScoreAddEnemy(int preyLevel) {
    if (!isScoreGainEnabled) return;
    const auto mode = CurrentMode();
    const bool isScored = LocalInformation::scores.Contains(engine::Ref<IEatable>(this));
    const int score = isScored ? mode->GetScoreByEnemyEatingEnemy(*this, preyLevel) : 0;
    mode->OnAddScoreByEnemyEatingEnemy(*this, preyLevel);
    AfterScore(score);
}

void Enemy::AfterScore(int score) {
    TryLevelUp(score);
    // Food searches and EatFood compare against `_level`, so it has to catch up with the table
    // after each score.
    _level = tableLevel();
}

// Expects the total score, not the gain, and climbs at most one level per call. With thresholds
// 10, 30, 60 and an earned level of 0, a score of 35 gives level 1; the next call with 35 gives
// level 2. The last threshold is never passed, as the length check stops the climb there.
void Enemy::TryLevelUp(int score) {
    const auto& thresholds = Location().scoreInLevel;
    if (_actualLevel + 1 >= std::ssize(thresholds) || score <= thresholds[_actualLevel]) return;
    // A forced level is ahead of the earned one, so the earned level catches up without any
    // growth. Earned 1 and shown 3 means that the next two earned levels change nothing visible.
    if (_actualLevel < tableLevel()) {
        ++_actualLevel;
    } else if (tableLevel() < Location().modeParameters->maxEnemyLevel) {
        ++_actualLevel;
        ++tableLevel();
        increasedSize().Emit(*this);
        UpdateLevelView();
        CurrentMode()->OnEnemyLevelUp(*this);
    }
}

// Lowers the shown level by one and pulls the score down to match. With thresholds 10, 30, 60, a
// drop from level 2 to 1 turns a score of 45 into 10, while a score of 20 stays, as it already
// lies below 30.
void Enemy::LevelDown() {
    if (tableLevel() == 0) return;
    const int level = --tableLevel();
    const auto& thresholds = Location().scoreInLevel;
    if (int* score = LocalInformation::scores.Find(engine::Ref<IEatable>(this))) {
        if (level == 0) {
            *score = 0;
        } else if (*score >= thresholds.at(level)) {
            *score = thresholds.at(level - 1);
        }
    }
    UpdateLevelView();
}

// Negative steps shrink the bot, and the result is held between 0 and the mode's maximum: level 2
// plus 9 with a maximum of 5 gives 5. `_actualLevel` is left alone, which is how TryLevelUp can
// tell a forced level from an earned one.
void Enemy::FakeLvLUp(int levels) {
    const int level = std::clamp(tableLevel() + levels, 0, Location().modeParameters->maxEnemyLevel);
    if (level == tableLevel()) return;
    _level = tableLevel() = level;
    increasedSize().Emit(*this);
    UpdateLevelView();
    GameControllerInstance::ResortScores(LocalInformation::scores);
}

void Enemy::UpdateLevelView() {
    const int level = tableLevel();
    _enemyName->UpdateName();
    // Two growth routines would both resize the node. The new one is given the present scale, so
    // an interrupted growth carries on from where it stood.
    _growth.Stop();
    _growth =
        StartRoutine(GameControllerInstance::LevelUpPlayer(node(), scale(), GameControllerInstance::HoleSize(level)));
    // Every level change takes 1 off, a drop included, and the radius stops at 0.
    _sphereCollider->SetRadius(std::max(_sphereCollider->radius() - 1, 0.f));

    const GameModeTypes mode = CurrentMode()->type();
    if (mode == GameModeTypes::DeathMatch || mode == GameModeTypes::BattleRoyale) {
        // Set only when the bot's own level changes; CheckPlayer compares the levels again during
        // the chase. In other modes the flag is not granted here.
        _eatPlayerDO = LocalInformation::playerLevel < level;
    }
}

// A new slowdown replaces the running one instead of adding to it, and the old timer can no longer
// end the new one early.
void Enemy::TempDecelerate(float duration, float multiplier) {
    _tempDecelerateRoutine.Stop();
    _tempDecelerateRoutine = StartRoutine(Decelerate(duration, multiplier));
}

engine::Routine Enemy::Decelerate(float duration, float multiplier) {
    Freeze();
    _deceleratorSpeedMultiplier = multiplier;
    co_await engine::Seconds(duration);
    _deceleratorSpeedMultiplier = 0;
    StopFreeze();
}

void Enemy::Freeze() {
    // A bot that is already iced keeps its one effect, so repeated calls do not pile up copies
    // that StopFreeze could not reach.
    if (!_freezeEffect) _freezeEffect = ApplicationController::prefabs().freezeEffect.Instantiate(node());
}

void Enemy::StopFreeze() {
    if (const auto effect = std::exchange(_freezeEffect, nullptr)) effect->Destroy();
}

engine::Node& Enemy::CreateDeathEffect(engine::Vec3 position, engine::Vec3 scale) {
    // Placed in the scene rather than under the prey, so that it does not vanish when the prey's
    // node is switched off.
    engine::Node& effect = ApplicationController::prefabs().killEffect.Instantiate(engine::World::scene(), position);
    effect.SetLocalScale(scale);
    return effect;
}

void Enemy::StartWaitRespawnEnemy(IEatable& hole) {
    LocalInformation::gameManagerComp->RespawnLater(hole);
}

void Enemy::DisableObject() {
    engine::Tween::CompleteAllOf(node());
    LocalInformation::scores.Remove(this);
    // Switching the node off does not remove these listeners, so they go here; otherwise a bot out
    // of the match would still be called by the boosters.
    Messenger::TryRemoveListener(GameEventsBoosters::START_IMMORTAL, this, &Enemy::ForgetPlayer);
    Messenger::TryRemoveListener(GameEventsBoosters::START_FREEZE, this, &Enemy::Freeze);
    Messenger::TryRemoveListener(GameEventsBoosters::STOP_FREEZE, this, &Enemy::StopFreeze);
    Messenger::TryRemoveListener(GameEventsBoosters::DO_EAT_ENEMIES, this, &Enemy::StartPvpMode);
    SpawnPointExtensions::Release(node());
    node().SetActive(false);
    _isAlive = false;
}

// Unsubscribes first, so that one subscription ends one match. GameOver is sent last, when the
// bot's score, the mode and the player have all been brought up to date.
void Enemy::OnPlayerEatenGameOver() {
    Messenger::TryRemoveListener(GameEvents::PlayerEaten, this, &Enemy::OnPlayerEatenGameOver);
    ScoreAddEnemy(LocalInformation::playerLevel);
    EndChase();
    CurrentMode()->OnPlayerEatenGameOver();
    LocalInformation::player->OnPlayerEaten();
    Messenger::Broadcast(GameEvents::GameOver);
}

}  // namespace nebrix
