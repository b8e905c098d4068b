#pragma once

#include "engine/base/ordered_map.h"
#include "engine/data/record.h"
#include "engine/scene/template.h"
#include "game/boosters/booster_type.h"

namespace nebrix {

struct RewardLink;

/// The icon of a task's reward: plain, ready to be claimed, and claimed.
struct TaskRewardsIcoStates {
    engine::Template<> simpleState;
    engine::Template<> activeState;
    engine::Template<> claimedState;

    void Describe(engine::Fields& fields);
};

class RewardsIcoContainer final : public engine::Record {
public:
    static RewardsIcoContainer& LoadFromResources();

    void Describe(engine::Fields& fields) override;

    /// Null for a kind that no task gives.
    const TaskRewardsIcoStates* GetBoosterIco(BoosterType type) const { return _boosters.Find(type); }
    /// The looks of any reward that a task may give.
    const TaskRewardsIcoStates& GetIco(const RewardLink& reward) const;

private:
    engine::OrderedMap<BoosterType, TaskRewardsIcoStates> _boosters;
    /// By the reward's name, and for all that is not listed.
    engine::OrderedMap<std::string, TaskRewardsIcoStates> _rewards;
    TaskRewardsIcoStates _other;
};

}  // namespace nebrix
