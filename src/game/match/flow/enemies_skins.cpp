/*
 * Builds the pool of models that regular bots draw from, and picks the one model a boss wears. The
 * pool is filled in order: a few levels from locations not yet complete, then the levels of earned
 * skins, then the other opened skins, and last skin 0. The boss's model comes from walking the
 * locations backwards from the selected one, with skin 0 as the fallback.
 */
#include "game/match/flow/enemies_skins.h"

#include <algorithm>
#include <limits>

#include "game/core/prefs/map_navigation_prefs.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "game/skins/skins_data_base.h"

namespace nebrix {
namespace {

using Models = std::vector<engine::Template<>>;

constexpr int MAX_LEVEL_ON_CLOSED_LOCATIONS = 2;
constexpr int LEVEL_STEP_ON_CLOSED_LOCATIONS = 1;

/// A level that looks like the one before it neither is added nor counts.
void AddLevels(Models& models, const BaseSkin& skin, int limit = std::numeric_limits<int>::max()) {
    engine::Template<> previous;
    for (const SkinLevel& level : skin.levelData) {
        if (level.model == previous) continue;
        // Only a model about to be added uses up the limit: levels A, A, B, C with a limit of 2
        // give A and B.
        if (limit-- <= 0) return;
        models.push_back(previous = level.model);
    }
}

}  // namespace

Models EnemiesSkins::GetSkinsForRegularEnemies() const {
    Models models;
    std::vector<int> earned;
    int allowance = MAX_LEVEL_ON_CLOSED_LOCATIONS;
    for (int mapId = 0; mapId < MapsDataBase::mapsCount(); ++mapId) {
        refactored::MapData& map = MapsDataBase::GetMap(mapId);
        if (!map.isOpenSkin.value()) continue;
        if (MapDataExtension::IsComplete(map)) {
            earned.push_back(map.openedSkin.value());
        } else {
            // The allowance falls from 2 to 1 to 0, so the first incomplete location with a skin
            // gives up to two models, the second gives one, and later ones give none.
            AddLevels(models, _skinsDataBase.skin(map.openedSkin.value()), allowance);
            allowance -= LEVEL_STEP_ON_CLOSED_LOCATIONS;
        }
    }
    for (const int skinId : earned) AddLevels(models, _skinsDataBase.skin(skinId));
    for (int skinId = 0; skinId < _skinsDataBase.skinsCount(); ++skinId) {
        const BaseSkin& skin = _skinsDataBase.skin(skinId);
        if (skin.skinType == SkinType::Opened && std::ranges::count(earned, skinId) == 0) AddLevels(models, skin);
    }
    AddLevels(models, _skinsDataBase.skin(0));
    return models;
}

engine::Template<> EnemiesSkins::GetSkinForBossEnemy() const {
    for (int mapId = MapNavigationPrefs::LoadSelectedPlayerMap(); mapId >= 0; --mapId) {
        refactored::MapData& map = MapsDataBase::GetMap(mapId);
        if (map.isOpenSkin.value()) return _skinsDataBase.skin(map.openedSkin.value()).levelData.back().model;
    }
    return _skinsDataBase.skin(0).levelData.back().model;
}

}  // namespace nebrix
