#pragma once

#include <vector>

#include "engine/data/record.h"
#include "engine/ui/sprite.h"

namespace nebrix {

/// One row of a booster's values in the menu.
struct CharacteristicViewParameters {
    float value = 0;
    engine::Sprite icon;
};

/// The icons of those rows.
struct BoostersCharacteristicsIconsBase final : engine::Record {
    static const BoostersCharacteristicsIconsBase& LoadFromResources();
    void Describe(engine::Fields& fields) override;

    engine::Sprite clone, cooldownTime, zints, magnet, power, radius, speed, activeTime;
};

/// The numbers of one booster kind at one upgrade level. Each record is a plain value, so it can be copied.
struct IBoosterCharacteristics : engine::Record {
    using Icons = BoostersCharacteristicsIconsBase;
    using Rows = std::vector<CharacteristicViewParameters>;

    void Describe(engine::Fields& fields) override;
    /// The two times, then the kind's own values.
    virtual Rows GetCharacteristicsViewParameters(const Icons& icons) const;

    /// What one booster is worth, in coins.
    int estimatedValue = 0;
    /// The price of reaching this level from the one below.
    int upgradePriceSoft = 0;
    int upgradePriceHard = 0;
    /// In seconds.
    float activeTime = 0;
    float cooldownTime = 0;

protected:
    virtual Rows OwnRows(const Icons&) const { return {}; }
};

struct AutoplayBoosterCharacteristics final : IBoosterCharacteristics {};
struct ImmortalBoosterCharacteristics final : IBoosterCharacteristics {};
struct KillerBoosterCharacteristics final : IBoosterCharacteristics {};

struct MaxSkinBoosterCharacteristics final : IBoosterCharacteristics {
    void Describe(engine::Fields&) override {}
    Rows GetCharacteristicsViewParameters(const Icons&) const override { return {}; }
};

struct CloneBoosterCharacteristics final : IBoosterCharacteristics {
    void Describe(engine::Fields& fields) override;
    Rows OwnRows(const Icons& icons) const override;

    int clonesCount = 0;
    /// The highest level that a clone reaches.
    int clonesLevelIndex = 0;
};

struct EnemyRadarBoosterCharacteristics final : IBoosterCharacteristics {
    void Describe(engine::Fields& fields) override;
    Rows OwnRows(const Icons& icons) const override;

    /// In hole scales.
    float radiusMultiplier = 0;
};

struct FreezeBoosterCharacteristics final : IBoosterCharacteristics {
    void Describe(engine::Fields& fields) override;
    Rows OwnRows(const Icons& icons) const override;

    /// How strongly the bots are slowed.
    float speedMultiplier = 1;
};

struct MagnetoBoosterCharacteristics final : IBoosterCharacteristics {
    void Describe(engine::Fields& fields) override;
    Rows OwnRows(const Icons& icons) const override;

    /// The reach in hole scales, and the speed of the pull.
    float radiusMultiplier = 0;
    float speedMultiplier = 0;
};

struct RewardUpBoosterCharacteristics final : IBoosterCharacteristics {
    void Describe(engine::Fields& fields) override;
    Rows OwnRows(const Icons& icons) const override;

    /// The numerator of the extra-coin chance.
    float rewardMultiplier = 1;
};

struct SpeedBoosterCharacteristics final : IBoosterCharacteristics {
    void Describe(engine::Fields& fields) override;
    Rows OwnRows(const Icons& icons) const override;

    /// Before the skin's own speed damps it.
    float speedMultiplier = 1;
};

struct VampireBoosterCharacteristics final : IBoosterCharacteristics {
    void Describe(engine::Fields& fields) override;
    Rows OwnRows(const Icons& icons) const override;

    /// The reach in hole scales, and the score drained from each bot at each tick.
    float radiusMultiplier = 0;
    float scoreMultiplier = 1;
};

}  // namespace nebrix
