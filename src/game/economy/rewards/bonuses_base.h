#pragma once

#include <optional>
#include <vector>

#include "engine/data/record.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "platform/obscured_int.h"

namespace nebrix {

class BaseBonus;
class BonusPopup;

/// What rewards are worth, and how they grow with the player.
struct BonusesBase final : engine::Record {
    static const BonusesBase& instance();
    /// Offers so many coins in a reward popup. Analytics know the reward by `name`.
    static BonusPopup& ShowCoins(int count, std::string name);

    void Describe(engine::Fields& fields) override;

    engine::Template<BaseBonus> coins, booster, experience, skinLevel, location;
    /// By an amount of coins: the share of it that each further skin adds.
    engine::Curve coefficientCurve;
    int maxDoubleRewardAmount = 0;
    /// Coins for one unit.
    platform::ObscuredInt energyToZintsExchangeRate;
    platform::ObscuredInt hardToZintsExchangeRate;
};

struct BonusAddMultiplierData {
    int amountStart = 0;
    float multiplier = 1;

    void Describe(engine::Fields& fields);
};

/// By how much an advertisement multiplies coins and gems. Each answer is nothing for an amount outside its table.
class BonusAddMultipliersDataContainer final : public engine::Record {
public:
    static const BonusAddMultipliersDataContainer& LoadFromResources();

    void Describe(engine::Fields& fields) override;

    std::optional<float> TryGetMultiplierForBonus(const BaseBonus& bonus) const;
    std::optional<float> TryGetSoftMoneyMultiplier(int amount) const;
    std::optional<float> TryGetHardMoneyMultiplier(int amount) const;
    int maxSoftValueToGetBonus() const { return _maxSoftValueToGetBonus; }

private:
    /// By rising start.
    std::vector<BonusAddMultiplierData> _softMultipliersData;
    std::vector<BonusAddMultiplierData> _hardMultipliersData;
    int _maxSoftValueToGetBonus = 0;
    int _maxHardValueToGetBonus = 0;
};

}  // namespace nebrix
