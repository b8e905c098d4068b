#pragma once

#include <optional>
#include <vector>

#include "engine/data/record.h"
#include "engine/ui/sprite.h"
#include "game/boosters/booster_type.h"

namespace nebrix {

struct BoosterTypeData {
    BoosterType originType{};
    BoosterType typeToChange{};

    void Describe(engine::Fields& fields);
};

/// Which kind a reward hands out in place of one that the player has not unlocked.
class BoostersTypeContainer final : public engine::Record {
public:
    static const BoostersTypeContainer& LoadFromResources();

    void Describe(engine::Fields& fields) override;

    /// Follows the table downwards from this kind to the first substitute that is unlocked.
    std::optional<BoosterType> TryGetTypeForChange(BoosterType type) const;
    engine::Sprite GetIcoForBooster(BoosterType type) const;

private:
    std::vector<BoosterTypeData> _substitutes;
};

}  // namespace nebrix
