#pragma once

#include "engine/scene/component.h"
#include "game/economy/rewards/reward_link.h"

namespace nebrix {

class CollectMapLevelRewardButton;
class SetRewardState;

enum class RewardStates { Disable, Active, Claimed };

/// The reward that waits at a level of the map, to be collected once its main task is complete.
class MapsLevelReward final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Initialie(int levelId, const RewardLink& reward, RewardStates state);
    void OnRewardCollected();

private:
    void OnCreate() override;

    engine::Ref<SetRewardState> _rewardState;
    engine::Ref<CollectMapLevelRewardButton> _rewardButton;
    int _levelId = 0;
};

}  // namespace nebrix
