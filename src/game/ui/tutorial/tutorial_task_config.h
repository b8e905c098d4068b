#pragma once

#include "engine/text/localization.h"
#include "game/core/containers/rewards_ico_container.h"
#include "game/economy/rewards/reward_link.h"

namespace nebrix {

/// One task of a tutorial level.
struct TutorialTaskConfig {
    engine::Term taskTerm;
    /// The number that the text shows.
    int taskParameter = 0;
    RewardLink taskReward;
    TaskRewardsIcoStates iconStates;

    void Describe(engine::Fields& fields) {
        fields.Required("taskTerm", taskTerm);
        fields.Optional("taskParameter", taskParameter).Range(0);
        fields.Required("taskReward", taskReward);
        fields.Required("iconStates", iconStates);
    }
};

}  // namespace nebrix
