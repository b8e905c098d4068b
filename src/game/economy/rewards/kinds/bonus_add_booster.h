#pragma once

#include "game/boosters/booster_type.h"
#include "game/economy/rewards/kinds/amount_bonus.h"

namespace nebrix {

class BonusAddBooster final : public AmountBonus {
public:
    void Describe(engine::Fields& fields) override;

    /// The designed kind, or its substitute while that is locked. A copy settles this when it is made.
    BoosterType type() const;
    BoosterType designedType() const { return _type; }
    engine::Sprite sprite() const override;

    void GetBonus() override { Grant(GetShowedAmount(), "Bonus"); }
    void GetMulitipliedBonus() override { Grant(2 * GetShowedAmount(), "BonusReward"); }
    bool HasDoubleBonus() const override { return true; }
    int GetBonusValue() const override;
    void AdjustAmountToSkinsOpened() override;
    /// How many boosters, at least one, are worth what the base amount has grown to with so many more skins.
    int CountFor(int additionalSkinsOpened) const;

private:
    void OnCreate() override;
    void Grant(int count, const std::string& event) const;

    BoosterType _type{};
    bool _isTypeSetCorrect = false;
};

}  // namespace nebrix
