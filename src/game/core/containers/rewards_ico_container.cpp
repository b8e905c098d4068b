#include "game/core/containers/rewards_ico_container.h"

#include "engine/data/asset.h"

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
}

}  // namespace nebrix
