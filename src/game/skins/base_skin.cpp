/*
 * Expands a skin's compact design data into a table of levels, then answers questions about the
 * player's place in it. Describe must fill the fields before AfterLoad checks them and builds the
 * table. From then on `level` is an index into `levelData`, and the prices, the ability and the
 * numbers shown to the player are derived from that index. Upgrading moves the index and leaves
 * the table alone.
 */
#include "game/skins/base_skin.h"

#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/currencies/money.h"
#include "game/skins/skins_data_base.h"
#include "game/ui/rate_us/rate_us_controller.h"

namespace nebrix {

void SkinStats::Describe(engine::Fields& fields) {
    fields.Required("speed", speed).Range(0);
    fields.Required("size", size).Range(0);
    fields.Required("time", time).Range(0);
    fields.Required("reward", reward).Range(0);
}

void BaseSkin::Track::Describe(engine::Fields& fields) {
    fields.Required("first", first);
    fields.Required("last", last);
    fields.Required("zints", zints).Range(0);
    fields.Required("hard", hard).Range(0);
    // The lower bound of 1 means that the first level, index 0, comes without the ability, so
    // there is a step at which the skin evolves.
    fields.Required("evolveLevel", evolveLevel).Range(1);
    fields.Optional("model", model);
    fields.Optional("evolvedModel", evolvedModel);
}

SkinLevel BaseSkin::Track::LevelAt(int index) const {
    const auto stat = [&](float SkinStats::*member) {
        // The share is taken over the steps, not the levels, so the last index gives exactly 1.
        // From 1 to 2 in three steps, index 1 gives 1.333, which is rounded to 1.3. AfterLoad
        // requires at least `evolveLevel` steps, which keeps the divisor above zero.
        const float share = static_cast<float>(index) / static_cast<float>(zints.size());
        return static_cast<float>(engine::RoundHalfEven(engine::Lerp(first.*member, last.*member, share) * 10) / 10);
    };
    SkinLevel level;
    level.speed = stat(&SkinStats::speed);
    level.size = stat(&SkinStats::size);
    level.time = stat(&SkinStats::time);
    level.reward = stat(&SkinStats::reward);
    level.isHaveAbility = index >= evolveLevel;
    // With an evolve level of 3, index 3 has ability level 0 and index 5 has 2. Indexes below 3
    // also hold 0, so `isHaveAbility` has to be tested first.
    level.abilityLevel = std::max(index - evolveLevel, 0);
    level.model = level.isHaveAbility && evolvedModel ? evolvedModel : model;
    // The last level has no next step and keeps zero prices and no currency flags.
    if (index < std::ssize(zints)) {
        level.zintsToNextLevel = zints[index];
        level.hardToNextLevel = hard[index];
        if (zints[index] > 0) level.priceType = level.priceType | PriceType::Zints;
        if (hard[index] > 0) level.priceType = level.priceType | PriceType::Hard;
    }
    return level;
}

std::string BaseSkin::GetSkinAchievementId(std::string_view skinName) {
    const std::string* id = SkinsDataBase::LoadFromResources().achievementIds.Find(skinName);
    return id ? *id : std::string();
}

void BaseSkin::Describe(engine::Fields& fields) {
    fields.Required("name", name);
    fields.Required("preview", preview);
    fields.Required("defaultSkinType", defaultSkinType);
    fields.Optional("skinCost", skinCost).Range(0);
    fields.Optional("starsToUnlock", starsToUnlock).Range(0);
    fields.Optional("openLocationOrderId", openLocationOrderId);
    fields.Optional("unlockHintTerm", unlockHintTerm);
    fields.Optional("openedLevel", openedLevel).Range(0);
    fields.Optional("showedEvolvedLevel", showedEvolvedLevel).Range(1);
    fields.Optional("ability", ability);
    fields.Required("levels", _track);
}

void BaseSkin::AfterLoad() {
    const int steps = static_cast<int>(_track.zints.size());
    // LevelAt checks its index against `zints` alone and then reads `hard` with it, so the lengths
    // must agree.
    if (std::ssize(_track.hard) != steps) throw std::invalid_argument("'zints' and 'hard' differ in length");
    if (std::max(_track.evolveLevel, openedLevel) > steps) throw std::invalid_argument("the skin has no such level");

    skinType = defaultSkinType;
    // Four prices give five levels, 0 to 4, hence the inclusive bound.
    for (int index = 0; index <= steps; ++index) levelData.push_back(_track.LevelAt(index));
}

bool BaseSkin::IsHaveMoneyForUpgrade() const {
    if (IsMaxLevel()) return false;
    const SkinLevel& step = currentLevel();
    // A step that is priced in both currencies needs both; a currency without its flag is not
    // checked.
    return (!HasFlag(step.priceType, PriceType::Zints) || Money::softMoney().IsHave(step.zintsToNextLevel)) &&
           (!HasFlag(step.priceType, PriceType::Hard) || Money::hardMoney().CheckIsHave(step.hardToNextLevel));
}

void BaseSkin::NextLevel() {
    if (IsMaxLevel()) return;
    ++level;
    // Tested again after the increment, so the score is added on the upgrade that reaches the last
    // level, not on later calls, which return above.
    if (IsMaxLevel()) RateUsController::AddRateUsScore(1);
    CheckSkinAchievement();
}

int BaseSkin::GetEvolveLevelId() const {
    for (int next = 1; next < levelCount(); ++next) {
        if (!levelData[next - 1].isHaveAbility && levelData[next].isHaveAbility) return next;
    }
    return maxLevel();
}

int BaseSkin::GetShowedLevel() const {
    const int evolve = GetEvolveLevelId();
    // With the evolve level at 3, `showedEvolvedLevel` at 1 and a last level of 5, levels 0 to 5
    // are shown as 1, 2, 3, 1, 2, 3.
    return level < evolve ? level + 1 : level - evolve + showedEvolvedLevel;
}

int BaseSkin::GetMinShowedLevel() const {
    return level < GetEvolveLevelId() ? 1 : showedEvolvedLevel;
}

int BaseSkin::GetMaxShowedLevel() const {
    const int evolve = GetEvolveLevelId();
    // In the same example this is 4 before evolving, one more than the highest number shown there,
    // so the evolving step itself still counts as progress. Afterwards it is 5 - 3 + 1 = 3.
    return level < evolve ? evolve + 1 : maxLevel() - evolve + showedEvolvedLevel;
}

void BaseSkin::CheckSkinAchievement() const {
    AchievementController::CheckOpenedAbilities();
    AchievementController::CheckSkinsUpgrades(name);
}

ISkinAbility* BaseSkin::CurrentAbility() const {
    return ability && currentLevel().isHaveAbility ? &ability->GetData(currentLevel().abilityLevel) : nullptr;
}

}  // namespace nebrix
