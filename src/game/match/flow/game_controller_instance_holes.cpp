/*
 * Takes eaten and last-placed holes out of a match, brings eaten ones back, and animates growth,
 * the camera and booster buttons. An eaten hole is parked far away and inactive, with its spawn
 * point released, until it is put on a point again. The player returns through an ability or the
 * respawn event, a bot through a routine. Levels, scores and points are shared through
 * LocalInformation, so a routine that has waited must check again that its hole is still in the
 * match.
 */
#include <cmath>
#include <optional>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/game_controller.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/messenger.h"
#include "game/core/state/local_information.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/flow/game_manager.h"
#include "game/match/flow/spawn_point.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/modes/base_game_mode_parameters.h"
#include "game/match/steering/joystick.h"
#include "game/skins/abilities/passive_abilities.h"
#include "game/skins/skins_data_base.h"

// Respawns, kicks, growth and the timers of booster buttons.
namespace nebrix {
namespace {

using App = ApplicationController;
using Match = LocalInformation;
using engine::Routine;
using engine::Vec3;

/// Where an eaten hole waits, out of everyone's reach.
constexpr Vec3 kPlayerParking{0, 0, -1e4f};
constexpr Vec3 kBotParking{0, 0, -1e8f};

void Park(engine::Node& hole, Vec3 place) {
    hole.SetActive(false);
    // Comes before the reparenting: a hole that Unpark placed is still a child of its spawn
    // point's node here.
    SpawnPointExtensions::Release(hole);
    hole.SetParent(engine::World::scene());
    hole.SetPosition(place);
}

void CreateSpawnEffect(Vec3 place, float size) {
    App::prefabs().respawnEffect.Instantiate(engine::World::scene(), place).SetLocalScale(Vec3(size));
}

/// Brings a parked hole back on the ground, at the size of its level.
void Unpark(IEatable& hole, SpawnPoint& point) {
    // The hole, the player included, must have an entry in enemiesLevels; WaitRespawnEnemy checks
    // this before it calls.
    const float size = GameControllerInstance::HoleSize(Match::enemiesLevels.at(hole));
    const Vec3 place = point.node().position() * Vec3(1, 0, 1);
    engine::Node& node = hole.getSceneObject();
    node.SetParent(point.node());
    node.SetPosition(place);
    node.SetLocalScale(Vec3(size));
    CreateSpawnEffect(place, size);
    // Activated last, so that the hole does not show up at the parking place or in its old size.
    node.SetActive(true);
}

void EnableJoystick(bool enabled) {
    Match::joystick->activated = enabled;
}

/// Moves a value towards `target` at the end of every frame, until it is near the target or `read` finds nothing to
/// move. `read` is given the value of the last step and answers where the value stands now.
Routine Approach(float value, float target, std::function<std::optional<float>(float)> read,
                 std::function<void(float)> write) {
    constexpr float kSmoothSeconds = 1;
    constexpr float kNearEnough = 0.1f;
    float velocity = 0;
    while (true) {
        co_await engine::EndOfFrame();
        const std::optional<float> current = read(value);
        if (!current) co_return;
        value = engine::SmoothDamp(*current, target, velocity, kSmoothSeconds, engine::Time::delta());
        write(value);
        // Tested after the write, so at least one step is made. The value is not snapped to the
        // target: growth towards 2 may end at 1.95.
        if (std::abs(value - target) < kNearEnough) co_return;
    }
}

}  // namespace

void GameControllerInstance::RemovePlayerFromPlay() {
    Park(Match::player->node(), kPlayerParking);
    EnableJoystick(false);
    AudioSystem::Play(AudioSystem::action().killPers);
}

void GameControllerInstance::WaitRespawnPlayer() {
    RemovePlayerFromPlay();
    auto* ability = App::skinsData().currentSkin().TryGetAbility<RespawnAbility>();
    // If the ability's chance comes up, the player returns at once, with no timer shown. Otherwise
    // the return waits for the event that ListenForRespawn subscribes to.
    if (ability && ability->TryGetChance()) {
        DoRespawnPlayer();
        return;
    }
    Match::gameManagerComp->KeepForThisMatch(App::prefabs().deathmatchTimer.Instantiate(*Match::mainCanvas));
    Match::gameManagerComp->ListenForRespawn(true);
}

void GameControllerInstance::DoRespawnPlayer() {
    if (Match::gameManagerComp) Match::gameManagerComp->ListenForRespawn(false);
    // An active player is already in play, so a repeated request does nothing. This relies on
    // RemovePlayerFromPlay having deactivated the player.
    if (!Match::player || Match::player->node().activeSelf()) return;
    Unpark(*Match::player, *engine::Dice().Pick(Match::spawnPoints));
    AudioSystem::Play(AudioSystem::action().respawn);
    EnableJoystick(true);
    Match::player->OnRespawn();
    DoPlayerImmortal();
}

void GameControllerInstance::DoPlayerImmortal() {
    if (Match::player) Match::player->DoPlayerImmortal();
}

Routine GameControllerInstance::WaitRespawnEnemy(engine::Ref<IEatable> hole) {
    Park(hole->getSceneObject(), kBotParking);
    if (const float seconds = App::gameController->modeParameters->holeRespawnTime(); seconds > 0) {
        co_await engine::Seconds(seconds);
    }
    co_await engine::Until([] { return SpawnPointExtensions::GetEnabledPointsCount(Match::spawnPoints) > 0; });
    // During the waits KickLastPlace may have destroyed the hole and dropped it from the tables,
    // so this check must follow them and precede the choice of a point.
    if (!hole || !Match::enemiesLevels.Contains(hole)) co_return;
    SpawnPoint& point = *SpawnPointExtensions::GetRandomEnablePoint(Match::spawnPoints);
    // Reserves the point so that the next bot to return picks another; Park releases it when this
    // hole is eaten again.
    point.isEnable = false;
    Unpark(*hole, point);
}

void GameControllerInstance::KickLastPlace() {
    // Sort puts the player ahead on ties, so the player is last only when strictly below every
    // other hole: if the player and a bot share the lowest value, the bot goes.
    const engine::Ref<IEatable> last = Sort(Match::scores).back().first;
    if (last == engine::Ref<IEatable>(Match::player)) {
        Messenger::Broadcast(GameEvents::GameOver);
        return;
    }
    // The tables are cleared first, so that ResortScores and CheckWin below no longer see this
    // hole and a pending WaitRespawnEnemy gives up on it.
    Match::scores.Remove(last);
    Match::enemiesKills.Remove(last);
    Match::enemiesLevels.Remove(last);
    std::erase_if(Match::enemies, [&](const auto& bot) { return bot.handle() == last.handle(); });

    engine::Node& hole = last->getSceneObject();
    // A hole that is waiting to respawn is inactive and parked far away, so it goes without an
    // effect.
    if (hole.IsActive()) Enemy::CreateDeathEffect(hole.position(), hole.localScale());
    SpawnPointExtensions::Release(hole);
    hole.SetActive(false);
    hole.Destroy();
    ResortScores(Match::scores);
    CurrentMode()->CheckWin();
}

Routine GameControllerInstance::WaitKick(float seconds) {
    while (Match::scores.size() > 1) {
        // The wait comes before the kick: four holes at an interval of 10 seconds lose bots at 10,
        // 20 and 30 seconds, as long as the player is not last.
        co_await engine::Seconds(seconds);
        KickLastPlace();
    }
}

float GameControllerInstance::HoleSize(int level) {
    const GameController& location = *App::gameController;
    // Level 0 uses its limit unscaled; with a koef of 1.5, a limit of 2 at a higher level gives 3.
    return location.levelsLimits.at(static_cast<size_t>(level)) * (level > 0 ? location.holeSizeUpKoef : 1);
}

Routine GameControllerInstance::LevelUpPlayer(engine::Ref<engine::Node> hole, float startScale, float targetSize) {
    // Hands back the last step rather than the node's own scale, and ends the routine once the
    // node is gone.
    const auto read = [hole](float size) { return hole ? std::optional(size) : std::nullopt; };
    return Approach(startScale, targetSize, read, [hole](float size) {
        hole->SetLocalScale(Vec3(size));
        hole->SetLocalPosition(hole->localPosition() * Vec3(1, 0, 1));
    });
}

// From the camera's angle as it is in each frame: the start angle that a reset gives it holds until the match runs.
Routine GameControllerInstance::LevelUpCamera(float targetFieldOfView, engine::Ref<engine::Camera> camera) {
    // This function is not a coroutine itself, so the ability is applied, and the camera must
    // exist, at the moment of the call.
    if (auto* eagleEye = App::skinsData().currentSkin().TryGetAbility<EagleEyeAbility>()) {
        targetFieldOfView = eagleEye->GetNewCameraSize(targetFieldOfView);
    }
    const auto read = [camera](float) { return camera ? std::optional(camera->fieldOfView()) : std::nullopt; };
    return Approach(camera->fieldOfView(), targetFieldOfView, read,
                    [camera](float degrees) { camera->SetFieldOfView(degrees); });
}

Routine GameControllerInstance::SetBoosterCooldownState(float reloadTime, engine::Ref<engine::Image> filler,
                                                        int boosterCount, std::function<void()> onEnd) {
    for (float elapsed = 0; boosterCount > 0;) {
        co_await engine::EndOfFrame();
        // Zero ends the cooldown, whether the line below set it a frame ago or something else
        // emptied the filler. A filler that starts out empty therefore ends it after one frame.
        if (filler->fillAmount() == 0) break;
        elapsed += engine::Time::delta();
        // With a reload of 4 seconds, 1 second elapsed leaves 0.75. A reload time of 0 does not
        // reach the division.
        filler->SetFillAmount(elapsed < reloadTime ? 1 - elapsed / reloadTime : 0);
    }
    onEnd();
}

Routine GameControllerInstance::SetBoosterActiveState(engine::Ref<engine::Label> timeText,
                                                      engine::Ref<engine::Image> filler, float workTime,
                                                      std::function<void()> onEnd) {
    filler->SetFillAmount(1);
    co_await engine::EndOfFrame();
    while (workTime > 0) {
        workTime -= engine::Time::delta();
        // Counts whole seconds upwards for display: 2.98 left shows 3, and the last step, at or
        // just below zero, still shows 1.
        timeText->SetText(std::to_string(static_cast<int>(workTime) + 1));
        co_await engine::EndOfFrame();
    }
    onEnd();
    if (timeText) timeText->SetText("");
}

}  // namespace nebrix
