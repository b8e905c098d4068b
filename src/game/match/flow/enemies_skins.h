#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace nebrix {

class SkinsDataBase;

/// Dresses the bots by the player's progress: in what the player has earned, and in a taste of what comes next.
class EnemiesSkins {
public:
    explicit EnemiesSkins(SkinsDataBase& skinsDataBase) : _skinsDataBase(skinsDataBase) {}

    /// A model that is listed twice is twice as likely to be drawn.
    std::vector<engine::Template<>> GetSkinsForRegularEnemies() const;
    /// The top level of the skin of the selected location, or of the nearest one before it that has a skin.
    engine::Template<> GetSkinForBossEnemy() const;

private:
    SkinsDataBase& _skinsDataBase;
};

}  // namespace nebrix
