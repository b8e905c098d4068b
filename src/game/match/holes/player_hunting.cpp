// How the player's hole eats and drains bots, and how it steers itself.
#include "engine/base/time.h"
#include "game/boosters/booster_container.h"
#include "game/boosters/types/autoplay_booster.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/containers/game_controller.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/extentions.h"
#include "game/core/state/local_information.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/hud/abilities/ability_activation_ui.h"
#include "game/match/flow/game_manager.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/hole_motion.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/steering/joystick.h"
#include "game/skins/abilities/ability_hooks.h"
#include "game/skins/skins_data_base.h"

namespace nebrix {
namespace {

using engine::Vec3;

// Passed to DriveTowards on each AutoFindController call, together with the joystick's speed.
constexpr float kAutopilotTurnRate = 10;
/// A target this far down has fallen in.
constexpr float kFallenDepth = -2;
// In seconds. Points are paid per pass of Drain, so a shorter interval also raises the income from
// each bot.
constexpr float kDrainInterval = 0.5f;
constexpr float kVampireEffectSize = 7;
constexpr float kVampireEffectLift = 0.1f;
// Also the marker by which DrainEnemy recognises a bot that already carries the effect.
constexpr std::string_view kVampireEffectName = "VampireEffect";

/// How near a bot's centre must come; a much larger hole has to cover it better.
float KillReach(float holeSize, float botSize) {
    // A hole of 3 reaches a bot of 2 at 0.85 * 3 - 1 = 1.55. A hole of 4 is twice the bot's size,
    // so the smaller factor applies: 0.7 * 4 - 1 = 1.8. Against a bot more than 1.7 times the
    // hole's size the result is negative, and no distance can be below it.
    return (holeSize / botSize >= 2 ? 0.7f : 0.85f) * holeSize - 0.5f * botSize;
}

// A target without an entry in the level table passes too. An equal level does not.
bool IsBelowPlayer(IEatable& hole) {
    const int* level = LocalInformation::enemiesLevels.Find(engine::Ref<IEatable>(hole));
    return !level || *level < LocalInformation::playerLevel;
}

}  // namespace

void PlayerControl::FindClosestEnemy() {
    // A kill changes the list.
    for (const auto& enemy : std::vector(LocalInformation::enemies)) {
        // The copy can still hold bots that an earlier kill in this pass has removed or switched
        // off.
        if (!enemy || !enemy->node().IsActive()) continue;
        const float distance = glm::distance(node().position(), enemy->node().position());
        if (distance >= KillReach(scale(), enemy->node().localScale().x)) continue;

        const engine::Ref<IEatable> key = enemy;
        const bool* immortal = LocalInformation::enemiesImmortal.Find(key);
        const int* level = LocalInformation::enemiesLevels.Find(key);
        // The two tables treat a gap differently: without an immortality entry the bot can be
        // eaten, without a level it is skipped.
        if ((immortal && *immortal) || !level) continue;
        // Must be set before EatEnemy, because StartWaitingScoreAddText looks up the score by this
        // level and the mode may call it during the kill. It is also written for bots too strong
        // to be eaten.
        _tempEnemyScoreLevel = *level;
        if (*level < LocalInformation::playerLevel) EatEnemy(*enemy);
    }
}

// Runs the whole kill, but changes neither the score nor the bot directly: both are left to the
// skin's ability, the mode and the listeners.
void PlayerControl::EatEnemy(Enemy& enemy) {
    const BaseSkin& skin = ApplicationController::skinsData().currentSkin();
    if (auto* ability = skin.TryGetAbility<IOnKillSkinAbility>()) ability->Activate(enemy);
    AudioSystem::Play(AudioSystem::action().kill);
    Extentions::DoVibration(ApplicationController::settingsContainer().vibroEatEnemy);
    AchievementController::OnEatEnemy();
    // Copies the bot's place and size before the mode hears of the kill, since the mode may move
    // or respawn the bot.
    AddTempObject(Enemy::CreateDeathEffect(enemy.node().position(), enemy.node().localScale()));

    // The mode comes before ScoreAddReaction, so that points it grants for the kill are already
    // counted when the reaction runs.
    CurrentMode()->OnPlayerEatEnemy(*this, enemy);
    ateHole().Emit(enemy);
    ScoreAddReaction();
    Messenger::Broadcast(GameEvents::LocalHoleEatsNetworkHole, enemy);
}

// With a factor of 2 and a table entry of 10 the text shows 20. The level must lie within
// scoreEatEnemy, or at() throws.
void PlayerControl::StartWaitingScoreAddText(int factor) {
    if (!hasAddScoreAnimation) return;
    ShowAddScore(factor * ApplicationController::gameController->scoreEatEnemy.at(_tempEnemyScoreLevel),
                 ApplicationController::prefabs().scoreAddExampleEnemy);
}

void PlayerControl::StartWaitingRespawnEnemy(IEatable& hole) {
    LocalInformation::gameManagerComp->RespawnLater(hole);
}

// The booster passes no ability, so Drain has nothing to announce on the display.
void PlayerControl::StartVampire() {
    const auto& vampire = GetCurrentBoosterCharacteristics<VampireBoosterCharacteristics>(BoosterType::Vampire);
    FindVampireEnemy(vampire.scoreMultiplier, vampire.radiusMultiplier);
}

// The cast drops the fraction: a multiplier of 2.9 pays 2 points per bot and pass. The handle is
// kept because StopVampire ends the routine through it.
void PlayerControl::FindVampireEnemy(float scoreMultiplier, float radiusMultiplier, const ISkinAbility* ability) {
    _findVampireEnemy = StartRoutine(Drain(static_cast<int>(scoreMultiplier), radiusMultiplier, ability));
}

// Has no end of its own and runs until its handle is stopped or the engine ends it.
engine::Routine PlayerControl::Drain(int score, float radiusMultiplier, const ISkinAbility* ability) {
    while (true) {
        bool hasDrained = false;
        for (const auto& enemy : std::vector(LocalInformation::enemies)) {
            if (!enemy || !enemy->node().IsActive()) continue;
            // Reach is counted in hole sizes: at scale 2 and a multiplier of 3, bots nearer than 6
            // units are drained. Level and immortality are not tested, so stronger bots pay as
            // well.
            if (glm::distance(node().position(), enemy->node().position()) >= scale() * radiusMultiplier) continue;
            DrainEnemy(*enemy, score);
            hasDrained = true;
        }
        // Stands outside the inner loop, so one pass announces the ability once, however many bots
        // it drained.
        if (const auto& display = LocalInformation::abilityActivationUI; display && ability && hasDrained) {
            display->OnAbilityActivated(*ability, false);
        }
        co_await engine::Seconds(kDrainInterval);
    }
}

void PlayerControl::DrainEnemy(Enemy& enemy, int score) {
    const PrefabsContainer& prefabs = ApplicationController::prefabs();
    // Paid before the effect is looked for, so a bot that already shows the effect still pays on
    // every pass.
    AddScore(score, prefabs.scoreAddExampleVampirism);

    engine::Node& bot = enemy.node();
    if (bot.Find(kVampireEffectName)) return;
    engine::Node& effect = prefabs.vampireEffect.Instantiate(bot, bot.position() + engine::kUp * kVampireEffectLift);
    // Divides by the bot's scale because the effect hangs under the bot and inherits it: a bot of
    // scale 2 gets 3.5, which appears as 7.
    effect.SetLocalScale(Vec3(kVampireEffectSize / bot.localScale().x));
    effect.SetName(std::string(kVampireEffectName));
    effect.SetActive(true);
    AddTempObject(effect);
}

// A visible joystick means the player is steering, which suspends the autopilot even while a
// booster is active.
bool PlayerControl::IsAutoplay() const {
    const auto& joystick = LocalInformation::joystick;
    return (AutoplayBooster::isActive || SuperAutoPlayBooster::isActive) && joystick && !joystick->visible();
}

// Keeps a target until it is reset, and searches only when there is none. The size is refreshed on
// every call, because AutoFindClosestEnemy can swap the target without setting it.
void PlayerControl::AutoFindClosestFood() {
    if (!_closestEatable) {
        const Vec3 here = OnGround(node().position());
        float best = engine::kInfinity;
        ObjScore* nearest = nullptr;
        for (const FoodModel& model : LocalInformation::foodModels) {
            // Relies on foodModels being sorted by rising level. In any other order, food the
            // player can eat would be missed behind a higher entry.
            if (model.level > LocalInformation::playerLevel) break;
            if (!model.isLive || !model.food) continue;
            // Height counts double, so that what stands on the ground comes first.
            const float distance = engine::SquaredDistance(model.food->node().position() * Vec3(1, 2, 1), here);
            if (distance < best) {
                best = distance;
                nearest = model.food.get();
            }
        }
        // Stays null when nothing edible is left, so the next call searches again.
        _closestEatable = nearest;
    }
    if (auto* food = dynamic_cast<ObjScore*>(_closestEatable.get())) {
        _foodSize = food->size();
    } else if (auto* enemy = dynamic_cast<Enemy*>(_closestEatable.get()); enemy && IsEatEnemy) {
        // For a bot its level stands in for the size.
        _foodSize = static_cast<float>(enemy->level());
    }
}

void PlayerControl::AutoFindClosestEnemy() {
    // Doubles as the search limit: at scale 3 only bots nearer than 6 count. A bot found here
    // replaces any current target, even food; if none is found, the target stays.
    float best = 2 * scale();
    for (const auto& [hole, level] : LocalInformation::enemiesLevels) {
        if (level >= LocalInformation::playerLevel || !dynamic_cast<Enemy*>(hole.get())) continue;
        const float distance = glm::distance(hole->getSceneObject().position() * Vec3(1, 2, 1), node().position());
        if (distance < best) {
            best = distance;
            _closestEatable = hole;
        }
    }
}

// One steering step towards the target, followed by the test whether to let it go. It reads the
// speed from the joystick, so one must exist; IsAutoplay checks for that.
void PlayerControl::AutoFindController() {
    if (!_closestEatable) return;
    IEatable& target = *_closestEatable;
    const engine::Node& object = target.getSceneObject();
    auto* food = dynamic_cast<ObjScore*>(&target);
    // Food is aimed at by the centre of its collider, as its node's origin may lie elsewhere.
    const Vec3 point = food ? object.Require<engine::BoxCollider>().WorldVolume().center : object.position();
    const float distance = glm::distance(OnGround(point), OnGround(node().position()));
    DriveTowards(node(), *_skin, point, kAutopilotTurnRate, LocalInformation::joystick->tmSpeed);

    // At scale 2 and a food size of 1 the reach is 1.5, and collision goes off within 0.375 of the
    // centre. The size is the one AutoFindClosestFood stored last.
    const float reach = scale() - _foodSize / 2;
    if (food && distance <= reach * 0.25f) food->DisableCollision();
    // Lets go of a target that is reached, has fallen in, is switched off or has caught up with
    // the player's level, so that the next search can pick another.
    if (distance <= reach || point.y < kFallenDepth || !object.IsActive() || !IsBelowPlayer(target)) {
        ResetAutoObjects();
    }
}

}  // namespace nebrix
