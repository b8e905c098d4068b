/*
 * Reads two data assets and answers questions about the size of rewards. BonusesBase holds the
 * reward templates and exchange rates, and ShowCoins opens a popup from its coin template.
 * BonusAddMultipliersDataContainer picks the coin or gem table by the reward's class, and both
 * tables go through LookUp. MoneyBonus reads the answer when a multiplied reward is claimed.
 */
#include "game/economy/rewards/bonuses_base.h"

#include "engine/data/asset.h"
#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "game/economy/rewards/kinds/currency_bonuses.h"

namespace nebrix {
namespace {

// The last row whose start lies strictly below the amount wins, which relies on rows sorted by
// rising start. With rows 100 to 2 and 500 to 3, an amount of 500 still gives 2 and 501 gives 3.
// An amount equal to the first start passes the check above the loop but matches no row, so it
// gives 1. An empty table gives nothing.
std::optional<float> LookUp(const std::vector<BonusAddMultiplierData>& table, int maxAmount, int amount) {
    if (table.empty() || amount > maxAmount || amount < table.front().amountStart) return std::nullopt;
    float multiplier = 1;
    for (const BonusAddMultiplierData& row : table) {
        if (row.amountStart < amount) multiplier = row.multiplier;
    }
    return multiplier;
}

}  // namespace

ENGINE_RECORD(BonusesBase);
ENGINE_RECORD(BonusAddMultipliersDataContainer);

const BonusesBase& BonusesBase::instance() {
    return engine::LoadAsset<BonusesBase>("BonusesBase");
}

BonusPopup& BonusesBase::ShowCoins(int count, std::string name) {
    // The cast is to a reference, so it throws if the coin template holds another kind of reward.
    // The node's name is what MoneyBonus reports when the reward has no name of its own.
    const auto adjust = [count, name = std::move(name)](BaseBonus& bonus) {
        dynamic_cast<BonusAddZints&>(bonus).SetCount(count);
        bonus.node().SetName(name);
    };
    return *instance().coins.prototype().ShowBonusPopup(adjust, true);
}

void BonusesBase::Describe(engine::Fields& fields) {
    fields.Required("coins", coins);
    fields.Required("booster", booster);
    fields.Required("experience", experience);
    fields.Required("skinLevel", skinLevel);
    fields.Required("location", location);
    fields.Required("coefficientCurve", coefficientCurve);
    fields.Required("maxDoubleRewardAmount", maxDoubleRewardAmount);
    fields.Required("energyToZintsExchangeRate", energyToZintsExchangeRate);
    fields.Required("hardToZintsExchangeRate", hardToZintsExchangeRate);
}

void BonusAddMultiplierData::Describe(engine::Fields& fields) {
    fields.Required("amountStart", amountStart);
    fields.Required("multiplier", multiplier).Range(1);
}

const BonusAddMultipliersDataContainer& BonusAddMultipliersDataContainer::LoadFromResources() {
    return engine::LoadAsset<BonusAddMultipliersDataContainer>("BonusAddMultipliersDataContainer");
}

void BonusAddMultipliersDataContainer::Describe(engine::Fields& fields) {
    fields.Required("softMultipliersData", _softMultipliersData);
    fields.Required("hardMultipliersData", _hardMultipliersData);
    fields.Required("maxSoftValueToGetBonus", _maxSoftValueToGetBonus);
    fields.Required("maxHardValueToGetBonus", _maxHardValueToGetBonus);
}

// The row is chosen by the base amount, even when an adjusted one is shown. Rewards other than
// coins and gems have no table.
std::optional<float> BonusAddMultipliersDataContainer::TryGetMultiplierForBonus(const BaseBonus& bonus) const {
    if (const auto* coins = dynamic_cast<const BonusAddZints*>(&bonus))
        return TryGetSoftMoneyMultiplier(coins->amount());
    if (const auto* gems = dynamic_cast<const BonusAddHardMoney*>(&bonus))
        return TryGetHardMoneyMultiplier(gems->amount());
    return std::nullopt;
}

std::optional<float> BonusAddMultipliersDataContainer::TryGetSoftMoneyMultiplier(int amount) const {
    return LookUp(_softMultipliersData, _maxSoftValueToGetBonus, amount);
}

std::optional<float> BonusAddMultipliersDataContainer::TryGetHardMoneyMultiplier(int amount) const {
    return LookUp(_hardMultipliersData, _maxHardValueToGetBonus, amount);
}

}  // namespace nebrix
