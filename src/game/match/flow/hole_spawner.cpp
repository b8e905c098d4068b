#include "game/match/flow/hole_spawner.h"

#include <algorithm>

#include "engine/base/random.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/prefs/user_stats_prefs.h"
#include "game/core/scenes/level_selection.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/flow/spawn_point.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"
#include "game/skins/skin_view.h"
#include "game/skins/skins_data_base.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using Match = LocalInformation;
using engine::Dice;
using engine::Vec3;

constexpr int kTutorialPoints = 3;
constexpr float kBotHeight = 0.1f;
/// How far from the player, along each axis, the nearest bot starts.
constexpr float kNeighbourReach = 10;
/// Draws of a place beside the player before the last one is taken, clear or not.
constexpr int kPlacingAttempts = 20;
constexpr std::string_view kDefaultSkin = "Violet";

SpawnPoint& ChoosePlayerPoint() {
    const auto& points = Match::spawnPoints;
    if (LevelSelection::TutorialOnItsLocation()) {
        const auto index = static_cast<size_t>(Dice().Range(0, kTutorialPoints));
        if (index < points.size()) return *points[index];
    } else if (UserStatsPrefs::IsFirstGame()) {
        return *points.at(0);
    }
    return *engine::Ref(SpawnPointExtensions::GetRandomEnablePoint(points));
}

void Register(IEatable& hole) {
    Match::scores[hole] = 0;
    Match::enemiesKills[hole] = 0;
    Match::enemiesLevels[hole] = 0;
    Match::enemiesImmortal[hole] = false;
}

void Dress(PlayerControl& player) {
    const BaseSkin& skin = App::skinsData().currentSkin();
    auto& view = skin.currentLevel().model.Instantiate(player.node()).Require<SkinView>();
    player.SetSkin(view);
    if (skin.TryGetAbility<ISkinAbility>()) view.AddAbilityEffect();
}

/// A skin that was lent for one match is taken back as that match begins.
void UseUpLentSkin() {
    const std::string key = App::currentSkin + "Once";
    if (platform::Prefs().GetInt(key) != 1) return;
    platform::Prefs().SetInt(key, 0);
    App::currentSkin = kDefaultSkin;
    platform::Prefs().SetString(PlayerPrefsController::CurrentSkin, App::currentSkin);
}

/// A hole's scale is its width. Two holes crowd each other, rims and name labels, while their middles are nearer than
/// their widths together.
bool Crowds(const engine::Node& player, const Vec3& place, const engine::Node& bot) {
    const float clearance = player.localScale().x + bot.localScale().x;
    const Vec3 apart = place - player.position();
    return glm::length(glm::vec2{apart.x, apart.z}) < clearance;
}

/// Puts the bot beside the player, never on top of it: two holes that start as one look like the player's own.
void MoveNearPlayer(engine::Node& bot) {
    const auto near = [](float value) {
        return static_cast<float>(
            Dice().Range(static_cast<int>(value - kNeighbourReach), static_cast<int>(value + kNeighbourReach)));
    };
    const engine::Node& player = Match::player->node();
    Vec3 place;
    for (int attempt = 0; attempt < kPlacingAttempts; ++attempt) {
        place = Vec3{near(player.position().x), bot.position().y, near(player.position().z)};
        if (!Crowds(player, place, bot)) break;
    }
    bot.SetPosition(place);
}

}  // namespace

SpawnPoint& HoleSpawner::CreatePlayer(engine::Camera& camera) {
    SpawnPoint& point = ChoosePlayerPoint();
    point.isEnable = false;
    engine::Node& hole = App::prefabs().playerExample.Instantiate(point.node(), point.node().position());
    auto& player = hole.Require<PlayerControl>();
    Match::player = player;
    player.ConnectDependencies(camera);
    Dress(player);
    UseUpLentSkin();
    hole.SetName(Extentions::PlayerName());
    Register(player);
    return point;
}

void HoleSpawner::CreateEnemies(int count, std::span<const engine::Template<>> skins) {
    count = std::min(count, SpawnPointExtensions::GetEnabledPointsCount(Match::spawnPoints));
    for (int i = 0; i < count; ++i) {
        SpawnPoint& point = *SpawnPointExtensions::GetRandomEnablePoint(Match::spawnPoints);
        CreateEnemy(point, skins[static_cast<size_t>(Dice().Range(0, static_cast<int>(skins.size())))]);
    }
    if (!Match::enemies.empty() && !UserStatsPrefs::IsFirstGame()) MoveNearPlayer(Dice().Pick(Match::enemies)->node());
    GameControllerInstance::ResortScores(Match::scores);
}

Enemy& HoleSpawner::GetEnemyTargetWithName(const std::string& nickname) {
    Enemy& fastest = **std::ranges::max_element(Match::enemies, {}, [](const auto& bot) { return bot->speed; });
    for (const auto& bot : Match::enemies) {
        if (bot->node().name() != nickname) continue;
        bot->speed = fastest.speed;
        return *bot;
    }
    fastest.ApplyName(nickname);
    return fastest;
}

void HoleSpawner::CreateEnemy(SpawnPoint& point, const engine::Template<>& skin) {
    point.isEnable = false;
    const Vec3 place = point.node().position() + kBotHeight * engine::kUp;
    engine::Node& hole = App::prefabs().enemyExample.Instantiate(point.node(), place);
    auto& enemy = hole.Require<Enemy>();

    // Each skin lies at a height of its own, so that overlapping holes do not flicker.
    engine::Node& view = skin.Instantiate(hole);
    enemy.SetSkin(view, skin);
    view.SetLocalPosition({view.localPosition().x, engine::Looks().Range(0.005f, 0.007f), view.localPosition().z});

    Match::enemies.emplace_back(enemy);
    Register(enemy);
    hole.SetName(Dice().Pick(enemyName));
    enemyName.erase(std::ranges::find(enemyName, hole.name()));
    enemy.speed = Match::enemiesSpeed.at(0);
    Match::enemiesSpeed.erase(Match::enemiesSpeed.begin());
}

}  // namespace nebrix
