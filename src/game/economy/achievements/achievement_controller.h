#pragma once

#include <string_view>

#include "game/boosters/booster_type.h"

namespace nebrix {

/// Hears what the player has done, and advances the achievements that count it.
class AchievementController {
public:
    // TODO: achievements
    static void OnTaskComplete() {}
    static void OnCompleteLocation(std::string_view /*sceneLocalizeName*/) {}
    static void CheckOpenedLocations() {}
    static void OnSpendZints(int /*amount*/) {}
    static void OnUseBooster(BoosterType, int /*amount*/) {}
    static void OnUpgradeBooster(BoosterType) {}
    static void CheckOpenedSkins(int /*count*/) {}
    static void CheckOpenedAbilities() {}
    static void CheckSkinsUpgrades(std::string_view /*skinName*/) {}
};

}  // namespace nebrix
