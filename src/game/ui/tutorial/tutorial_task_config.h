#pragma once

#include "engine/data/fields.h"
#include "engine/text/localization.h"
#include "game/economy/rewards/reward_link.h"

namespace nebrix {

/// One task of a tutorial level.
struct TutorialTaskConfig {
    engine::Term taskTerm;
    /// The number that the text shows.
    int taskParameter = 0;
    RewardLink taskReward;

    void Describe(engine::Fields& fields) {
        fields.Required("taskTerm", taskTerm);
        fields.Optional("taskParameter", taskParameter).Range(0);
        fields.Required("taskReward", taskReward);
    }
};

}  // namespace nebrix
