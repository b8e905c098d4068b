/*
 * Reads the numbers of one booster kind at one upgrade level and turns them into rows of a value
 * and an icon. The base class handles the prices and times that kinds share, and a kind with
 * values of its own extends both the reading and the rows. Rows are asked for through the base
 * method, which calls the kind's OwnRows and puts the times in front. MaxSkin stays out of this
 * path: it reads nothing and gives no rows.
 */
#include "game/boosters/booster_characteristics.h"

#include "engine/data/asset.h"

namespace nebrix {

using engine::Fields;
using Rows = IBoosterCharacteristics::Rows;

ENGINE_RECORD(BoostersCharacteristicsIconsBase);
// BoosterContainer loads levels through a pointer to the base class, so the concrete class has to
// come from the data. The data and these names must therefore change together.
ENGINE_RECORD_AS(AutoplayBoosterCharacteristics, "AutoplayLevel");
ENGINE_RECORD_AS(CloneBoosterCharacteristics, "CloneLevel");
ENGINE_RECORD_AS(EnemyRadarBoosterCharacteristics, "EnemyRadarLevel");
ENGINE_RECORD_AS(FreezeBoosterCharacteristics, "FreezeLevel");
ENGINE_RECORD_AS(ImmortalBoosterCharacteristics, "ImmortalLevel");
ENGINE_RECORD_AS(KillerBoosterCharacteristics, "KillerLevel");
ENGINE_RECORD_AS(MagnetoBoosterCharacteristics, "MagnetoLevel");
ENGINE_RECORD_AS(MaxSkinBoosterCharacteristics, "MaxSkinLevel");
ENGINE_RECORD_AS(RewardUpBoosterCharacteristics, "RewardUpLevel");
ENGINE_RECORD_AS(SpeedBoosterCharacteristics, "SpeedLevel");
ENGINE_RECORD_AS(VampireBoosterCharacteristics, "VampireLevel");

const BoostersCharacteristicsIconsBase& BoostersCharacteristicsIconsBase::LoadFromResources() {
    return engine::LoadAsset<BoostersCharacteristicsIconsBase>("Boosters/Bases/BoostersCharacteristicsIconsBase");
}

void BoostersCharacteristicsIconsBase::Describe(Fields& fields) {
    fields.Required("clone", clone);
    fields.Required("cooldownTime", cooldownTime);
    fields.Required("zints", zints);
    fields.Required("magnet", magnet);
    fields.Required("power", power);
    fields.Required("radius", radius);
    fields.Required("speed", speed);
    fields.Required("activeTime", activeTime);
}

// An override has to call this as well, or the shared fields keep their defaults. The two upgrade
// prices may be left out and then stay 0, while the value and both times must be given.
void IBoosterCharacteristics::Describe(Fields& fields) {
    fields.Required("estimatedValue", estimatedValue).Range(0);
    fields.Optional("upgradePriceSoft", upgradePriceSoft).Range(0);
    fields.Optional("upgradePriceHard", upgradePriceHard).Range(0);
    fields.Required("activeTime", activeTime).Range(0);
    fields.Required("cooldownTime", cooldownTime).Range(0);
}

Rows IBoosterCharacteristics::GetCharacteristicsViewParameters(const Icons& icons) const {
    // The kind's rows are made first and the times are then inserted before them. With 20 seconds
    // active, 60 seconds of cooldown and a Freeze multiplier of 2, the values come out as 20, 60,
    // 2. A kind that keeps the empty OwnRows, such as Immortal, gets just the two times.
    Rows rows = OwnRows(icons);
    rows.insert(rows.begin(), {{activeTime, icons.activeTime}, {cooldownTime, icons.cooldownTime}});
    return rows;
}

void CloneBoosterCharacteristics::Describe(Fields& fields) {
    IBoosterCharacteristics::Describe(fields);
    fields.Required("clonesCount", clonesCount).Range(1);
    fields.Required("clonesLevelIndex", clonesLevelIndex).Range(0);
}

Rows CloneBoosterCharacteristics::OwnRows(const Icons& icons) const {
    // The level index counts from 0 but is shown counting from 1, so an index of 4 appears as 5.
    // The casts are needed because braces don't allow an int to narrow to float.
    return {{static_cast<float>(clonesCount), icons.clone}, {static_cast<float>(clonesLevelIndex + 1), icons.power}};
}

void EnemyRadarBoosterCharacteristics::Describe(Fields& fields) {
    IBoosterCharacteristics::Describe(fields);
    fields.Required("radiusMultiplier", radiusMultiplier).Range(0);
}

Rows EnemyRadarBoosterCharacteristics::OwnRows(const Icons& icons) const {
    return {{radiusMultiplier, icons.radius}};
}

void FreezeBoosterCharacteristics::Describe(Fields& fields) {
    IBoosterCharacteristics::Describe(fields);
    fields.Required("speedMultiplier", speedMultiplier).Range(1);
}

Rows FreezeBoosterCharacteristics::OwnRows(const Icons& icons) const {
    return {{speedMultiplier, icons.power}};
}

void MagnetoBoosterCharacteristics::Describe(Fields& fields) {
    IBoosterCharacteristics::Describe(fields);
    fields.Required("radiusMultiplier", radiusMultiplier).Range(0);
    fields.Required("speedMultiplier", speedMultiplier).Range(0);
}

Rows MagnetoBoosterCharacteristics::OwnRows(const Icons& icons) const {
    // The pull speed goes under the power icon, as the speeds of Freeze and Speed do. A row
    // carries no text, so the icon alone tells which value it is.
    return {{radiusMultiplier, icons.radius}, {speedMultiplier, icons.power}};
}

void RewardUpBoosterCharacteristics::Describe(Fields& fields) {
    IBoosterCharacteristics::Describe(fields);
    fields.Required("rewardMultiplier", rewardMultiplier).Range(1);
}

Rows RewardUpBoosterCharacteristics::OwnRows(const Icons& icons) const {
    return {{rewardMultiplier, icons.zints}};
}

void SpeedBoosterCharacteristics::Describe(Fields& fields) {
    IBoosterCharacteristics::Describe(fields);
    fields.Required("speedMultiplier", speedMultiplier).Range(1);
}

Rows SpeedBoosterCharacteristics::OwnRows(const Icons& icons) const {
    return {{speedMultiplier, icons.power}};
}

void VampireBoosterCharacteristics::Describe(Fields& fields) {
    IBoosterCharacteristics::Describe(fields);
    fields.Required("radiusMultiplier", radiusMultiplier).Range(0);
    fields.Required("scoreMultiplier", scoreMultiplier).Range(1);
}

Rows VampireBoosterCharacteristics::OwnRows(const Icons& icons) const {
    // The order of this list is the order of the rows, so here the power comes before the radius,
    // the reverse of Magneto.
    return {{scoreMultiplier, icons.power}, {radiusMultiplier, icons.radius}};
}

}  // namespace nebrix
