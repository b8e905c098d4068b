#pragma once

#include <memory>
#include <vector>

#include "engine/text/localization.h"
#include "game/boosters/booster_characteristics.h"
#include "game/boosters/booster_type.h"

namespace nebrix {

/// The design data of one booster kind.
class BoosterContainer final : public engine::Record {
public:
    static const BoosterContainer& LoadFromResources(BoosterType type);

    void Describe(engine::Fields& fields) override;
    void AfterLoad() override;

    int GetMaxLevelIndex() const { return static_cast<int>(_characteristics.size()) - 1; }
    const IBoosterCharacteristics& GetCharacteristics(int levelIndex) const;
    /// At the player's upgrade level.
    const IBoosterCharacteristics& GetCurrentCharacteristics() const;

    BoosterType booster{};
    /// In percent, among the boosters that swallowed objects may drop.
    float randomWeight = 0;
    bool isUnlockedAtStart = false;
    int starsToUnlock = 0;
    /// The other two forms default to the coloured one.
    engine::Sprite iconColored, iconColoredSimple, iconWithOutline;
    engine::Term nameTerm, descriptionTerm;

private:
    /// A field for each characteristic: a list with a value for each level, or one value for all.
    engine::DataNode _levelTable;
    std::vector<std::unique_ptr<IBoosterCharacteristics>> _characteristics;
};

/// The kind's record at the player's upgrade level. Throws when it is of another class than T.
template <class T = IBoosterCharacteristics>
const T& GetCurrentBoosterCharacteristics(BoosterType type) {
    return dynamic_cast<const T&>(BoosterContainer::LoadFromResources(type).GetCurrentCharacteristics());
}

}  // namespace nebrix
