/*
 * Reads the design data of a booster pack, lists the kinds in its gift and sets a price that rises
 * with the number of skins the player has opened.
 */
#include "game/boosters/boosters_pack_parameters.h"

#include "game/boosters/boosters_controller.h"
#include "game/economy/rewards/kinds/bonus_add_booster.h"
#include "game/economy/rewards/kinds/bonus_gift.h"
#include "game/skins/skins_data_base.h"

namespace nebrix {

ENGINE_RECORD(BoostersPackParameters);

void BoostersPackParameters::Describe(engine::Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("count", count).Range(1);
    fields.Required("minSoftPrice", minSoftPrice).Range(0);
    fields.Required("maxSoftPrice", maxSoftPrice).Range(0);
    fields.Required("pack", pack);
}

const BonusGift* BoostersPackParameters::GetBonus() const {
    // Null both when there is no pack and when it holds something other than a gift.
    return pack ? dynamic_cast<const BonusGift*>(&pack.prototype()) : nullptr;
}

std::vector<BoosterType> BoostersPackParameters::GetBoosters() const {
    std::vector<BoosterType> types;
    if (const BonusGift* gift = GetBonus()) {
        for (const auto& bonus : gift->bonuses()) {
            if (const auto* booster = dynamic_cast<const BonusAddBooster*>(bonus.get()))
                types.push_back(booster->designedType());
        }
    }
    return types;
}

bool BoostersPackParameters::IsAllBoostersInPackOpened() const {
    // The gift is tested first because all_of is true for an empty list.
    return GetBonus() && std::ranges::all_of(GetBoosters(), BoostersController::IsBoosterOpened);
}

int BoostersPackParameters::GetPrice() const {
    const SkinsDataBase& skins = SkinsDataBase::LoadFromResources();
    const auto others = static_cast<float>(std::max(skins.skinsCount() - 1, 1));
    // The first skin doesn't count. With 4 of 11 skins opened the share is 3 / 10, and prices from
    // 1000 to 2600 give 1480 coins, rounded to 1500. The divisor is at least 1, so a single skin
    // causes no division by zero.
    const float share = engine::Clamp01(static_cast<float>(skins.GetOpenedCount() - 1) / others);
    const float coins = share * static_cast<float>(maxSoftPrice - minSoftPrice) + static_cast<float>(minSoftPrice);
    return engine::RoundToInt(coins * 0.01f) * 100;
}

}  // namespace nebrix
