/*
 * Loads the calendar's reward list as an asset; the special rate's lower bound admits -1, which
 * makes every day special.
 */
#include "game/economy/calendar/daily_rewards_base.h"

#include "engine/data/asset.h"

namespace nebrix {

ENGINE_RECORD(DailyRewardsBase);

const DailyRewardsBase& DailyRewardsBase::LoadFromResources() {
    return engine::LoadAsset<DailyRewardsBase>("DailyRewardsBase");
}

void DailyRewardsBase::Describe(engine::Fields& fields) {
    fields.Required("bonuses", bonuses);
    fields.Optional("specialRewardRate", _specialRewardRate).Range(-1);
}

}  // namespace nebrix
