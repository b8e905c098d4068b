#pragma once

#include <functional>
#include <vector>

#include "game/boosters/booster_type.h"

namespace nebrix {

/// What the stars of a match have unlocked, kept to be announced after it.
class OpenedContentStack {
public:
    /// Each stack has its latest unlock last.
    struct Unlocks {
        std::vector<BoosterType> boosters;
        std::vector<int> locations;
        std::vector<int> skins;
    };

    static void OnBoosterOpened(BoosterType type) { unlocks().boosters.push_back(type); }
    static void OnLocationOpened(int mapId) { unlocks().locations.push_back(mapId); }
    static void OnSkinOpened(int skinId) { unlocks().skins.push_back(skinId); }
    static void ResetStack() { unlocks() = {}; }

    /// Announces every unlock in turn, then calls `onShown`.
    static void Show(std::function<void()> onShown);

    static Unlocks& unlocks();
};

}  // namespace nebrix
