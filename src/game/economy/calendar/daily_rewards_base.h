#pragma once

#include "game/economy/rewards/reward_template.h"

namespace nebrix {

/// The rewards of the log-in calendar, one a day.
class DailyRewardsBase final : public engine::Record {
public:
    static const DailyRewardsBase& LoadFromResources();
    void Describe(engine::Fields& fields) override;

    /// `day` counts from 1.
    bool IsSpecial(int day) const {
        return _specialRewardRate == -1 || (_specialRewardRate > 0 && day % _specialRewardRate == 0);
    }

    std::vector<RewardTemplate> bonuses;

private:
    /// Every so many days is special; -1 makes all of them so, and 0 none.
    int _specialRewardRate = 0;
};

}  // namespace nebrix
