/*
 * Chooses the set of looks for a task reward's icon. A reward with a booster kind is looked up by
 * that kind, any other by its name, and whatever is not found gets the common looks.
 */
#include "game/core/containers/rewards_ico_container.h"

#include "engine/data/asset.h"
#include "game/economy/rewards/reward_link.h"

namespace nebrix {

ENGINE_RECORD(RewardsIcoContainer);

void TaskRewardsIcoStates::Describe(engine::Fields& fields) {
    fields.Required("simpleState", simpleState);
    fields.Required("activeState", activeState);
    fields.Required("claimedState", claimedState);
}

RewardsIcoContainer& RewardsIcoContainer::LoadFromResources() {
    return engine::LoadAsset<RewardsIcoContainer>("RewardsIcoContainer");
}

void RewardsIcoContainer::Describe(engine::Fields& fields) {
    fields.Required("boosters", _boosters);
    fields.Required("rewards", _rewards);
    fields.Required("other", _other);
}

const TaskRewardsIcoStates& RewardsIcoContainer::GetIco(const RewardLink& reward) const {
    const std::optional<BoosterType> booster = reward.booster();
    // An unlisted booster kind is not searched for by name as well; it goes straight to _other.
    const TaskRewardsIcoStates* looks = booster ? GetBoosterIco(*booster) : _rewards.Find(reward.name);
    return looks ? *looks : _other;
}

}  // namespace nebrix
