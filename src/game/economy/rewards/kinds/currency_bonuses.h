#pragma once

#include "game/economy/rewards/kinds/amount_bonus.h"

namespace nebrix {

/// What coins and gems share: a multiplier table, and a name of their own for analytics.
class MoneyBonus : public AmountBonus {
public:
    void Describe(engine::Fields& fields) override;

    void GetBonus() final;
    void GetMulitipliedBonus() final;
    bool HasDoubleBonus() const final { return true; }
    /// The base amount times a factor that goes from `min` to `max` as skins are opened, in whole hundreds.
    int GetCountByOpenedSkinsCount(float min, float max) const;

protected:
    float TableMultiplier() const;

private:
    virtual void Grant(int count) const = 0;
    virtual void Report(const std::string& event, const std::string& name) const = 0;

    std::string _name;
};

/// Coins.
class BonusAddZints final : public MoneyBonus {
public:
    int GetBonusValue() const override { return GetShowedAmount(); }
    float GetBonusMultiplier() const override { return TableMultiplier(); }
    void AdjustAmountToSkinsOpened() override;

private:
    void Grant(int count) const override;
    void Report(const std::string& event, const std::string& name) const override;
};

/// Gems.
class BonusAddHardMoney final : public MoneyBonus {
public:
    int GetBonusValue() const override;

private:
    void Grant(int count) const override;
    void Report(const std::string& event, const std::string& name) const override;
};

class BonusEnergy final : public AmountBonus {
public:
    void GetBonus() override { ClaimBonus(amount()); }
    void GetMulitipliedBonus() override { ClaimBonus(2 * amount()); }
    bool HasDoubleBonus() const override { return true; }
    int GetBonusValue() const override;
    void SetAmount(int amount) { SetCount(amount); }

private:
    std::string CountText() const override;
    static void ClaimBonus(int count);
};

}  // namespace nebrix
